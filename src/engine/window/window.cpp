/*
 * Opens an SDL window with an OpenGL ES 3 context, turns its events into signals and engine state,
 * and paces and draws frames. A shown window sets the flag that `Device` goes by and has the
 * engine call `Present` in the draw phase; an offscreen one does neither and relies on calls to
 * `Draw`. `PumpEvents` empties SDL's queue through `Dispatch`. `WaitForNextFrame` sleeps until a
 * frame is due and returns the seconds since the previous one.
 */
#include "engine/window/window.h"

#include <chrono>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/window/device.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kPausedFrameRate = 10;
constexpr int kSmallestSide = 200;
/// Leaves room for a title bar.
constexpr float kLargestShareOfDesktop = 0.94f;

/// The system's drivers never free some of what they allocate as they start and first draw, and they are unloaded
/// before a leak report could name them.
#if __has_feature(address_sanitizer)
using IgnoreDriverLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreDriverLeaks {};
#endif

// Adds SDL's latest error, so call it before another SDL call can replace that.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
  if (offscreen) {
    // Override priority is needed because a driver named in the environment beats an ordinary
    // hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from catching interrupt and terminate signals and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Without a session to look in, the Wayland library prints an error of its own when SDL tries it.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("WAYLAND_DISPLAY", "/dev/null", 0);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL counts how often a subsystem is started, so one that already runs is not started again.
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // With no display, SDL settles for a driver that shows nothing, which will do only when it was asked for.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  // `SDL_GetHint` sees the environment too, so a driver chosen there counts as asked for.
  const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (started && !blind) return;
  throw std::runtime_error(
      "there is no display to open a window on: start it from a desktop session, or under xvfb-run");
}

Vec2 InitialSize(const WindowOptions& options) {
  const Vec2 wanted(options.width, options.height);
  SDL_Rect desktop;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
  // The tighter side decides, which keeps the proportions. For 1080x1920 on a usable 1920x1040,
  // the scale is 1040 / 1920 = 0.54, and with the share of 0.94 the window is 550x978.
  const Vec2 fit = Vec2(desktop.w, desktop.h) / wanted;
  const float scale = std::min(fit.x, fit.y);
  return scale >= 1 ? wanted : wanted * scale * kLargestShareOfDesktop;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  // Video has to run before the desktop can be measured, and the attributes only affect windows
  // created after they are set.
  StartVideo(options.offscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const Vec2 size = InitialSize(options);
  // With high DPI allowed, a window can have more pixels than its size says, so its size and its
  // drawable size are not interchangeable.
  const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3: run scripts/setup");
  // The graphics driver stays until the process ends: unloading it would leak all that its statics hold.
  SDL_GL_LoadLibrary(nullptr);
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("the graphics driver has no OpenGL ES 3: run scripts/setup");
  return context;
}

std::optional<Key> ToKey(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, Key> kPlain = {
      {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End}};
  static const std::map<SDL_Keycode, Key> kShortcuts = {
      {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};
  // With Ctrl or the system key held, only the shortcuts are looked up, so Ctrl+Left gives no key.
  // Without them, a letter gives none either and arrives as text.
  const auto& keys = key.mod & (KMOD_CTRL | KMOD_GUI) ? kShortcuts : kPlain;
  const auto found = keys.find(key.sym);
  return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

// Members are built in this order and destroyed in reverse: the renderer needs the context both at
// its start and at its end, and the context needs the window.
struct Window::Native {
  explicit Native(const WindowOptions& options)
      : window(OpenWindow(options), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext),
        shown(!options.offscreen) {}

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Renderer renderer;
  bool shown;
  // Empty until the first `Present`, so the first comparison differs and the swap interval gets
  // set.
  std::optional<bool> vsync;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

Window::Window(const WindowOptions& options) {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  _native = std::make_unique<Native>(options);
  if (!_native->shown) return;
  SDL_SetWindowMinimumSize(_native->window.get(), kSmallestSide, kSmallestSide);
  // SDL may turn typing on by itself when video starts; it stays off until `Device::SetTextInput`
  // asks for it.
  SDL_StopTextInput();
  Device::Get()._windowShown = true;
  // The camera needs a size before the first frame, without waiting for a resize event.
  MatchCameraToWindow();
  Engine::Get().Every(Phase::Draw, this, &Window::Present);
}

Window::~Window() {
  // `Device` belongs to the engine, which may be gone before the window is.
  if (_native->shown && Engine::Exists()) Device::Get()._windowShown = false;
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

void Window::Dispatch(const SDL_Event& event) {
  using enum WindowPointerEvent::Type;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Engine::Get().RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return Engine::Get().SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      return DispatchWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return EmitPointer(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return EmitPointer(Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      // The precise amounts keep the fractions of a notch that touchpads send.
      return EmitPointer(Wheel, event.wheel.mouseX, event.wheel.mouseY, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
      // SDL repeats this event while a key is held, and the repeats are passed on as well.
      if (const auto key = ToKey(event.key.keysym)) OnKey.Emit(*key);
      return;
    case SDL_TEXTINPUT:
      return OnText.Emit(event.text.text);
    default:
      return;
  }
}

void Window::DispatchWindowEvent(int type) {
  switch (type) {
    // Sent whether the user or the program changed the size, unlike SDL's plain resize event.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return MatchCameraToWindow();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Engine::Get().SetPaused(type == SDL_WINDOWEVENT_MINIMIZED);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Engine::Get().SetFocused(type == SDL_WINDOWEVENT_FOCUS_GAINED);
    default:
      return;
  }
}

void Window::EmitPointer(WindowPointerEvent::Type type, int x, int y, Vec2 wheel) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_native->window.get(), &width, &height);
  // SDL counts in window units from the top left, so y is flipped before scaling. In a 400x800
  // window with an 800x1600 screen, (100, 200) becomes (100, 600) and then (200, 1200).
  OnPointer.Emit({type, Vec2(x, height - y) * Camera::Main().ScreenSize() / Vec2(width, height), wheel});
}

void Window::MatchCameraToWindow() {
  // Offscreen, the camera keeps the size it was given elsewhere.
  if (!_native->shown) return;
  int width = 1;
  int height = 1;
  // Asks for pixels, not window units, because that is what gets drawn into.
  SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
  Camera::Main().SetScreenSize(Vec2(width, height));
}

float Window::WaitForNextFrame() {
  const int rate = Engine::Get().IsPaused() ? kPausedFrameRate : Device::Get().targetFrameRate;
  if (rate > 0) {
    // Counting from when the last frame was due, not from when it came, keeps oversleeping from adding up.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(1) / rate);
    // After a long stall, the due time would lie far back and a burst of frames would follow
    // without any sleep. The second term lets it lag by one interval at most.
    _native->due = std::max(_native->due + interval, Clock::now() - interval);
    std::this_thread::sleep_until(_native->due);
  }
  const Clock::time_point now = Clock::now();
  // Stores the new time and measures from the old one in a single step. The result is not capped,
  // so a stall shows up in full.
  return Seconds(now - std::exchange(_native->lastFrame, now)).count();
}

void Window::Present() {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  const Device& device = Device::Get();
  device.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  // The swap interval is set only when the wish has changed, since this runs every frame.
  if (std::exchange(_native->vsync, device.vsync) != device.vsync) SDL_GL_SetSwapInterval(device.vsync ? 1 : 0);
  // Comes after the settings above, so that they are followed even while paused.
  if (Engine::Get().IsPaused()) return;
  DrawAndSwap();
}

void Window::Draw() {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  DrawAndSwap();
  // Waits until the driver has carried out all drawing, so the frame is complete on return.
  glFinish();
}

void Window::DrawAndSwap() {
  _native->renderer.Draw();
  SDL_GL_SwapWindow(_native->window.get());
}

const Bitmap& Window::Capture() {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  return _native->renderer.Capture();
}

void Window::SaveScreenshot(const std::filesystem::path& file) {
  // SDL's picture takes pixels that it may write to: a copy of its own.
  Bitmap picture = Capture();
  // The surface borrows the pixels of `picture` without copying them. `picture` is declared first
  // and so outlives it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, Bitmap::kBytesPerPixel * 8,
                                         picture.width * Bitmap::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write " + file.string());
}

const RenderStats& Window::Stats() const { return _native->renderer.Stats(); }

}  // namespace zv
