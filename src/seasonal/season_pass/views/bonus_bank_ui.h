#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace zv {

class ProcessUIWithText;
class Text;

/// The panel after the pass's last level: what the bonus bank holds, and what it takes to get it.
class BonusBankUI final : public Component {
 public:
  static constexpr float kHeight = 460;

  void UpdateUI();

 private:
  void Build() override;

  Ref<ProcessUIWithText> _progress;
  Ref<Text> _descriptionText;
  Ref<Node> _lockObj;
};

}  // namespace zv
