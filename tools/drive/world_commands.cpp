/*
 * Binds command words to handlers that take their arguments in turn and act on the clock, the
 * outside services or the app's focus, some of them stepping the driver afterwards.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/base/time.h"
#include "engine/scene/engine.h"
#include "platform/outside_world.h"
#include "platform/platform.h"

namespace zv {
namespace {

void RunFrames(Driver& driver, Arguments& arguments) { driver.RunFor(arguments.Seconds()); }

void MoveClock(Driver& driver, Arguments& arguments) {
  constexpr double kCentury = 100 * 365.25 * 24 * 60 * 60;
  const double seconds = arguments.Number();
  if (std::abs(seconds) > kCentury) throw DriveError("the clock moves by a century at most");
  // With +3600, `Time` skips an hour; with -3600, the device's clock is pinned an hour before its
  // present reading.
  if (seconds >= 0) {
    Time::Skip(seconds);
  } else {
    // Time does not run backwards, but a player can set the device's clock back.
    Time::PinDeviceClock(Time::DeviceUnixTime() + seconds);
  }
  driver.Step();
}

void SetOffline(Driver&, Arguments& arguments) { Platform::Get().World().SetOffline(arguments.Switch()); }

void SetFailing(Driver&, Arguments& arguments) {
  // Read in a statement of its own: as two arguments of one call, the word and the switch could be
  // taken in either order.
  const std::string service = arguments.Word();
  Platform::Get().World().SetFailing(service, arguments.Switch());
}

// Focus goes first and the pause follows; Resume undoes them in the opposite order, then steps.
void Pause(Driver&, Arguments&) {
  Engine::Get().SetFocused(false);
  Engine::Get().SetPaused(true);
}

void Resume(Driver& driver, Arguments&) {
  Engine::Get().SetPaused(false);
  Engine::Get().SetFocused(true);
  driver.Step();
}

}  // namespace

std::vector<Command> WorldCommands() {
  return {
      {"wait", "SECONDS", "runs frames", RunFrames},
      {"clock", "+SECONDS", "lets time pass between two frames; -SECONDS sets the device's clock back", MoveClock},
      {"offline", "on|off", "cuts the network, or brings it back", SetOffline},
      {"fail", "SERVICE on|off", "makes an outside service fail, or work again", SetFailing},
      {"pause", "", "sends the app to the background", Pause},
      {"resume", "", "brings it back", Resume},
  };
}

}  // namespace zv
