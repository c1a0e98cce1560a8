// The floor under the game's start and memory: a window of the game's size with the game's kind of graphics context,
// and nothing else. It clears a few frames and prints, as one JSON object, the milliseconds from its process's start
// until the last of them was drawn, and the most memory the process has held. The benchmark runs it in a process of
// its own.

#include <cstdio>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "process_record.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr int kFrames = 3;

int Fail(const char* what) {
  std::fprintf(stderr, "zizovaza-bare-window: %s (%s)\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  // As the benchmark's game window is opened.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot start video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return Fail("cannot open a window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail("cannot make an OpenGL ES 3 context");

  for (int frame = 0; frame < kFrames; ++frame) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  // Waits until the frames have been drawn, not only asked for.
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  const double milliseconds = zv::MillisecondsSinceProcessStart();
  const double megabytes = zv::PeakResidentMegabytes();

  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (milliseconds < 0 || megabytes < 0) return Fail("the process's start time or memory cannot be read");
  std::printf("{\"start_ms\": %.3f, \"peak_rss_mb\": %.3f}\n", milliseconds, megabytes);
  return 0;
}
