/*
 * Offers a level field with a button that passes the number to the campaign service, and a second
 * button that opens the ad mediation debugger.
 */
#include "cheats/campaign/cheat_campaign.h"

#include <algorithm>

#include "campaign/level/campaign_service.h"
#include "cheats/panel/cheat_form.h"
#include "core/helpers/input_extension.h"
#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"
#include "playerdata/services/player_service.h"

namespace zv {

void CheatCampaign::Build() {
  const auto openAdDebugger = [] { Platform::Get().Ads().ShowMediationDebugger(); };

  const CheatForm form(GetNode(), "Campaign");
  _input = form.Field("number", "Level", "1");
  form.Buttons({{"set", "Set level", Bind(this, &CheatCampaign::SetLevel)},
                {"ad_debugger", "Ad debugger", openAdDebugger, kit::Tone::Blue}});
}

void CheatCampaign::SetLevel() const {
  // Levels below 1 are raised to 1, so 0 and -5 both give level 1. There is no upper limit here.
  PlayerService::CampaignService().SetLevel(std::max(1, InputExtension::GetIntValue(*_input)));
}

}  // namespace zv
