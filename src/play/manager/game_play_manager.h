#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/builder/path_look.h"
#include "board/level/level_loader.h"
#include "board/storage/slot_table.h"
#include "core/messenger/subscription.h"
#include "core/scene/scene_initializer.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "play/effects/magnet_effect_controller.h"
#include "play/manager/level_context.h"

namespace zv {

class IContainerLike;
class Image;
class ItemElement;
class WinEffect;
class ZizoVazaBoxController;
class ZizoVazaItemController;
class ZizoVazaLevelBuilder;
class ZizoVazaPathCounterDisplay;
struct ReviveMessage;
struct StartLoadLevelMessage;
struct StateChangeMessage;
struct UseBoosterMessage;
struct VarUrizlevelData;
enum class TouchContext;

/// What the gameplay scene gives its manager. The board and the screen share the world's camera, so the fit needs
/// none of its own: the display field's rectangle is already in the world.
struct GamePlaySettings {
  /// For the level loader, which keeps both for its owner.
  ZizoVazaLevelSource levelSource = ZizoVazaLevelSource::Addressable;
  std::string jsonSourceFolder = "Game.Configs/Level";
  /// For the level builder's road.
  PathLook path;
  /// The part of the screen that the board is fitted into.
  Ref<Node> levelDisplayField;
  float maxScale = 1.5f;
  Ref<Image> background;
  Ref<WinEffect> wineffect;
  /// Darkens the board while the shuffle booster waits for a box.
  Ref<Node> blackCover;
  /// The remove-colour booster's magnet, made afresh for each use.
  MagnetEffectTemplate magnetEffect = MagnetEffectController::Instantiate;
};

/// Runs the levels of the gameplay scene, one at a time: loads and builds each when the campaign asks, turns taps into
/// moves, carries out revives and boosters, and reports the win or the loss.
class ZizoVazaGamePlayManager final : public Component, public ISceneInitializer {
 public:
  static inline const Owned<LevelContext> levelContext;
  /// The magnet is at work: taps, routing and other boosters wait.
  static inline const Owned<bool> IsBoosterActive{false};
  /// These three are set while a gameplay scene is loaded.
  static inline const Owned<std::function<bool()>> CheckUndoSlotAvailable;
  static inline const Owned<std::function<bool()>> CheckRemoveItemBoosterAvailable;
  /// Drops an item from every undo record.
  static inline const Owned<std::function<void(ZizoVazaItemController&)>> RemoveItemFromUndo;

  /// One item that a tap on a box let leave, and where it came from.
  struct UndoItemEntry {
    ItemRef Item;
    int OriginalSlotIdx = -1;
    /// The second slot of a long item, else -1.
    int OriginalRearSlotIdx = -1;
    /// What the item's elements gave to be put back on an undo.
    std::vector<std::pair<Ref<ItemElement>, std::any>> ElementMementos;
  };

  /// One tap on a box that can be taken back.
  struct UndoMoveRecord {
    Ref<ZizoVazaBoxController> SourceBox;
    /// In release order.
    std::vector<UndoItemEntry> Entries;
    /// By slot: an item that was not on the path held it.
    std::vector<bool> OccupiedAtTap;
  };

  /// The manager of the loaded gameplay scene, or null.
  static ZizoVazaGamePlayManager* Current();
  /// A one-time path capacity bonus for the next build of that level.
  static void GrantCapacityBoostForLevel(int amount, int levelId);

  explicit ZizoVazaGamePlayManager(GamePlaySettings settings);
  ~ZizoVazaGamePlayManager() override;

  Task<> InitializeAsync(std::function<Task<>()> hideLoadingTask) override;
  /// True once the level is on the board and revealed. A request during a load is refused; a level that cannot be
  /// loaded or built leads back to the lobby.
  Task<bool> LoadLevelAsync(int levelId);
  bool IsLoadingLevel() const { return _isLoadingLevel; }

  /// Null before the first load.
  const VarUrizlevelData* LevelRecord() const { return _levelData.get(); }
  const ZizoVazaLevelBuilder& Builder() const;
  const std::vector<Ref<ZizoVazaBoxController>>& GetGameplayBoxes() const;
  /// Null without a board.
  ZizoVazaPathCounterDisplay* PathCounter() const;
  Node& BlackCover() const { return *_settings.blackCover; }

  // The boosters' effects; spending them is the caller's business. Undo comes as a `UseBoosterMessage`.

  void AddCapacity(int amount);
  /// Lifts the boxes that can be shuffled over the dark cover.
  void ChangeLayerBoxShuffle();
  void ResetLayerBoxShuffle();
  void ExitShuffleMode();
  /// The magnet shows under the board, in front of the canvas of `anchor`.
  void ExecuteRemoveItemBooster(Node& anchor);

 private:
  /// The collaborators, which this widely read header leaves out.
  struct Crew;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Task<> OnLoadLevel(StartLoadLevelMessage message);
  Task<bool> TryPutLevelOnBoard(int levelId);
  void BuildLevel();
  void SubscribeContainers(const std::vector<IContainerLike*>& containers);
  void UnsubscribeContainers(const std::vector<IContainerLike*>& containers);
  void SubscribeContainer(IContainerLike& container);
  void FillLevelContext();
  void TeardownCurrentLevel();

  void OnStateChanged(const StateChangeMessage& message);
  void OnUseBooster(const UseBoosterMessage& message);
  void OnRevive(const ReviveMessage& message);
  void SpawnExtraHolders();

  void TapContainer(IContainerLike& container, TouchContext context);
  void TapToShuffle(IContainerLike& container);

  GamePlaySettings _settings;
  std::unique_ptr<Crew> _crew;
  std::shared_ptr<const VarUrizlevelData> _levelData;
  SubscriptionList _subscriptions;
  std::function<Task<>()> _hideLoadingTask;
  bool _isLoadingLevel = false;
  /// Fires when the board is torn down.
  CancelSource _levelLife;
};

}  // namespace zv
