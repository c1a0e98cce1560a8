#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class AvatarPortrait;
class PremiumNameStyle;
class Text;

/// The player's card: who they are and how they have done. Its argument is an action to run after each edit.
class ModalUserStats final : public ModalOf<Action> {
 private:
  void Build() override;
  void BuildIdentity(Node& card);
  Task<> Initialize(Action args) override;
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

template <>
struct ViewBinding<ModalType::modal_user_stats> : Binds<ModalUserStats> {};

}  // namespace zv
