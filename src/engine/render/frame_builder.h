#pragma once

#include "engine/render/batch.h"
#include "engine/render/draw_list.h"

namespace zv {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  /// Sorting and batching, without the graphics driver's share.
  double cpuMilliseconds = 0;
};

/// Turns the scene into a batch: all of a frame's drawing that needs no graphics context.
class FrameBuilder {
 public:
  /// The whole scene as the main camera sees it. A drawable that throws is logged and passed over.
  const Batch& Build();
  const RenderStats& Stats() const { return _stats; }

 private:
  DrawList _list;
  Batch _batch;
  RenderStats _stats;
};

}  // namespace zv
