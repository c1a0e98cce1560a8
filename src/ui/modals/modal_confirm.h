#pragma once

#include <string>
#include <vector>

#include "engine/navigation/view.h"
#include "ui/modals/confirm_data.h"
#include "ui/service/view_types.h"

namespace zv {

class Text;

/// Asks before something is done, after showing its warnings one by one. Its argument is a `ConfirmData`; closing it
/// by any other means than its last confirmation cancels.
class ModalConfirm final : public ModalOf<ConfirmData> {
 public:
  struct Step {
    /// "ATLAS/SPRITE".
    std::string art;
    /// Empty for a picture alone.
    std::string textKey;
  };
  /// The keys are of the table General.
  struct Content {
    std::string titleKey;
    std::string descriptionKey;
    std::string confirmKey;
    std::string cancelKey;
    /// Confirming gives something up, so cancelling is the inviting choice.
    bool costly = true;
    /// A confirmation of N steps shows the last N.
    std::vector<Step> steps;
  };

  explicit ModalConfirm(Content content) : _content(std::move(content)) {}

 private:
  void Build() override;
  Task<> Initialize(ConfirmData args) override;
  void DidExit() override;
  /// False when there is none left.
  bool ShowNextStep();
  void OnConfirm();

  Content _content;
  Ref<Text> _description;
  Ref<Node> _cancel;
  std::vector<Ref<Node>> _goSteps;
  ConfirmData _data;
  int _currentStep = 0;
  bool _isConfirmed = false;
};

template <>
struct ViewBinding<ModalType::modal_confirm> : Binds<ModalConfirm> {};
template <>
struct ViewBinding<ModalType::modal_confirm_delete_account> : Binds<ModalConfirm> {};
template <>
struct ViewBinding<ModalType::modal_confirm_restart> : Binds<ModalConfirm> {};
template <>
struct ViewBinding<ModalType::modal_confirm_return_home> : Binds<ModalConfirm> {};

}  // namespace zv
