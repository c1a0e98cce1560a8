/*
 * Measures engine frames with 150 animated rigs laid out in a grid over the camera's view.
 */
#include <benchmark/benchmark.h>

#include "bench/engine_frames.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

/// A crowded board's worth of animals, all running: advancing, posing, sorting and batching.
void RunningRigs(benchmark::State& state) {
  constexpr int kColumns = 10;
  constexpr int kRows = 15;
  Engine engine;
  const auto animal = RigData::LoadAsset("animal");
  for (int i = 0; i < kColumns * kRows; ++i) {
    // The half centres each rig in its cell: number 37 gets (7.5, 3.5), three quarters of the way
    // along the first axis.
    const Vec2 cell = Vec2(i % kColumns, i / kColumns) + 0.5f;
    Node& node = Node::Create("animal").SetLocalScale(0.25f);
    node.SetLocalPosition(Camera::Main().View().At(cell / Vec2(kColumns, kRows)));
    Rig& rig = node.Add<Rig>(animal, animal->skins[i % animal->skins.size()].name);
    rig.Loop("run");
    // Starts each rig one frame further into the loop than the last, so that their poses differ.
    rig.Seek(static_cast<float>(i) * kBenchFrame);
  }
  MeasureEngineFrames(state, engine);
}
BENCHMARK(RunningRigs)->Name("running_rigs_150");

}  // namespace
}  // namespace zv
