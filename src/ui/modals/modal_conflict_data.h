#pragma once

#include "engine/navigation/view.h"
#include "playerdata/auth/conflict_data.h"
#include "ui/service/view_types.h"

namespace zv {

class Image;
class Text;

/// Asks whether to take the cloud's save or keep the device's. Its argument is a `ConflictData`.
class ModalConflictData final : public ModalOf<ConflictData> {
  void Build() override;
  Task<> Initialize(ConflictData args) override;
  void DidExit() override;
  void Answer(bool takeCloud);

  Ref<Image> _holderImage;
  Ref<Text> _levelCaption;
  Ref<Text> _levelTxt;
  ConflictData _data;
  bool _isConfirmed = false;
};

template <>
struct ViewBinding<ModalType::modal_conflict_data> : Binds<ModalConflictData> {};

}  // namespace zv
