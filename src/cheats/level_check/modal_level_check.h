#pragma once

#include <string>

#include "engine/navigation/view.h"

namespace zv {

class Text;

/// The progress of a level check. It cannot be closed until it has the summary.
class ModalLevelCheck final : public Modal {
 public:
  void SetProcessText(std::string text);
  void SetSummaryText(std::string text);

 private:
  void Build() override;

  Ref<Text> _processTxt;
  Ref<Text> _summaryTxt;
  Ref<Node> _spinner;
  Ref<Node> _closeBtn;
};

}  // namespace zv
