#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

/// Points of a rectangle, as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// One object of the scene tree: a named placement that owns its children and components.
///
/// The world and the UI share this one type and one world space, y up, with a smaller z nearer to the viewer. Every
/// node has a rectangle anchored in its parent's; in the world they are all empty, which leaves plain positions.
///
/// Destruction takes effect at once (hooks run, `Ref`s test false, the node leaves the tree) but the memory stays until
/// the end of the frame, so code further up the stack is never left standing on freed ground.
class Node final : public Tracked, public std::enable_shared_from_this<Node> {
 public:
  /// A new root node in the active scene.
  static Node& Create(std::string name);
  /// A new root node that outlives every scene.
  static Node& CreatePersistent(std::string name);
  /// How many nodes exist.
  static int LiveCount();

  const std::string& Name() const { return _name; }
  Node& SetName(std::string name);
  /// The names from its scene down, joined by slashes.
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string name);
  /// A root node's parent is its scene's own node.
  Node* Parent() const { return _parent; }
  /// Makes the node the last child of `parent`.
  Node& SetParent(Node& parent, bool keepWorldPose = false);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The first descendant of that name, active or not, or null.
  Node* Find(std::string_view name) const;
  /// True for the node itself too.
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  Node& SetSiblingIndex(int index);
  Node& SetAsFirstSibling() { return SetSiblingIndex(0); }
  Node& SetAsLastSibling();
  /// Copies the subtree under `parent`, with the components that implement `CloneTo`.
  Node& Clone(Node& parent) const;

  // Life.

  bool IsActiveSelf() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  Node& SetActive(bool active);
  /// Does nothing the second time.
  void Destroy();
  void DestroyChildren();

  // Components. `T` may be a base class or an interface, except where one is made.

  template <class T, class... Args>
    requires std::derived_from<T, Component> && std::constructible_from<T, Args...>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
    requires std::derived_from<T, Component> && std::constructible_from<T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !_parent ? component : _parent->GetInParents<T>();
  }
  /// On this node and below it, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const std::vector<T*> matches = GetAllInChildren<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
  }
  /// For walks that change nothing.
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  // The pose in the parent's space. Rotation is in degrees, counter-clockwise.

  Vec3 LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }
  Node& SetLocalPosition(Vec3 position);
  /// Keeps z.
  Node& SetLocalPosition(Vec2 position) { return SetLocalPosition(Vec3(position, _position.z)); }
  float LocalRotation() const { return _rotation; }
  Node& SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return _scale; }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // The pose in the world.

  const Affine& WorldTransform() const {
    if (_dirty) Recompute();
    return _world;
  }
  Vec3 Position() const { return WorldTransform().origin; }
  Node& SetPosition(Vec3 position);
  /// Keeps z.
  Node& SetPosition(Vec2 position) { return SetPosition(Vec3(position, Position().z)); }
  float Rotation() const;
  Node& SetRotation(float degrees);
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;
  Vec2 Up() const { return Rotated({0, 1}, Rotation()); }
  Vec2 Right() const { return Rotated({1, 0}, Rotation()); }
  Vec3 ToWorld(Vec3 local) const { return WorldTransform().Point(local); }
  Vec3 ToLocal(Vec3 world) const { return WorldTransform().Inverse().Point(world); }

  // The rectangle. By default it is anchored to the parent's centre, has its pivot at its own centre, and is empty.

  /// Puts the pivot at an offset from the anchor: `node.Anchor(anchor::kTop).At(0, -120).Sized(600, 90)`.
  Node& At(float x, float y) { return SetAnchoredPosition({x, y}); }
  Node& Sized(float width, float height) { return SetSize({width, height}); }
  Node& Anchor(Vec2 point) { return SetAnchors(point, point); }
  /// Fills the parent's rectangle, less the margins.
  Node& Stretch(float left, float top, float right, float bottom);
  Node& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  Node& SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return _position; }
  Node& SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  Node& SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return LocalRect().Size(); }
  Node& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
  /// In the node's own space, where the pivot is the origin.
  const Rect& LocalRect() const {
    if (_dirty) Recompute();
    return _rect;
  }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  ~Node() override;

 private:
  friend class Component;
  friend class Engine;
  Node(std::string name, Node* parent);

  void Attach(Component* component);
  std::vector<Component*> ComponentsBelow(bool includeInactive) const;
  void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkDying();
  void Bury();
  void LeaveParent();

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  template <class T>
  Node& Change(T& field, const T& value);
  void Invalidate();
  void Recompute() const;

  std::string _name;
  Node* _parent;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  bool _active = true;
  bool _activeInHierarchy;
  bool _dying = false;

  Vec3 _position{0};
  float _rotation = 0;
  Vec3 _scale{1};
  Vec2 _anchorMin = anchor::kCenter;
  Vec2 _anchorMax = anchor::kCenter;
  Vec2 _pivot = anchor::kCenter;
  Vec2 _sizeDelta{0};

  /// A dirty node has only dirty descendants.
  mutable bool _dirty = true;
  mutable Affine _world;
  mutable Rect _rect;
};

}  // namespace zv
