/*
 * Raises the node's bottom edge by the banner's height while its top edge stays put.
 */
#include "ui/layout/banner_ad_safe_area.h"

#include "core/messenger/world_messenger.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace zv {

void BannerAdSafeArea::OnCreate() { WorldMessenger::Sub(this, &BannerAdSafeArea::OnBannerChanged); }

void BannerAdSafeArea::OnBannerChanged(const BannerVisibilityChangedMessage& message) {
  const float lift = message.HeightInPixels / Canvas::PixelsPerUnit();
  // Only the difference is applied: a lift going from 100 to 60 gives -40, and the node grows back
  // by 40.
  const Vec2 change{0, lift - std::exchange(_lift, lift)};
  Node& node = GetNode();
  node.SetSizeDelta(node.SizeDelta() - change);
  node.SetAnchoredPosition(node.AnchoredPosition() + change * (1 - node.Pivot().y));
}

}  // namespace zv
