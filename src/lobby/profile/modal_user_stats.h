#pragma once

#include "engine/navigation/view.h"

namespace zv {

class AvatarPortrait;
class PremiumNameStyle;
class Text;

/// The player's card: who they are and how they have done. Its argument is an action to run after each edit.
class ModalUserStats final : public Modal {
 private:
  void Build() override;
  void BuildIdentity(Node& card);
  Task<> Initialize(ViewArgs args) override;
  void LoadCommonData();
  void LoadStatistics();
  void OpenEditor();
  void OnEditorClosed();

  Ref<AvatarPortrait> _portrait;
  Ref<Text> _playerNameTxt;
  Ref<PremiumNameStyle> _playerNameStyle;
  Ref<Text> _levelTxt;
  Ref<Text> _registerDateTxt;
  Ref<Node> _statistics;
  Action _callback;
};

}  // namespace zv
