/*
 * Draws one tab of the bottom bar and moves it between its narrow and its wide look. A change that
 * the toggle reports goes through OnValueChanged, which adds the sound, the vibration and the log
 * entry; whoever sets the toggle without a report has to call UpdatePos as well.
 */
#include "lobby/menu/menu_toggle_ui.h"

#include "analytics/firebase_tracker.h"
#include "engine/tween/tweens.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/kit/kit.h"

namespace zv {

void MenuToggleUI::Build() {
  Node& node = GetNode().Sized(idleWidth, kHeight);
  _tgItem = node.Add<zv::Toggle>();
  _tgItem->OnValueChanged.Connect(this, &MenuToggleUI::OnValueChanged);
  _plate = kit::Picture(node, "plate", "Kit/tab_off").Stretch();
  _contentIcon = kit::Picture(node, "icon", _icon).Sized(190, 190).GetNode();
  // As wide as the open tab allows, 316 - 40 = 276, since the label is scaled to 0 while the tab
  // is idle.
  _contentText = kit::Label(node, "label", _label, kit::kNumber).At(0, -52).Sized(activeWidth - 40, 64).GetNode();
  UpdatePos(false, false);
}

void MenuToggleUI::OnValueChanged(bool isOn) {
  if (isOn) {
    AudioUtils::PlaySound(SoundEffectName::ui_whoosh).Forget();
    LogClick();
  }
  VibrationHelper::Vibrate(VibrationType::UI);
  UpdatePos(isOn, true);
}

void MenuToggleUI::UpdatePos(bool isOn, bool isAnimate) {
  _plate->SetSprite(Art(isOn ? "Kit/tab_on" : "Kit/tab_off"));
  // The last switch may still be running, and two at once would pull at the same sizes and scales.
  _switch.Stop();
  _switch = Sequence(*this)
                .Append(tween::Size(GetNode(), {isOn ? activeWidth : idleWidth, GetNode().Size().y}, switchDuration))
                .Join(tween::AnchoredMoveY(*_contentIcon, isOn ? moveUpPos : 0, switchDuration))
                .Join(tween::Scale(*_contentIcon, isOn ? 1 : idleIconScale, switchDuration))
                .Join(tween::Scale(*_contentText, isOn ? 1 : 0, switchDuration));
  // The same sequence serves both cases; completing it at once gives the end values with no
  // motion.
  if (!isAnimate) _switch.Complete();
}

void MenuToggleUI::LogClick() const {
  switch (_type) {
    case SheetType::sheet_shop:
      return FirebaseTracker::LogButtonClick("level_play", "shop");
    case SheetType::sheet_leaderboard:
      return FirebaseTracker::LogButtonClick("main_menu", "leaderboard",
                                             PlayerService::LeaderboardService().IsUnlocked() ? "open" : "locked");
    case SheetType::sheet_adventure_road:
      return FirebaseTracker::LogButtonClick("main_menu", "adventure", "open");
    case SheetType::sheet_adventure:
      return;
  }
}

}  // namespace zv
