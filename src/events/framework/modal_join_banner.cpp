/*
 * Lays out the invitation inside a dialog and ties its button to `EnterAsync`. The countdown is
 * only placed here, and a subclass sets its time through `timeRemainUI`.
 */
#include "events/framework/modal_join_banner.h"

#include "engine/ui/clip_mask.h"
#include "ui/animation/attention_bounce.h"
#include "ui/localization/localize_service.h"

namespace zv {

Node& ModalJoinBanner::BuildBanner(std::string title, std::string message, kit::Tone tone) {
  const auto dialog = kit::Dialog(GetNode(), std::move(title), 1500, Bind(this, &Modal::Close), tone);
  // The button is already wired to `Close`, so a subclass only has to activate the node to offer
  // it.
  closeButton = dialog.close->GetNode().SetActive(false);

  Node& window = dialog.content.AddChild("window").Anchor(anchor::kTop).At(0, -410).Sized(808, 838);
  // A margin of 14 on each side turns 808 by 838 into 780 by 810.
  Node& picture = window.AddChild("picture").Stretch(14);
  picture.Add<ClipMask>();
  kit::Picture(window, "frame", "Race/window").Stretch();
  timeRemainUI = window.AddChild("timer").Anchor(anchor::kBottom).At(0, 10).Add<TimeRemainUI>();

  kit::Label(dialog.content, "message", std::move(message)).Anchor(anchor::kBottom).At(0, 305).Sized(780, 190);
  // The slot bounces, so that the button's own scale is left to answer the finger.
  Node& slot = dialog.content.AddChild("action_slot").Anchor(anchor::kBottom).At(0, 100);
  slot.Add<AttentionBounce>();
  // `EnterAsync` checks again that the event is open, so a tap on a banner left up past the end
  // just closes it.
  kit::TextButton(slot, "action", Localized("event_join"))->OnClick.Connect(this, &ModalJoinBanner::EnterAsync);
  return picture;
}

}  // namespace zv
