#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/service/view_types.h"

namespace zv {

class Image;
class Toggle;
struct Sprite;

/// One tab of the lobby's bottom menu, for a row. While it is on it is wider, and its icon rises over its label.
class MenuToggleUI final : public Component {
 public:
  static constexpr float kHeight = 200;

  MenuToggleUI(zv::SheetType type, const Sprite* icon, std::string label)
      : _type(type), _icon(icon), _label(std::move(label)) {}

  zv::SheetType SheetType() const { return _type; }
  zv::Toggle& Toggle() const { return *_tgItem; }
  /// For a badge or a lock to sit on.
  Node& ContentIcon() const { return *_contentIcon; }

  void UpdatePos(bool isOn, bool isAnimate);
  void LogClick() const;

  float idleWidth = 191;
  float activeWidth = 316;
  float moveUpPos = 76;
  float idleIconScale = 0.75f;
  float switchDuration = 0.2f;

 private:
  void Build() override;
  void OnValueChanged(bool isOn);

  zv::SheetType _type;
  const Sprite* _icon;
  std::string _label;
  Ref<zv::Toggle> _tgItem;
  Ref<Image> _plate;
  Ref<Node> _contentIcon;
  Ref<Node> _contentText;
  Sequence _switch;
};

}  // namespace zv
