#pragma once

#include "engine/scene/component.h"

namespace zv {

class CheatCampaignInfo;
class TextField;

/// Overrides where the install is said to have come from.
class CheatAttribution final : public Component {
 public:
  /// Refreshed after a change; may be null.
  Ref<CheatCampaignInfo> campaignInfo;

 private:
  void Build() override;
  void OnEnable() override;
  void OnSetClicked() const;

  Ref<TextField> _mediaSourceInput;
  Ref<TextField> _campaignInput;
};

}  // namespace zv
