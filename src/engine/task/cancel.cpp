/*
 * Makes tokens from closures that are evaluated whenever a token is asked, so firing notifies
 * nobody.
 */
#include "engine/task/cancel.h"

namespace zv {

CancelToken CancelToken::OnDestroy(const Tracked& owner) {
  return CancelToken([alive = owner.Life()] { return !*alive; });
}

CancelToken CancelToken::After(float seconds, TimeMode mode) {
  // The time runs from here, not from the start of a wait.
  return CancelToken([mode, due = Time::Now(mode) + seconds] { return Time::Now(mode) >= due; });
}

CancelToken CancelToken::Or(CancelToken other) const {
  return CancelToken(
      [first = *this, second = std::move(other)] { return first.IsCancelled() || second.IsCancelled(); });
}

CancelToken CancelSource::Token() const {
  // Cancel replaces _round, which expires this reference for good.
  return CancelToken([round = std::weak_ptr(_round)] { return round.expired(); });
}

}  // namespace zv
