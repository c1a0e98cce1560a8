/*
 * Gives the shop's cards their shared parts: the lookup of the pack's data, the corner tag, the
 * low banner and the report of a product view. The tag comes from the pack's data, while the
 * banner takes its name, picture and tone from the pack's look. The view is tested on each update
 * until it has been reported.
 */
#include "commerce/shop/cards/base_shop_bundle_item.h"

#include "analytics/firebase_tracker.h"
#include "commerce/shop/shop_service.h"
#include "core/log/log_helper.h"
#include "engine/render/camera.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/localization/localized_text.h"

namespace zv {
namespace {

// Two rectangles overlap when they do so on both axes. A card that is partly visible counts, but
// one that merely touches the screen's edge does not.
bool IsOnScreen(const Node& node) {
  const Rect card = node.WorldRect();
  const Rect screen = Camera::Main().View();
  return card.min.x < screen.max.x && card.max.x > screen.min.x && card.min.y < screen.max.y &&
         card.max.y > screen.min.y;
}

/// A tag's text, as an entry of the shop's table so that it follows a change of language.
struct TagEntry {
  std::string key;
  std::vector<std::string> args;
};

// Gives no entry for a pack without a tag. A sale_off with the value 30 becomes the key "x_off"
// with the argument "30%".
std::optional<TagEntry> EntryOf(const TagCsv& tag) {
  switch (tag.tagType) {
    case TagType::none:
      return std::nullopt;
    case TagType::hot:
      return TagEntry{"hot"};
    case TagType::sale_off:
      return TagEntry{"x_off", {fmt::format("{0}%", tag.tagValue)}};
  }
  // The switch has no default, so a value that matches no case ends up here and the card is simply
  // left without a tag.
  LogHelper::LogErrorFormat("[Shop] Unknown tag type: {}", tag.tagType);
  return std::nullopt;
}

}  // namespace

const BundlePackCsv& BaseShopBundleItem::Pack() const { return PlayerService::ShopService().GetBundlePackCsvById(_id); }

void BaseShopBundleItem::AddTag(Node& parent) const {
  constexpr float kMargins = 80;
  const std::optional<TagEntry> entry = EntryOf(Pack().tag);
  if (!entry) return;
  Node& tag = kit::Picture(parent, "tag", "Shop/tag").Anchor(anchor::kTopLeft).SetPivot(anchor::kLeft).GetNode();
  const auto label = kit::Label(tag, "text", "", kit::Outlined(38, kWhite, kit::OutlineOf(kit::Tone::Red)));
  label.GetNode().Add<LocalizedText>().SetLocalizedText(TableName::Shop, entry->key, {}, {}, entry->args);
  // The text must be set before this, because the tag's width is the label's preferred width plus
  // the margins: a text 120 wide gives a tag 200 wide.
  tag.At(-8, -18).Sized(label->PreferredSize().x + kMargins, tag.Size().y).SetLocalRotation(4);
  label.Stretch(20, 6, 40, 18);
}

Node& BaseShopBundleItem::BuildBanner(std::string summary) const {
  const PackLook look = Look();
  const Color outline = kit::OutlineOf(look.tone);
  Node& card = GetNode().Sized(kWidth, 270);
  kit::Card(card, "plate", look.tone).Stretch();
  kit::SunRays(card, "rays", kWhite).At(-350, 10).Sized(290, 290);
  kit::Picture(card, "picture", look.picture).At(-350, 8).Sized(230, 200);
  kit::Label(card, "name", look.name, kit::Aligned(kit::Outlined(58, kWhite, outline), TextAlign::Left))
      .At(-30, 66)
      .Sized(380, 80);
  const TextStyle summaryStyle = kit::Wrapped(kit::Outlined(36, kit::kCream, outline));
  kit::Label(card, "summary", std::move(summary), kit::Aligned(summaryStyle, TextAlign::Left))
      .At(-25, -30)
      .Sized(390, 110);
  AddTag(card);
  return card.AddChild("action").At(320, 4).Sized(280, 126);
}

void BaseShopBundleItem::OnUpdate() {
  // The flag is tested first, so a card that has reported, or is held back, skips the rectangle
  // test.
  if (_isViewLogged || !IsOnScreen(GetNode())) return;
  LogHelper::LogFormat("LogTrackingProductShow: {0} - {1}", _position, _id);
  _isViewLogged = true;
  FirebaseTracker::LogProductView(_position, _id);
}

}  // namespace zv
