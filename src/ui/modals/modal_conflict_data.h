#pragma once

#include "engine/navigation/view.h"
#include "playerdata/auth/conflict_data.h"

namespace zv {

class Image;
class Text;

/// Asks whether to take the cloud's save or keep the device's. Its argument is a `ConflictData`.
class ModalConflictData final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void DidExit() override;
  void Answer(bool takeCloud);

  Ref<Image> _holderImage;
  Ref<Text> _levelCaption;
  Ref<Text> _levelTxt;
  ConflictData _data;
  bool _isConfirmed = false;
};

}  // namespace zv
