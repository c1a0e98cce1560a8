/*
 * Makes the pieces that element visuals share: sprite children, rig children and nodes from the
 * pool. SpawnElementNode turns a failed spawn into a null result, logged in the words of its
 * SpawnComplaints, so callers only have to test for null.
 */
#include "board/elements/element_parts.h"

#include <fmt/format.h>

#include "core/pool/pool_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"

namespace zv {

SpriteRenderer& AddSpritePart(Node& parent, std::string name, std::string_view art, int order) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(Art(art), order);
}

Rig& AddRigPart(Node& parent, std::string name, std::string_view rig, int order) {
  Rig& part = parent.AddChild(std::move(name)).Add<Rig>(rig);
  part.SetSortingOrder(order);
  return part;
}

SpawnComplaints SpawnComplaints::Quiet(std::string_view key) {
  return {fmt::format("[ZizoVaza] Cannot spawn '{}': ", key), {}, LogLevel::Warning};
}

SpawnComplaints SpawnComplaints::Loud(std::string_view tag, std::string_view key, std::string_view owner) {
  // Tag T, key k and owner Cow give "[T] Spawn THREW for 'k' on 'Cow': "; without an owner the
  // middle part is left out.
  const std::string where = owner.empty() ? std::string() : fmt::format(" on '{}'", owner);
  return {fmt::format("[{}] Spawn THREW for '{}'{}: ", tag, key, where),
          fmt::format("[{}] Spawn returned NULL for '{}' — check address + group.", tag, key)};
}

Node* SpawnElementNode(std::string_view key, Node& parent, const SpawnComplaints& complaints) {
  Node* node = nullptr;
  try {
    node = PoolService::Spawn(key);
  } catch (const std::exception& error) {
    // Only errors derived from std::exception end here; others pass on to the caller.
    Log::Write(complaints.level, complaints.threw + error.what() + complaints.advice);
    return nullptr;
  }
  if (!node) {
    if (!complaints.gaveNothing.empty()) Log::Write(complaints.level, complaints.gaveNothing);
    return nullptr;
  }
  // The local values are set after the parent, since they are relative to it.
  return &node->SetParent(parent).SetLocalPosition(Vec3(0)).SetLocalRotation(0).SetLocalScale(1);
}

void LogMissingElementModel(std::string_view key) {
  Log::Error(fmt::format("[ZizoVaza] The object spawned for '{}' has no model component.", key));
}

}  // namespace zv
