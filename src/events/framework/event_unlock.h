#pragma once

namespace zv {

/// What a lobby button knows of its event.
class IEventUnlock {
 public:
  virtual ~IEventUnlock() = default;
  virtual int LevelUnlock() const = 0;
  virtual bool IsUnlock() const = 0;
};

}  // namespace zv
