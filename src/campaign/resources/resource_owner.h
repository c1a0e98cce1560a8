#pragma once

#include "core/types/resource_item.h"

namespace zv {

struct Sprite;

/// A rule above the campaign that keeps a kind of resource: `ResourceService` hands it every grant of that kind.
class IResourceOwner {
 public:
  virtual ~IResourceOwner() = default;

  virtual void Receive(const ResourceItem& item) = 0;
  /// Whether a reward table may still offer it: a look that is owned already is not offered twice.
  virtual bool CanReceive(const ResourceItem& /*item*/) const { return true; }
  /// Its own picture in a reward view, or null for the usual icon.
  virtual const Sprite* Icon(const ResourceItem& /*item*/) const { return nullptr; }
};

/// Who keeps each kind that the campaign does not keep itself: the ad-free days, Halloween's dusters, avatars and
/// frames; null for every other kind. Made in app/catalog/.
IResourceOwner* ResourceOwnerOf(ResourceType type);

}  // namespace zv
