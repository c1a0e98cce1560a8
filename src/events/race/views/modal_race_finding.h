#pragma once

#include <utility>

#include "engine/navigation/view.h"
#include "engine/tween/tween.h"
#include "ui/service/view_types.h"

namespace zv {

class Text;

/// Stages the drawing of opponents as a search for players, and closes itself. Its argument is the number of racers.
class ModalRaceFinding final : public ModalOf<int> {
 public:
  /// Ends when the modal has closed, or at once when it could not be opened.
  static Task<> ShowAsync(int maxPlayer);

  /// Seconds of the whole count, drawn between the two.
  std::pair<float, float> countDurationRange{1.5f, 2};
  /// Before the magnifier sets off.
  float idleDuration = 0.4f;
  /// Of one sweep.
  float searchDuration = 1.6f;
  float waveAmplitude = 60;
  /// Waves along one sweep.
  float waveCount = 1.5f;
  float magnifierMoveDuration = 0.35f;
  /// Between the find and the close.
  float holdDuration = 0.8f;

 private:
  void Build() override;
  Task<> Initialize(int args) override;
  void DidEnter() override { StartRoutine(RunAsync()); }

  Routine RunAsync();
  Routine CountAsync();
  Routine PlayFoundAsync();
  void SetCount(int count);
  void PunchCount();
  void SetSearchPosition(float t);
  void StartSearch();
  void Snake();

  int _maxPlayer = 1;
  Ref<Text> _count;
  Ref<Node> _magnifier;
  Ref<Node> _pin;
  Ref<Node> _rays;
  Tween _searchTween;
};

template <>
struct ViewBinding<ModalType::modal_race_finding> : Binds<ModalRaceFinding> {};

}  // namespace zv
