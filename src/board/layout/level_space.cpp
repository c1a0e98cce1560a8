/*
 * Converts positions, directions, offsets and angles through the transform of one shared root
 * node. The root is read at each call, so results follow it as it moves, and a converted value
 * goes stale once it does. Without a root the identity transform and a rotation of 0 leave values
 * unchanged.
 */
#include "board/layout/level_space.h"

#include "engine/base/process_state.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kMinSqrDirection = 1e-6f;
/// Rotation 0 heads up, a quarter turn from the x axis.
constexpr float kUpAngle = 90;

const Owned<Ref<Node>> s_root;

Affine RootTransform() { return s_root ? (*s_root)->WorldTransform() : Affine{}; }
float RootRotation() { return s_root ? (*s_root)->Rotation() : 0; }

// Only x and y turn; z is carried over. Offset also scales z, by the transform's own z scale.
Vec3 Turned(Vec3 direction, float degrees) { return {Rotated(direction, degrees), direction.z}; }
Vec3 Offset(const Affine& transform, Vec3 delta) { return {transform.Vector(delta), delta.z * transform.zScale}; }

}  // namespace

void LevelSpace::Bind(Node* root) { s_root = Ref(root); }

Node* LevelSpace::Root() { return s_root->Get(); }

float LevelSpace::Scale() { return s_root ? (*s_root)->WorldScale().x : 1; }

Vec3 LevelSpace::ToWorld(Vec3 levelPos) { return RootTransform().Point(levelPos); }

Vec3 LevelSpace::ToLevel(Vec3 worldPos) { return RootTransform().Inverse().Point(worldPos); }

Vec3 LevelSpace::DirToWorld(Vec3 levelDir) { return Turned(levelDir, RootRotation()); }

Vec3 LevelSpace::DirToLevel(Vec3 worldDir) { return Turned(worldDir, -RootRotation()); }

// Unlike DirToWorld this applies the scale: under a root turned by 90 degrees and scaled by 2, (1,
// 0, 0) becomes (0, 2, 0) here and (0, 1, 0) there.
Vec3 LevelSpace::DeltaToWorld(Vec3 levelDelta) { return Offset(RootTransform(), levelDelta); }

Vec3 LevelSpace::DeltaToLevel(Vec3 worldDelta) { return Offset(RootTransform().Inverse(), worldDelta); }

// The sum is not wrapped: 350 under a root at 20 gives 370.
float LevelSpace::RotToWorld(float levelRot) { return levelRot + RootRotation(); }

float LevelSpace::RotToLevel(float worldRot) { return worldRot - RootRotation(); }

Vec3 LevelSpace::RotToDir(float levelRot) { return Turned({0, 1, 0}, levelRot); }

float LevelSpace::DirToRot(Vec3 levelDir) {
  // The limit is on the squared length. The x axis gives 0 - 90 = -90, which RotToDir turns back
  // into (1, 0, 0).
  return SqrLength(levelDir) < kMinSqrDirection ? 0 : AngleOf(levelDir) - kUpAngle;
}

}  // namespace zv
