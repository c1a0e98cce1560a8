#pragma once

#include "content/support.h"

namespace zv::content {

/// Makes `target`.json (the index) and `target`.N.png (the pages, premultiplied) from SVG files and, among them,
/// an optional atlas.json that holds the raster scale (`scale`) and the beginnings of the names of sprites that each
/// get a page of their own (`own_pages`): one that a view shows alone, from an atlas whose other sprites it does not
/// show, then brings only its page to the graphics device.
void BuildAtlas(const Cache& cache, const Path& target, const std::vector<Path>& inputs);

}  // namespace zv::content
