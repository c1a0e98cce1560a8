/*
 * Assembles the frame that notices share and hands back its parts, so that the caller can add
 * buttons to the row and more pictures to the well.
 */
#include "ui/modals/notice_dialog.h"

#include "ui/kit/kit.h"

namespace zv {

NoticeDialogParts NoticeDialog(Node& parent, std::string title, const Sprite* picture, std::string message,
                               Action onClose) {
  const auto dialog = kit::Dialog(parent, std::move(title), 1100, std::move(onClose));
  Node& well = kit::Well(dialog.content, "well").Anchor(anchor::kTop).At(0, -230).Sized(780, 440);
  // At 420 across, the rays reach past the 280 picture on each side.
  kit::SunRays(well, "rays", kit::kCream).Sized(420, 420);
  kit::Picture(well, "picture", picture).Sized(280, 280);
  kit::Label(dialog.content, "description", std::move(message)).At(0, -135).Sized(760, 200);
  return {dialog, well, kit::Row(dialog.content, "buttons").Anchor(anchor::kBottom).At(0, 85)};
}

}  // namespace zv
