/*
 * Fills a scrolling grid with cells and keeps one of them marked. The two controllers turn the
 * profile's data into items, move the locked ones to the end and pass them to Fill. A tap comes
 * back through OnItemSelected, which moves the mark before it tells the owner. Fill adds cells
 * without removing earlier ones, so a grid is filled once.
 */
#include "lobby/profile/element_grid.h"

#include <algorithm>

#include "core/helpers/game_extension.h"
#include "engine/scene/node.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "lobby/profile/user_profile_service.h"

namespace zv {
namespace {

using Item = AvatarElementUI::Item;

// A row is 4 * 176 + 3 * 14 = 746 wide.
constexpr int kColumns = 4;
constexpr float kCellSize = 176;
constexpr float kCellSpacing = 14;
constexpr float kEndPadding = 22;

// Stable, so each group keeps its order: locked A, B, locked C, D become B, D, A, C.
void MoveLockedToEnd(std::vector<Item>& items) {
  std::ranges::stable_partition(items, [](const Item& item) { return !item.locked; });
}

}  // namespace

void ElementGrid::Build() {
  _scrollRect = GetNode().Add<ScrollView>();
  auto& grid = _scrollRect->Content().Add<GridLayout>(Vec2(kCellSize), Vec2(kCellSpacing), kColumns);
  grid.fitToContent = true;
  grid.padding = {.top = kEndPadding, .bottom = kEndPadding};
  GameExtension::ScrollSetUp(*_scrollRect, 1);
}

void ElementGrid::EnableScrollRect(bool enabled) { _scrollRect->SetEnabled(enabled); }

void ElementGrid::Fill(AvatarElementUI::Kind kind, const std::vector<Item>& items, int selectedId,
                       std::function<void(int)> onSelected) {
  _onSelected = std::move(onSelected);
  _currentSelectedId = selectedId;
  for (const Item& item : items) {
    Node& cell = _scrollRect->Content().AddChild(fmt::format("item_{}", item.id));
    // Ids must be unique within a grid, since Mark reaches one cell for each id.
    _elements[item.id] = cell.Add<AvatarElementUI>(kind, item, Bind(this, &ElementGrid::OnItemSelected));
  }
  // Marks the cell without calling the owner, who must set its own starting state.
  Mark(selectedId, true);
}

void ElementGrid::OnItemSelected(int id) {
  if (id == _currentSelectedId) return;
  // The exchange stores the new id and returns the old: with 3 selected, a tap on 5 unmarks 3 and
  // then marks 5.
  Mark(std::exchange(_currentSelectedId, id), false);
  Mark(id, true);
  _onSelected(id);
}

void ElementGrid::Mark(int id, bool selected) {
  // An id without a cell is passed over, so a selection that the grid doesn't list leaves nothing
  // marked.
  if (const auto element = _elements.find(id); element != _elements.end()) element->second->ShowSelected(selected);
}

void AvatarElementController::Initialize(const UserProfileService& service, std::function<void(int)> onSelected) {
  std::vector<Item> items;
  const auto add = [&](int id) {
    items.push_back({id, !service.HasOwnedAvatar(id), service.HasAvatarNotification(id)});
  };
  for (const auto& [level, id] : service.GetAvatarUnlockData()) add(id);
  for (const RewardAvatarData& reward : service.GetRewardAvatars()) add(reward.avatarId);
  MoveLockedToEnd(items);
  Fill(AvatarElementUI::Kind::Avatar, items, service.GetCurrentAvatarId(), std::move(onSelected));
}

void FrameElementController::Initialize(const UserProfileService& service, std::function<void(int)> onSelected) {
  std::vector<Item> items;
  const auto add = [&](int id, bool locked) { items.push_back({id, locked, service.HasFrameNotification(id)}); };
  // Added first and unlocked, so it stays at the head of the grid after the stable partition.
  add(AvatarFrameContant::NO_FRAME_ID, false);
  for (const int id : service.GetDefaultFrames()) add(id, false);
  for (const RewardFrameData& reward : service.GetRewardFrames()) {
    const bool owned = service.HasOwnedFrame(reward.frameId);
    // A reward that is not owned is listed only if it has a picture; an owned one is listed in
    // either case.
    if (owned || service.GetFrameSprite(reward.frameId)) add(reward.frameId, !owned);
  }
  MoveLockedToEnd(items);
  Fill(AvatarElementUI::Kind::Frame, items, service.GetCurrentFrameId(), std::move(onSelected));
}

}  // namespace zv
