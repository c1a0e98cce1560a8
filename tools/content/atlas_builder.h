#pragma once

#include "content/support.h"

namespace zv::content {

/// Makes `target`.json (the index) and `target`.N.png (the pages, premultiplied) from SVG files and, among them,
/// an optional atlas.json that holds the raster scale.
void BuildAtlas(const Cache& cache, const Path& target, const std::vector<Path>& inputs);

}  // namespace zv::content
