/*
 * Builds the rating dialog and runs the store's review flow as a routine. The button "rate" starts
 * the flow, which records the rating through RateUsService and closes the modal only after both
 * store calls have succeeded. The button "maybe_later" opens the feedback URL and closes the modal
 * without recording a rating.
 */
#include "commerce/rate_us/modal_rate_us.h"

#include <cstdlib>

#include "commerce/rate_us/rate_us_service.h"
#include "core/log/log_helper.h"
#include "engine/window/device.h"
#include "platform/platform.h"
#include "platform/review/review_service.h"
#include "platform/settings.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

/// Five stars in an arch, the middle one largest.
void AddStars(Node& well) {
  // Size, height and turn all follow the distance from the middle. Place 0 gives a star of 190 at
  // (0, 32), and place 2 gives one of 126 at (312, -40), turned by -22.
  for (int place = -2; place <= 2; ++place) {
    const auto side = static_cast<float>(place);
    const float size = 190 - 32 * std::abs(side);
    kit::Picture(well, "star", Art("RateUs/star"))
        .At(side * (182 - 13 * std::abs(side)), 32 - 18 * side * side)
        .Sized(size, size)
        ->GetNode()
        .SetLocalRotation(-11 * side);
  }
}

}  // namespace

void ModalRateUs::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("rate_us_title"), 1200, Bind(this, &Modal::Close));
  Node& well = kit::Well(dialog.content, "well").Anchor(anchor::kTop).At(0, -190).Sized(780, 360);
  kit::SunRays(well, "rays", kit::kCream).Sized(340, 340);
  AddStars(well);
  kit::Label(dialog.content, "description", Localized("rate_us_description")).At(0, -5).Sized(760, 200);
  kit::TextButton(dialog.content, "rate", Localized("rate_us_rate"))
      .Anchor(anchor::kBottom)
      .At(0, 260)
      .Sized(560, 170)
      ->OnClick.Connect(this, &ModalRateUs::OnClickRateUs);
  kit::TextButton(dialog.content, "maybe_later", Localized("rate_us_maybe_later"), kit::Tone::Blue)
      .Anchor(anchor::kBottom)
      .At(0, 80)
      .Sized(460, 140)
      ->OnClick.Connect(this, &ModalRateUs::OnClickMaybeLater);
}

void ModalRateUs::OnClickMaybeLater() {
  Device::Get().OpenUrl(Platform::Get().GetSettings().FeedbackUrl);
  Close();
}

void ModalRateUs::OnClickRateUs() {
  // Taps during a running flow are ignored, so that one modal has at most one flow at a time.
  if (!_review.IsRunning()) _review = StartRoutine(RunReviewFlow());
}

Routine ModalRateUs::RunReviewFlow() {
  ReviewService& store = Platform::Get().Review();
  const std::optional<ReviewInfo> info = co_await store.RequestReviewFlow();
  // Without review info, as after a launch error below, the routine ends before SetHasRated, so
  // the player can still be prompted later.
  if (!info) co_return;
  if (const ReviewErrorCode error = co_await store.LaunchReviewFlow(*info); error != ReviewErrorCode::NoError) {
    LogHelper::LogError(NameOf(error));
    co_return;
  }
  PlayerService::RateUsService().SetHasRated(true);
  Close();
}

}  // namespace zv
