/*
 * Gathers the pool keys as compile-time strings, with those for the visuals of elements in a
 * nested struct, so that code which registers a template and code which asks for it can share one
 * spelling. Being constexpr members, they are implicitly inline and need no definition in a source
 * file.
 */
#pragma once

namespace zv {

/// The keys of the templates that board objects are pooled under.
struct ZizoVazaPoolKey {
  static constexpr const char* Item = "Item";
  static constexpr const char* LongItem = "Item_Long";
  // The text of a key can differ from the constant's name, here "Container" for Box, so search for
  // both before changing either.
  static constexpr const char* Box = "Container";
  static constexpr const char* ExtraHolderContainer = "Container_extra";
  static constexpr const char* ExpandableHolderContainer = "Container_expandable";
  static constexpr const char* GarageContainer = "GarageContainer";
  static constexpr const char* CompleteBoxFx = "CompleteBox_Fx";
  static constexpr const char* DotPath = "DotPath";
  static constexpr const char* Shadow = "ItemShadow";
  static constexpr const char* LongShadow = "ItemShadow_Long";

  /// The visuals of elements.
  struct ElementModel {
    // These texts share the prefix "ElementModel_", which keeps them apart from the keys above.
    static constexpr const char* ColorLocker = "ElementModel_ColorLocker";
    static constexpr const char* CountLocker = "ElementModel_CountLocker";
    static constexpr const char* HiddenBox = "ElementModel_HiddenBox";
    static constexpr const char* KeyHolderUnit = "ElementModel_KeyHolderUnit";
    static constexpr const char* PadLocker = "ElementModel_PadLocker";
    // The text has no "Custom" in it, unlike the constant.
    static constexpr const char* CustomColorHolder = "ElementModel_ColorHolder";
    static constexpr const char* FrozenUnit = "ElementModel_FrozenUnit";
    static constexpr const char* FrozenUnit_Long = "ElementModel_FrozenUnit_Long";
    static constexpr const char* ExpandableUnit = "ElementModel_ExpandableUnit";
    static constexpr const char* Barrier = "ElementModel_Barrier";
    static constexpr const char* CoveredUnit = "ElementModel_CoveredUnit";
    static constexpr const char* ConnectedUnit = "ElementModel_ConnectedUnit";
    static constexpr const char* MysteryUnit = "ElementModel_MysteryUnit";
    static constexpr const char* MysteryUnit_Long = "ElementModel_MysteryUnit_Long";
    static constexpr const char* GlassSmoke = "ElementModel_GlassSmoke";
    static constexpr const char* Passage = "ElementModel_Passage";
  };
};

}  // namespace zv
