#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace zv {

class Toggle;

/// Fakes failures of the interstitial chain, and shows an interstitial past every rule.
class CheatAds final : public Component {
 private:
  void Build() override;
  void OnEnable() override { RefreshToggles(); }
  void RefreshToggles() const;
  void OnClickedClear() const;

  /// Each with its ad unit.
  std::vector<std::pair<Ref<Toggle>, std::string>> _noFillToggles;
  Ref<Toggle> _displayFailToggle;
};

}  // namespace zv
