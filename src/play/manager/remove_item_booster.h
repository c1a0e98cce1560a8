#pragma once

#include <optional>

#include "board/storage/slot_table.h"
#include "engine/base/math.h"
#include "play/effects/magnet_effect_controller.h"
#include "play/manager/magnet_targets.h"

namespace zv {

class ItemRemover;
class LevelReferee;
class Node;
class ZizoVazaBoxController;

/// The remove-colour booster: a magnet takes one group of items off the board, or the towels off a covered group. The
/// board stands still meanwhile, and `ZizoVazaGamePlayManager::IsBoosterActive` is set.
class RemoveItemBooster final : public Tracked {
 public:
  RemoveItemBooster(ZizoVazaLevelBuilder& builder, ItemRemover& remover, LevelReferee& referee,
                    MagnetEffectTemplate magnetTemplate = MagnetEffectController::Instantiate)
      : _builder(builder),
        _remover(remover),
        _referee(referee),
        _magnetTemplate(std::move(magnetTemplate)),
        _targets(builder) {}

  bool CanExecute() const { return !_targets.Candidates().empty(); }
  /// The magnet shows at a world position, in front of the canvas of `anchor`.
  void Execute(const Node& anchor, Vec3 position);
  /// For a level that is left: the magnet and what it pulls go at once, and the board hears no more of it.
  void Cancel();

 private:
  /// Towels that are flying.
  struct CoverFlight {
    ItemColor color;
    int slotCount;
  };

  void RemoveItems(ItemGroup group, const Node& anchor, Vec3 position);
  void PeelCovers(ItemColor color, const Node& anchor, Vec3 position);
  /// The boxes close their gaps once the magnet has popped up, `closeDelay` seconds from now.
  void TakeOffBoard(ItemGroup group, float closeDelay);
  void CloseRanks(ZizoVazaBoxController& box, float delay) const;
  MagnetEffectController& SpawnMagnetEffect(const Node& anchor);
  void Finish();
  /// Each item hears that the booster took it, and goes back to its pool.
  void DespawnItemsToPool(const ItemList& items);
  void ResumeFromRemoveItemBooster();

  ZizoVazaLevelBuilder& _builder;
  ItemRemover& _remover;
  LevelReferee& _referee;
  MagnetEffectTemplate _magnetTemplate;
  MagnetTargets _targets;
  Ref<MagnetEffectController> _magnet;
  ItemList _removing;
  std::optional<CoverFlight> _coverFlight;
};

}  // namespace zv
