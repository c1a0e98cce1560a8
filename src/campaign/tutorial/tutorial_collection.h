#pragma once

#include "campaign/tutorial/tutorial_type.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"

namespace zv {

/// The tutorials that have been shown.
struct TutorialCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = "player_tutorial";

  OrderedMap<TutorialType, bool> TutHasShowed;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"tut_has_showed", &TutorialCollection::TutHasShowed}.Cloud());
};

}  // namespace zv
