#pragma once

#include "board/elements/passage/passage_member.h"
#include "core/messenger/subscription.h"
#include "engine/base/ref.h"

namespace zv {

struct RemoveItemCompletionMessage;
class ZizoVazaGarageController;

/// The passage lock of a garage, which binds it while it is enabled.
class GaragePassage final : public Tracked, public IPassageMember {
 public:
  explicit GaragePassage(ZizoVazaGarageController& owner) : _owner(owner) {}

  /// A count that is not positive only clears it.
  void Apply(int requiredCount);
  void Clear();
  /// Listens to the board, if it is shut.
  void Bind();
  void Unbind();
  void TryTick();

  int Remaining() const override { return _remaining; }
  bool IsActive() const override { return _remaining > 0; }
  void BindRun(PassageModel* model) override;

 private:
  void OnItemsRemoved(const RemoveItemCompletionMessage& removal);

  ZizoVazaGarageController& _owner;
  int _remaining = 0;
  Ref<PassageModel> _model;
  SubscriptionList _subs;
};

}  // namespace zv
