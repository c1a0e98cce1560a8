#pragma once

#include <string>

#include "engine/base/signal.h"

namespace zv {

/// What the game asks of the machine it runs on. It all works with no window shown, and then touches nothing outside
/// the process: the clipboard is private, and no address is opened.
class Device {
 public:
  static Device& Get();

  std::string Clipboard() const;
  void SetClipboard(std::string text);
  /// Hands a web, mail or store address to the system. Any other kind is refused with a warning.
  void OpenUrl(const std::string& url);
  /// The user's language, such as "en", and country, such as "US"; the country is empty when it is not known.
  std::string Language() const;
  std::string Country() const;
  /// Turns typing, and with it a phone's keyboard, on or off.
  void SetTextInput(bool on);

  // The window follows these from the next frame on.

  bool vsync = true;
  /// Frames a second; 0 sets no limit.
  int targetFrameRate = 60;
  bool keepAwake = false;

  /// Every address that `OpenUrl` accepts.
  Signal<const std::string&> OnOpenUrl;

 private:
  friend class Window;

  bool _windowShown = false;
  std::string _clipboard;
};

}  // namespace zv
