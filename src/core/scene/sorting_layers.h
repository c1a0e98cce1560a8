#pragma once

#include <string_view>

#include "engine/render/sorting_layer.h"

namespace zv {

/// The game's sorting layers, from back to front.
struct SortingLayers {
  /// The backdrop of a level.
  static constexpr std::string_view kBgGameplay = "BgGameplay";
  /// The board.
  static constexpr std::string_view kDefault = SortingLayer::kDefault;
  /// Parts of the board that must show over all their neighbours.
  static constexpr std::string_view kBlock = "Block";
  /// What a tutorial lights up: over the dimmed board, and under every view, the pointing hand included.
  static constexpr std::string_view kTutorial = "Tutorial";
  /// Every view and overlay, and the boxes that are lifted over a view's dimming.
  static constexpr std::string_view kUi = "UI";

  static void Define() { SortingLayer::Define({kBgGameplay, kDefault, kBlock, kTutorial, kUi}); }
};

}  // namespace zv
