#pragma once

#include <string>

#include "core/messenger/subscription.h"
#include "core/types/difficulty_type.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
class PlayButtonHangingDecor;
class Text;

/// The home sheet's big button. It shows the next level in the look of its difficulty, and hangs out what a win there
/// would add: the coin multiplier and the Halloween dusters.
class PlayButton final : public Component {
 public:
  void SetData(Action onClick);
  void HideDecor();
  void PlayDecorAnim();
  void RefreshHalloweenDuster();

  static std::string GetDifficultyText(DifficultyType difficulty);

 private:
  void Build() override;
  void BuildDecor();
  void OnEnable() override;
  void OnDisable() override;

  Ref<Image> _backgroundImg;
  Ref<Text> _levelTxt;
  Ref<Image> _difficultyBgImg;
  Ref<Text> _difficultyTxt;
  Ref<PlayButtonHangingDecor> _multiplierTag;
  Ref<Image> _multiplierTagImg;
  Ref<Text> _multiplierTxt;
  Ref<PlayButtonHangingDecor> _halloweenDuster;

  Action _onClick;
  DifficultyType _difficultyType = DifficultyType::normal;
  int _multiplier = 1;
  SubscriptionList _subscriptions;
};

}  // namespace zv
