/*
 * Passes requests for the clipboard, addresses and typing on to SDL while `_windowShown` is set,
 * which `Window` does. Without it, the clipboard is just the stored string, and an accepted
 * address goes no further than the signal. The locale is asked of SDL in both cases.
 */
#include "engine/window/device.h"

#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// One field of the user's first locale.
std::string LocaleField(const char* SDL_Locale::* field, const char* fallback) {
  // The strings lie inside the block that `locales` frees, so the result has to be a copy.
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // "C" is the POSIX name for having no locale, not a language.
  const bool known = locales && locales->language && std::string_view(locales->language) != "C";
  return known && (*locales).*field ? (*locales).*field : fallback;
}

}  // namespace

Device& Device::Get() { return Engine::Get().System<Device>(); }

std::string Device::Clipboard() const {
  if (!_windowShown) return _clipboard;
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
  _clipboard = std::move(text);
  if (_windowShown) SDL_SetClipboardText(_clipboard.c_str());
}

void Device::OpenUrl(const std::string& url) {
  if (std::ranges::none_of(kOpenableSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    return Log::Warning(fmt::format("'{}' is not an address that can be opened", url));
  }
  // Listeners hear of the address before the system does, even if opening it then fails.
  OnOpenUrl.Emit(url);
  if (_windowShown && SDL_OpenURL(url.c_str()) != 0)
    Log::Warning(fmt::format("Cannot open an address: {}", SDL_GetError()));
}

std::string Device::Language() const { return LocaleField(&SDL_Locale::language, "en"); }

std::string Device::Country() const { return LocaleField(&SDL_Locale::country, ""); }

void Device::SetTextInput(bool on) {
  if (_windowShown) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace zv
