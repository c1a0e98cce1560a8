#pragma once

#include "engine/scene/component.h"

namespace zv {

/// The root of the UI: the five view containers, each on a canvas of its own in the UI sorting layer. It
/// also gives modals their punch and the kit's controls their `ResponsiveButton`, so it comes before any other view.
class UIController final : public Component {
 public:
  // Start-up relies on the modals showing over `LoadingScreen::kBehindModalsSortOrder`.
  static constexpr int kScreensOrder = 10;
  static constexpr int kActivitiesOrder = 200;
  static constexpr int kModalsOrder = 300;
  static constexpr int kModalPreviewOrder = 400;
  static constexpr int kActivitiesNotificationOrder = 500;

 private:
  void Build() override;
  template <class Container>
  void AddContainer(const char* name, int order);
};

}  // namespace zv
