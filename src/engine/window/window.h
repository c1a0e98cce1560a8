#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/base/signal.h"
#include "engine/window/input_events.h"

union SDL_Event;

namespace zv {

struct RenderStats;

struct WindowOptions {
  std::string title;
  /// In the desktop's points. A shown window that would not fit the desktop is made smaller, in the same shape.
  int width = 540;
  int height = 1170;
  /// Needs no display and shows nothing: for screenshots, which have the camera's screen size.
  bool offscreen = false;
};

/// The game's window with its renderer. It needs a running engine, and there is one at a time.
///
///     while (!engine.IsQuitRequested()) {
///       window.PumpEvents();
///       engine.Step(window.WaitForNextFrame());
///     }
///
/// A shown window keeps the camera's screen size up to date and draws in each frame's `Draw` phase. Minimising it
/// pauses the engine, and closing it asks the engine to quit. An offscreen one draws only when it is captured.
class Window final : public Tracked {
 public:
  /// Throws std::runtime_error, saying what to do, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// Emits the signals below for what has happened since the last call.
  void PumpEvents();
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  float WaitForNextFrame();

  /// Draws the scene as it stands into the window, as a shown one does in each frame, and waits until it is drawn.
  void Draw();
  /// Draws the scene as it stands into a texture, and reads that back. The pixels stay until the next capture.
  const Bitmap& Capture();
  /// Writes `Capture` as a PNG file; throws std::runtime_error when it cannot.
  void SaveScreenshot(const std::filesystem::path& file);
  /// Of the last frame that was drawn.
  const RenderStats& Stats() const;

  Signal<const WindowPointerEvent&> OnPointer;
  /// Also for each repeat of a held key.
  Signal<Key> OnKey;
  /// Typed UTF-8, while `Device::SetTextInput` is on.
  Signal<const std::string&> OnText;

 private:
  struct Native;

  void Present();
  /// The scene into the window's back buffer, which then comes to the front.
  void DrawAndSwap();
  void Dispatch(const SDL_Event& event);
  void DispatchWindowEvent(int type);
  void EmitPointer(WindowPointerEvent::Type type, int x, int y, Vec2 wheel = Vec2(0));
  void MatchCameraToWindow();

  std::unique_ptr<Native> _native;
};

}  // namespace zv
