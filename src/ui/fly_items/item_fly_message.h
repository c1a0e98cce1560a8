#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/values/enum.h"
#include "ui/service/ui_options.h"

namespace zv {

class Node;
struct Sprite;

/// How the icons of a flight leave their start: scattered round it first, or all along one line.
ZV_ENUM(FlyMode, SPREAD, STRAIGHT);

/// Everything that one flight of icons can be given, in one record. `ActivityFlyItem` takes the values it uses one by
/// one (`FlyItemsOptions`).
struct ItemFlyMessage {
  static constexpr Vec2 kDefaultIconSize{70, 70};

  const Sprite* icon = nullptr;
  Vec3 startPos{0};
  Vec3 endPos{0};
  bool isBlock = false;
  Action callback;
  float scaleStart = 1;
  float scaleEnd = 1;
  float timeFly = 0;
  int valueItem = 0;
  /// Zero for the usual 70 x 70.
  Vec2 iconSize{0};
  float spreadRadius = 0;
  std::string content;
  Ref<Node> parent;
  FlyMode flyMode = FlyMode::SPREAD;
  Action onComplete;

  ItemFlyMessage(const Sprite* icon, Vec3 startPos, Vec3 endPos, bool isBlock = false, Action callback = {},
                 float scaleStart = 1, float scaleEnd = 1, float timeFly = 0, int valueItem = 0, Vec2 iconSize = {},
                 float spreadRadius = 0, std::string content = {}, Ref<Node> parent = {},
                 FlyMode flyMode = FlyMode::SPREAD, Action onComplete = {})
      : icon(icon),
        startPos(startPos),
        endPos(endPos),
        isBlock(isBlock),
        callback(std::move(callback)),
        scaleStart(scaleStart),
        scaleEnd(scaleEnd),
        timeFly(timeFly),
        valueItem(valueItem),
        iconSize(iconSize == Vec2{0} ? kDefaultIconSize : iconSize),
        spreadRadius(spreadRadius),
        content(std::move(content)),
        parent(std::move(parent)),
        flyMode(flyMode),
        onComplete(std::move(onComplete)) {}
};

}  // namespace zv
