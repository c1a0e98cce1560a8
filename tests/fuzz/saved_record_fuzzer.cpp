// Saved records, as the device and the cloud hold them.

#include "analytics/tracking/player_tracking_collection.h"
#include "campaign/boosters/player_booster_collection.h"
#include "campaign/hearts/player_heart_collection.h"
#include "campaign/level/player_campaign_collection.h"
#include "campaign/money/player_money_collection.h"
#include "campaign/tutorial/tutorial_collection.h"
#include "commerce/ads/player_ads_collection.h"
#include "commerce/notifications/player_notification_collection.h"
#include "commerce/rate_us/player_rate_us_collection.h"
#include "commerce/shop/player_shop_collection.h"
#include "core/time/time_service.h"
#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"
#include "events/balloon_rise/player_balloon_rise_collection.h"
#include "events/boat_race/player_boat_race_collection.h"
#include "events/sky_race/player_sky_race_collection.h"
#include "fuzz/fuzz_target.h"
#include "lobby/adventure/player_adventure_collection.h"
#include "lobby/profile/user_profile_collection.h"
#include "playerdata/auth/player_auth_collection.h"
#include "playerdata/records/record_type.h"
#include "seasonal/chain_offer/player_chain_offer_collection.h"
#include "seasonal/halloween/player_halloween_collection.h"
#include "seasonal/season_pass/battle_pass_collection.h"
#include "seasonal/win_streak/player_win_streak_collection.h"
#include "ui/settings/setting_collection.h"

/// New records are stamped with the game clock. Here it stands still, so that an input always plays out the same.
zv::DateTime zv::TimeService::CurrentTime() { return DateTime::UnixEpoch(); }

namespace zv::fuzz {
namespace {

// Holds pointers to the record types in the order of the template arguments, so a type's position
// is its index.
template <class... Records>
const std::array kTypesOf{&RecordTypeOf<Records>()...};

// The first byte of an input picks from this list, modulo its size. With 21 entries, byte 22 gives
// index 1, the booster record. Adding, removing or moving an entry therefore changes which type a
// kept input reaches.
const auto& kTypes =
    kTypesOf<PlayerTrackingCollection, PlayerBoosterCollection, PlayerHeartCollection, PlayerCampaignCollection,
             PlayerMoneyCollection, TutorialCollection, PlayerAdsCollection, PlayerNotificationCollection,
             PlayerRateUsCollection, PlayerShopCollection, PlayerBalloonRiseCollection, PlayerBoatRaceCollection,
             PlayerSkyRaceCollection, PlayerAdventureCollection, UserProfileCollection, PlayerAuthCollection,
             PlayerChainOfferCollection, PlayerHalloweenCollection, BattlePassCollection, PlayerWinStreakCollection,
             SettingCollection>;

/// Null when the bytes are refused.
std::shared_ptr<BasePlayerComponent> TryRead(const RecordType& type, ByteView bytes, SerialForm form) try {
  // Parsing and reading both sit inside the function's try, so a SerialError from either gives
  // null. Any other exception passes through Feed and becomes a finding.
  return type.read(ParseMessagePack(bytes), form);
} catch (const SerialError&) {
  return nullptr;
}

Bytes Write(const RecordType& type, const BasePlayerComponent& record, SerialForm form) {
  return WriteMessagePack(type.write(record, form));
}

}  // namespace

// Gives two seeds for each type, one in each serial form, 42 in all.
std::vector<Bytes> Seeds() {
  const Value save = ParseJson(RequireFile(SourceFile("tests/fuzz/seeds/played_save.json")));
  std::vector<Bytes> seeds;
  for (size_t index = 0; index < kTypes.size(); ++index) {
    const RecordType& type = *kTypes[index];
    const Value* stored = save.Find(type.collection);
    // The save holds records as base64 text of MessagePack. A type that the save lacks starts from
    // a newly made record, so it still gets its seeds.
    const auto record =
        stored ? type.read(ParseMessagePack(FromBase64(stored->AsText())), SerialForm::MessagePack) : type.make();
    for (const SerialForm form : {SerialForm::MessagePack, SerialForm::Cloud})
      seeds.push_back(ForReader(index, Write(type, *record, form)));
  }
  return seeds;
}

void Feed(ByteView input) {
  // An empty input has no byte to choose a type with, and front() on it would be undefined.
  if (input.empty()) return;
  const RecordType& type = *kTypes[input.front() % kTypes.size()];
  // The chooser byte says nothing about the form, so the same payload is tried in both. Being
  // refused in one does not stop the other.
  for (const SerialForm form : {SerialForm::MessagePack, SerialForm::Cloud}) {
    const auto record = TryRead(type, input.subspan(1), form);
    if (!record) continue;
    const Bytes saved = Write(type, *record, form);
    const auto reloaded = TryRead(type, saved, form);
    // Compares the first write with the second, not with the input, since different bytes may load
    // into the same record. The null check comes first because the reloaded record is dereferenced
    // after it.
    Require(reloaded && Write(type, *reloaded, form) == saved, "a record that has loaded survives the next save");
  }
}

}  // namespace zv::fuzz
