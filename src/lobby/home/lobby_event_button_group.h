#pragma once

#include <vector>

#include "engine/base/signal.h"

namespace zv {

class IEventUnlock;
class Node;

/// Decides which event buttons show: every unlocked one that is wanted, and as a teaser the locked one that is nearest
/// to unlocking. An event whose level is negative never shows.
class LobbyEventButtonGroup {
 public:
  /// `onShow` sets the button up.
  void Add(const IEventUnlock& unlock, Node& target, bool wantShow, Action onShow);
  void Apply() const;

 private:
  struct Entry {
    const IEventUnlock* unlock;
    Ref<Node> target;
    bool wantShow;
    Action onShow;

    bool IsEligible() const;
  };

  const Entry* FindTeaser() const;

  std::vector<Entry> _entries;
};

}  // namespace zv
