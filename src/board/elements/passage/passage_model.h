#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class BakedPath;
class CountLabel;
class Drawable;
class LineRenderer;
struct PassageGatePose;
struct PassageSpan;
class SpriteRenderer;

/// A glass tunnel over the path, with its gates and its count. Its node sits on the level root's origin.
class PassageModel final : public Component {
 public:
  void Show(const BakedPath& path, const PassageSpan& span, int count, float pathWidth);
  /// The joint shows one gate, this tunnel's, until either of the two opens.
  void JoinNext(PassageModel& next);
  /// In world units.
  void SetWidth(float pathWidth);
  /// Only a lower count shows, so every member of the run may report the same completion.
  void TickCount(int count);
  int Count() const;
  /// Fades away, once.
  void Hide();
  void ResetForPool();

  /// The glass's width, and its sideways offset, per unit of the road's width.
  float widthRatio = 1;
  float glassCenterOffset = 0;
  /// Where the gate sprite's tube ends and where its mouth is widest, along its height.
  float gateTubeEndY = 0.3f;
  float gateWideY = -0.3f;

 private:
  struct Gate {
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> shadow;
    /// It is there and not flipped, so its shadow may show.
    bool open = false;
  };

  void Build() override;
  Gate AddGate(std::string name);
  static void PlaceGate(Gate& gate, bool drawn, const PassageGatePose& pose);
  std::vector<Drawable*> FadingParts() const;

  Ref<LineRenderer> _glass;
  Gate _start;
  Gate _end;
  Ref<CountLabel> _count;
  Ref<PassageModel> _joinedNext;
  Ref<PassageModel> _joinedPrev;
  Tween _fade;
};

}  // namespace zv
