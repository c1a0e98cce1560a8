#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "board/elements/board_element.h"

namespace zv {

class ItemElementModel;
class ZizoVazaBoxController;
class ZizoVazaItemController;

/// A rule on one item. The item answers the board's questions by OR-ing the flags of its elements. Every rule works
/// without its visual, should none be had.
class ItemElement : public BoardElement {
 public:
  /// Throws when the node is no item.
  ZizoVazaItemController& Item() const;
  /// Null when the node is no item.
  ZizoVazaItemController* FindItem() const;

  /// The item cannot leave its box.
  virtual bool IsBlockingRelease() const { return false; }
  /// A box with this item at its peak takes nothing in.
  virtual bool IsBlockingEntry() const { return false; }
  /// The magnet does not choose the towels of this item's colour.
  virtual bool IsBlockingCoverPeel() const { return false; }
  /// The magnet never takes this item, nor chooses its colour.
  virtual bool IsBlockingMagnetSuck() const { return false; }
  /// The item needs no box: it counts as done, and shatters.
  virtual bool IsClearable() const { return false; }

  virtual void ResetSorting();
  /// See `ItemElementModel::SetSorting`.
  virtual void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace);
  virtual void SetModelVisible(bool visible);
  bool HasVisibleModel() const;

  /// Taken when a tap releases the item. A result that has a value comes back when that tap is undone.
  virtual std::any CaptureUndoState() const { return {}; }
  virtual void RestoreUndoState(const std::any& /*memento*/) {}

 protected:
  /// Makes it the visual that sorting and visibility are passed on to. Null forgets it.
  void BindModel(ItemElementModel* model);
  /// The parent of the animal's rig, for a visual that moves with the animal.
  Node& AnimalParent() const;
  /// Of a long item; else null.
  Node* RearBody() const;
  /// The box that the item is in or bound for; null for a garage, or for none.
  ZizoVazaBoxController* ItemBox() const;

 private:
  mutable Ref<ZizoVazaItemController> _item;
  Ref<ItemElementModel> _elementModel;
};

}  // namespace zv
