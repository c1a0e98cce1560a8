#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/node.h"
#include "engine/serial/message_pack.h"
#include "engine/serial/value.h"
#include "engine/values/bytes.h"
#include "platform/preferences.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The whole game, in this process, on a new device. Seed what the test needs, `Boot`, then play:
///
///     Prefs().SetInt("key", 1);
///     Boot();
///     Drive("until modal_win\n tap modal_win/next");
///
/// A failed command or an uncaught exception throws `DriveError`. Each test has a process state of its own, and
/// `Restart` starts the game again as a new process would, on the same device.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  /// Before the boot these are the saved preferences that the game will find; after it, the game's own.
  Preferences& Prefs();
  /// Before the boot: a saved record that the game will find.
  template <class Record>
  void Seed(const Record& record) {
    Prefs().SetString(Record::kCollection, ToBase64(ToMessagePack(record)));
  }
  /// Sets a value on the local back end, which the game sees at its next fetch.
  void SetRemoteConfig(std::string_view key, std::string value);
  /// JSON overrides for the packaged settings; before the boot.
  void SetSettings(std::string_view json);
  /// Loads the first scene and runs no frame. The calls below boot first when this has not been called.
  void Boot();
  /// Quits the game, ends its process state, and boots it again on the same device. Whatever the test holds of the
  /// game, a `LogCapture` included, belongs to the old run.
  void Restart();

  /// Runs driver commands, one a line, and gives what they print.
  std::string Drive(const std::string& commands);
  void Step(int frames = 1) { GetDriver().Step(frames); }
  void RunFor(float seconds) { GetDriver().RunFor(seconds); }
  /// Throws when the time runs out first.
  void RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);
  /// Runs frames until `task` ends, and gives its result.
  template <class T>
  T Await(Task<T> task, float limitSeconds = 60) {
    RunUntil([&task] { return task.IsDone(); }, limitSeconds);
    return task.Result();
  }
  /// Opens a modal and waits for it; a modal that takes arguments gets the given ones, or else its defaults.
  template <ModalType Key>
  void Open(OpenModalOptions modal = {}) {
    if constexpr (std::is_void_v<ArgsOf<Key>>) {
      Await(UIService::OpenModalAsync<Key>(std::move(modal)));
    } else {
      Await(UIService::OpenModalAsync<Key>(ArgsOf<Key>{}, std::move(modal)));
    }
  }
  template <ModalType Key>
  void Open(ArgsOf<Key> args, OpenModalOptions modal = {}) {
    Await(UIService::OpenModalAsync<Key>(std::move(args), std::move(modal)));
  }
  void Shot(const std::filesystem::path& file) { GetDriver().SaveScreenshot(file); }
  /// The shown node that a driver's NAME picks, or null.
  Node* Shown(std::string_view name);
  Driver& GetDriver();

  /// The lines of events.jsonl, oldest first.
  std::vector<Value> Events() const;
  /// The "params" of those with that sink and name.
  std::vector<Value> EventParams(std::string_view sink, std::string_view name) const;
  const std::filesystem::path& DataDir() const { return _folder.Path(); }

  /// The seed, clock and screen size; change them before the boot. To see ads and the permission prompt, clear
  /// `options.game.platform.unattended`.
  DriverOptions options;

 private:
  ScratchFolder _folder;
  std::ostringstream _output;
  std::unique_ptr<Preferences> _seededPrefs;
  std::unique_ptr<Driver> _driver;
};

}  // namespace zv
