/*
 * Builds the background, logo and bar, and rocks the logo on real time, so the sway does not
 * depend on game time. The bar starts at 0 and then shows whatever value was last set.
 */
#include "ui/overlay/loading_screen_view.h"

#include "ui/kit/progress_bar.h"

namespace zv {
namespace {

constexpr float kSwayDegrees = 1.5f;
constexpr float kSwayRadiansPerSecond = 2.2f;

}  // namespace

void LoadingScreenView::Build() {
  Node& root = GetNode();
  kit::CoverBackground(root, "background", Art("Loading/background"))->SetRaycastTarget(true);
  _logo = kit::Picture(root, "logo", "Loading/logo").Anchor(anchor::kTop).At(0, -540).GetNode();
  _bar = kit::ProgressBar(root, "progress", kit::Tone::Yellow).Anchor(anchor::kBottom).At(0, 190).Sized(760, 84);
  SetProgress(0);
}

void LoadingScreenView::OnUpdate() {
  // The sine runs from -1 to 1, so the logo tilts up to 1.5 degrees either way, and a full swing
  // takes about 2.9 seconds.
  const auto phase = static_cast<float>(std::sin(Time::Now(TimeMode::Real) * kSwayRadiansPerSecond));
  _logo->SetLocalRotation(kSwayDegrees * phase);
}

void LoadingScreenView::SetProgress(float shown) {
  _bar->SetValue(shown);
  _bar->SetText(fmt::format("{}%", RoundToInt(shown * 100)));
}

}  // namespace zv
