#pragma once

#include "board/elements/countdown_lock.h"
#include "board/elements/passage/passage_member.h"

namespace zv {

/// The passage lock of a box. Unlike the other locks it leaves the box to the boosters.
class Passage final : public CountdownLock, public IPassageMember {
 public:
  int Remaining() const override { return CountdownLock::Remaining(); }
  bool IsActive() const override { return CountdownLock::IsActive(); }
  void BindRun(PassageModel* model) override;
  bool IsBlockingBooster() const override { return false; }

 private:
  int TicksFor(const RemoveItemCompletionMessage& removal) const override;
  /// The tunnel comes later, with `BindRun`.
  void ShowShut() override {}
  void ShowTick() override;
  void ShowOpening() override;
  void ResetVisual() override { _model = nullptr; }

  Ref<PassageModel> _model;
};

}  // namespace zv
