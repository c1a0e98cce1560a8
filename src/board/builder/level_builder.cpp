/*
 * Assembles a playable board under one reusable level root and takes it down again. Build bakes
 * and smooths the path, draws the road, lets the holder spawner place the containers, and then
 * creates the path controller, the passages and the counter, each relying on what came before.
 * ApplyFit afterwards scales the root and sets the line widths separately. Cleanup gives pooled
 * objects back, destroys the rest and resets the root for the next Build. Queries about boxes,
 * garages and items are passed on to the spawner.
 */
#include "board/builder/level_builder.h"

#include <string_view>

#include <fmt/format.h>

#include "board/builder/holder_spawner.h"
#include "board/builder/level_fitter.h"
#include "board/builder/pool_key.h"
#include "board/config/theme_ref.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/passage/garage_passage.h"
#include "board/elements/passage/passage.h"
#include "board/elements/passage/passage_layout.h"
#include "board/elements/passage/passage_model.h"
#include "board/layout/level_space.h"
#include "board/layout/random_service.h"
#include "board/level/level_loader.h"
#include "board/level/played_level.h"
#include "board/path_visuals/dot_path.h"
#include "board/path_visuals/path_border_material.h"
#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "core/pool/pool_service.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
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

// Stands in when the configured boost is below 1, which would slow a car that should be catching
// up.
constexpr float kDefaultCatchUpBoost = 1.5f;
/// An exit speed this low is unset; the cars then leave at the path's speed.
constexpr float kLeastBoxExitSpeed = 0.01f;
// A play area with either side at or below this counts as not set, and the counter then falls back
// on the lowest content line.
constexpr float kLeastPlayAreaSide = 0.001f;

// Drawn from low to high: border, outline, road, surface. Without a border the outline moves from
// -1 to 1, above the road but still under the surface line.
constexpr int kBorderOrder = -2;
constexpr int kOutlineOverBorderOrder = -1;
constexpr int kPathOrder = 0;
constexpr int kOutlineWithoutBorderOrder = 1;
constexpr int kSubLineOrder = 2;

// Keeps the division in MakeLineMaterial finite when the tile size is zero or negative.
constexpr float kShortestTile = 0.0001f;
constexpr Color kUntexturedGrey{0.5f, 0.5f, 0.5f, 1};
/// A plain copy of a material keeps its texture's own proportions along the line.
constexpr LineMaterial PlainCopy(const Sprite* source) {
  // The 0 for repeats along the line is a marker: AddLine turns it into a tile length of 0 instead
  // of dividing by it.
  return {.mainTexture = source, .mainTextureScale = {0, 1}, .color = source ? Color{1, 1, 1, 1} : kUntexturedGrey};
}

constexpr float kShortestDottedStretch = 2;
constexpr int kFewestDotsPerStretch = 1;
constexpr int kMostDotsPerStretch = 3;
constexpr float kDotJitter = 0.3f;
constexpr float kDotScatterRadius = 0.8f;
/// The path's full length is its start again.
constexpr float kEndMargin = 0.001f;

constexpr float kPortalDepth = -0.05f;
constexpr float kShortestSqrDirection = 0.0001f;

const ZizoVazaConfig& Config() { return ConfigService::Get<ZizoVazaConfig>(); }

BakedPath SmoothForRoad(const BakedPath& rawPath) {
  const LevelData& layout = Config().level;
  const float halfWidth = ZizoVazaLevelBuilder::BasePathWidth() / 2;
  // Roundness and drift scale with the road, while the inner radius is an absolute addition: a
  // half width of 0.5 and an inner radius of 0.2 pass 0.7.
  return PathSmoother::Smooth(rawPath, halfWidth * layout.pathCornerRoundness, halfWidth * layout.pathSmoothMaxDrift,
                              halfWidth + layout.pathInnerCornerRadius);
}

int CapacityWithBoost(int capacity) {
  const int levelId = PlayedLevel().GetCurrentLevelId();
  // The boost is consumed by asking for it, so this belongs in the build once, not in a getter. A
  // capacity of 20 with a boost of 5 gives 25.
  const int boost = ZizoVazaLevelLoader::ConsumeCapacityBoost(levelId);
  if (boost <= 0) return capacity;
  Log::Info(fmt::format("[ZizoVaza] Refill capacity boost: +{} (level {}, {} → {})", boost, levelId, capacity,
                        capacity + boost));
  return capacity + boost;
}

/// The containers of a board as the passage layout sees them; an open one has no member and a count of 0.
struct PassageEntries {
  // The three lists run in parallel, boxes first and then garages; an index into one is valid in
  // the others and is what a span's Run refers to.
  std::vector<IPassageMember*> members;
  std::vector<float> arcs;
  std::vector<int> counts;
  bool anyShut = false;

  void Add(IPassageMember* member, float arc) {
    // `member` is null for a box that has no passage element, and such a box counts as open.
    const bool isShut = member && member->IsActive();
    members.push_back(isShut ? member : nullptr);
    // Open containers are listed too, so the planner also knows the arc positions that no passage
    // covers.
    arcs.push_back(arc);
    counts.push_back(isShut ? member->Remaining() : 0);
    anyShut |= isShut;
  }
};

PassageModel* TakePassageFromPool() {
  const char* key = ZizoVazaPoolKey::ElementModel::Passage;
  try {
    // A null result and an exception are logged apart, but both end in null, and the board is
    // built without that overlay.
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
  // The count shown at first is that of the run's first member, so a run must not be empty.
  overlay->Show(path, span, entries.counts.at(span.Run.at(0)), ZizoVazaLevelBuilder::BasePathWidth());
  // Runs may name shut containers only, because open ones have a null entry in `members`.
  for (const int member : span.Run) entries.members.at(member)->BindRun(overlay);
  return overlay;
}

}  // namespace

float ZizoVazaLevelBuilder::ItemScale() {
  const LevelData& layout = Config().level;
  // An item scale of 0.8 on boxes scaled by 1.5 gives 1.2, so items keep their proportion to the
  // boxes.
  return layout.itemScale * layout.EffectiveBoxScale();
}

float ZizoVazaLevelBuilder::BasePathWidth() {
  // Padding can widen the road but not narrow it: width 1 with padding 0.2 gives 1.2, and with
  // padding -0.2 it stays 1.
  return Config().level.pathWidth + std::max(0.0f, Config().level.pathRenderPadding);
}

// The clamp keeps the surface line from becoming wider than the road under it.
float ZizoVazaLevelBuilder::BaseSubWidth() { return BasePathWidth() * Clamp01(Config().level.subLineWidthRatio); }

// The spawner is built from the root, so `_levelRoot` has to be declared before `_holders`;
// members are initialised in declaration order.
ZizoVazaLevelBuilder::ZizoVazaLevelBuilder(Node& ownerScene, PathLook look)
    : _look(look), _levelRoot(ownerScene.AddChild("Level")), _holders(std::make_unique<HolderSpawner>(*_levelRoot)) {}

// Defined here, where HolderSpawner is a complete type, as the unique_ptr needs to delete it.
ZizoVazaLevelBuilder::~ZizoVazaLevelBuilder() = default;

void ZizoVazaLevelBuilder::Build(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY) {
  EnsureLevelRoot();

  // Both versions of the path are kept: the smoothed one carries the road and the cars, the raw
  // one serves to pick spots for the dots.
  const BakedPath rawPath = ZizoVazaLevelFitter::BakeWithOffset(data, levelOffset);
  const BakedPath path = SmoothForRoad(rawPath);
  BuildPathVisual(path, rawPath);

  _holders->BuildBoxesFromLevel(data, levelOffset);
  // The controller is handed the finished boxes and garages, so it comes after them. Passages then
  // ask it for box positions, and the counter and the warning outline bind to it.
  BuildPathController(data, path);
  BuildPassages(path);
  SpawnPathCounter(data, levelOffset, levelContentMinY);
  if (PathWarningOutlineController* outline = WarningOutline()) outline->Bind(_pathCtrl.Get(), _pathCounter.Get());
}

void ZizoVazaLevelBuilder::EnsureLevelRoot() {
  ResetLevelRoot();
  LevelSpace::Bind(_levelRoot.Get());
}

// Undoes the position and scale that ApplyFit gave the previous board, so new children are not
// placed under an old fit.
void ZizoVazaLevelBuilder::ResetLevelRoot() { _levelRoot->SetPosition(Vec3(0)).SetRotation(0).SetLocalScale(1); }

void ZizoVazaLevelBuilder::BuildPathController(const VarUrizlevelData& data, const BakedPath& path) {
  const CarData& car = Config().car;
  const float levelScale = ZizoVazaGamePlayManager::levelContext->levelscale;
  // A larger level scale speeds the cars up, a smaller one does not slow them down: at 1.5 times
  // the default the speed is multiplied by 1.5, at half the default by 1.
  const float speed = car.itemSpeed * std::max(1.0f, levelScale / LevelContext::LEVELSCALEDEFAULT);
  const int levelNumber = PlayedLevel().CurrentLevelIndex();

  _pathCtrl = _levelRoot->AddChild("PathController").Add<ZizoVazaPathController>();
  // Fallbacks are settled here, before the controller sees the values: a catch-up boost of 0.8
  // becomes 1.5, a negative gate offset becomes 0, and an unset exit speed becomes the path speed
  // computed above.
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
  // Initialize receives the boxes alone, so garages are registered one by one.
  for (const auto& garage : Garages()) _pathCtrl->RegisterGarageEvents(garage.Get());
}

void ZizoVazaLevelBuilder::BuildPassages(const BakedPath& path) {
  PassageEntries entries;
  for (const auto& box : Boxes()) entries.Add(box->GetElement<Passage>(), _pathCtrl->BoxArcDist(box.Get()));
  for (const auto& garage : Garages()) {
    // The gate point is in world space and the baked path in the root's local space, hence the
    // conversion before measuring.
    entries.Add(&garage->PassageLock(), path.FindNearestDistance(_levelRoot->ToLocal(garage->GatePoint().Position())));
  }
  // With every container open there is nothing to cover, and planning is skipped.
  if (!entries.anyShut) return;

  const std::vector<PassageSpan> spans =
      PassageLayout::Plan(path, entries.arcs, entries.counts, PassageLayout::BoxMargin(Config().level));
  std::vector<PassageModel*> overlays;
  for (const PassageSpan& span : spans) {
    // A failed overlay is stored as null rather than left out, because Next refers to spans by
    // index and both lists must line up.
    overlays.push_back(SpawnPassage(*_levelRoot, path, span, entries));
    if (overlays.back()) _passageModels.emplace_back(overlays.back());
  }
  // Joining needs a second pass, since a span's Next may be one whose overlay the first loop had
  // not yet made.
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const std::optional<int> next = spans[index].Next;
    if (overlays[index] && next && overlays.at(*next)) overlays[index]->JoinNext(*overlays[*next]);
  }
}

void ZizoVazaLevelBuilder::SpawnPathCounter(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY) {
  const Rect& playArea = data.levelBoundsActive;
  const bool hasPlayArea = playArea.Width() > kLeastPlayAreaSide && playArea.Height() > kLeastPlayAreaSide;
  // The bottom of the play area is preferred; without one the anchor is at x 0 on the lowest
  // content line.
  const Vec2 anchor = hasPlayArea ? playArea.At(anchor::kBottom) : Vec2(0, levelContentMinY);
  // A scale of zero or less is taken as unset and replaced by 1.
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
  // An invalid fit changes nothing, which leaves the widths and the transform from Build.
  if (!fit.Valid) return;
  _levelRoot->SetLocalScale(Vec3(fit.Scale, fit.Scale, 1)).SetPosition(fit.Position);
  // Line widths are assigned from the fit in addition to scaling the root. The lines may be
  // missing, depending on the theme and the path, so each is checked.
  if (LineRenderer* road = PathLR()) road->width = fit.PathWidth;
  if (LineRenderer* border = PathBorderLR()) border->width = fit.PathWidth;
  for (const Ref<LineRenderer>& surface : SubLineRenderers()) {
    if (surface) surface->width = fit.SubWidth;
  }
  if (PathWarningOutlineController* outline = WarningOutline()) {
    // The outline follows the road's width times its own factor: width 2 with a factor of 1.2
    // gives 2.4.
    outline->LR()->width = fit.PathWidth * Config().level.warningOutlineWidthMultiplier;
  }
  for (const auto& passage : _passageModels) passage->SetWidth(fit.PathWidth);
}

void ZizoVazaLevelBuilder::BindPathBorderBackground(const Image& background) {
  // The border exists after a Build whose theme has one, so calling this earlier, or with an image
  // that has no sprite, does nothing.
  if (!_pathBorderLR || !background.GetSprite()) return;
  _pathBorderLR->SetMaterial(std::make_shared<PathBorderMaterial>(background));
}

void ZizoVazaLevelBuilder::Cleanup() {
  _holders->ReturnAll();
  // The dots are children of the path visual but belong to the pool, so they must be returned
  // before that node is destroyed with its children.
  ClearDotsPath();
  for (const auto& passage : std::exchange(_passageModels, {})) {
    if (!passage) continue;
    // The overlay is reset before it goes back, so the next board does not take one that still
    // carries this board's state.
    passage->ResetForPool();
    PoolService::Despawn(ZizoVazaPoolKey::ElementModel::Passage, passage->GetNode());
  }
  // Stopped while its node still exists; the outline goes down with the path visual below.
  if (PathWarningOutlineController* outline = WarningOutline()) outline->StopWarning();
  _warningOutline = nullptr;
  if (_pathCounter) _pathCounter->GetNode().Destroy();
  if (_pathVisual) _pathVisual->Destroy();
  if (_pathCtrl) _pathCtrl->GetNode().Destroy();
  _pathVisual = nullptr;
  _pathLR = _pathBorderLR = nullptr;
  // The surface lines were children of the path visual and went with it, leaving just the
  // references to drop.
  _arcOverlayLRs.clear();
  ResetLevelRoot();
}

void ZizoVazaLevelBuilder::SetPaused(bool paused) {
  if (_pathCtrl) paused ? _pathCtrl->Pause() : _pathCtrl->Resume();
  // Items are paused on their own as well as the controller, which covers those that are not on
  // the path.
  for (const ItemRef& item : ActiveItems()) {
    if (item) item->SetPaused(paused);
  }
}

bool ZizoVazaLevelBuilder::IsWinGoalMet() const {
  // An item is settled when it is gone, clearable or in a complete box. One such condition unmet
  // blocks the win, garage items included, and a board with no items counts as won.
  return std::ranges::all_of(ActiveItems(), [](const ItemRef& item) {
    return !item || item->IsClearable() || (item->AssignedBox() && item->AssignedBox()->IsComplete());
  });
}

int ZizoVazaLevelBuilder::TotalItemColorCount() const { return _holders->ItemColorCount(); }

void ZizoVazaLevelBuilder::RemoveActiveItem(const ZizoVazaItemController& item) { _holders->RemoveActiveItem(item); }

const std::vector<Ref<ZizoVazaBoxController>>& ZizoVazaLevelBuilder::Boxes() const { return _holders->Boxes(); }

const std::vector<Ref<ZizoVazaGarageController>>& ZizoVazaLevelBuilder::Garages() const { return _holders->Garages(); }

std::vector<IContainerLike*> ZizoVazaLevelBuilder::AllContainers() const {
  std::vector<IContainerLike*> containers;
  // Boxes come before garages, so positions here are not record indices; use ContainerOfRecord for
  // those.
  for (const auto& box : Boxes()) containers.push_back(&*box);
  for (const auto& garage : Garages()) containers.push_back(&*garage);
  return containers;
}

IContainerLike* ZizoVazaLevelBuilder::ContainerOfRecord(int index) const { return _holders->ContainerOfRecord(index); }

const ItemList& ZizoVazaLevelBuilder::ActiveItems() const { return _holders->ActiveItems(); }

// The road.

LineMaterial ZizoVazaLevelBuilder::MakeLineMaterial(const Sprite* source, float lineLength) const {
  // The first scale is the number of repeats along the line: length 10 with tiles of 0.5 gives 20.
  return {.mainTexture = source,
          .mainTextureScale = {lineLength / std::max(_look.pathTileWorldSize, kShortestTile), 1},
          .color = source ? kWhite : kUntexturedGrey};
}

LineRenderer& ZizoVazaLevelBuilder::AddLine(Node& node, const BakedPath& path, const LineMaterial& material,
                                            float width, int order) const {
  auto& line = node.Add<LineRenderer>();
  for (const Vec3& point : path.Positions()) line.points.emplace_back(point);
  // A loop is closed by the renderer, other path types stay open.
  line.loop = path.Type() == PathType::Loop;
  line.width = width;
  line.sprite = material.mainTexture;
  const float repeats = material.mainTextureScale.x;
  // Turns repeats back into a world length: 20 repeats over a length of 10 make tiles of 0.5.
  line.tileLength = repeats > 0 ? path.TotalLength() / repeats : 0;
  line.SetSortingOrder(order);
  line.SetColor(material.color);
  return line;
}

void ZizoVazaLevelBuilder::BuildPathVisual(const BakedPath& path, const BakedPath& rawPath) {
  const ThemeRef& theme = ZizoVazaGamePlayManager::levelContext->themeref;
  _pathVisual = _levelRoot->AddChild("PathVisual");
  LineMaterial road = MakeLineMaterial(_look.pathMaterial, path.TotalLength());
  // The theme's texture keeps the computed repeats but not the colour, so the grey meant for an
  // untextured road does not tint it.
  if (theme.path) road = {.mainTexture = theme.path, .mainTextureScale = road.mainTextureScale};
  _pathLR = AddLine(*_pathVisual, path, road, BasePathWidth(), kPathOrder);
  // Everything below needs a real stretch of road; the portals in particular read the second and
  // the second-to-last point.
  if (path.Positions().size() < 2) return;

  SpawnSubLine(path, theme, BaseSubWidth());
  SpawnPathBorder(path, theme);
  SpawnWarningOutline(path, theme);
  SpawnDotsPath(path, rawPath, theme);
  if (path.Type() == PathType::Tunnel) SpawnTunnelPortalsAsync(_pathVisual, path.Positions(), theme.Tunnel).Forget();
}

void ZizoVazaLevelBuilder::ClearDotsPath() {
  for (const Ref<DotPath>& dot : _dotPaths) {
    if (dot) PoolService::Despawn(ZizoVazaPoolKey::DotPath, dot->GetNode());
  }
  _dotPaths.clear();
}

// The surface falls back on the road's own look, not on the theme's road texture.
void ZizoVazaLevelBuilder::SpawnSubLine(const BakedPath& path, const ThemeRef& theme, float width) {
  // Removes surface lines from an earlier call, so repeated calls do not stack them.
  for (const Ref<LineRenderer>& line : std::exchange(_arcOverlayLRs, {})) {
    if (line) line->GetNode().Destroy();
  }
  const LineMaterial surface = MakeLineMaterial(theme.Subpath ? theme.Subpath : _look.pathMaterial, path.TotalLength());
  _arcOverlayLRs.emplace_back(AddLine(_pathVisual->AddChild("SubLine"), path, surface, width, kSubLineOrder));
}

void ZizoVazaLevelBuilder::SpawnPathBorder(const BakedPath& path, const ThemeRef& theme) {
  // Cleared up front, so a theme without a border leaves null, which ApplyFit and
  // BindPathBorderBackground check for.
  _pathBorderLR = nullptr;
  if (!theme.pathBorder) return;
  _pathBorderLR = AddLine(_pathVisual->AddChild("PathBorder"), path,
                          MakeLineMaterial(theme.pathBorder, path.TotalLength()), BasePathWidth(), kBorderOrder);
}

// The outline takes the border's own look, without the background that the border shows through it; a theme
// without a border falls back on the common outline.
void ZizoVazaLevelBuilder::SpawnWarningOutline(const BakedPath& path, const ThemeRef& theme) {
  _warningOutline = nullptr;
  Node& node = _pathVisual->AddChild("WarningOutline");
  const int order = theme.pathBorder ? kOutlineOverBorderOrder : kOutlineWithoutBorderOrder;
  const Sprite* look = theme.pathBorder ? theme.pathBorder : _look.outlineMaterial;
  // Starts at the plain road width; the multiplier is applied later, in ApplyFit.
  LineRenderer& line = AddLine(node, path, PlainCopy(look), BasePathWidth(), order);
  if (theme.pathBorder) line.SetMaterial(std::make_shared<PathBorderMaterial>());
  _warningOutline = node.Add<PathWarningOutlineController>();
  _warningOutline->Initialize(line);
}

void ZizoVazaLevelBuilder::SpawnDotsPath(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme) {
  _dotPaths.clear();
  // Spots are chosen on the unsmoothed path, whose straight stretches are not broken up by rounded
  // corners.
  const std::vector<Vec3> spots = RandomService::GetPointsOnLongSegments(
      rawPath.Positions(), kShortestDottedStretch, kFewestDotsPerStretch, kMostDotsPerStretch, kDotJitter);
  for (const Vec3& spot : spots) {
    auto* dot = PoolService::Spawn<DotPath>(ZizoVazaPoolKey::DotPath);
    // An empty pool ends the scattering, and the dots placed so far stay.
    if (!dot) return;

    // The spot is moved onto the smoothed road, stopping short of the end: on a length of 10, a
    // nearest distance of 10 becomes 9.999.
    const float distance = std::min(path.FindNearestDistance(spot), path.TotalLength() - kEndMargin);
    const Vec2 position = RandomService::GetRandomInCircle(path.GetPositionAtDistance(distance), kDotScatterRadius);
    dot->sprites = {theme.dot_1, theme.dot_2};
    dot->GetNode().SetParent(*_pathVisual);
    dot->Initialize(Vec3(position, 0));
    _dotPaths.emplace_back(dot);
  }
}

// The node reference and the points are taken by value because the coroutine goes on after
// BuildPathVisual has returned and its path may be gone.
Task<> ZizoVazaLevelBuilder::SpawnTunnelPortalsAsync(Ref<Node> pathVisual, std::vector<Vec3> points,
                                                     const Sprite* sprite) {
  const auto source = co_await AssetService::LoadAsync<Template>(TunnelAddressableKey);
  if (!source) {
    Log::Error(fmt::format("[ZizoVaza] The tunnel asset \"{}\" cannot be loaded.", TunnelAddressableKey));
    co_return;
  }
  // The board may have been cleaned up during the load; the reference is then empty and no portal
  // is made.
  if (!pathVisual) co_return;

  // Directions point away from the road: with first points (0, 0) and (1, 0) the start portal
  // faces (-1, 0). The end is treated likewise from its last two points.
  SpawnTunnelAt(*source, *pathVisual, sprite, points.front(), points.front() - points[1], "Start");
  SpawnTunnelAt(*source, *pathVisual, sprite, points.back(), points.back() - points[points.size() - 2], "End");
}

void ZizoVazaLevelBuilder::SpawnTunnelAt(const Template& source, Node& pathVisual, const Sprite* sprite, Vec2 position,
                                         Vec2 direction, std::string_view label) {
  Node& portal = source.Instantiate(pathVisual).SetName(fmt::format("Tunnel_{}", label));
  portal.SetLocalPosition(Vec3(position, kPortalDepth));
  // Two nearly coinciding points give no usable angle, so the portal keeps the rotation of its
  // template.
  if (SqrLength(direction) > kShortestSqrDirection) portal.SetLocalRotation(AngleOf(direction));
  if (auto* renderer = portal.GetInChildren<SpriteRenderer>(true)) renderer->SetSprite(sprite);
}

}  // namespace zv
