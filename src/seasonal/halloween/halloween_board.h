#pragma once

#include <optional>
#include <span>

#include "seasonal/halloween/halloween_config.h"

namespace zv {

struct HalloweenItemCatalog;

/// A stage's candy, with the cells that it covers once it is turned.
struct HalloweenPlacedItem : HalloweenItemCsv {
  int width = 0;
  int height = 0;

  bool Covers(int cellX, int cellY) const {
    return cellX >= x && cellY >= y && std::int64_t{cellX} - x < width && std::int64_t{cellY} - y < height;
  }
};

struct HalloweenRevealResult {
  /// -1 when the reveal completed no item.
  int collectedItemIndex = -1;
  bool stageCleared = false;
};

/// One stage's grid and the candies hidden in it. It never changes. Cells count row by row from the top left.
class HalloweenBoard {
 public:
  using Cells = std::span<const int>;

  /// Items that the catalogue lacks are left out, and reported in `errors`.
  static HalloweenBoard Resolve(const HalloweenStageConfigCsv& row, const HalloweenItemCatalog* catalog,
                                std::vector<std::string>* errors = nullptr);
  /// These two give the first fault, in a developer's words.
  static std::optional<std::string> Validate(const HalloweenStageConfigCsv& row, const HalloweenItemCatalog* catalog);
  std::optional<std::string> Validate() const;
  static bool IsSideways(int rotation) { return rotation % 180 != 0; }

  int Stage() const { return _stage; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  float BubbleCellSize() const { return _bubbleCellSize; }
  const std::string& CharacterId() const { return _characterId; }
  const std::vector<HalloweenPlacedItem>& Items() const { return _items; }
  int ItemCount() const { return static_cast<int>(_items.size()); }

  bool IsInside(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
  int ToCellIndex(int x, int y) const { return x + y * _width; }
  bool IsCellRevealed(int x, int y, Cells revealed) const;
  /// The first item over that cell, or -1.
  int FindItemAt(int x, int y) const;
  bool IsItemRevealed(int itemIndex, Cells revealed) const;
  int CountRevealedItems(Cells revealed) const;
  bool IsCleared(Cells revealed) const { return CountRevealedItems(revealed) >= ItemCount(); }

 private:
  std::optional<std::string> FaultOfItem(int itemIndex) const;

  int _stage = 0;
  int _width = 0;
  int _height = 0;
  float _bubbleCellSize = 0;
  std::string _characterId;
  std::vector<HalloweenPlacedItem> _items;
};

}  // namespace zv
