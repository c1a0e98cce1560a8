#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/serial/value.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {

/// The lines of a device's events.jsonl, oldest first.
std::vector<Value> ReadEvents(const std::filesystem::path& dataDir);

/// A platform on a fresh data folder.
class TestDevice {
 public:
  /// `settingsJson` overrides the packaged settings.
  explicit TestDevice(std::string_view settingsJson = "{}")
      : platform({.dataDir = folder.Path() / "data",
                  .settingsFile = folder.Write("settings.json", settingsJson),
                  .unpacedFrames = true}) {}

  TempFolder folder;
  Platform platform;
};

/// A bare engine on a fresh device. The device comes first, so that it outlives the engine's quit hooks.
class PlatformTest : protected TestDevice, public EngineTest {
 protected:
  using TestDevice::TestDevice;
};

}  // namespace zv
