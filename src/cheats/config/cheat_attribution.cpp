/*
 * Shows the stored media source and campaign, and writes the edited pair back to the preferences
 * on a press. The install status has no field of its own: it is derived from the other two. After
 * saving, the linked info block is refreshed, and the log says that a restart is needed to apply
 * the change.
 */
#include "cheats/config/cheat_attribution.h"

#include "cheats/info/cheat_campaign_info.h"
#include "cheats/panel/cheat_form.h"
#include "core/types/attribution_keys.h"
#include "engine/base/log.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {
namespace {

Preferences& Prefs() { return Platform::Get().Prefs(); }

// An empty value removes the key instead of storing an empty string.
void SetOrDeletePref(std::string_view key, std::string_view value) {
  if (value.empty()) return Prefs().DeleteKey(key);
  Prefs().SetString(key, value);
}

}  // namespace

void CheatAttribution::Build() {
  const CheatForm form(GetNode(), "Attribution");
  _mediaSourceInput = form.Field("media_source", "Source");
  _campaignInput = form.Field("campaign", "Campaign");
  form.Buttons({{"set", "Set attribution", Bind(this, &CheatAttribution::OnSetClicked)}});
}

// Reads the preferences on every enable, so text typed but not set is replaced by the stored
// values.
void CheatAttribution::OnEnable() {
  _mediaSourceInput->SetValue(Prefs().GetString(attribution_key::kMediaSource));
  _campaignInput->SetValue(Prefs().GetString(attribution_key::kCampaign));
}

void CheatAttribution::OnSetClicked() const {
  const std::string_view mediaSource = Trim(_mediaSourceInput->Value());
  const std::string_view campaign = Trim(_campaignInput->Value());
  // One filled field is enough for Non-organic. With both empty after trimming, the status key is
  // deleted along with the other two.
  SetOrDeletePref(attribution_key::kStatus, mediaSource.empty() && campaign.empty() ? "" : "Non-organic");
  SetOrDeletePref(attribution_key::kMediaSource, mediaSource);
  SetOrDeletePref(attribution_key::kCampaign, campaign);
  Prefs().Save();

  // Must follow the writes above, because the block reads the same preferences again.
  if (campaignInfo) campaignInfo->Refresh();
  Log::Info(fmt::format("[CheatAttribution] media_source='{}', campaign='{}' - restart app để áp dụng.", mediaSource,
                        campaign));
}

}  // namespace zv
