#include "board/storage/shuffle_plan.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "play/items/item_controller.h"

namespace zv {
namespace {

constexpr int kMaxBlockedRows = 2;

using Rows = std::vector<int>;

struct ItemKind {
  ItemColor color;
  bool covered;
  bool operator==(const ItemKind&) const = default;
};

/// Units of one kind, where a unit is a set of rows that are tied together. A mixed unit is a cluster by itself.
struct Cluster {
  std::optional<ItemKind> kind;
  int unitCount = 0;
  Rows rows;
};

/// For each row, the smallest row that a long item or a connected group ties it to.
Rows TieRows(const SlotTable& slots) {
  Rows roots(slots.RowCount());
  std::iota(roots.begin(), roots.end(), 0);
  const auto tie = [&roots](int a, int b) {
    const int kept = std::min(roots[a], roots[b]);
    const int merged = std::max(roots[a], roots[b]);
    std::ranges::replace(roots, merged, kept);
  };
  for (const ItemRef& item : slots.Owners()) {
    const std::vector<int> owned = slots.SlotsOf(*item);
    tie(slots.RowOf(owned.front()), slots.RowOf(owned.back()));
  }
  for (const auto& [group, rows] : slots.RowsByConnectedGroup()) {
    for (const int row : rows) tie(*rows.begin(), row);
  }
  return roots;
}

/// The occupied rows that may move, grouped by their ties, nearest the gate first.
std::vector<Rows> FindUnits(const SlotTable& slots) {
  const Rows roots = TieRows(slots);
  std::vector<Rows> units;
  for (int row = 0; row < slots.RowCount(); ++row) {
    if (slots.RowIsBlocked(row) || slots.RowIsEmpty(row)) continue;
    const auto unit = std::ranges::find(units, roots[row], [&](const Rows& rows) { return roots[rows.front()]; });
    (unit != units.end() ? *unit : units.emplace_back()).push_back(row);
  }
  return units;
}

/// The one kind that fills both lanes of every row, if there is one.
std::optional<ItemKind> UnitKey(const SlotTable& slots, const Rows& unit) {
  std::optional<ItemKind> key;
  for (const int row : unit) {
    for (const int lane : {0, 1}) {
      const ZizoVazaItemController* item = slots.At(slots.SlotAt(lane, row));
      if (!item || IsHiddenMystery(item)) return std::nullopt;
      const ItemKind kind{item->Color(), item->IsCovered()};
      if (key && key != kind) return std::nullopt;
      key = kind;
    }
  }
  return key;
}

/// In the order of their first rows, so the first is the one at the front.
std::vector<Cluster> FindClusters(const SlotTable& slots) {
  std::vector<Cluster> clusters;
  for (const Rows& unit : FindUnits(slots)) {
    const std::optional<ItemKind> kind = UnitKey(slots, unit);
    const auto same = kind ? std::ranges::find(clusters, kind, &Cluster::kind) : clusters.end();
    Cluster& cluster = same != clusters.end() ? *same : clusters.emplace_back(Cluster{kind, 0, {}});
    ++cluster.unitCount;
    cluster.rows.insert(cluster.rows.end(), unit.begin(), unit.end());
  }
  return clusters;
}

/// The rows that may move, in their new order: the empty ones, the leading cluster, then the others by size.
Rows OrderRows(const SlotTable& slots, std::vector<Cluster> clusters, int leader) {
  std::rotate(clusters.begin(), clusters.begin() + leader, clusters.begin() + leader + 1);
  std::ranges::stable_sort(clusters.begin() + 1, clusters.end(), std::greater{}, &Cluster::unitCount);
  Rows order;
  for (int row = 0; row < slots.RowCount(); ++row) {
    if (slots.RowIsEmpty(row)) order.push_back(row);
  }
  for (const Cluster& cluster : clusters) order.insert(order.end(), cluster.rows.begin(), cluster.rows.end());
  return order;
}

SlotTable Rearrange(const SlotTable& slots, const Rows& order) {
  SlotTable plan(slots.Size());
  auto next = order.begin();
  for (int row = 0; row < slots.RowCount(); ++row) {
    const std::vector<int> from = slots.GetSlotsOfRow(slots.RowIsBlocked(row) ? row : *next++);
    const std::vector<int> to = slots.GetSlotsOfRow(row);
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) plan.Set(to[i], slots.At(from[i]));
  }
  return plan;
}

bool KeepsBlocksIntact(const SlotTable& plan) {
  return plan.LongItemsAreWhole() && std::ranges::all_of(plan.RowsByConnectedGroup(), [](const auto& group) {
           const std::set<int>& rows = group.second;
           return *rows.rbegin() - *rows.begin() + 1 == std::ssize(rows);
         });
}

}  // namespace

std::optional<SlotTable> TryBuildShufflePlan(const SlotTable& slots, Random* random) {
  int blockedRows = 0;
  for (int row = 0; row < slots.RowCount(); ++row) blockedRows += slots.RowIsBlocked(row) ? 1 : 0;
  if (blockedRows > kMaxBlockedRows) return std::nullopt;

  const std::vector<Cluster> clusters = FindClusters(slots);
  if (clusters.size() < 2) return std::nullopt;
  std::vector<int> leaders(clusters.size() - 1);
  std::iota(leaders.begin(), leaders.end(), 1);
  if (random) random->Shuffle(leaders);

  for (const int leader : leaders) {
    SlotTable plan = Rearrange(slots, OrderRows(slots, clusters, leader));
    // With an odd slot count the rear row is too narrow for a full one.
    if (plan.TakenCount() == slots.TakenCount() && KeepsBlocksIntact(plan)) return plan;
  }
  return std::nullopt;
}

}  // namespace zv
