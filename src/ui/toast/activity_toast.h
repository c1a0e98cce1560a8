#pragma once

#include <string>

#include "ui/service/ui_options.h"

namespace zv {

class CanvasGroup;
class Image;
class Text;

/// A short message that rises, holds and fades.
class ActivityToast final : public Activity {
 public:
  /// Does nothing while another shows. Throws `std::invalid_argument` for an unknown type.
  void ShowToast(std::string value, float posY, ToastType toastType);
  /// A normal one, moved up off a rectangle of the world that its rise would cross.
  void ShowToastClearOf(std::string value, Rect keepClear);

 private:
  void Build() override;
  void SetMessage(std::string value);
  /// Fades in rising to `posY`, holds, and fades out rising on.
  void Rise(float posY);

  Ref<Node> _holder;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _background;
  Ref<Text> _txtInfo;
};

}  // namespace zv
