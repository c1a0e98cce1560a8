/*
 * Builds a resource item from a type, an id and a quantity, grants it, and shows the reward only
 * if the grant went through. Event tokens go to their own event's service, which can refuse them;
 * other types go to ResourceService. Refusals and unreadable numbers end up in the error log.
 */
#include "cheats/grants/cheat_money.h"

#include "campaign/resources/resource_service.h"
#include "cheats/panel/cheat_form.h"
#include "core/log/log_helper.h"
#include "engine/values/text.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// Every resource type except remove_ad. The names must stay as NameOf gives them, because Grant
// parses the chosen one back.
std::vector<std::string> OfferedTypes() {
  std::vector<std::string> names;
  for (const ResourceType type : EnumValues<ResourceType>()) {
    if (type != ResourceType::remove_ad) names.push_back(NameOf(type));
  }
  return names;
}

// Hands the service's answer on unchanged, logging the refusal when it is false.
bool Accepted(bool accepted, std::string_view refusal) {
  if (!accepted) LogHelper::LogError(refusal);
  return accepted;
}

// Tells whether the item was granted, which decides if a reward is shown. The event cases pass on
// only the quantity, not the id. A type whose service can refuse needs its own case, or it falls
// to the default and counts as granted.
bool TryGrant(const ResourceItem& item) {
  switch (item.ResourceType) {
    case ResourceType::boat_race_token:
      return Accepted(PlayerService::BoatRaceService().CheatAddToken(item.Quantity),
                      "Cheat boat race token failed: no stage in progress");
    case ResourceType::sky_race_token:
      return Accepted(PlayerService::SkyRaceService().CheatAddToken(item.Quantity),
                      "Cheat sky race token failed: no stage in progress");
    case ResourceType::balloon_rise_token:
      return Accepted(PlayerService::BalloonRiseService().CheatAddToken(item.Quantity),
                      "Cheat balloon rise token failed: event not in progress or max milestone");
    case ResourceType::halloween_duster:
      return Accepted(PlayerService::HalloweenService().CheatAddDuster(item.Quantity),
                      "Cheat halloween duster failed: event not in progress");
    default:
      // No result is checked here, so this branch reports success each time. The grant is marked
      // as coming from a cheat.
      ResourceService::Add(item, {}, {}, ResourceFromType::cheat);
      return true;
  }
}

}  // namespace

void CheatMoney::Build() {
  const CheatForm form(GetNode(), "Resource");
  _dropDown = form.Choice("type", "Type", OfferedTypes());
  _idInput = form.Field("id", "Id");
  // Grant rejects an empty id, so the field starts with one that parses.
  _idInput->SetValue("0");
  _valueInput = form.Field("quantity", "Quantity");
  form.Buttons({{"add", "Grant", Bind(this, &CheatMoney::Grant)}});
}

void CheatMoney::Grant() const {
  const std::optional<int> id = ParseInt(_idInput->Value());
  const std::optional<int> quantity = ParseInt(_valueInput->Value());
  // Both numbers must parse: id 0 with an empty quantity stops here, and nothing is granted.
  if (!id || !quantity) return LogHelper::LogError("Value wrong format int");

  const ResourceItem item{ParseEnum<ResourceType>(_dropDown->Caption()).value(), *id, *quantity};
  // With no boat race stage in progress, for example, the token is refused, the reason is logged
  // and no reward appears.
  if (TryGrant(item)) UIService::ShowReward(item);
}

}  // namespace zv
