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
  /// `bubble` grows and shrinks as a guide comes and goes.
  explicit HalloweenCharacterView(Ref<Node> bubble) : _bubble(std::move(bubble)) {}

  /// An unknown id stands for the first guide.
  void Show(std::string_view id);
  void ShowLineUp();
  void PlayFun(bool loop) { PlayFun(*_current, loop); }
  Task<> PlayEnter(std::string id);
  Task<> PlayExit();
  Task<> PlayLineUp();

 private:
  void Build() override;
  void Activate(std::string_view id);
  static Node& Enable(Rig& character);
  static void PlayFun(Rig& character, bool loop);
  Vec2 LineUpPlace(int index) const;
  float OffScreenDistance() const;
  Tween RunIn(Node& character, Vec2 target, float delay) const;

  Ref<Node> _bubble;
  /// Each wears the skin that is its id.
  std::vector<Ref<Rig>> _characters;
  Ref<Rig> _current;
};

}  // namespace zv
