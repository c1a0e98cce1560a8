#include "engine/base/process_state.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace zv {

ProcessState::ProcessState() {
  if (s_current) {
    throw std::logic_error("the game's process state is already owned: end that owner before making another");
  }
  s_current = this;
}

ProcessState::~ProcessState() {
  // Newest first, since a value may lean on those made before it. A destructor may still reach for a value, even one
  // that is gone already: that one is made again, and ended in turn.
  while (!_made.empty()) {
    const auto slot = static_cast<std::size_t>(_made.back());
    _made.pop_back();
    std::exchange(_values[slot], nullptr).reset();
  }
  s_current = nullptr;
}

void ProcessState::Missing() {
  throw std::logic_error("the game's process state has no owner: make a ProcessState before anything else");
}

int ProcessState::NextSlot() {
  static std::atomic<int> next = 0;
  return next++;
}

void* ProcessState::Keep(int slot, std::shared_ptr<void> value) {
  const auto index = static_cast<std::size_t>(slot);
  if (index >= _values.size()) _values.resize(index + 1);
  _values[index] = std::move(value);
  _made.push_back(slot);
  return _values[index].get();
}

}  // namespace zv
