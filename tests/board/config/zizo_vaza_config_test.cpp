/*
 * Checks the lookups of ZizoVazaConfig on a hand-made record, and then that the shipped asset
 * covers the colours with distinct skins.
 */
#include "board/config/zizo_vaza_config.h"

#include <set>

#include "app/catalog/catalog.h"
#include "engine/assets/asset_store.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using TuningAsset = EngineTest;

TEST_F(TuningAsset, TheLastEntryCountsAndAMissingOneHasAFallback) {
  ZizoVazaConfig config;
  // Blue is listed twice, and the later Horse entry decides the sound below. Red is absent, so its
  // lookups use fallbacks: white, and the cat's sound.
  config.colorMap = {{ItemColor::Blue, ZizoVazaItemSkin::Dog}, {ItemColor::Blue, ZizoVazaItemSkin::Horse}};

  EXPECT_EQ(config.GetAnimalSfx_Finish(ItemColor::Blue), SoundEffectName::box_finish_hourse);
  EXPECT_FALSE(config.TryGet(ItemColor::Red));
  EXPECT_EQ(config.GetDisplayColor(ItemColor::Red), kWhite);
  EXPECT_EQ(config.GetAnimalSfx(ItemColor::Red), SoundEffectName::cat);
  EXPECT_EQ(config.GetAnimalSfx(ItemColor::None), SoundEffectName::none);
  EXPECT_EQ(config.GetBoxSize(BoxHolderType::ExtraHolder), Vec2(6, 8));
  EXPECT_EQ(config.GetBoxSize(BoxHolderType::Passage), Vec2(6, 14));
}

TEST_F(TuningAsset, TheShippedOneIsPlayable) {
  RegisterBoard();
  RegisterConfigs();
  const auto config = AssetStore::Get<ZizoVazaConfig>(ZizoVazaConfig::kAssetKey);
  ASSERT_TRUE(config);

  EXPECT_EQ(CarData{}.boxExitSpeed_bezier, 0) << "the record keeps its default; the asset sets the speed";
  EXPECT_GT(config->car.boxExitSpeed_bezier, 0);
  EXPECT_TRUE(config->car.tapAnim && config->car.brakeAnim);

  // Two colours sharing a skin would leave the set smaller than the number of skins. None has no
  // animal and is skipped; for another colour without an entry, value() throws.
  std::set<ZizoVazaItemSkin> skins;
  for (const ItemColor color : EnumValues<ItemColor>()) {
    if (color != ItemColor::None) skins.insert(config->TryGet(color).value().skin);
  }
  EXPECT_EQ(skins.size(), EnumValues<ZizoVazaItemSkin>().size()) << "each colour is an animal of its own";
}

}  // namespace
}  // namespace zv
