/*
 * Answers questions about box kinds and item colours from the tables of the tuning asset. The
 * tables are plain lists; the first query copies them into maps, and later queries read the maps
 * until they are invalidated. Sounds take a further step, from colour to skin and from skin to a
 * pair of sounds.
 */
#include "board/config/zizo_vaza_config.h"

namespace zv {
namespace {

constexpr Vec2 kPlainBoxSize{6, 14};

struct AnimalSounds {
  SoundEffectName call = SoundEffectName::none;
  SoundEffectName finish = SoundEffectName::none;
};

// Related animals share a pair, so a husky sounds like a dog. A value outside the cases falls
// through to `none` for both.
AnimalSounds SoundsOf(ZizoVazaItemSkin skin) {
  using enum ZizoVazaItemSkin;
  using Sound = SoundEffectName;
  switch (skin) {
    case BluePig:
    case Capybara:
    case Pig:
      return {Sound::capybara, Sound::ingame_pig_stall_completed};
    case Cat:
    case RedPanda:
    case SiameseCat:
      return {Sound::cat, Sound::box_finish_cat};
    case Chicken:
      return {Sound::chicken, Sound::box_finish_chicken};
    case Cow:
    case DairyCow:
      return {Sound::cow, Sound::box_finish_cow};
    case Dog:
    case Husky:
      return {Sound::dog, Sound::box_finish_dog};
    case Duck:
      return {Sound::duck, Sound::box_finish_duck};
    case Goat:
      return {Sound::goat, Sound::box_finish_goat};
    case HornSheep:
    case Sheep:
      return {Sound::sheep, Sound::box_finish_sheep};
    case Horse:
      return {Sound::hose, Sound::box_finish_hourse};
  }
  return {};
}

}  // namespace

std::vector<BoxSizeEntry> ZizoVazaConfig::DefaultBoxSizes() {
  using enum BoxHolderType;
  return {{Default, kPlainBoxSize},       {Barn, {7.2f, 8.844861f}},      {ExtraHolder, {6, 8}},
          {Curtain, kPlainBoxSize},       {Glass_Stall, kPlainBoxSize},   {Colored_Stall, kPlainBoxSize},
          {Cache, kPlainBoxSize},         {KeyHolderUnit, kPlainBoxSize}, {PadLockHolder, kPlainBoxSize},
          {Surprise_Crate, kPlainBoxSize}};
}

BoxSizeEntry ZizoVazaConfig::BoxSizeOf(BoxHolderType holderType) const {
  // An empty map means not yet built, so entries edited later go unseen until
  // InvalidateBoxSizeLookup clears it.
  if (_boxSizeLookup.empty()) {
    for (const BoxSizeEntry& entry : boxSizes) _boxSizeLookup[entry.holderType] = entry;
  }
  const auto found = _boxSizeLookup.find(holderType);
  // A kind without an entry also gets a distance to the path of 0, the default of BoxSizeEntry.
  return found == _boxSizeLookup.end() ? BoxSizeEntry{holderType, kPlainBoxSize} : found->second;
}

Vec2 ZizoVazaConfig::GetBoxSize(BoxHolderType holderType) const { return BoxSizeOf(holderType).size; }

float ZizoVazaConfig::GetBoxDistanceToPath(BoxHolderType holderType) const {
  return BoxSizeOf(holderType).distanceToPath;
}

void ZizoVazaConfig::RebuildLookup() const {
  _lookup.clear();
  // Assigning through the index lets a later entry replace an earlier one of the same colour.
  for (const ColorMapEntry& entry : colorMap) _lookup[entry.color] = entry;
}

std::optional<ColorMapEntry> ZizoVazaConfig::TryGet(ItemColor color) const {
  if (_lookup.empty()) RebuildLookup();
  const auto found = _lookup.find(color);
  // Hands out a copy, which stays usable after the map is cleared.
  return found == _lookup.end() ? std::nullopt : std::optional(found->second);
}

ZizoVazaItemSkin ZizoVazaConfig::GetSkin(ItemColor color) const {
  const auto entry = TryGet(color);
  return entry ? entry->skin : ZizoVazaItemSkin::Cat;
}

Color ZizoVazaConfig::GetDisplayColor(ItemColor color) const {
  const auto entry = TryGet(color);
  return entry ? entry->displayColor : kWhite;
}

SoundEffectName ZizoVazaConfig::GetAnimalSfx(ItemColor color) const {
  // `None` is caught before the skin lookup, because GetSkin answers Cat for a colour without an
  // entry and the call would be a cat's.
  return color == ItemColor::None ? SoundEffectName::none : SoundsOf(GetSkin(color)).call;
}

SoundEffectName ZizoVazaConfig::GetAnimalSfx_Finish(ItemColor color) const {
  return color == ItemColor::None ? SoundEffectName::none : SoundsOf(GetSkin(color)).finish;
}

}  // namespace zv
