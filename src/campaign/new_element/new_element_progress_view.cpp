/*
 * Animates a progress bar from one share to another and celebrates when it is full. `Play` sets
 * the icon and the starting share, then a tween calls `ShowShare` on its way to the end. Only a
 * fill that reaches 1 goes on to `ShowUnlocked`.
 */
#include "campaign/new_element/new_element_progress_view.h"

#include "campaign/new_element/new_element_config_data.h"
#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kFillSeconds = 1.5f;
/// An empty bar would look broken.
constexpr float kMinShownShare = 0.18f;

// The resting scales of icon and glow, then the larger ones they take once the element is
// unlocked.
constexpr float kIconScale = 0.7f;
constexpr float kGlowScale = 0.6f;
constexpr float kUnlockedHolderScale = 1.25f;
constexpr float kUnlockedIconScale = 0.85f;
constexpr float kUnlockedGlowScale = 0.7285715f;
constexpr float kHolderSeconds = 0.05f;
constexpr float kThrobSeconds = 0.15f;
// An odd count, so that the back-and-forth ends on the unlocked scale and not on the resting one.
constexpr int kThrobs = 3;

}  // namespace

void NewElementProgressView::Build() {
  Node& node = GetNode().Sized(880, 220);
  kit::Card(node, "card").Stretch();
  kit::Label(node, "caption", Localized("win_next_element"), kit::kHeading).At(-105, 52).Sized(560, 70);
  _slider = kit::ProgressBar(node, "progress").At(-105, -30).Sized(580, 80);
  _iconHolder = node.AddChild("element").At(310, 10);
  _glow = _iconHolder->AddChild("glow").SetLocalScale(kGlowScale);
  kit::SunRays(*_glow, "rays", kit::kSunDark).Sized(460, 460);
  _icon = kit::Picture(*_iconHolder, "icon", nullptr).Sized(260, 260);
  _icon->GetNode().SetLocalScale(kIconScale);
}

void NewElementProgressView::Play(const NewElementProgress& progress) {
  // A fill still running from an earlier call would fight the new one over the bar.
  StopTweens(*this);
  _icon->SetSprite(AssetService::LoadNewElementIcon(progress.elementType));
  ShowShare(progress.from);
  const Tween fill = tween::Value(*this, progress.from, progress.to, kFillSeconds, [this](float share) {
                       ShowShare(share);
                     }).Eased(Ease::OutCubic);
  // The share is exactly 1 when the level reached is the one that unlocks the element.
  if (progress.to >= 1) fill.OnComplete([this] { ShowUnlocked(); });
}

// Only the bar is held at the minimum, the text stays true: a share of 0.05 draws 18% of the bar
// and reads "5%".
void NewElementProgressView::ShowShare(float share) {
  _slider->SetValue(std::max(share, kMinShownShare));
  _slider->SetText(fmt::format("{0}%", RoundToInt(share * 100)));
}

void NewElementProgressView::ShowUnlocked() {
  // Replaces the percentage, which is why this waits for the fill to end: each step of it writes
  // the text again.
  _slider->SetText(Localized("win_element_unlocked"));
  tween::Scale(*_iconHolder, kUnlockedHolderScale, kHolderSeconds).Eased(Ease::OutQuad);
  tween::Scale(_icon->GetNode(), kUnlockedIconScale, kThrobSeconds).Eased(Ease::OutQuad).Loops(kThrobs, LoopType::Yoyo);
  tween::Scale(*_glow, kUnlockedGlowScale, kThrobSeconds).Eased(Ease::OutQuad).Loops(kThrobs, LoopType::Yoyo);
}

}  // namespace zv
