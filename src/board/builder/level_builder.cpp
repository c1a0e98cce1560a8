#include "board/builder/level_builder.h"

#include <fmt/format.h>

#include "board/builder/holder_spawner.h"
#include "board/builder/level_fitter.h"
#include "board/builder/pool_key.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/passage/garage_passage.h"
#include "board/elements/passage/passage.h"
#include "board/elements/passage/passage_layout.h"
#include "board/elements/passage/passage_model.h"
#include "board/layout/level_space.h"
#include "board/level/level_loader.h"
#include "board/level/played_level.h"
#include "board/path_visuals/path_visuals.h"
#include "core/config/config_service.h"
#include "core/pool/pool_service.h"
#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "play/containers/box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "play/path/path_counter_display.h"
#include "play/path/path_smoother.h"
#include "play/path/path_warning_outline_controller.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

constexpr float kDefaultCatchUpBoost = 1.5f;
/// An exit speed this low is unset; the cars then leave at the path's speed.
constexpr float kLeastBoxExitSpeed = 0.01f;
constexpr float kLeastPlayAreaSide = 0.001f;

const ZizoVazaConfig& Config() { return ConfigService::Get<ZizoVazaConfig>(); }

BakedPath SmoothForRoad(const BakedPath& rawPath) {
  const LevelData& layout = Config().level;
  const float halfWidth = ZizoVazaLevelBuilder::BasePathWidth() / 2;
  return PathSmoother::Smooth(rawPath, halfWidth * layout.pathCornerRoundness, halfWidth * layout.pathSmoothMaxDrift,
                              halfWidth + layout.pathInnerCornerRadius);
}

int CapacityWithBoost(int capacity) {
  const int levelId = PlayedLevel().GetCurrentLevelId();
  const int boost = ZizoVazaLevelLoader::ConsumeCapacityBoost(levelId);
  if (boost <= 0) return capacity;
  Log::Info(fmt::format("[ZizoVaza] Refill capacity boost: +{} (level {}, {} → {})", boost, levelId, capacity,
                        capacity + boost));
  return capacity + boost;
}

/// The containers of a board as the passage layout sees them; an open one has no member and a count of 0.
struct PassageEntries {
  std::vector<IPassageMember*> members;
  std::vector<float> arcs;
  std::vector<int> counts;
  bool anyShut = false;

  void Add(IPassageMember* member, float arc) {
    const bool isShut = member && member->IsActive();
    members.push_back(isShut ? member : nullptr);
    arcs.push_back(arc);
    counts.push_back(isShut ? member->Remaining() : 0);
    anyShut |= isShut;
  }
};

PassageModel* TakePassageFromPool() {
  const char* key = ZizoVazaPoolKey::ElementModel::Passage;
  try {
    if (auto* overlay = PoolService::Spawn<PassageModel>(key)) return overlay;
    Log::Error(fmt::format("[ZizoVaza] Spawn returned NULL for '{}' — check address + group.", key));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[ZizoVaza] Spawn THREW for '{}': {}", key, error.what()));
  }
  return nullptr;
}

PassageModel* SpawnPassage(Node& root, const BakedPath& path, const PassageSpan& span, const PassageEntries& entries) {
  PassageModel* overlay = TakePassageFromPool();
  if (!overlay) return nullptr;
  overlay->GetNode().SetParent(root).SetLocalPosition(Vec3(0)).SetLocalRotation(0).SetLocalScale(1);
  overlay->Show(path, span, entries.counts.at(span.Run.at(0)), ZizoVazaLevelBuilder::BasePathWidth());
  for (const int member : span.Run) entries.members.at(member)->BindRun(overlay);
  return overlay;
}

}  // namespace

float ZizoVazaLevelBuilder::ItemScale() {
  const LevelData& layout = Config().level;
  return layout.itemScale * layout.EffectiveBoxScale();
}

float ZizoVazaLevelBuilder::BasePathWidth() {
  return Config().level.pathWidth + std::max(0.0f, Config().level.pathRenderPadding);
}

float ZizoVazaLevelBuilder::BaseSubWidth() { return BasePathWidth() * Clamp01(Config().level.subLineWidthRatio); }

ZizoVazaLevelBuilder::ZizoVazaLevelBuilder(Node& ownerScene, PathLook look)
    : _look(look), _levelRoot(ownerScene.AddChild("Level")), _holders(std::make_unique<HolderSpawner>(*_levelRoot)) {}

ZizoVazaLevelBuilder::~ZizoVazaLevelBuilder() = default;

void ZizoVazaLevelBuilder::Build(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY) {
  EnsureLevelRoot();

  const BakedPath rawPath = ZizoVazaLevelFitter::BakeWithOffset(data, levelOffset);
  const BakedPath path = SmoothForRoad(rawPath);
  _pathVisuals = _levelRoot->AddChild("PathVisual").Add<PathVisuals>();
  _pathVisuals->pathTileWorldSize = _look.pathTileWorldSize;
  _pathVisuals->pathMaterial = _look.pathMaterial;
  _pathVisuals->outlineSprite = _look.outlineMaterial;
  _pathVisuals->BuildPathVisual(path, rawPath, ZizoVazaGamePlayManager::levelContext->themeref, BasePathWidth(),
                                BaseSubWidth());

  _holders->BuildBoxesFromLevel(data, levelOffset);
  BuildPathController(data, path);
  BuildPassages(path);
  SpawnPathCounter(data, levelOffset, levelContentMinY);
  if (PathWarningOutlineController* outline = WarningOutline()) outline->Bind(_pathCtrl.Get(), _pathCounter.Get());
}

void ZizoVazaLevelBuilder::EnsureLevelRoot() {
  ResetLevelRoot();
  LevelSpace::Bind(_levelRoot.Get());
}

void ZizoVazaLevelBuilder::ResetLevelRoot() { _levelRoot->SetPosition(Vec3(0)).SetRotation(0).SetLocalScale(1); }

void ZizoVazaLevelBuilder::BuildPathController(const VarUrizlevelData& data, const BakedPath& path) {
  const CarData& car = Config().car;
  const float levelScale = ZizoVazaGamePlayManager::levelContext->levelscale;
  const float speed = car.itemSpeed * std::max(1.0f, levelScale / LevelContext::LEVELSCALEDEFAULT);
  const int levelNumber = PlayedLevel().CurrentLevelIndex();

  _pathCtrl = _levelRoot->AddChild("PathController").Add<ZizoVazaPathController>();
  _pathCtrl->Initialize(
      path, Boxes(),
      {.capacity = CapacityWithBoost(data.pathCapacity),
       .speed = speed,
       .catchUpBoost = car.catchUpBoost >= 1 ? car.catchUpBoost : kDefaultCatchUpBoost,
       .gateEntryOffsetWorld = std::max(0.0f, car.gateEntryOffset) * Config().level.EffectiveBoxScale(),
       .boxExitSpeed = car.boxExitSpeed > kLeastBoxExitSpeed ? car.boxExitSpeed : speed,
       .fullPathSpeedMultiplier = MFirebaseRemoteConfig::GetFullPathSpeedMultiplier(levelNumber),
       .speedMultiplier = MFirebaseRemoteConfig::GetSpeedMultiplier(levelNumber),
       .minSpacing = MFirebaseRemoteConfig::GetMinSpacing(levelNumber),
       .maxSpacing = MFirebaseRemoteConfig::GetMaxSpacing(levelNumber)});
  for (const auto& garage : Garages()) _pathCtrl->RegisterGarageEvents(garage.Get());
}

void ZizoVazaLevelBuilder::BuildPassages(const BakedPath& path) {
  PassageEntries entries;
  for (const auto& box : Boxes()) entries.Add(box->GetElement<Passage>(), _pathCtrl->BoxArcDist(box.Get()));
  for (const auto& garage : Garages()) {
    entries.Add(&garage->PassageLock(), path.FindNearestDistance(_levelRoot->ToLocal(garage->GatePoint().Position())));
  }
  if (!entries.anyShut) return;

  const std::vector<PassageSpan> spans =
      PassageLayout::Plan(path, entries.arcs, entries.counts, PassageLayout::BoxMargin(Config().level));
  std::vector<PassageModel*> overlays;
  for (const PassageSpan& span : spans) {
    overlays.push_back(SpawnPassage(*_levelRoot, path, span, entries));
    if (overlays.back()) _passageModels.emplace_back(overlays.back());
  }
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const std::optional<int> next = spans[index].Next;
    if (overlays[index] && next && overlays.at(*next)) overlays[index]->JoinNext(*overlays[*next]);
  }
}

void ZizoVazaLevelBuilder::SpawnPathCounter(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY) {
  const Rect& playArea = data.levelBoundsActive;
  const bool hasPlayArea = playArea.Width() > kLeastPlayAreaSide && playArea.Height() > kLeastPlayAreaSide;
  const Vec2 anchor = hasPlayArea ? playArea.At(anchor::kBottom) : Vec2(0, levelContentMinY);
  const float scale = Config().level.pathCounterScale > 0 ? Config().level.pathCounterScale : 1;

  _pathCounter = _levelRoot->AddChild("PathCounter")
                     .SetLocalPosition(levelOffset + ZizoVazaLevelFitter::PathCounterCenter(data, anchor))
                     .SetLocalScale(Vec3(scale, scale, 1))
                     .Add<ZizoVazaPathCounterDisplay>();
  _pathCounter->Setmodel(ZizoVazaGamePlayManager::levelContext->themeref.pathcounter);
  _pathCounter->Bind(_pathCtrl.Get());
}

bool ZizoVazaLevelBuilder::HasDeferredExtraHolders() const { return _holders && _holders->HasDeferredExtraHolders(); }

std::vector<Ref<ZizoVazaBoxController>> ZizoVazaLevelBuilder::SpawnDeferredExtraHolders() {
  return _holders->SpawnDeferredExtraHolders();
}

void ZizoVazaLevelBuilder::ApplyFit(const FitParams& fit) {
  if (!fit.Valid) return;
  _levelRoot->SetLocalScale(Vec3(fit.Scale, fit.Scale, 1)).SetPosition(fit.Position);
  if (LineRenderer* road = PathLR()) road->width = fit.PathWidth;
  if (LineRenderer* border = PathBorderLR()) border->width = fit.PathWidth;
  for (const Ref<LineRenderer>& surface : SubLineRenderers()) {
    if (surface) surface->width = fit.SubWidth;
  }
  if (PathWarningOutlineController* outline = WarningOutline()) {
    outline->LR()->width = fit.PathWidth * Config().level.warningOutlineWidthMultiplier;
  }
  for (const auto& passage : _passageModels) passage->SetWidth(fit.PathWidth);
}

void ZizoVazaLevelBuilder::BindPathBorderBackground(const Image& background) {
  if (_pathVisuals) _pathVisuals->BindPathBorderBackground(&background);
}

void ZizoVazaLevelBuilder::Cleanup() {
  _holders->ReturnAll();
  if (_pathVisuals) _pathVisuals->ClearDotsPath();
  for (const auto& passage : std::exchange(_passageModels, {})) {
    if (!passage) continue;
    passage->ResetForPool();
    PoolService::Despawn(ZizoVazaPoolKey::ElementModel::Passage, passage->GetNode());
  }
  if (PathWarningOutlineController* outline = WarningOutline()) outline->StopWarning();
  if (_pathCounter) _pathCounter->GetNode().Destroy();
  if (_pathVisuals) _pathVisuals->GetNode().Destroy();
  if (_pathCtrl) _pathCtrl->GetNode().Destroy();
  ResetLevelRoot();
}

void ZizoVazaLevelBuilder::SetPaused(bool paused) {
  if (_pathCtrl) paused ? _pathCtrl->Pause() : _pathCtrl->Resume();
  for (const ItemRef& item : ActiveItems()) {
    if (item) item->SetPaused(paused);
  }
}

bool ZizoVazaLevelBuilder::IsWinGoalMet() const {
  return std::ranges::all_of(ActiveItems(), [](const ItemRef& item) {
    return !item || item->IsClearable() || (item->AssignedBox() && item->AssignedBox()->IsComplete());
  });
}

int ZizoVazaLevelBuilder::TotalItemColorCount() const { return _holders->ItemColorCount(); }

void ZizoVazaLevelBuilder::RemoveActiveItem(const ZizoVazaItemController& item) { _holders->RemoveActiveItem(item); }

PathWarningOutlineController* ZizoVazaLevelBuilder::WarningOutline() const {
  return _pathVisuals ? _pathVisuals->WarningOutline() : nullptr;
}

LineRenderer* ZizoVazaLevelBuilder::PathLR() const { return _pathVisuals ? _pathVisuals->PathLR() : nullptr; }

LineRenderer* ZizoVazaLevelBuilder::PathBorderLR() const {
  return _pathVisuals ? _pathVisuals->PathBorderLR() : nullptr;
}

const std::vector<Ref<LineRenderer>>& ZizoVazaLevelBuilder::SubLineRenderers() const {
  static const std::vector<Ref<LineRenderer>> kNone;
  return _pathVisuals ? _pathVisuals->SubLineRenderers() : kNone;
}

const std::vector<Ref<ZizoVazaBoxController>>& ZizoVazaLevelBuilder::Boxes() const { return _holders->Boxes(); }

const std::vector<Ref<ZizoVazaGarageController>>& ZizoVazaLevelBuilder::Garages() const { return _holders->Garages(); }

std::vector<IContainerLike*> ZizoVazaLevelBuilder::AllContainers() const {
  std::vector<IContainerLike*> containers;
  for (const auto& box : Boxes()) containers.push_back(&*box);
  for (const auto& garage : Garages()) containers.push_back(&*garage);
  return containers;
}

IContainerLike* ZizoVazaLevelBuilder::ContainerOfRecord(int index) const { return _holders->ContainerOfRecord(index); }

const ItemList& ZizoVazaLevelBuilder::ActiveItems() const { return _holders->ActiveItems(); }

}  // namespace zv
