/*
 * Adds assets to the store or points it at files, then loads them by type and key and checks the
 * handle, the value and the log. A handle reports a status instead of throwing, and Get gives the
 * asset itself or null. Slow loads are driven frame by frame, so their order is fixed.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/data_asset.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using AssetStoreTest = EngineTest;

TEST_F(AssetStoreTest, FindsAnAssetByTypeAndKeyAtOnce) {
  AssetStore::Add("cat", std::make_shared<int>(9));

  const AssetHandle handle = AssetStore::Load<int>("cat");
  EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
  EXPECT_TRUE(handle.WhenDone().IsDone());
  EXPECT_EQ(*handle.Asset<int>(), 9);
  EXPECT_EQ(handle.Asset<float>(), nullptr);

  // The same key can name assets of several types: the int added here does not hide the sound.
  EXPECT_NE(AssetStore::Get<AudioClip>("cat"), nullptr);
  EXPECT_EQ(AssetStore::Load<float>("cat").Status(), AssetStatus::Failed);
}

TEST_F(AssetStoreTest, FailureIsAStatus) {
  // An exception from a loader is caught, logged and turned into a Failed status.
  AssetStore::Add<int>("damaged", []() -> std::shared_ptr<int> { throw std::runtime_error("bad byte"); });
  AssetStore::Add("refused", std::make_shared<int>());
  AssetStore::SetFailing("refused", true);

  for (const char* key : {"unknown", "damaged", "refused"}) {
    EXPECT_EQ(AssetStore::Load<int>(key).Status(), AssetStatus::Failed) << key;
  }
  EXPECT_EQ(log.Count("bad byte"), 1);

  AssetStore::SetFailing("refused", false);
  EXPECT_NE(AssetStore::Get<int>("refused"), nullptr);
}

TEST_F(AssetStoreTest, ASlowLoadCanBeAwaitedHurriedOrAbandoned) {
  const auto made = std::make_shared<int>(0);
  // The counter numbers the assets as they are made: the hurried load gets 1, the awaited one 2,
  // and the released one never makes any.
  AssetStore::Add<int>("slow", [made] { return std::make_shared<int>(++*made); });
  AssetStore::SetDelay("slow", 4);
  const AssetHandle awaited = AssetStore::Load<int>("slow");
  const AssetHandle hurried = AssetStore::Load<int>("slow");
  const AssetHandle abandoned = AssetStore::Load<int>("slow");
  const Task<> waitingInVain = abandoned.WhenDone();

  Step(2);
  EXPECT_EQ(awaited.Status(), AssetStatus::None);
  // Two of the four frames have passed.
  EXPECT_FLOAT_EQ(awaited.PercentComplete(), 0.5f);
  hurried.WaitForCompletion();
  EXPECT_EQ(*hurried.Asset<int>(), 1);
  abandoned.Release();

  Await(awaited.WhenDone());
  Step();
  EXPECT_EQ(*awaited.Asset<int>(), 2);
  EXPECT_EQ(*made, 2);
  EXPECT_FALSE(abandoned.IsValid());
  // Releasing a handle ends the wait on it, so that a waiting task is not left hanging.
  EXPECT_TRUE(waitingInVain.IsDone());
}

TEST_F(AssetStoreTest, AKeyCannotLeaveItsFolder) {
  // Joining an absolute path to a folder drops the folder in std::filesystem, so such a key is as
  // much a way out as two dots.
  const std::string real = ContentPath("strings/en/locale.json");
  for (const std::string& key : {real, std::string("../strings/en/locale.json"), std::string(".."), std::string()}) {
    EXPECT_EQ(AssetStore::Get<TextAsset>(key), nullptr) << key;
  }
  EXPECT_EQ(AssetStore::Get<AudioClip>("../sounds/tap"), nullptr);
  // The explicit length keeps the zero byte inside the key, where a C string would end before it
  // and name tap.wav.
  EXPECT_EQ(AssetStore::Get<AudioClip>(std::string_view("tap.wav\0", 8)), nullptr);
  EXPECT_EQ(AssetStore::Get<SpriteAtlas>("../art/Kit"), nullptr);
}

struct About {
  std::string nativeName;
  std::size_t letters = 0;
  // Just the fields listed here are read from the file; letters is worked out in OnLoaded, after
  // nativeName is filled: "English" gives 7.
  static constexpr auto Fields = std::tuple{Field{"nativeName", &About::nativeName}};

  void OnLoaded() { letters = nativeName.size(); }
};

TEST_F(AssetStoreTest, ReadsADataRecordFromItsFile) {
  AddData<About>("locale", "strings/en");
  // Without a folder, the file is looked for under config, as the logged path shows.
  AddData<About>("NoSuchConfig");

  const auto about = AssetStore::Get<About>("locale");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->nativeName, "English");
  EXPECT_EQ(about->letters, 7u);
  EXPECT_EQ(AssetStore::Get<About>("NoSuchConfig"), nullptr);
  EXPECT_EQ(log.Count("config/NoSuchConfig.json"), 1);
}

struct ChildCounter : Component {
  int seen = 0;
  void OnCreate() override { seen = GetNode().ChildCount(); }
};

TEST_F(AssetStoreTest, ATemplateIsWholeBeforeItsHooksRunOrElseLeavesNothing) {
  AddTemplate("cart", [](Node& node) {
    // The counter is added before the wheel, so a count of 1 proves that OnCreate waited for the
    // whole template.
    node.Add<ChildCounter>();
    node.AddChild("wheel");
  });
  AddTemplate("wreck", [](Node&) { throw std::runtime_error("no wheels"); });
  Node& yard = Node::Create("yard");

  const Node& cart = AssetStore::Get<Template>("cart")->Instantiate(yard);
  EXPECT_EQ(cart.Name(), "cart");
  EXPECT_EQ(cart.Get<ChildCounter>()->seen, 1);

  EXPECT_THROW(AssetStore::Get<Template>("wreck")->Instantiate(yard), std::runtime_error);
  // The cart is the only child: the node begun for the wreck was removed when its template threw.
  EXPECT_EQ(yard.ChildCount(), 1);
}

}  // namespace
}  // namespace zv
