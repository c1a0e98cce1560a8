#pragma once

#include "core/messenger/subscription.h"
#include "engine/scene/component.h"

namespace zv {

/// A rule that a level attaches to an item or a box, as a component on its node. It is pooled along with its owner,
/// and listens to the board exactly while it is applied and that node is active.
class BoardElement : public Component {
 public:
  bool IsApplied() const { return _applied; }
  /// Takes the rule away, whether or not it was applied.
  void Clear();

 protected:
  /// Every `Apply` begins with this.
  void MarkApplied();
  virtual void OnBind() {}
  virtual void OnUnbind() {}
  virtual void OnClear() = 0;

  /// What `OnBind` adds here ends on unbinding.
  SubscriptionList _subs;

 private:
  void OnEnable() final;
  void OnDisable() final { StopListening(); }
  void StartListening();
  void StopListening();

  bool _applied = false;
  bool _bound = false;
};

}  // namespace zv
