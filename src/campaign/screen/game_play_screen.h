#pragma once

#include "campaign/level/campaign_messages.h"
#include "campaign/tutorial/tutorial_messages.h"
#include "core/messenger/subscription.h"
#include "core/types/tutorial_type.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
class Text;

/// The overlay of a level, filling its node: the level's number, the settings and replay buttons, the tutorials' dark
/// covers and the touch blocker.
class GamePlayScreen final : public Component {
 public:
  /// That of the gameplay scene, or null.
  static GamePlayScreen* Current();

  /// Lifts the cover that blocks touches.
  void UnBLock();
  /// For a tutorial that is abandoned while the scene stays.
  void HideTutorialCovers();
  /// A view that puts its own coin counter at the top-left, over the replay button, hides that button while it shows:
  /// dimmed behind the counter, its edges would show around it.
  static void ShowReplay(bool shown);

 private:
  void Build() override;
  void OnLayout() override;
  void BuildTopBar();
  void OnEnable() override;
  void OnDisable() override { PubSubExtension::UnsubscribeAll(_subscriptions); }

  void OnLoadLevel();
  void OnStartTutorial(const StartTutorialMessage& started);
  void OnCompleteTutorial(const CompleteTutorialMessage& completed);
  void BlockUI(const BlockUIMessage& message);
  void SetCover(TutorialType tutorial, bool shown);

  Ref<Node> _hud;
  Ref<Node> _replay;
  Ref<Node> _boosterBar;
  Ref<Node> _cheats;
  Ref<Node> _cheatResult;
  Vec2 _cheatsLaidOutFor{};
  Ref<Image> _levelTile;
  Ref<Text> _levelNameText;
  Ref<Node> _blackCoverBlock;
  Ref<Node> _blackCoverNoBlock;
  Ref<Node> _uiBlockTouch;
  SubscriptionList _subscriptions;
};

}  // namespace zv
