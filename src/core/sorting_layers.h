#pragma once

#include <string_view>

#include "engine/render/sorting_layer.h"

namespace zv {

/// The game's sorting layers, from back to front.
namespace sorting_layer {
inline constexpr std::string_view kBgGameplay = "BgGameplay";
inline constexpr std::string_view kDefault = SortingLayer::kDefault;
inline constexpr std::string_view kBlock = "Block";
inline constexpr std::string_view kUI = "UI";
inline constexpr std::string_view kTutorial = "Tutorial";
}  // namespace sorting_layer

/// Tells the engine of them. It must run before anything is put on one.
inline void DefineSortingLayers() {
  using namespace sorting_layer;
  SortingLayer::Define({kBgGameplay, kDefault, kBlock, kUI, kTutorial});
}

}  // namespace zv
