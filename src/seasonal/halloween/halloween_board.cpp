/*
 * Turns a stage's config row into a grid of candies, checks the layout and tells what a set of
 * opened cells has uncovered. `Resolve` copies the row and takes each candy's size from the
 * catalogue; the later checks and queries work on the turned sizes. The board keeps no progress:
 * callers pass in the opened cells as indexes, and an item counts as found once each cell that it
 * covers is among them.
 */
#include "seasonal/halloween/halloween_board.h"

#include <algorithm>

#include "seasonal/halloween/halloween_item_catalog.h"

namespace zv {

HalloweenBoard HalloweenBoard::Resolve(const HalloweenStageConfigCsv& row, const HalloweenItemCatalog* catalog,
                                       std::vector<std::string>* errors) {
  HalloweenBoard board;
  board._stage = row.stage;
  board._width = row.boardWidth;
  board._height = row.boardHeight;
  board._bubbleCellSize = row.bubbleCellSize;
  board._characterId = row.character;
  for (const HalloweenItemCsv& item : row.items) {
    if (const auto* definition = catalog ? catalog->TryGet(item.id) : nullptr) {
      HalloweenPlacedItem& placed = board._items.emplace_back(item, definition->width, definition->height);
      // A 3x1 candy at 90 or 270 degrees covers 1x3 cells; at 180 it keeps its size.
      if (IsSideways(item.rotation)) std::swap(placed.width, placed.height);
    } else if (errors) {
      errors->push_back(fmt::format("Không có vật phẩm '{0}' trong catalog", item.id));
    }
  }
  return board;
}

std::optional<std::string> HalloweenBoard::Validate(const HalloweenStageConfigCsv& row,
                                                    const HalloweenItemCatalog* catalog) {
  std::vector<std::string> errors;
  const HalloweenBoard board = Resolve(row, catalog, &errors);
  // Catalogue faults come first: a missing item is not on the board, so item numbers in the layout
  // faults would no longer match the row.
  return errors.empty() ? board.Validate() : errors.front();
}

std::optional<std::string> HalloweenBoard::Validate() const {
  if (_width < 1 || _height < 1) return fmt::format("Bảng {0}x{1} không hợp lệ", _width, _height);
  // With no items `IsCleared` would hold from the start, as 0 >= 0.
  if (_items.empty()) return "Bảng chưa có vật phẩm nào";
  for (int i = 0; i < ItemCount(); ++i) {
    if (auto fault = FaultOfItem(i)) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> HalloweenBoard::FaultOfItem(int itemIndex) const {
  const HalloweenPlacedItem& item = _items[itemIndex];
  const int number = itemIndex + 1;
  if (item.width < 1 || item.height < 1) {
    return fmt::format("Vật phẩm #{0} ({1}) có kích thước {2}x{3} không hợp lệ", number, item.id, item.width,
                       item.height);
  }
  if (item.rotation % 90 != 0 || item.bubbleRotation % 90 != 0) {
    return fmt::format("Vật phẩm #{0} ({1}) có góc xoay {2}/{3} không phải bội số của 90", number, item.id,
                       item.rotation, item.bubbleRotation);
  }
  // Subtracting from the board's size avoids the overflow that `x + width` could hit with a huge
  // x. Passing this check also keeps the loops below inside the board.
  if (item.x < 0 || item.y < 0 || item.x > _width - item.width || item.y > _height - item.height)
    return fmt::format("Vật phẩm #{0} ({1}) nằm ngoài bảng", number, item.id);
  for (int y = item.y; y < item.y + item.height; ++y) {
    for (int x = item.x; x < item.x + item.width; ++x) {
      // `FindItemAt` gives the lowest index, so an overlap is reported on the later item: if items
      // 0 and 2 share a cell, item 0 passes and item 2 is reported as #3 over #1.
      if (const int first = FindItemAt(x, y); first != itemIndex)
        return fmt::format("Vật phẩm #{0} ({1}) chồng lên vật phẩm #{2}", number, item.id, first + 1);
    }
  }
  return std::nullopt;
}

bool HalloweenBoard::IsCellRevealed(int x, int y, Cells revealed) const {
  // On a board 5 wide, cell (2, 1) has the index 2 + 1 * 5 = 7.
  return std::ranges::find(revealed, ToCellIndex(x, y)) != revealed.end();
}

int HalloweenBoard::FindItemAt(int x, int y) const {
  for (int i = 0; i < ItemCount(); ++i) {
    if (_items[i].Covers(x, y)) return i;
  }
  return -1;
}

bool HalloweenBoard::IsItemRevealed(int itemIndex, Cells revealed) const {
  const HalloweenPlacedItem& item = _items.at(itemIndex);
  for (int row = 0; row < item.height; ++row) {
    for (int column = 0; column < item.width; ++column) {
      if (!IsCellRevealed(item.x + column, item.y + row, revealed)) return false;
    }
  }
  return true;
}

int HalloweenBoard::CountRevealedItems(Cells revealed) const {
  int count = 0;
  for (int i = 0; i < ItemCount(); ++i) count += IsItemRevealed(i, revealed);
  return count;
}

}  // namespace zv
