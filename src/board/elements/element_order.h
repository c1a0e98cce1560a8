#pragma once

namespace zv {

/// The sorting orders of the elements' pictures, on the board's layer. An element's parts take the next few orders.
struct ElementOrder {
  // Over the animal, in this order.
  static constexpr int kTowel = 12;
  static constexpr int kMarker = 13;
  static constexpr int kIce = 15;
  static constexpr int kMystery = 16;
  static constexpr int kKey = 18;
  static constexpr int kRope = 21;
  static constexpr int kIceCount = 24;
  static constexpr int kItemEffect = 26;

  /// Over the animals on the path.
  static constexpr int kPassage = 44;
  /// Over all that is in a box.
  static constexpr int kBoxCover = 50;
  static constexpr int kPadlock = 52;
  static constexpr int kBoxCount = 54;
  static constexpr int kFlyingKey = 57;
  static constexpr int kBoxEffect = 58;
};

}  // namespace zv
