#pragma once

#include "engine/base/math.h"

namespace zv {

class Node;

/// Converts between the world and level space, which is the local space of the level's root node. Without a root, or
/// once it has been destroyed, the two are the same. Rotations are degrees about z, and 0 heads up.
class LevelSpace {
 public:
  /// Null unbinds.
  static void Bind(Node* root);
  static Node* Root();
  /// The root's world scale along x.
  static float Scale();

  static Vec3 ToWorld(Vec3 levelPos);
  static Vec3 ToLevel(Vec3 worldPos);
  /// Directions are only turned.
  static Vec3 DirToWorld(Vec3 levelDir);
  static Vec3 DirToLevel(Vec3 worldDir);
  /// Offsets are turned and scaled.
  static Vec3 DeltaToWorld(Vec3 levelDelta);
  static Vec3 DeltaToLevel(Vec3 worldDelta);
  static float RotToWorld(float levelRot);
  static float RotToLevel(float worldRot);

  /// Where the up axis points under that rotation.
  static Vec3 RotToDir(float levelRot);
  /// The reverse; 0 for a direction shorter than 0.001.
  static float DirToRot(Vec3 levelDir);
};

}  // namespace zv
