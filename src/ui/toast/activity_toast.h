#pragma once

#include <string>

#include "ui/service/ui_options.h"
#include "ui/service/view_types.h"

namespace zv {

class CanvasGroup;
class Image;
class Text;

/// A short message that rises, holds and fades.
class ActivityToast final : public Activity {
 public:
  /// Does nothing while another shows. Throws `std::invalid_argument` for an unknown type. It rises at `posY`
  /// unless that would cross a panel, a card or a large picture under it: then at the nearest height that keeps clear.
  void ShowToast(std::string value, float posY, ToastType toastType);
  /// A normal one that also keeps clear of a rectangle of the world.
  void ShowToastClearOf(std::string value, Rect keepClear);

 private:
  void Build() override;
  void SetMessage(std::string value);
  /// The height to rise at, nearest `posY`, at which it crosses neither what is under it nor `keepClear`.
  float ClearRest(float posY, Rect keepClear) const;
  /// Fades in rising to `posY`, holds, and fades out rising on.
  void Rise(float posY);

  Ref<Node> _holder;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _background;
  Ref<Text> _txtInfo;
};

template <>
struct ViewBinding<ActivityType::activity_toast> : Binds<ActivityToast> {};

}  // namespace zv
