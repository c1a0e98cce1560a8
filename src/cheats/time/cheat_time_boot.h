#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Moves the game clock each time one is created, whatever the developer flag says. Add it to a scene while trying
/// something out; no shipped scene may have one.
class CheatTimeBoot final : public Component {
 public:
  struct Settings {
    double cheatSeconds = 172800;
    bool applyOnAwake = true;
    bool useHourShortcut = false;
    double hours = 48;
    /// Wins over the hours.
    bool useDayShortcut = false;
    double days = 2;
  };

  explicit CheatTimeBoot(Settings settings) : _settings(settings) {}

 private:
  void OnCreate() override;

  Settings _settings;
};

}  // namespace zv
