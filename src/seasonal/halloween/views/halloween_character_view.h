#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace zv {

class Rig;

/// The costumed guides. Each stage has one, who comes in from the right and leaves to the left; at the end all line up.
class HalloweenCharacterView final : public Component {
 public:
  struct CharacterEntry {
    std::string id;
    Ref<Rig> graphic;
    /// Where it stands at rest, as it was placed when the view was made.
    Vec2 home;
  };

  /// `bubble` grows and shrinks as a guide comes and goes.
  explicit HalloweenCharacterView(Ref<Node> bubble) : _bubble(std::move(bubble)) {}

  /// An unknown id stands for the first guide.
  void Show(std::string_view id);
  void ShowLineUp();
  void PlayFun(bool loop) { PlayFun(*_current, loop); }
  Task<> PlayEnter(std::string id);
  Task<> PlayExit();
  Task<> PlayLineUp();
  std::vector<std::string> CharacterIds() const;

  std::string idleAnimation = "idle";
  std::string funAnimation = "fun";
  float bubbleScaleDuration = 0.25f;
  /// Degrees, while running.
  float leanAngle = 8;
  float anticipationDuration = 0.15f;
  float moveDuration = 0.55f;
  float settleDuration = 0.45f;
  float lineUpSpacing = 330;
  float lineUpStagger = 0.15f;

 private:
  void Build() override;
  void Activate(std::string_view id);
  Node& Enable(const CharacterEntry& entry) const;
  void PlayFun(const CharacterEntry& entry, bool loop) const;
  Vec2 LineUpPlace(int index) const;
  float OffScreenDistance(const CharacterEntry& entry) const;
  Tween RunIn(const CharacterEntry& entry, Vec2 target, float delay) const;

  Ref<Node> _bubble;
  /// Each graphic wears the skin that is its id.
  std::vector<CharacterEntry> _characters;
  const CharacterEntry* _current = nullptr;
};

}  // namespace zv
