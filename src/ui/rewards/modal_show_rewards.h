#pragma once

#include "core/types/resource_item.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class ShowItemRewards;

/// Celebrates a list of rewards, its one argument. Open it with `UIService::ShowRewards`.
class ModalShowRewards final : public ModalOf<std::vector<ResourceItem>> {
  void Build() override;
  Task<> Initialize(std::vector<ResourceItem> args) override;
  void Arrange(int count);
  void PopRewardsIn();

  Ref<Node> _stage;
  Ref<ShowItemRewards> _holderRewards;
};

template <>
struct ViewBinding<ModalType::modal_show_rewards> : Binds<ModalShowRewards> {};

}  // namespace zv
