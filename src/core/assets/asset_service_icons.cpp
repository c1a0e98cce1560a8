/*
 * Turns typed requests into an atlas key and a sprite name, and hands both to LoadSprite, which
 * does the loading and remembering. Names come from an enumerator, a number or a flag, so they
 * must match the names inside the atlases exactly: a mismatch shows up only as a null sprite.
 * LoadIcon is the entry for rewards and forwards to the loader that fits the type.
 */
#include "core/assets/asset_service.h"
#include "core/types/booster_type.h"
#include "core/types/difficulty_type.h"
#include "core/types/element_type.h"
#include "core/types/money_type.h"
#include "core/types/resource_item.h"
#include "engine/values/text.h"

namespace zv {
namespace {

constexpr std::string_view kSpecialIconAtlas = "SpecialIcon_Atlas";
constexpr std::string_view kBattlePassAtlas = "BattlePass_Atlas";
// Holds the avatars and their frames alike, so their sprite names must not collide.
constexpr std::string_view kAvatarAtlas = "Avatar_Atlas";
constexpr std::string_view kChainOfferAtlas = "ChainOffer_Atlas";
constexpr std::string_view kBoatRaceAtlas = "BoatRace_Atlas";
constexpr std::string_view kLeaderboardAtlas = "Leaderboard_Atlas";

constexpr int kHalloweenGiftCount = 6;
/// Every rank from here down shares one look.
constexpr int kFirstPlainRank = 4;

// Joins prefix and number without padding or a range check: "chest_" and 3 give "chest_3".
const Sprite* Numbered(std::string_view atlas, std::string_view prefix, int number) {
  return AssetService::LoadSprite(atlas, fmt::format("{}{}", prefix, number));
}

const Sprite* HubSprite(DifficultyType difficulty, std::string_view part) {
  return AssetService::LoadSprite("GameplayUI_Atlas", fmt::format("{}_{}", difficulty, part));
}

// The player's own row has one look, whatever the rank. For others, with the prefix
// "leaderboard_bg_", rank 2 gives "leaderboard_bg_2", while 4 and 57 both give "leaderboard_bg_4".
// Ranks are limited only at this end: 0 would ask for "leaderboard_bg_0".
const Sprite* LeaderboardRowSprite(const std::string& prefix, int rank, bool isMe) {
  return isMe ? AssetService::LoadSprite(kLeaderboardAtlas, prefix + "player")
              : Numbered(kLeaderboardAtlas, prefix, std::min(rank, kFirstPlainRank));
}

}  // namespace

// The type decides how `id` is read: as a MoneyType, as a BoosterType or as the number of a chest.
const Sprite* AssetService::LoadIcon(ResourceType resourceType, int id) {
  switch (resourceType) {
    case ResourceType::money:
      return LoadCurrencySprite(static_cast<MoneyType>(id));
    // These types have a single icon each, named after the type, so `id` is ignored.
    case ResourceType::remove_ad:
    case ResourceType::heart:
    case ResourceType::unlimited_heart:
    case ResourceType::extra_max_heart:
    case ResourceType::halloween_duster:
      return LoadSpecialIconSprite(resourceType);
    case ResourceType::booster:
      return LoadBoosterIcon(static_cast<BoosterType>(id));
    case ResourceType::chest_display:
      return LoadChestDisplaySprite(id);
    default:
      return nullptr;
  }
}

// Booster sprites have lower-case names, so the enumerator's name is converted first; currencies
// and elements use theirs unchanged.
const Sprite* AssetService::LoadBoosterIcon(BoosterType boosterType) {
  return LoadSprite("Booster_Atlas", ToLower(NameOf(boosterType)));
}

const Sprite* AssetService::LoadCurrencySprite(MoneyType moneyType) {
  return LoadSprite("Currency_Atlas", NameOf(moneyType));
}

const Sprite* AssetService::LoadSpecialIconSprite(ResourceType resourceType) {
  return LoadSprite(kSpecialIconAtlas, NameOf(resourceType));
}

const Sprite* AssetService::LoadChestDisplaySprite(int chestId) {
  return Numbered("ChestDisplay_Atlas", "chest_", chestId);
}

// A fixed sprite of its own, separate from the one that LoadIcon picks by the type's name.
const Sprite* AssetService::LoadSpecialUnlimitedHeart() {
  return LoadSprite(kSpecialIconAtlas, "special_unlimited_heart");
}

const Sprite* AssetService::LoadNewElementIcon(ElementType elementType) {
  return LoadSprite("New_Element_Atlas", NameOf(elementType));
}

const Sprite* AssetService::LoadHubHolder(DifficultyType difficultyType) { return HubSprite(difficultyType, "holder"); }

const Sprite* AssetService::LoadHubLevel(DifficultyType difficultyType) { return HubSprite(difficultyType, "level"); }

const Sprite* AssetService::LoadHubTime(DifficultyType difficultyType) { return HubSprite(difficultyType, "time"); }

// The numbering runs against the flag: a reached level uses "holder_level_0", one not yet reached
// "holder_level_1".
const Sprite* AssetService::LoadBattlePassHolderLevel(bool isReached) {
  return Numbered(kBattlePassAtlas, "holder_level_", isReached ? 0 : 1);
}

const Sprite* AssetService::LoadExtraHeartAndFrame() { return LoadSprite(kBattlePassAtlas, "extra_heart_and_frame"); }

const Sprite* AssetService::LoadAvatar(std::string_view spriteKey) { return LoadSprite(kAvatarAtlas, spriteKey); }

const Sprite* AssetService::LoadFrame(std::string_view spriteKey) { return LoadSprite(kAvatarAtlas, spriteKey); }

const Sprite* AssetService::LoadChainOfferWood(bool horizontal) {
  return LoadSprite(kChainOfferAtlas, horizontal ? "wood_horizontal" : "wood_vertical");
}

const Sprite* AssetService::LoadChainOfferArrow() { return LoadSprite(kChainOfferAtlas, "arrow"); }

const Sprite* AssetService::LoadChainOfferRemoveAdsIcon() { return LoadSprite(kChainOfferAtlas, "remove_ads_icon_2"); }

const Sprite* AssetService::LoadBoatRaceTrophy(int rank) { return Numbered(kBoatRaceAtlas, "trophy_", rank); }

// The index goes into the name unchanged, so it must count from the same start as the atlas does.
const Sprite* AssetService::LoadBoatRaceHolderStage(int stageIndex) {
  return Numbered(kBoatRaceAtlas, "holder_stage_", stageIndex);
}

const Sprite* AssetService::LoadBoatRaceFinishLine(int rank) { return Numbered(kBoatRaceAtlas, "finish_line_", rank); }

const Sprite* AssetService::LoadBoatRaceBackgroundStage(int stageIndex) {
  return Numbered(kBoatRaceAtlas, "bg_stage_", stageIndex);
}

const Sprite* AssetService::LoadHalloweenGift(int stage) {
  // Stages cycle through the six gifts: 1 gives "gift 1", 6 gives "gift 6" and 7 gives "gift 1"
  // again. Taking 1 off before the remainder keeps stage 6 from becoming 0. Stages must start at
  // 1, as 0 would give "gift 0". The space belongs to the name.
  return Numbered("Halloween_Atlas", "gift ", (stage - 1) % kHalloweenGiftCount + 1);
}

const Sprite* AssetService::LoadLeaderboardBackgroundImage(int rank, bool isMe) {
  return LeaderboardRowSprite("leaderboard_bg_", rank, isMe);
}

const Sprite* AssetService::LoadLeaderboardHolderLevel(int rank, bool isMe) {
  return LeaderboardRowSprite("leaderboard_holder_level_", rank, isMe);
}

// Unlike the row sprites, the rank is not limited here: 7 asks for "leaderboard_holder_rank_7",
// and the result is null if the atlas has none.
const Sprite* AssetService::LoadLeaderboardHolderRank(int rank) {
  return Numbered(kLeaderboardAtlas, "leaderboard_holder_rank_", rank);
}

}  // namespace zv
