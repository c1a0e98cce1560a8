#pragma once

#include "engine/scene/component.h"

namespace zv {

class Text;

/// Shows the device's attribution, the ad settings that apply to it, and its ad and purchase counts.
class CheatCampaignInfo final : public Component {
 public:
  void Refresh() const;

 private:
  void Build() override;
  void OnEnable() override { Refresh(); }

  Ref<Text> _infoText;
};

}  // namespace zv
