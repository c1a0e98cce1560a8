/*
 * Collects the scene's drawables, batches them in that order and measures the result. The returned
 * batch is the builder's own, which the next `Build` fills again.
 */
#include "engine/render/frame_builder.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace zv {

const Batch& FrameBuilder::Build() {
  const auto start = std::chrono::steady_clock::now();
  _batch.Begin(Camera::Main());
  for (const DrawItem& item : _list.Collect(Engine::Get().Root())) {
    Guarded([&] { _batch.Add(*item.drawable, item.state); });
  }
  // A fresh struct also resets the triangles, which the loop below adds up.
  _stats = {.drawCalls = static_cast<int>(_batch.Calls().size())};
  for (const Batch::Call& call : _batch.Calls()) _stats.triangles += static_cast<int>(call.indices.size() / 3);
  _stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return _batch;
}

}  // namespace zv
