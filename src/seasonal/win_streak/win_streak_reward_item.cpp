/*
 * Draws one rung of the reward ladder. Build creates the parts and connects the click once;
 * SetData then fills them in and can be called again for another rung, since no part is created
 * there.
 */
#include "seasonal/win_streak/win_streak_reward_item.h"

#include "campaign/resources/item_reward.h"

namespace zv {

void WinStreakRewardItem::Build() {
  Node& node = GetNode();
  Node& rail = node.AddChild("rail").At(-390, 0).Sized(64, kHeight);
  rail.Add<Image>(Art("WinStreak/rail"), ImageMode::Tiled);
  _railFill = rail.AddChild("fill").Stretch().Add<Image>(Art("WinStreak/rail_fill"), ImageMode::Tiled);
  _railFill->SetFill(ImageFill::FromBottom);
  _numberPlate = kit::Picture(rail, "milestone", kit::Toned("round", kit::Tone::Purple)).Sized(124, 130);
  _pointText = kit::Label(_numberPlate->GetNode(), "number", {}, kit::kNumber).Stretch(16, 14, 16, 26);

  Node& card = kit::Card(node, "card").At(90, 0).Sized(760, 220);
  _card = Ref(card.Get<Image>());

  const auto preview = kit::BareButton(card, "preview").At(-40, 8).Sized(200, 200);
  _itemReward = preview.GetNode().AddChild("reward").Add<ItemReward>();
  _itemReward->GetNode().Sized(180, 187);
  Node& pivot = card.AddChild("preview_pivot").At(-40, 80);
  // The index and callback are read at the moment of the click, so a later SetData needs no new
  // connection. SetData has to come before the first click, as an empty std::function throws when
  // called.
  preview->OnClick.Connect(this, [this, &pivot] { _onClicked(_rewardIndex, pivot); });
  _claimedIndicator = kit::Picture(card, "claimed", "Kit/icon_tick").At(280, 8).Sized(120, 120).GetNode();
  _lockedIndicator = kit::Picture(card, "locked", "Kit/icon_lock").At(280, 8).Sized(100, 100).GetNode();
}

void WinStreakRewardItem::SetData(const WinStreakRewardItemData& data, OnClicked onClicked) {
  _rewardIndex = data.RewardIndex;
  _onClicked = std::move(onClicked);
  _itemReward->GetNode().SetActive(data.Reward.has_value());
  if (data.Reward) _itemReward->SetData(*data.Reward);
  _pointText->SetText(std::to_string(data.RewardIndex + 1));
  _claimedIndicator->SetActive(data.IsClaimed);
  // A rung shows a tick when claimed, a lock when out of reach, and neither when it can be
  // claimed.
  _lockedIndicator->SetActive(!data.IsClaimed && !data.IsClaimable);

  _railFill->SetFillAmount(data.ProgressToMilestone);
  _numberPlate->SetSprite(kit::Toned("round", data.IsClaimed ? kit::Tone::Yellow : kit::Tone::Purple));
  // Claimed wins over next: this sprite is used for unclaimed rungs alone.
  const Sprite* unclaimed = data.IsNext ? kit::Toned("card", kit::Tone::Yellow) : Art("Kit/card");
  _card->SetSprite(data.IsClaimed ? kit::Toned("card", kit::Tone::Purple) : unclaimed);
}

}  // namespace zv
