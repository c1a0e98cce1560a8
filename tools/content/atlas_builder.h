#pragma once

#include "content/support.h"

namespace zv::content {

/// Makes `target`.json (the index) and `target`.N.png (the pages, premultiplied) from SVG files and, among them,
/// an optional atlas.json that holds the raster scale (`scale`) and the sprites that each get a page of their own as
/// well (`own_pages`: names, or the beginnings of names that end in an underscore). A view that shows a few sprites of
/// a large atlas then brings only their pages to the graphics device.
void BuildAtlas(const Cache& cache, const Path& target, const std::vector<Path>& inputs);

}  // namespace zv::content
