#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/base/time.h"

namespace zv {

/// Ends a flow whose wait was cancelled. Nobody needs to catch it: it is never logged. It is no std::exception, so a
/// `catch (const std::exception&)` at a service boundary lets it through.
struct Cancelled {};

/// Tells a wait to give up; the wait then throws `Cancelled` at its next poll. The default token never fires.
class CancelToken {
 public:
  CancelToken() = default;
  explicit CancelToken(std::function<bool()> hasFired) : _hasFired(std::move(hasFired)) {}

  /// Fires when `owner` is destroyed.
  static CancelToken OnDestroy(const Tracked& owner);
  static CancelToken After(float seconds, TimeMode mode = TimeMode::Scaled);
  /// Fires when either does.
  CancelToken Or(CancelToken other) const;

  bool IsCancelled() const { return _hasFired && _hasFired(); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled{};
  }

 private:
  std::function<bool()> _hasFired;
};

/// Hands out tokens and fires them. It can be used again at once: `Cancel` fires only the tokens given out so far.
/// Destroying the source cancels too.
class CancelSource {
 public:
  CancelSource() = default;
  CancelSource(const CancelSource&) = delete;
  CancelSource& operator=(const CancelSource&) = delete;

  CancelToken Token() const;
  void Cancel() { _round = std::make_shared<char>(); }
  /// Cancels the flow that ran before and gives the token for the next.
  CancelToken Restart() {
    Cancel();
    return Token();
  }

 private:
  std::shared_ptr<char> _round = std::make_shared<char>();
};

}  // namespace zv
