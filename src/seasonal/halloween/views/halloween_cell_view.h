#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

namespace zv {

/// One cell of the board: a button whose cover hides what lies below.
class HalloweenCellView final : public Component {
 public:
  using Handler = std::function<void(int x, int y)>;

  void Setup(int x, int y, bool covered, Handler onClick);
  /// These two give an empty tween when the cover is gone.
  Tween PlayReveal(float delay);
  Tween PlayShow(float delay);
  void SetCoverAlpha(float alpha) { _cover->SetAlpha(alpha); }

  float revealDuration = 0.25f;
  float showDuration = 0.3f;

 private:
  void Build() override;

  Ref<Button> _button;
  Ref<Image> _cover;
  int _x = 0;
  int _y = 0;
  Handler _onClick;
  Tween _tween;
};

}  // namespace zv
