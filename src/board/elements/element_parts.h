#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace zv {

class Rig;
class SpriteRenderer;

// What the elements' visuals are made from, and how an element gets its own.

/// These two add a child that draws the art or the rig of that key.
SpriteRenderer& AddSpritePart(Node& parent, std::string name, std::string_view art, int order);
Rig& AddRigPart(Node& parent, std::string name, std::string_view rig, int order);

/// Advice for a visual whose template is missing.
inline constexpr const char* kRegisterTemplateAdvice = "\nHãy tạo template và đăng ký vào asset store với key này.";

/// What is logged when the pool fails.
struct SpawnComplaints {
  /// The error's message follows it.
  std::string threw;
  /// Empty for silence.
  std::string gaveNothing;
  LogLevel level = LogLevel::Error;
  /// Follows the error's message.
  std::string advice = {};

  /// A warning, and only for an error.
  static SpawnComplaints Quiet(std::string_view key);
  /// Errors under a tag such as "MysteryUnit"; `owner` is the name of the node that wanted the visual, if any.
  static SpawnComplaints Loud(std::string_view tag, std::string_view key, std::string_view owner = {});
};

/// Takes a node from the pool and puts it on the origin of `parent`, unturned and unscaled. Null when the pool fails.
Node* SpawnElementNode(std::string_view key, Node& parent, const SpawnComplaints& complaints);
void LogMissingElementModel(std::string_view key);

/// Likewise, but gives the node's model, which waits inactive to be shown.
template <class Model>
Model* SpawnElementModel(std::string_view key, Node& parent, const SpawnComplaints& complaints) {
  Node* node = SpawnElementNode(key, parent, complaints);
  if (!node) return nullptr;
  Model* model = node->SetActive(false).Get<Model>();
  if (!model) LogMissingElementModel(key);
  return model;
}
template <class Model>
Model* SpawnElementModel(std::string_view key, Node& parent) {
  return SpawnElementModel<Model>(key, parent, SpawnComplaints::Quiet(key));
}

/// The world's x axis in a node's own axes, along which elements shake.
inline Vec3 WorldRightIn(const Node& node) { return {Rotated({1, 0}, -node.Rotation()), 0}; }

}  // namespace zv
