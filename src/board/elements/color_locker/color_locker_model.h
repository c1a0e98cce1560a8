#pragma once

#include <string_view>

#include "board/level/level_enums.h"
#include "engine/scene/component.h"

namespace zv {

class Rig;

/// The curtain, which shows the face of its colour's animal, upright.
class ColorLockerModel final : public Component {
 public:
  static constexpr std::string_view AnimIdle = "idle";
  static constexpr std::string_view AnimOpen = "open";
  void Show();
  void SetByColor(ItemColor color);
  /// Opens, once.
  void Hide();
  void ResetForPool();
  /// For trying the opening by hand: shows the curtain if it is gone, then opens it.
  void TestHideOpen();

 private:
  void Build() override;
  void OnLateUpdate() override;

  Ref<Rig> _curtain;
  Ref<Rig> _badge;
};

}  // namespace zv
