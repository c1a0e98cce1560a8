#pragma once

#include <optional>
#include <string>

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// Opens and closes the game's screens, modals and activities.
// TODO(ui): the other operations, the popup analytics and the three utility activities.
class UIService {
 public:
  /// Does nothing while the container is in transition. `onClose` runs once the modal has left.
  static Task<> OpenModalAsync(ModalType modalType, bool playAnimation, std::optional<bool> closeWhenClickOnBackDrop,
                               std::optional<float> backDropAlpha, std::string modalLayer, Action onClose = {},
                               std::string trackingSource = {}, ViewArgs args = {});
  static Task<> CloseAllModalsAsync();

  static Task<> OpenScreenAsync(ScreenType screenType, bool playAnimation, ViewArgs args = {});
  static Task<> CloseScreenAsync(bool playAnimation);

  static Task<> PopulateFlyItems(int /*count*/) { return {}; }
  static Task<> TryInitToast() { return {}; }
  static Task<> TryInitTutorialHand() { return {}; }
};

}  // namespace zv
