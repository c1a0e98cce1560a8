/*
 * Builds every part of a background card once and then shows or hides the parts from the state of
 * its road node. RefreshCellView reads the adventure service and derives a few flags from which
 * all visibility follows, so it must run again after a claim, a change of background or a change
 * of lockHeld. Taps on the use button and the chest are passed to the callbacks, which the owner
 * has to set before the player can tap.
 */
#include "lobby/road/adventure_milestone_cell.h"

#include "lobby/adventure/adventure_service.h"
#include "lobby/backgrounds/adventure_card_photo.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void AdventureMilestoneCell::Build() {
  AdventureRoadCell::Build();
  Node& card = content->AddChild("card");
  _card = card;
  _cardPhoto = card.AddChild("picture").Add<AdventureCardPhoto>();
  _lockIcon = kit::Picture(card, "lock", "Kit/icon_lock").Sized(190, 190).GetNode();
  _comingSoon = kit::Ribbon(card, "coming_soon", Localized("lobby_coming_soon"), kit::Tone::Purple)
                    .At(0, -130)
                    .Sized(640, 160)
                    .GetNode();

  Node& plate = kit::Picture(card, "plate", "Adventure/card_plate").At(0, -274).GetNode();
  _title = kit::Picture(plate, "title", nullptr).At(0, 6);
  _levelTxt = kit::Label(plate, "level", {}, kit::kButton).At(0, 6).Sized(420, 84);

  const auto use = kit::TextButton(card, "use", Localized("adventure_use")).At(0, -146).Sized(280, 116);
  // The node is read at the moment of the tap, so the callback gets the background that the cell
  // shows then, not the one from when it was built.
  use->OnClick.Connect(this, [this] { onUse(RoadNode().background); });
  _btnUse = use.GetNode();
  Node& newBadge = kit::Card(card, "new", kit::Tone::Red).At(-218, 236).Sized(190, 92).SetLocalRotation(12);
  kit::Label(newBadge, "text", Localized("adventure_new"), kit::kNumber).Stretch(16, 6, 16, 16);
  _newBadge = newBadge;
  Node& inUse = kit::Card(card, "in_use", kit::Tone::Blue).At(186, 244).Sized(290, 92).SetLocalRotation(-8);
  kit::Picture(inUse, "tick", "Kit/icon_tick").At(-92, 4).Sized(64, 64);
  kit::Label(inUse, "text", Localized("adventure_in_use"), kit::Outlined(46)).Stretch(90, 6, 20, 16);
  _inUseBadge = inUse;
  BuildChest();
}

void AdventureMilestoneCell::BuildChest() {
  // The hanger, the chest and the preview point are all children of this node, so that
  // SetChestAngle turns them together.
  _chestSwing = _card->AddChild("chest_swing").At(300, 200);
  kit::Picture(*_chestSwing, "hanger", "Adventure/chest_hanger").SetPivot({0.5f, 0.94f});
  const auto chest = kit::PictureButton(*_chestSwing, "chest", Art("ChestDisplay_Atlas/chest_2")).At(0, -176);
  const Ref<Node> previewPivot = _chestSwing->AddChild("preview_pivot").At(0, -90);
  chest.Sized(180, 180)->OnClick.Connect(this, [this, previewPivot] { onChest(RoadNode(), *previewPivot); });
}

void AdventureMilestoneCell::OnDisable() {
  // The check covers a cell that is disabled before Build has created the photo.
  if (_cardPhoto) _cardPhoto->Release();
}

void AdventureMilestoneCell::SetChestAngle(float degrees) { _chestSwing->SetLocalRotation(degrees); }

void AdventureMilestoneCell::RefreshCellView() {
  const AdventureService& adventure = PlayerService::AdventureService();
  const AdventureNodeCsv& node = RoadNode();
  const bool comingSoon = node.background == AdventureBackgroundType::coming_soon;
  // A claimed node with lockHeld set stays grey, so it also counts as not owned and not in use: it
  // shows the lock and the level, without the use button.
  const bool grey = lockHeld || adventure.GetState(node) != AdventureNodeState::claimed;
  const bool owned = !grey && !comingSoon;
  const bool inUse = owned && node.background == adventure.CurrentBackground();

  const AdventureBackgroundRef* background = adventure.GetBackground(node.background);
  // Without a background entry the photo keeps what it had.
  if (background) _cardPhoto->SetBackground(*background, grey);
  // The name is lettered in the picture, which keeps the size it was drawn at.
  const Sprite* title = background && owned ? Art(background->title) : nullptr;
  // Title and level text share one place on the plate. An owned card shows the title and empties
  // the level text; otherwise the title is switched off and the required level appears.
  _title->SetSprite(title);
  _title->SetEnabled(title != nullptr);
  // Comes after SetSprite, because the size is taken from the sprite just set.
  _title->SetNativeSize();
  _levelTxt->SetText(owned ? "" : Localized("lobby_level", node.levelRequired));
  _comingSoon->SetActive(comingSoon);
  _lockIcon->SetActive(grey && !comingSoon);
  // An owned card has either this button or the in-use badge, never both.
  _btnUse->SetActive(owned && !inUse);
  _newBadge->SetActive(owned && !inUse && adventure.IsBackgroundNew(node.background));
  _inUseBadge->SetActive(inUse);
  // Goes away once the card is no longer grey, and never appears for a node without valid rewards.
  _chestSwing->SetActive(grey && !node.GetValidRewards().empty());
}

}  // namespace zv
