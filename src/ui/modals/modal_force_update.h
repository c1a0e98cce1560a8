#pragma once

#include "engine/navigation/view.h"
#include "remoteconfig/force_update_data.h"
#include "ui/service/view_types.h"

namespace zv {

class Text;

/// Sends the player to the store for a newer version, and never closes. Its argument is a `ForceUpdateData`.
class ModalForceUpdate final : public ModalOf<ForceUpdateData> {
  void Build() override;
  Task<> Initialize(ForceUpdateData args) override;

  Ref<Text> _versionText;
};

template <>
struct ViewBinding<ModalType::modal_force_update> : Binds<ModalForceUpdate> {};

}  // namespace zv
