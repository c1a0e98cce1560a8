#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

namespace kit {
class LabelButton;
}

/// Shows whether the account is linked, and links it. Its argument is an `Action` to run after a successful link.
class ModalAccount final : public ModalOf<Action> {
 public:
  // The buttons of these two show only while the developer code is on.
  void OnClickedDeleteAccount();
  Task<> OnClickedSave();

 private:
  void Build() override;
  Task<> Initialize(Action args) override;
  void LoadData();
  void FitPanel();
  void ShowLoading(bool show);
  void OnClickBinding();
  void OnBindingSucceed();
  Task<> DeleteAccount();

  Ref<Node> _descriptionTxt;
  Ref<kit::LabelButton> _googleBindingBtn;
  Ref<kit::LabelButton> _appleBindingBtn;
  Ref<Node> _loadingObj;
  Ref<Node> _developerButtons;
  Ref<Node> _panel;
  Ref<Node> _buttonsRow;
  float _panelHeight = 0;
  float _buttonsY = 0;
  float _descriptionY = 0;
  Action _callback;
};

template <>
struct ViewBinding<ModalType::modal_account> : Binds<ModalAccount> {};

}  // namespace zv
