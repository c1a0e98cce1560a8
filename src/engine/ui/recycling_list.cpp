/*
 * Reload asks the source for every size and stores where each cell starts and ends, which fixes
 * the content length. After that, a change of position or a layout pass compares those spans with
 * the window, retires cells that left and asks the source for those that came in. Retired cells
 * wait inactive among the spares until TakeSpare finds one of the wanted type. The index being
 * filled is kept in a field, which tells PlaceCell where the cell goes and blocks a nested fill.
 */
#include "engine/ui/recycling_list.h"

#include <fmt/format.h>

#include "engine/base/scope_exit.h"

namespace zv {

void RecyclingList::Build() {
  ScrollView::Build();
  // Connected first, so that every other listener finds the cells of the new position.
  OnValueChanged.Connect(this, [this](float) { ShowCellsInView(); });
}

void RecyclingList::Reload(float position) {
  // The map is emptied before any cell is switched off, so code that runs on deactivation does not
  // meet cells on their way out.
  for (const auto& [index, cell] : std::exchange(_visible, {})) Recycle(cell);
  _spans.clear();
  const int count = _source ? _source->CellCount() : 0;
  float end = paddingStart;
  for (int index = 0; index < count; ++index) {
    const float start = index == 0 ? end : end + spacing;
    // With a start padding of 10, spacing of 5 and sizes of 100, the spans are 10 to 110, 115 to
    // 215 and so on.
    end = start + _source->CellSize(index);
    _spans.push_back({start, end});
  }
  SetContentLength(end + paddingEnd);
  SetPosition(position);
  // Called directly because SetPosition emits nothing when the position is unchanged, though the
  // cells have all been retired.
  ShowCellsInView();
}

void RecyclingList::JumpTo(int index) {
  if (!_spans.empty()) SetPosition(CellStart(Clamp(index, 0, CellCount() - 1)) - paddingStart);
}

Component* RecyclingList::VisibleCell(int index) const {
  const auto found = _visible.find(index);
  return found == _visible.end() ? nullptr : found->second.Get();
}

void RecyclingList::ShowCellsInView() {
  if (!_source || _filling >= 0 || IsDestroyed()) return;
  const float from = Position() - lookAhead;
  const float to = Position() + ViewportLength() + lookAhead;
  // The range starts at the first cell that ends after the window's start and stops before the
  // first that starts at or beyond its end. For spans 10-110, 115-215 and 220-320 and a window
  // from 112 to 212, that is cell 1 alone. Both searches rely on starts and ends in ascending
  // order.
  const auto first = static_cast<int>(std::ranges::upper_bound(_spans, from, {}, &Span::end) - _spans.begin());
  const auto last = static_cast<int>(std::ranges::lower_bound(_spans, to, {}, &Span::start) - _spans.begin());

  // Recycled apart from the map: a cell that is switched off may scroll or reload the list.
  std::vector<Ref<Component>> leaving;
  std::erase_if(_visible, [&](const auto& entry) {
    const bool isOut = entry.first < first || entry.first >= last;
    if (isOut) leaving.push_back(entry.second);
    return isOut;
  });
  for (const Ref<Component>& cell : leaving) Recycle(cell);
  if (!leaving.empty()) return ShowCellsInView();  // the range may be out of date by now

  const ScopeExit done([this] { _filling = -1; });
  // The count is read afresh each time, since the source may reload the list while it supplies a
  // cell.
  for (_filling = first; _filling < std::min(last, CellCount()) && !IsDestroyed(); ++_filling) {
    if (_visible.contains(_filling)) continue;
    const Ref<Component> cell = _source->CellAt(*this, _filling);
    const auto next = std::next(_visible.emplace(_filling, cell).first);
    // Cells that overlap draw in list order, whichever way the list has been scrolled.
    if (cell && next != _visible.end() && next->second) {
      cell->GetNode().SetSiblingIndex(next->second->GetNode().SiblingIndex());
    }
  }
}

void RecyclingList::Recycle(const Ref<Component>& cell) {
  if (!cell) return;
  _spares.push_back(cell);
  cell->GetNode().SetName("spare_cell").SetActive(false);
}

Component* RecyclingList::TakeSpare(std::type_index type) {
  const auto found = std::ranges::find_if(_spares, [type](const Ref<Component>& spare) {
    const Component* cell = spare.Get();
    // The exact type must match, not a base of it; TakeCell relies on this for its static cast.
    return cell && type == typeid(*cell);
  });
  if (found == _spares.end()) return nullptr;
  Component* cell = found->Get();
  _spares.erase(found);
  // Activated last, when the cell already has its name, size and place.
  PlaceCell(cell->GetNode()).SetAsLastSibling().SetActive(true);
  return cell;
}

Node& RecyclingList::NewCellNode() { return PlaceCell(Content().AddChild("")); }

Node& RecyclingList::PlaceCell(Node& node) const {
  // Valid only during a fill: at any other time the index is -1 and the lookup throws.
  const Span& span = _spans.at(_filling);
  const float length = span.end - span.start;
  const float middle = span.start + length / 2;
  node.SetName(fmt::format("cell_{}", _filling)).SetPivot(anchor::kCenter);
  if (GetAxis() == Axis::Vertical) {
    return node.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetSizeDelta({0, length}).At(0, -middle);
  }
  return node.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetSizeDelta({length, 0}).At(middle, 0);
}

}  // namespace zv
