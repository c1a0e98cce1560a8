/*
 * Loads views from templates and moves them in and out of four kinds of container: stacks of
 * screens, stacks of modals with backdrops, activities found by key, and sheets of which one is
 * current. An opening runs Load, then Enter, then AnnounceEntered; a closing runs Exit and then
 * Dismiss, though a sheet is only deactivated. Views are held as Refs and tested again after waits
 * and callbacks, since either may see them destroyed. Screens, modals and sheets wait for the
 * whole container to be idle, activities only for their own key.
 */
#include "engine/navigation/containers.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace zv {
namespace {

constexpr Color kBackdropColor = Color::Rgb(0x140F28, 0.84f);

// Shared by all containers, in order of creation. Dead entries stay until the next container is
// created, so readers must test each Ref.
struct ContainerDirectory {
  std::vector<Ref<ViewContainer>> containers;
};

/// Sits on a modal, and takes its backdrop along however the modal ends.
class BackdropLink final : public Component {
 public:
  explicit BackdropLink(Ref<Node> backdrop) : _backdrop(std::move(backdrop)) {}
  const Ref<Node>& Backdrop() const { return _backdrop; }

 private:
  void OnDestroy() override {
    if (_backdrop) _backdrop->Destroy();
  }

  Ref<Node> _backdrop;
};

CanvasGroup& GroupOf(const View& view) { return view.GetNode().GetOrAdd<CanvasGroup>(); }

// Starts at the parent, so the view's own initialisation does not count, only that of a view
// around it.
bool IsWithinUnseenView(const View& view) {
  for (Node* above = view.GetNode().Parent(); above; above = above->Parent()) {
    if (const View* outer = above->Get<View>(); outer && outer->IsInitializing()) return true;
  }
  return false;
}

void Fade(const Ref<Node>& backdrop, float alpha) {
  if (backdrop) backdrop->Get<CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace

void ViewContainer::OnCreate() {
  auto& containers = Engine::Get().System<ContainerDirectory>().containers;
  std::erase_if(containers, [](const auto& container) { return !container; });
  containers.emplace_back(this);
}

// With several containers of one name, the oldest living one is found.
ViewContainer* ViewContainer::FindAny(std::string_view name) {
  for (const auto& container : Engine::Get().System<ContainerDirectory>().containers) {
    if (container && container->GetNode().Name() == name) return container.Get();
  }
  return nullptr;
}

std::vector<View*> ViewContainer::Views() const {
  std::vector<View*> views;
  for (const Ref<View>& view : _views) {
    if (view) views.push_back(view.Get());
  }
  return views;
}

View* ViewContainer::FindView(std::string_view key) const {
  const auto match = std::ranges::find_if(_views, [key](const Ref<View>& view) { return view && view->Key() == key; });
  return match == _views.end() ? nullptr : match->Get();
}

bool ViewContainer::Contains(const View& view) const {
  return std::ranges::any_of(_views, [&view](const Ref<View>& held) { return held == &view; });
}

// `_views` is in order of loading, so the last living entry is the top of a stack of screens or
// modals.
View* ViewContainer::Newest() const {
  const std::vector<View*> views = Views();
  return views.empty() ? nullptr : views.back();
}

Wait ViewContainer::UntilIdle() {
  return WaitUntil([this] { return !IsInTransition(); }, DestroyToken());
}

// Builds the view under this container and runs `start` on it while it is transparent and takes no
// input. The view is already in `_views` by then, so FindView can find it before it has entered.
// If anything throws after the node is built, the node is destroyed and the exception goes on to
// the caller.
template <class Kind>
Task<Ref<Kind>> ViewContainer::Load(std::string key, ViewStart start) {
  const AssetHandle handle = AssetStore::Load<Template>(key);
  co_await handle.WhenDone();
  DestroyToken().ThrowIfCancelled();
  const auto source = handle.Asset<Template>();
  if (!source) throw std::runtime_error("the view '" + key + "' cannot be loaded");

  // It fills the container before it is built, so that it can lay itself out by its own size.
  const Ref<Node> node = Template{key, [&source](Node& root) { source->build(root.Stretch()); }}.Instantiate(GetNode());
  try {
    const Ref<Kind> loaded(node->template Get<Kind>());
    // Happens when the key names a view of another kind, such as a modal pushed as a screen. The
    // casts in Current, Top and Show rely on this test.
    if (!loaded) throw std::runtime_error("the view '" + key + "' does not belong in " + GetNode().Name());
    const Ref<View> view = loaded;
    // Sweeps out views that were destroyed without Dismiss, including those whose loading failed.
    std::erase_if(_views, [](const Ref<View>& held) { return !held; });
    _views.push_back(view);
    // A transition that the view already has wins over the container's default.
    if (!view->_enter) view->_enter = defaultTransition(true);
    if (!view->_exit) view->_exit = defaultTransition(false);
    GroupOf(*view).SetAlpha(0);
    GroupOf(*view).SetInteractable(false);
    view->_initializing = true;
    // If the view is destroyed during `start`, its token ends the wait, and `node` is already null
    // in the handler below.
    co_await WithCancel(start(*view), view->DestroyToken());
    view->_initializing = false;
    co_return loaded;
  } catch (...) {
    if (node) node->Destroy();
    throw;
  }
}

// A null view is allowed and does nothing, as when the first screen covers none. The view is
// tested again after SetActive and WillEnter, which may run code that destroys it. Input comes
// back only after the transition.
Task<> ViewContainer::Enter(Ref<View> view, Ref<View> partner, bool animate, std::function<void(float)> onStep) {
  if (!view) co_return;
  view->GetNode().SetActive(true);
  if (!view) co_return;
  GroupOf(*view).SetAlpha(1);
  Guarded([&] { view->WillEnter(); });
  if (view) co_await Play(view, view->_enter, partner, animate, onStep);
  if (view) GroupOf(*view).SetInteractable(true);
}

Task<> ViewContainer::Exit(Ref<View> view, Ref<View> partner, bool animate, std::function<void(float)> onStep) {
  if (!view) co_return;
  Guarded([&] { view->WillExit(); });
  if (view) Guarded([&] { view->OnClosing.Emit(); });
  if (view) co_await Play(view, view->_exit, partner, animate, onStep);
}

// The view must be alive on entry. The transition is held by value, so it outlasts a view that is
// destroyed halfway.
Task<> ViewContainer::Play(Ref<View> view, std::shared_ptr<ViewTransition> transition, Ref<View> partner, bool animate,
                           std::function<void(float)> onStep) {
  // Within a view that is still being initialised, and so unseen, a transition would only hold its opening up.
  animate = animate && !IsWithinUnseenView(*view);
  GroupOf(*view).SetInteractable(false);
  transition->Setup(view->GetNode(), partner ? &partner->GetNode() : nullptr);
  const float duration = transition->Duration();
  // With a duration of 0.5 and frames of 0.25, `onStep` gets 0 and 0.5 here and 1 after the loop.
  // Without animation, or with a duration of 0, the loop is skipped and the view goes straight to
  // its end state.
  for (float time = 0; animate && view && time < duration; time += Time::Delta(TimeMode::Real)) {
    transition->SetTime(time);
    if (onStep) onStep(time / duration);
    co_await NextFrame();
  }
  if (view) transition->SetTime(duration);
  // Runs even if the view is gone, so that a backdrop's fade is still completed.
  if (onStep) onStep(1);
}

void ViewContainer::AnnounceEntered(Ref<View> view) {
  if (view) Guarded([&] { view->DidEnter(); });
  if (view) Guarded([&] { view->OnEntered.Emit(); });
}

void ViewContainer::AnnounceExited(Ref<View> view) {
  if (view) Guarded([&] { view->DidExit(); });
  if (view) Guarded([&] { view->OnClosed.Emit(); });
}

// The view leaves the list first, so its exit handlers already see the container without it. Its
// node is destroyed last, so they can still use it.
void ViewContainer::Dismiss(const Ref<View>& view) {
  std::erase(_views, view);
  AnnounceExited(view);
  if (view) view->GetNode().Destroy();
}

Task<Ref<Screen>> ScreenContainer::Push(std::string key, bool animate, ViewStart start) {
  co_await UntilIdle();
  // Read after the wait, because the transition that was running may have changed the current
  // screen.
  const Ref<Screen> covered(Current());
  Ref<Screen> screen;
  {
    const Busy busy(*this);
    screen = co_await Load<Screen>(std::move(key), std::move(start));
    // Loading is finished by now; had it failed, the covered screen would not have begun its exit.
    co_await WhenAll({Exit(covered, screen, animate), Enter(screen, covered, animate)});
  }
  // A covered screen stays in `_views`, inactive, until Pop enters it again.
  if (covered) covered->GetNode().SetActive(false);
  AnnounceEntered(screen);
  co_return screen;
}

Task<> ScreenContainer::Pop(bool animate) {
  co_await UntilIdle();
  const std::vector<View*> screens = Views();
  if (screens.empty()) co_return;
  const Ref<View> leaving(screens.back());
  // With screens A, B and C, C leaves and B is uncovered. A lone screen leaves with nothing to
  // uncover.
  const Ref<View> uncovered(screens.size() > 1 ? screens[screens.size() - 2] : nullptr);
  {
    const Busy busy(*this);
    co_await WhenAll({Exit(leaving, uncovered, animate), Enter(uncovered, leaving, animate)});
  }
  Dismiss(leaving);
  AnnounceEntered(uncovered);
}

Screen* ScreenContainer::Current() const { return static_cast<Screen*>(Newest()); }

Task<Ref<Modal>> ModalContainer::Push(std::string key, ModalOptions options, ViewStart start) {
  co_await UntilIdle();
  Ref<Modal> modal;
  {
    const Busy busy(*this);
    const Ref<Node> backdrop = MakeBackdrop(options);
    // Until the modal carries its BackdropLink, nothing else would remove the backdrop if loading
    // fails.
    const ScopeExit dropUnused([&] {
      if (!modal && backdrop) backdrop->Destroy();
    });
    modal = co_await Load<Modal>(std::move(key), std::move(start));
    modal->GetNode().Add<BackdropLink>(backdrop);
    co_await Enter(modal, nullptr, options.animate, [backdrop](float progress) { Fade(backdrop, progress); });
  }
  AnnounceEntered(modal);
  co_return modal;
}

Node& ModalContainer::MakeBackdrop(const ModalOptions& options) {
  Node& backdrop = GetNode().AddChild("backdrop").Stretch();
  backdrop.Add<CanvasGroup>().SetAlpha(0);
  // This alpha sets how dark the backdrop gets, and the group's alpha fades it in and out. An
  // option of 0.5 gives 0.84 * 0.5 = 0.42.
  const float alpha = kBackdropColor.a * Clamp01(options.backdropAlpha.value_or(1));
  backdrop.Add<Image>(kBackdropColor.WithAlpha(alpha)).SetRaycastTarget(true);
  if (options.closeOnBackdrop.value_or(false)) {
    backdrop.Add<Button>().OnClick.Connect(this, [this] {
      // Taps during a transition are ignored instead of being queued up as further closings.
      if (!IsInTransition()) Pop(true).Forget();
    });
  }
  return backdrop;
}

// The top is chosen now, not after the wait. Two calls in quick succession name the same modal, so
// the second finds it gone and closes nothing more. With no modal, Close ends at once.
Task<> ModalContainer::Pop(bool animate) { return Close(Ref(Top()), animate); }

// Closes whatever lies above the modal first: with A, B and C open, closing A removes C, B and
// then A. The second test is needed because the modal may go during the wait.
Task<> ModalContainer::Close(Ref<Modal> modal, bool animate) {
  while (modal && Contains(*modal)) {
    co_await UntilIdle();
    if (modal && Contains(*modal)) co_await RemoveTop(animate);
  }
}

// Needs a top modal that has its BackdropLink. Close sees to that by waiting for idle, as the link
// is added only after loading.
Task<> ModalContainer::RemoveTop(bool animate) {
  const Ref<Modal> modal(Top());
  const Ref<Node> backdrop = modal->GetNode().Get<BackdropLink>()->Backdrop();
  {
    const Busy busy(*this);
    co_await Exit(modal, nullptr, animate, [backdrop](float progress) { Fade(backdrop, 1 - progress); });
  }
  Dismiss(modal);
}

Modal* ModalContainer::Top() const { return static_cast<Modal*>(Newest()); }

// Waits for one key only, so different activities can move at the same time. The key is copied
// into the condition, which may outlive the argument.
Wait ActivityContainer::UntilSettled(const std::string& key) {
  return WaitUntil([this, key] { return std::ranges::find(_moving, key) == _moving.end(); }, DestroyToken());
}

Task<Ref<Activity>> ActivityContainer::Show(std::string key, bool animate, ViewStart start) {
  co_await UntilSettled(key);
  Ref<Activity> activity(static_cast<Activity*>(FindView(key)));
  // An activity already shown is returned without a new entrance. A second Show of the same key
  // waits for the first and ends here.
  if (activity) co_return activity;
  {
    const Busy busy(*this);
    _moving.push_back(key);
    // Also runs when loading throws; otherwise later calls for this key would wait for as long as
    // the container lives.
    const ScopeExit settle([&] { std::erase(_moving, key); });
    activity = co_await Load<Activity>(key, std::move(start));
    co_await Enter(activity, nullptr, animate);
  }
  AnnounceEntered(activity);
  co_return activity;
}

Task<> ActivityContainer::Hide(std::string key, bool animate) {
  co_await UntilSettled(key);
  // Null for a key that is not shown; Exit and Dismiss then do nothing to any view.
  const Ref<View> activity(FindView(key));
  {
    const Busy busy(*this);
    _moving.push_back(key);
    const ScopeExit settle([&] { std::erase(_moving, key); });
    co_await Exit(activity, nullptr, animate);
  }
  Dismiss(activity);
}

// Takes no Busy and waits for nothing but its own loading, so several sheets can be registered at
// once. The sheet stays inactive until Show.
Task<Ref<Sheet>> SheetContainer::Register(std::string key, ViewStart start) {
  const Ref<Sheet> sheet = co_await Load<Sheet>(std::move(key), std::move(start));
  sheet->GetNode().SetActive(false);
  co_return sheet;
}

Task<> SheetContainer::Show(std::string key, bool animate) {
  co_await UntilIdle();
  const Ref<Sheet> sheet(static_cast<Sheet*>(FindView(key)));
  if (!sheet) throw std::invalid_argument("the sheet '" + key + "' is not registered");
  if (sheet == _current) co_return;
  // The new sheet counts as current before its transition starts. On the first Show `leaving` is
  // null, and the steps for it do nothing.
  const Ref<Sheet> leaving = std::exchange(_current, sheet);
  {
    const Busy busy(*this);
    co_await WhenAll({Exit(leaving, sheet, animate), Enter(sheet, leaving, animate)});
  }
  // The old sheet is kept, so it can be shown again without being loaded.
  if (leaving) leaving->GetNode().SetActive(false);
  AnnounceExited(leaving);
  AnnounceEntered(sheet);
}

}  // namespace zv
