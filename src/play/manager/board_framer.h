#pragma once

#include "board/builder/level_fitter.h"
#include "engine/base/ref.h"

namespace zv {

class Node;
class ZizoVazaLevelBuilder;

/// Keeps the board fitted to its field on the screen: when it is built, when the window changes, and, with a glide,
/// when extra holders have appeared.
class BoardFramer {
 public:
  static constexpr float kRefitSeconds = 0.5f;

  BoardFramer(ZizoVazaLevelBuilder& builder, Node& displayField, float maxScale);

  /// Before the build, which needs to know the scale.
  void Measure(const VarUrizlevelData& level);
  const ZizoVazaLevelFitter& Fitter() const { return _fitter; }
  float Scale() const { return _fit.Valid ? _fit.Scale : 1; }

  /// After the build.
  void Fit();
  void MakeRoomForExtraHolders();
  /// Every frame while there is a board.
  void Update(float seconds);

 private:
  void ComputeFit();

  ZizoVazaLevelBuilder& _builder;
  Ref<Node> _displayField;
  float _maxScale;
  ZizoVazaLevelFitter _fitter;
  Rect _area;
  bool _showsExtraHolders = false;
  FitParams _fit;
  /// Valid during a glide.
  FitParams _glideStart;
  float _glideTime = 0;
};

}  // namespace zv
