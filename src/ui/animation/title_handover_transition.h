#pragma once

#include <vector>

#include "engine/navigation/view_transition.h"

namespace zv {

class CanvasGroup;

/// A short fade of a view that brings its own title in the place of another one's: everything fades but the title,
/// which reads at full strength from the first frame to the last, so that one title or the other always reads.
class TitleHandoverTransition final : public ViewTransition {
 public:
  TitleHandoverTransition(bool entering, Node& title) : _entering(entering), _title(title) {}

  void Setup(Node& view, Node* partner) override;
  void SetTime(float seconds) override;
  float Duration() const override { return 0.15f; }

 private:
  bool _entering;
  Ref<Node> _title;
  std::vector<Ref<CanvasGroup>> _groups;
};

}  // namespace zv
