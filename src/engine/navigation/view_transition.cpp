/*
 * Fades a view by driving the alpha of a canvas group on its node, up from 0 or down from 1.
 */
#include "engine/navigation/view_transition.h"

#include "engine/ui/canvas_group.h"

namespace zv {
namespace {

class FadeTransition final : public ViewTransition {
 public:
  explicit FadeTransition(bool entering) : _entering(entering) {}

  // Has to run before `SetTime`, which writes through `_group`.
  void Setup(Node& view, Node*) override { _group = view.GetOrAdd<CanvasGroup>(); }
  void SetTime(float seconds) override {
    const float progress = SmoothStep(seconds / Duration());
    _group->SetAlpha(_entering ? progress : 1 - progress);
  }
  float Duration() const override { return 0.15f; }

 private:
  bool _entering;
  Ref<CanvasGroup> _group;
};

}  // namespace

std::shared_ptr<ViewTransition> MakeFadeTransition(bool entering) { return std::make_shared<FadeTransition>(entering); }

}  // namespace zv
