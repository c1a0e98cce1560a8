/*
 * Draws a circle picture stretched over a node of 26 by 26, and tints that one picture to tell the
 * current page from the others.
 */
#pragma once

#include "ui/kit/basics.h"

namespace zv {

/// One page dot of a carousel.
class DotUI final : public Component {
 public:
  void SetActive(bool isCurrent) { _imgDot->SetColor(isCurrent ? kit::kSun : kNormalColor); }

 private:
  static constexpr float kSize = 26;
  static constexpr Color kNormalColor = Color::Rgb(0x8C86A8);

  void Build() override { _imgDot = kit::Picture(GetNode().Sized(kSize, kSize), "circle", "Kit/circle").Stretch(); }

  Ref<Image> _imgDot;
};

}  // namespace zv
