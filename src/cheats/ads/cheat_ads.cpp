/*
 * Builds a cheat panel that makes interstitial ads fail on purpose, per ad unit or at every show.
 * The switches write straight to the simulator's shared state, which is the source of truth; the
 * panel keeps only the toggles, paired with their unit ids, to redraw them after a clear.
 */
#include "cheats/ads/cheat_ads.h"

#include "cheats/panel/cheat_form.h"
#include "commerce/ads/ads_service.h"
#include "commerce/ads/interstitial_waterfall_simulator.h"
#include "playerdata/services/player_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using Simulator = InterstitialWaterfallSimulator;

void SetNoFill(const std::string& unitId, bool noFill) {
  if (noFill) {
    Simulator::NoFillAdUnitIds->insert(unitId);
  } else {
    Simulator::NoFillAdUnitIds->erase(unitId);
  }
}

Task<> ShowInter() {
  // Reports only a failure, since an ad that shows speaks for itself.
  if (!co_await PlayerService::AdsService().ForceShowInterstitialAd())
    UIService::ShowToast("Inter not loaded - check [AdWF] log");
}

}  // namespace

void CheatAds::Build() {
  const CheatForm form(GetNode(), "Interstitials");
  for (const AdsInterWaterfallCsv& row : PlayerService::AdsService().InterWaterfallConfig()) {
    const std::string& unitId = row.adUnitAndroid;
    if (unitId.empty()) continue;
    Toggle& toggle =
        form.Switch(fmt::format("no_fill_{}", row.type), fmt::format("No fill: {0} ({1})", row.type, unitId));
    // The id is captured by value, because the handler outlives this pass of the loop.
    toggle.OnValueChanged.Connect([unitId](bool on) { SetNoFill(unitId, on); });
    _noFillToggles.emplace_back(toggle, unitId);
  }
  _displayFailToggle = form.Switch("display_fail", "Every show fails");
  _displayFailToggle->OnValueChanged.Connect([](bool on) { Simulator::DisplayFail = on; });
  form.Buttons({{"show", "Show one", [] { ShowInter().Forget(); }},
                {"clear", "Clear", Bind(this, &CheatAds::OnClickedClear), kit::Tone::Blue}});
}

// Sets the toggles without notifying, so that copying the state to them does not run the handlers
// that write it back.
void CheatAds::RefreshToggles() const {
  for (const auto& [toggle, unitId] : _noFillToggles)
    toggle->SetOnWithoutNotify(Simulator::NoFillAdUnitIds->contains(unitId));
  _displayFailToggle->SetOnWithoutNotify(Simulator::DisplayFail);
}

void CheatAds::OnClickedClear() const {
  Simulator::NoFillAdUnitIds->clear();
  Simulator::DisplayFail = false;
  // The toggles do not follow the simulator by themselves, so they are redrawn after the state is
  // reset.
  RefreshToggles();
}

}  // namespace zv
