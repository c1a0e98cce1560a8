#pragma once

#include "commerce/shop/bundle_pack_csv.h"
#include "commerce/shop/cards/pack_look.h"
#include "core/types/product_position.h"
#include "engine/scene/node.h"

namespace zv {

/// The card of one pack, which sizes its own node. It reports a product view the first time that it is on the screen.
class BaseShopBundleItem : public Component {
 public:
  /// Of the cards that fill a row of the shop.
  static constexpr float kWidth = 980;

  BaseShopBundleItem(zv::GameProductId id, ProductPosition position) : _id(id), _position(position) {}

  /// Adds a card of the class `T` on a new child, named after its product.
  template <class T>
  static T& AddTo(Node& parent, zv::GameProductId id, ProductPosition position) {
    return parent.AddChild(NameOf(id)).Add<T>(id, position);
  }

  zv::GameProductId GameProductId() const { return _id; }
  ProductPosition Position() const { return _position; }
  void SetPosition(ProductPosition position) { _position = position; }
  /// Makes the card report its view again.
  void SetTrackingProductShow() { _isViewLogged = false; }
  /// Keeps the card from reporting its view until `SetTrackingProductShow`.
  void HoldTrackingProductShow() { _isViewLogged = true; }

 protected:
  const BundlePackCsv& Pack() const;
  PackLook Look() const { return PackLook::Of(_id); }
  /// The pack's tag, if it has one, over the top left corner of `parent`.
  void AddTag(Node& parent) const;
  /// Makes the node a low card with the pack's picture, its name and a line of text. Gives the place for a button.
  Node& BuildBanner(std::string summary) const;

 private:
  void OnUpdate() override;

  zv::GameProductId _id;
  ProductPosition _position;
  bool _isViewLogged = false;
};

}  // namespace zv
