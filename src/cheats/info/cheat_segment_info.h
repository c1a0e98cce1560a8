#pragma once

#include "engine/scene/component.h"

namespace zv {

class Text;

/// Shows the ad segments, and how the player stands towards each.
class CheatSegmentInfo final : public Component {
 public:
  void Refresh() const;

 private:
  void Build() override;
  void OnEnable() override { Refresh(); }

  Ref<Text> _infoText;
};

}  // namespace zv
