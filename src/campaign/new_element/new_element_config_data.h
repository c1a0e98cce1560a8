#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/element_type.h"
#include "engine/serial/field.h"

namespace zv {

/// The introduction of one board element.
struct UnlockNewElementCsv {
  /// A level id.
  int unlockLevel = 0;
  ElementType elementType = ElementType::Extra_Box;
  std::string title;
  std::string description;

  static constexpr auto Fields = std::tuple{
      Field{"unlockLevel", &UnlockNewElementCsv::unlockLevel}, Field{"elementType", &UnlockNewElementCsv::elementType},
      Field{"title", &UnlockNewElementCsv::title}, Field{"description", &UnlockNewElementCsv::description}};
};

/// How near the next element is, from 0 to 1, before and after a win.
struct NewElementProgress {
  ElementType elementType = ElementType::Extra_Box;
  float from = 0;
  float to = 0;
};

/// The levels that introduce a board element. Of two rows for one level, the later counts.
struct NewElementRemoteData {
  std::vector<UnlockNewElementCsv> unlockNewElements;

  /// By level.
  std::map<int, UnlockNewElementCsv> UnlockNewElements() const;
  std::optional<UnlockNewElementCsv> TryGetNewBlockType(int level) const;
  /// For a player who has just reached `level`; nothing once every element has been met.
  std::optional<NewElementProgress> ProgressAt(int level) const;

  static constexpr auto Fields = std::tuple{Field{"unlockNewElements", &NewElementRemoteData::unlockNewElements}};
};

/// The packaged table.
struct NewElementConfigData {
  static constexpr std::string_view kAssetKey = "Campaign.Model.DataCsv.NewElementConfigData";

  /// The rows as they are written; two for one level are allowed, and the later counts.
  std::vector<UnlockNewElementCsv> unlockNewElements;

  /// By level.
  std::map<int, UnlockNewElementCsv> UnlockNewElements() const {
    return NewElementRemoteData{unlockNewElements}.UnlockNewElements();
  }
  /// One row for each level, in the order of the levels.
  NewElementRemoteData ToRemoteData() const;

  static constexpr auto Fields = std::tuple{Field{"unlockNewElements", &NewElementConfigData::unlockNewElements}};
};

}  // namespace zv
