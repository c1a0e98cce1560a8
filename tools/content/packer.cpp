/*
 * Spreads rectangles over as many pages as they need, using stb_rect_pack. Pack fills a page of
 * the largest size with whatever fits, lets Shrink look for a smaller page for that same group,
 * and repeats with the rest. Each rectangle carries its index in the input as its id, so places
 * can still be matched to sizes after the list has been reordered and cut.
 */
#include "content/packer.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "content/support.h"

namespace zv::content {
namespace {

using Rects = std::vector<stbrp_rect>;

constexpr int kWidthStep = 16;

/// Places as many of the rectangles as fit, and measures the part of the page that they take.
PackedPage Fill(Rects& rects, Size limit) {
  // With one node per pixel of width, the library need not round widths up.
  std::vector<stbrp_node> nodes(limit.width);
  stbrp_context context;
  stbrp_init_target(&context, limit.width, limit.height, nodes.data(), limit.width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  PackedPage page;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    page.places.push_back({rect.id, rect.x, rect.y});
    page.size = {std::max(page.size.width, rect.x + rect.w), std::max(page.size.height, rect.y + rect.h)};
  }
  return page;
}

/// The smallest page for rectangles that are known to fit `best`.
PackedPage Shrink(PackedPage best, Rects rects, int maxSide) {
  const auto area = [](const PackedPage& page) { return page.size.width * page.size.height; };
  // Each try has the full height, because Fill measures what is really used. A try wins only if
  // every rectangle fits and the area is strictly smaller; for a maxSide of 64 the widths are 16,
  // 32 and 48.
  for (int width = kWidthStep; width < maxSide; width += kWidthStep) {
    PackedPage page = Fill(rects, {width, maxSide});
    if (page.places.size() == rects.size() && area(page) < area(best)) best = std::move(page);
  }
  return best;
}

}  // namespace

std::vector<PackedPage> Pack(const std::vector<Size>& sizes, int maxSide) {
  Rects waiting;
  for (const Size& size : sizes) {
    waiting.push_back({.id = static_cast<int>(waiting.size()), .w = size.width, .h = size.height});
  }

  std::vector<PackedPage> pages;
  while (!waiting.empty()) {
    const PackedPage full = Fill(waiting, {maxSide, maxSide});
    // Without this check a rectangle that fits no page would keep the loop running forever.
    if (full.places.empty()) Fail("a sprite is larger than a page");
    const auto placed = std::ranges::stable_partition(waiting, [](const stbrp_rect& rect) { return !rect.was_packed; });
    pages.push_back(Shrink(full, {placed.begin(), placed.end()}, maxSide));
    waiting.erase(placed.begin(), placed.end());
  }
  return pages;
}

}  // namespace zv::content
