#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace zv {

class RecyclingList;

/// What a `RecyclingList` shows; implemented by a component.
class IListSource {
 public:
  virtual ~IListSource() = default;
  virtual int CellCount() const = 0;
  /// Along the list's axis.
  virtual float CellSize(int index) const = 0;
  /// Takes a cell with `list.TakeCell<T>()`, fills it for `index` and gives it back.
  virtual Component& CellAt(RecyclingList& list, int index) = 0;
};

/// A scroll view of any number of cells, of which only those in view exist. A cell is a component that builds its own
/// nodes; its node is named "cell_INDEX", spans the list's breadth, and is deactivated while it waits to be used again.
class RecyclingList final : public ScrollView {
 public:
  using ScrollView::ScrollView;

  void SetSource(IListSource& source) { _source = source; }
  /// Asks the source for everything afresh and shows the list from `position`.
  void Reload(float position = 0);
  /// Scrolls at once so that the cell starts at the window's start, or as near as the list's end allows.
  void JumpTo(int index);

  /// For `IListSource::CellAt`: a spare cell of that type, or a new one made from `args`. It is active and in place.
  template <class T, class... Args>
  T& TakeCell(Args&&... args) {
    if (Component* spare = TakeSpare(typeid(T))) return static_cast<T&>(*spare);
    return NewCellNode().Add<T>(std::forward<Args>(args)...);
  }

  int CellCount() const { return static_cast<int>(_spans.size()); }
  /// Where a cell starts, from the start of the content.
  float CellStart(int index) const { return _spans.at(index).start; }
  /// The cell of that index while it is in view, else null.
  Component* VisibleCell(int index) const;
  /// The cells in view that are a `T`, in list order.
  template <class T>
  std::vector<T*> VisibleCells() const {
    std::vector<T*> cells;
    for (const auto& [index, cell] : _visible) {
      if (T* match = cell.template As<T>()) cells.push_back(match);
    }
    return cells;
  }

  // These take effect at the next `Reload`.
  float spacing = 0;
  float paddingStart = 0;
  float paddingEnd = 0;
  /// Cells this near to the window count as in view, for those that draw beyond their own rectangle.
  float lookAhead = 0;

 protected:
  void Build() override;
  void OnLayout() override { ShowCellsInView(); }

 private:
  struct Span {
    float start;
    float end;
  };

  Component* TakeSpare(std::type_index type);
  Node& NewCellNode();
  Node& PlaceCell(Node& node) const;
  void Recycle(const Ref<Component>& cell);
  void ShowCellsInView();

  Ref<IListSource> _source;
  std::vector<Span> _spans;
  std::map<int, Ref<Component>> _visible;
  std::vector<Ref<Component>> _spares;
  /// The index that the source is being asked for, or -1.
  int _filling = -1;
};

}  // namespace zv
