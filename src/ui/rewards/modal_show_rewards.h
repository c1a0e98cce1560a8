#pragma once

#include "engine/navigation/view.h"

namespace zv {

class ShowItemRewards;

/// Celebrates a list of rewards, its one argument. Open it with `UIService::ShowRewards`.
class ModalShowRewards final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void Arrange(int count);
  void PopRewardsIn();

  Ref<Node> _stage;
  Ref<ShowItemRewards> _holderRewards;
};

}  // namespace zv
