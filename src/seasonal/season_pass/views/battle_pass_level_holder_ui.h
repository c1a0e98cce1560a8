#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
class Text;

/// The marker of a level on the pass's bar: a filled disc once the level is reached, else one with its number.
class BattlePassLevelHolderUI final : public Component {
 public:
  void Initialize(int level, bool reached);
  /// Over the bar, at the height of that point.
  void SetPosition(Vec3 worldPosition);

 private:
  void Build() override;

  Ref<Image> _holderImage;
  Ref<Text> _levelTxt;
};

}  // namespace zv
