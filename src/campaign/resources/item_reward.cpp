/*
 * Lays out one reward and fills it with a picture and an amount. `Build` creates the parts as
 * fractions of the view, and `OnLayout` fits the lettering to the height. The data methods then
 * choose which of the two texts is visible and where the icon comes from. Both loading steps are
 * virtual, so a subclass can replace either one.
 */
#include "campaign/resources/item_reward.h"

#include "campaign/resources/resource_owner.h"
#include "campaign/resources/resource_service.h"
#include "core/assets/asset_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

// The parts, as fractions of the view.
constexpr Rect kIconOnTile{{0.13f, 0.22f}, {0.87f, 0.92f}};
constexpr Rect kFreeIcon{{0.05f, 0.14f}, {0.95f, 1}};
// The vertical axis runs upwards: the amount lies along the bottom and overlaps the lower part of
// the icon.
constexpr Rect kValueArea{{0.02f, 0.02f}, {0.98f, 0.38f}};
constexpr Rect kCenterArea{{0.2f, 0.38f}, {0.8f, 0.8f}};
// Letter sizes as shares of the height: at 208 the amount is set at 58.24.
constexpr float kValueSize = 0.28f;
constexpr float kCenterSize = 0.34f;

void Span(const Component& part, const Rect& area) { part.GetNode().Stretch().SetAnchors(area.min, area.max); }

void SetLetterSize(Text& text, float size) {
  // An unchanged size is left alone. Otherwise the outline is worked out afresh for the new size,
  // while both colours are kept.
  if (size != text.Style().size) text.SetStyle(kit::Outlined(size, text.Style().color, text.Style().outlineColor));
}

}  // namespace

void ItemReward::Build() {
  Node& node = GetNode().Sized(kWidth, kHeight);
  if (_onTile) kit::Picture(node, "plate", "Kit/tile").Stretch();
  icon = kit::Picture(node, "icon", nullptr);
  valueText = kit::Label(node, "value", "", kit::kNumber);
  txtCenter = kit::Label(node, "center", "", kit::kNumber).SetActive(false);
  Span(*icon, _onTile ? kIconOnTile : kFreeIcon);
  Span(*valueText, kValueArea);
  Span(*txtCenter, kCenterArea);
}

void ItemReward::OnLayout() {
  const float height = GetNode().Size().y;
  SetLetterSize(*valueText, height * kValueSize);
  SetLetterSize(*txtCenter, height * kCenterSize);
}

void ItemReward::SetData(const ResourceItem& item) {
  LoadValue(item, false);
  LoadIcon(item.ResourceType, item.Id);
}

void ItemReward::SetDataShortReward(const ResourceItem& item) {
  LoadValue(item, true);
  LoadIcon(item.ResourceType, item.Id);
}

void ItemReward::LoadValue(const ResourceItem& item, bool addPlus) {
  const ResourceType type = item.ResourceType;
  const bool isHeart = type == ResourceType::heart || type == ResourceType::extra_max_heart;
  const bool isLook = type == ResourceType::avatar || type == ResourceType::frame;
  const std::string value = ResourceService::GetResourceValue(item);
  // Hearts carry the number in the middle and looks show none; everything else has it at the
  // bottom.
  txtCenter->GetNode().SetActive(isHeart);
  txtCenter->SetText(value);
  valueText->GetNode().SetActive(!isHeart && !isLook);
  // The plus goes on the bottom text only, so a heart's number stays bare.
  valueText->SetText(addPlus ? "+" + value : value);
}

void ItemReward::LoadIcon(ResourceType type, int id) {
  // The flag is read here, so it has to be set before the data.
  if (type == ResourceType::unlimited_heart && showSpecialUnlimitedHeart) {
    icon->SetSprite(AssetService::LoadSpecialUnlimitedHeart());
  } else if (type == ResourceType::frame || type == ResourceType::avatar) {
    // Relies on avatars and frames each having an owner, which supplies their picture.
    icon->SetSprite(ResourceOwnerOf(type)->Icon({type, id, 0}));
  } else {
    icon->SetSprite(AssetService::LoadIcon(type, id));
  }
}

}  // namespace zv
