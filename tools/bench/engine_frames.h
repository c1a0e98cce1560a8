#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/frame_builder.h"
#include "engine/scene/engine.h"

namespace zv {

inline constexpr float kBenchFrame = 1.0f / 60;

/// Times all of our own work for a frame of a bare engine: a step of the scene, then sorting and batching what it
/// draws. Reports the draw calls of the last frame.
inline void MeasureEngineFrames(benchmark::State& state, Engine& engine) {
  FrameBuilder builder;
  for (auto _ : state) {
    engine.Step(kBenchFrame);
    builder.Build();
  }
  state.counters["draw_calls"] = builder.Stats().drawCalls;
}

}  // namespace zv
