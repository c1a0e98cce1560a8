/*
 * Follows a level from its encrypted file to the record the game plays. Levels are encrypted in
 * the test, put into the AssetStore under their asset key and fetched again through the loader or
 * the checker. The loader looks at the remote levels first, then at its one cached level, then at
 * the store, and gives back an empty pointer on failure. The checker walks a range of ids and
 * reports each fault as a line of text.
 */
#include <gmock/gmock.h>

#include "board/authoring/level_source.h"
#include "board/level/level_checker.h"
#include "board/level/level_crypto.h"
#include "board/level/level_loader.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/text_asset.h"
#include "engine/crypto/crypto.h"
#include "platform/settings.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/remote_config_helper.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// About the least that the checker passes: without the box, or without the waypoints, it reports
// the level.
VarUrizlevelData SmallLevel(int id) { return {.id = id, .pathWaypoints = {{0, 0}, {5, 0}}, .boxes = {BoxData{}}}; }

Bytes FileOf(int id) { return ZizoVazaLevelCrypto::Encrypt(id, SmallLevel(id)).value(); }

class LevelFile : public PlatformTest {
 protected:
  // The asset key comes from the id given here, not from the one inside the file, so a test can
  // serve a file under a foreign id.
  static void Serve(int id, Bytes file) {
    AssetStore::Add(LevelAssetKey(id), std::make_shared<TextAsset>(std::move(file)));
  }

  std::vector<std::string> Check(int from, int to) {
    std::vector<std::string> lines;
    // The callback writes into a local list by reference, so the check has to be awaited to its
    // end before this returns.
    Await(ZizoVazaLevelChecker::CheckAsync(from, to, [&lines](const std::string& line) { lines.push_back(line); }));
    return lines;
  }

  ZizoVazaLevelLoader loader;
};

TEST_F(LevelFile, IsTheHeaderAndTheRecordUnderAKeyDerivedFromTheSetting) {
  // The two low bytes of this id differ, so a key built with the wrong byte order would not open
  // the file.
  const Bytes file = FileOf(0x0102);
  EXPECT_EQ(AsText(file).substr(0, 5), "CSL1\x01");

  // The key is the SHA-256 of the setting's bytes followed by the id as four little-endian bytes:
  // 0x0102 becomes 02 01 00 00.
  const Bytes key = Digest(DigestKind::Sha256, FromHex(platform.GetSettings().LevelKey + "02010000"));
  // Four bytes of tag and one of version come first, then 16 bytes of IV; the ciphertext starts at
  // 21.
  EXPECT_EQ(AesCbcDecrypt(key, ByteView(file).subspan(5, 16), ByteView(file).subspan(21)),
            RemoteConfigHelper::SerializeToBytes(SmallLevel(0x0102)));
  EXPECT_NE(file, FileOf(0x0102)) << "each file has its own IV";
}

TEST_F(LevelFile, OpensOnlyWholeAndAsItsOwnLevel) {
  const Bytes file = FileOf(5);
  EXPECT_EQ(*ZizoVazaLevelCrypto::TryDecrypt(5, file), SmallLevel(5));
  // The id is part of the key, so the bytes of level 5 do not open as level 6.
  EXPECT_FALSE(ZizoVazaLevelCrypto::TryDecrypt(6, file));

  // Every cut is tried, from no bytes at all to one byte short, which covers files that end inside
  // the header or the IV.
  for (size_t size = 0; size < file.size(); ++size)
    EXPECT_FALSE(ZizoVazaLevelCrypto::TryDecrypt(5, ByteView(file).first(size))) << size;
  for (const size_t headerByte : {0, 3, 4}) {
    Bytes changed = file;
    ++changed[headerByte];
    EXPECT_FALSE(ZizoVazaLevelCrypto::TryDecrypt(5, changed)) << headerByte;
  }
}

TEST_F(LevelFile, TheLoaderCachesOneLevelAndKeepsItThroughFailures) {
  Serve(4, FileOf(4));
  Serve(5, FileOf(5));
  Serve(6, FileOf(5));
  const LevelRecordPtr first = Await(loader.LoadAsync(4));

  EXPECT_FALSE(Await(loader.LoadAsync(6)));
  EXPECT_EQ(log.Count("[ZizoVaza] Cannot decrypt level blob 'level_6' (file hỏng hoặc bị sửa)"), 1);
  EXPECT_FALSE(Await(loader.LoadAsync(9999)));
  EXPECT_EQ(log.Count("[ZizoVaza] Cannot load level blob 'level_9999'"), 1);
  // The same pointer, not just an equal record: neither failure in between has cleared the cache.
  EXPECT_EQ(Await(loader.LoadAsync(4)), first);

  EXPECT_EQ(Await(loader.LoadAsync(5))->id, 5);
  // Level 5 took the only place in the cache, so level 4 is read from the store a second time and
  // becomes a new record.
  EXPECT_NE(Await(loader.LoadAsync(4)), first);
  EXPECT_EQ(AssetStore::LoadCount("level_4"), 2);
}

TEST_F(LevelFile, ARemoteLevelComesBeforeTheCache) {
  Serve(4, FileOf(4));
  Await(loader.LoadAsync(4));
  // Equal in content to the packaged level, so only the pointer tells which of the two was
  // returned.
  const auto remote = std::make_shared<VarUrizlevelData>(SmallLevel(4));
  PlayerService::RemoteLevels()[4] = remote;
  EXPECT_EQ(Await(loader.LoadAsync(4)), remote);
}

TEST_F(LevelFile, AnOutsizedRecordIsRefusedAndARemoteOneGivesWayToThePackagedLevel) {
  const std::vector<void (*)(VarUrizlevelData&)> excesses{
      [](auto& level) { level.boxes[0]->slotCount = 2'000'000'000; },
      [](auto& level) { level.boxes[0]->slotCount = -1; },
      [](auto& level) { level.boxes[0]->garageItems.resize(5000); },
      [](auto& level) { level.boxes[0]->size.y = 1e30f; },
      [](auto& level) { level.boxes.resize(5000); },
      [](auto& level) { level.pathCapacity = 2'147'483'647; },
      [](auto& level) { level.pathWaypoints.resize(5000); },
      [](auto& level) { level.pathWaypoints[1].x = std::nanf(""); },
  };
  Serve(4, FileOf(4));
  for (const auto overdo : excesses) {
    // A fresh copy for each excess, so that one limit at a time is broken.
    VarUrizlevelData level = SmallLevel(4);
    overdo(level);
    PlayerService::RemoteLevels()[4] = std::make_shared<VarUrizlevelData>(level);
    // The remote record is refused, and the packaged level 4 is returned in its place.
    EXPECT_TRUE(*Await(loader.LoadAsync(4)) == SmallLevel(4));
    EXPECT_TRUE(ZizoVazaLevelChecker::Sanity(4, level));

    // Encrypt accepts the record as it is; the refusal comes on loading, and level 5 has no other
    // copy to fall back on.
    Serve(5, ZizoVazaLevelCrypto::Encrypt(5, level).value());
    EXPECT_FALSE(Await(loader.LoadAsync(5)));
  }
  EXPECT_EQ(log.Count("Refused remote level 4: box 0: slotCount 2000000000 is outside"), 1);
}

TEST_F(LevelFile, ACapacityBoostIsTakenOnceByItsOwnLevel) {
  // A negative boost grants nothing. Asking for level 8 later on yields 0 and leaves the boost of
  // level 7 in place.
  ZizoVazaLevelLoader::GrantCapacityBoost(-5, 7);
  EXPECT_EQ(ZizoVazaLevelLoader::ConsumeCapacityBoost(7), 0);
  ZizoVazaLevelLoader::GrantCapacityBoost(3, 7);
  EXPECT_EQ(ZizoVazaLevelLoader::ConsumeCapacityBoost(8), 0);
  EXPECT_EQ(ZizoVazaLevelLoader::ConsumeCapacityBoost(7), 3);
  EXPECT_EQ(ZizoVazaLevelLoader::ConsumeCapacityBoost(7), 0);
}

TEST_F(LevelFile, TheCheckerNamesEveryBadLevel) {
  Serve(1, FileOf(1));
  Serve(2, ToBytes("not a level file at all, but long enough"));
  // Encrypted for level 3, so it decrypts, but the record inside says 7. That counts as a sanity
  // failure, not as a decryption failure.
  Serve(3, ZizoVazaLevelCrypto::Encrypt(3, SmallLevel(7)).value());
  AssetStore::SetFailing("level_4", true);
  Serve(5, ZizoVazaLevelCrypto::Encrypt(5, {.id = 5}).value());
  Serve(6, ZizoVazaLevelCrypto::Encrypt(6, {.id = 6, .boxes = {BoxData{}}}).value());
  VarUrizlevelData withGap = SmallLevel(7);
  // A missing box between two others is no fault: level 7 passes along with level 1, which makes 2
  // of 7.
  withGap.boxes = {BoxData{}, std::nullopt, BoxData{.slotCount = 6}};
  Serve(7, ZizoVazaLevelCrypto::Encrypt(7, withGap).value());

  EXPECT_THAT(Check(1, 7), ElementsAre(StartsWith("[ZizoVaza] Check level 1..7 qua "),
                                       "✗ level_2: decrypt thất bại (file hỏng, sai id, hoặc version khác).",
                                       "✗ level_3: data.id = 7, không khớp key level_3.", StartsWith("✗ level_4: "),
                                       "✗ level_5: boxes rỗng.", "✗ level_6: pathWaypoints = 0 điểm (cần ≥ 2).",
                                       "Check level 1..7: 2/7 OK / 1 thiếu asset / 1 decrypt fail / 3 sanity fail",
                                       "ids lỗi: 2, 3, 4, 5, 6"));
  EXPECT_FALSE(ZizoVazaLevelChecker::IsRunning());
  EXPECT_EQ(*Await(loader.LoadAsync(7)), withGap);
}

TEST_F(LevelFile, TheCheckerListsFortyIdsAndPausesEveryFiftyLevels) {
  // None of these ids is served, so all of them fail. The list holds 40 ids; from the 41st on an
  // ellipsis stands for the rest.
  EXPECT_THAT(Check(9001, 9040).back(), EndsWith("9040"));
  EXPECT_THAT(Check(9001, 9045).back(), EndsWith("9040, …"));

  for (int id = 1; id <= 50; ++id) Serve(id, FileOf(id));
  // A range without faults ends at the summary, with no line of ids after it.
  EXPECT_THAT(Check(1, 50), ElementsAre(testing::_, "… 50/50", "Check level 1..50: 50/50 OK"));
}

TEST_F(LevelFile, TheBuildPacksTheFirstLevelFromItsSource) {
  // Nothing is served here: the asset is the one that the build has packed.
  const LevelRecordPtr packaged = Await(loader.LoadAsync(1));
  ASSERT_TRUE(packaged);
  EXPECT_EQ(*packaged, LevelSource::OfPackagedLevel(1).level);
}

}  // namespace
}  // namespace zv
