/*
 * Keeps the scene tree, in which a node shares ownership of its children and components and points
 * back at its parent. Active state spreads downwards, with the flags of a subtree settled before
 * component hooks run. A dirty mark spreads the same way and has rectangles and world transforms
 * worked out anew from the parent's. Destruction marks the subtree, runs its hooks while it is
 * still in place, then unlinks it and hands each object to the engine.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

// Raised by the constructor and lowered by `Bury`, not by the destructor, so nodes that wait in
// the graveyard are no longer counted.
const Owned<int> liveNodes{0};

}  // namespace

Node::Node(std::string name, Node* parent)
    : _name(std::move(name)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {
  ++liveNodes;
}

Node::~Node() = default;

Node& Node::Create(std::string name) { return Engine::Get().ActiveScene().AddChild(std::move(name)); }

Node& Node::CreatePersistent(std::string name) { return Engine::Get().PersistentScene().AddChild(std::move(name)); }

int Node::LiveCount() { return *liveNodes; }

Node& Node::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

// The root's name is left out: "Crate" in the scene "Level" gives "Level/Crate".
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

Node& Node::AddChild(std::string name) {
  if (IsDestroyed()) throw DestroyedError("child '" + name + "' added to the destroyed node '" + _name + "'");
  return *_children.emplace_back(new Node(std::move(name), this));
}

Node& Node::SetParent(Node& parent, bool keepWorldPose) {
  if (IsDestroyed() || parent.IsDestroyed()) throw DestroyedError("re-parenting '" + _name + "' with a destroyed node");
  // `IsUnder` counts a node as under itself, so this also refuses a node as its own parent.
  if (parent.IsUnder(*this)) throw std::invalid_argument("'" + _name + "' cannot be moved under itself");
  // Its destroy hooks have run or are about to, so there is no saving it.
  if (_dying) return *this;
  // Read before the move, because all four depend on the old parent.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();

  // The parent's list may hold the last owning pointer, so without this one `LeaveParent` could
  // free the node in the middle of the call.
  auto self = shared_from_this();
  LeaveParent();
  _parent = &parent;
  parent._children.push_back(std::move(self));
  Invalidate();

  if (keepWorldPose) {
    const Vec3 outer = parent.WorldScale();
    Vec3 local = _scale;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of 4 needs a local 0.5. Where the parent's scale is 0 no
      // local scale would do, so the axis keeps its own.
      if (outer[axis] != 0) local[axis] = scale[axis] / outer[axis];
    }
    SetLocalScale(local).SetSize(size).SetRotation(rotation).SetPosition(position);
  }
  // Left until last so that hooks find the node in its new place and pose.
  RefreshActive();
  return *this;
}

// `_parent` still points at the old parent afterwards, which `SetSiblingIndex` relies on; other
// callers set it themselves.
void Node::LeaveParent() {
  if (_parent) std::erase_if(_parent->_children, [this](const auto& child) { return child.get() == this; });
}

// A copy of the list, so a caller such as `DestroyChildren` can change the tree while walking it.
std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// Goes depth first: a match below the first child wins over the second child itself. The node it
// is called on is not considered.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (Node* match = child->_name == name ? child.get() : child->Find(name)) return match;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

Node& Node::SetSiblingIndex(int index) {
  if (!_parent) return *this;
  auto self = shared_from_this();
  LeaveParent();
  // The node is already out of the list, so `index` is its final position. Of 4 siblings 3 remain,
  // and an index of 9 is clamped to 3, the end.
  _parent->_children.insert(_parent->_children.begin() + Clamp(index, 0, _parent->ChildCount()), std::move(self));
  return *this;
}

Node& Node::SetAsLastSibling() { return _parent ? SetSiblingIndex(_parent->ChildCount()) : *this; }

Node& Node::Clone(Node& parent) const {
  // Otherwise the copy would become part of the tree being copied, and the recursion would not
  // end.
  if (parent.IsUnder(*this)) throw std::invalid_argument("'" + _name + "' cannot be cloned into itself");
  // Inactive while it is filled, so create and enable hooks wait until the components and children
  // are there.
  Node& copy = parent.AddChild(_name).SetActive(false);
  // The raw field is an offset from the anchor point, so it is copied as it is and not through
  // `SetLocalPosition`, which would subtract that point.
  copy._position = _position;
  copy._rotation = _rotation;
  copy._scale = _scale;
  copy.SetAnchors(_anchorMin, _anchorMax).SetPivot(_pivot).SetSizeDelta(_sizeDelta);
  for (const auto& component : _components) component->CloneTo(copy);
  for (const auto& child : _children) child->Clone(copy);
  return copy.SetActive(_active);
}

Node& Node::SetActive(bool active) {
  _active = active;
  RefreshActive();
  return *this;
}

void Node::RefreshActive() {
  // The flags of the whole subtree are right before the first hook runs, and each hook looks at them afresh, so a hook
  // may activate, deactivate or destroy anything.
  std::vector<Component*> affected;
  SpreadActive(affected);
  // A component destroyed by an earlier hook in this loop is still in memory, because the engine
  // holds it in its graveyard.
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = _active && !_dying && (!_parent || _parent->_activeInHierarchy);
  // If this node's state in the hierarchy stays the same, so does everything below it.
  // Deactivating a parent therefore skips a child that was already inactive, and its hooks do not
  // run twice.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->SpreadActive(affected);
}

void Node::Destroy() {
  if (_dying) return;
  // Must come before `RefreshActive`: the marks make the subtree count as inactive, which is what
  // brings on the disable hooks.
  MarkDying();
  RefreshActive();
  // A hook may move a living node in here, such as back into its pool, and that one is owed its hooks too.
  for (auto below = ComponentsBelow(true); !std::ranges::all_of(below, &Component::_dying);
       below = ComponentsBelow(true)) {
    // Components that have had their hooks return at once, so a further round reaches just the
    // newcomers.
    for (Component* component : below) component->RunDestroyHooks();
  }
  if (IsDestroyed()) return;  // a hook destroyed an ancestor
  const auto self = shared_from_this();
  LeaveParent();
  Bury();
}

void Node::MarkDying() {
  _dying = true;
  for (const auto& child : _children) child->MarkDying();
}

void Node::Bury() {
  // The lists are emptied before they are walked, so nothing in them can be reached through this
  // node any more.
  for (const auto& component : std::exchange(_components, {})) component->Detach();
  for (const auto& child : std::exchange(_children, {})) child->Bury();
  _parent = nullptr;
  // Needed for a node that a hook moved in after `MarkDying` had passed.
  _dying = true;
  --liveNodes;
  EndLife();
  Engine::Get().Bury(shared_from_this());
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::Attach(Component* component) {
  // Takes ownership first, so the component is freed if the check below throws.
  std::shared_ptr<Component> owned(component);
  if (IsDestroyed()) throw DestroyedError("component added to the destroyed node '" + _name + "'");
  component->_node = this;
  _components.push_back(std::move(owned));
  // `_built` is still false here, and `Refresh` does nothing until it is set, so no other hook can
  // run before `Build` has finished.
  component->Build();
  component->_built = true;
  component->Refresh();
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
  std::vector<Component*> components;
  CollectComponents(includeInactive, components);
  return components;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
  for (const auto& component : _components) components.push_back(component.get());
  for (const auto& child : _children) {
    // Tests the flags of the children only; the node that the search starts from is included even
    // when it is inactive.
    if (includeInactive || child->_active) child->CollectComponents(includeInactive, components);
  }
}

template <class T>
Node& Node::Change(T& field, const T& value) {
  if (field != value) {
    field = value;
    Invalidate();
  }
  return *this;
}

// Stores the offset from the anchor point: with that point at x = 4, a local x of 10 is kept as 6.
Node& Node::SetLocalPosition(Vec3 position) { return Change(_position, position - Vec3(AnchorPoint(), 0)); }
Node& Node::SetLocalRotation(float degrees) { return Change(_rotation, degrees); }
Node& Node::SetLocalScale(Vec3 scale) { return Change(_scale, scale); }
Node& Node::SetAnchors(Vec2 min, Vec2 max) { return Change(_anchorMin, min).Change(_anchorMax, max); }
Node& Node::SetPivot(Vec2 pivot) { return Change(_pivot, pivot); }
Node& Node::SetAnchoredPosition(Vec2 position) { return Change(_position, Vec3(position, _position.z)); }
Node& Node::SetSizeDelta(Vec2 delta) { return Change(_sizeDelta, delta); }

Node& Node::SetPosition(Vec3 position) { return SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

// Under a mirrored parent, a turn goes the other way round.
float Node::Rotation() const {
  if (!_parent) return _rotation;
  return _parent->Rotation() + (_parent->WorldTransform().Determinant() < 0 ? -_rotation : _rotation);
}

Node& Node::SetRotation(float degrees) {
  if (!_parent) return SetLocalRotation(degrees);
  // Under a parent turned by 30 degrees, a world rotation of 50 needs a local 20, or -20 if the
  // parent is mirrored.
  const float turn = degrees - _parent->Rotation();
  return SetLocalRotation(_parent->WorldTransform().Determinant() < 0 ? -turn : turn);
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Node& Node::Stretch(float left, float top, float right, float bottom) {
  // With a parent 200 wide, margins of 10 left and 30 right give a delta of -40 and so a width of
  // 160. At a pivot of 0.5 the anchored x is 10 - 20 = -10, which puts the edges at 10 and 170.
  const Vec2 delta(-left - right, -top - bottom);
  return SetAnchors(Vec2(0), Vec2(1)).SetSizeDelta(delta).SetAnchoredPosition(Vec2(left, bottom) + delta * _pivot);
}

// Anchors that coincide span nothing, which leaves `_sizeDelta` as the whole size.
Vec2 Node::AnchorSpan() const { return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0); }

Vec2 Node::AnchorPoint() const {
  return _parent ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

void Node::Invalidate() {
  // Stopping here relies on nothing clean lying below a dirty node. `Recompute` keeps to that by
  // asking the parent for its values before clearing its own mark.
  if (std::exchange(_dirty, true)) return;
  for (const auto& child : _children) child->Invalidate();
}

void Node::Recompute() const {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  // The pivot is the origin of the rectangle: a width of 160 with a pivot of 0.25 runs from -40 to
  // 120.
  _rect = {-size * _pivot, size * (Vec2(1) - _pivot)};
  const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
  _world = _parent ? _parent->WorldTransform() * local : local;
  _dirty = false;
}

}  // namespace zv
