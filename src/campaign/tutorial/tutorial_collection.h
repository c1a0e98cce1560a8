#pragma once

#include <string_view>
#include <utility>

#include "core/types/tutorial_type.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The keys of the saved tutorial record.
struct TutorialTag {
  static constexpr std::string_view TUT_HAS_SHOWED = "tut_has_showed";
};

/// The tutorials that have been shown.
struct TutorialCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_TUTORIAL;

  OrderedMap<TutorialType, bool> TutHasShowed;

  /// Marks it shown; false when it was already.
  bool UpdateTutHasShowed(TutorialType type) {
    bool& hasShowed = TutHasShowed[type];
    return !std::exchange(hasShowed, true);
  }
  bool HasShowedTut(TutorialType type) const {
    const bool* hasShowed = TutHasShowed.Find(type);
    return hasShowed && *hasShowed;
  }

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{TutorialTag::TUT_HAS_SHOWED, &TutorialCollection::TutHasShowed}.Cloud());
};

}  // namespace zv
