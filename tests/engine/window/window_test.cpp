/*
 * Feeds SDL events through the real queue and checks that PumpEvents turns them into the engine's
 * pause and quit states and into component hooks.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using WindowTest = EngineTest;

/// Notes the application hooks that reach it.
class AppHooks final : public Component {
 public:
  std::vector<std::string> seen;

  void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnAppFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

void Send(const SDL_Event& event) {
  // SDL_PushEvent wants a non-const pointer and copies the event into its queue, so a local copy
  // is enough.
  SDL_Event copy = event;
  ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

void SendWindowEvent(SDL_WindowEventID type) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(type)}}); }

TEST_F(WindowTest, MinimisingIsAPauseAndClosingAQuit) {
  Window window({.offscreen = true});
  const AppHooks& hooks = Node::Create("hooks").Add<AppHooks>();
  // Handles what creating the window left in the queue, so that the next pump starts with the
  // events sent below.
  window.PumpEvents();

  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window.PumpEvents();
  EXPECT_TRUE(engine.IsPaused());
  SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window.PumpEvents();
  EXPECT_FALSE(engine.IsPaused());
  // The hooks run in the order the events were queued, with one call for each event.
  EXPECT_EQ(hooks.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  EXPECT_FALSE(engine.IsQuitRequested());
  Send({.quit = {.type = SDL_QUIT}});
  window.PumpEvents();
  EXPECT_TRUE(engine.IsQuitRequested());
}

}  // namespace
}  // namespace zv
