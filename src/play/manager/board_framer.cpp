/*
 * Computes how the board fits its field and has the builder apply it, either at once or blended
 * over half a second from the fit before. `Measure` has to come first, as it sets the bounds that
 * later fits are computed from.
 */
#include "play/manager/board_framer.h"

#include "board/builder/level_builder.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace zv {

BoardFramer::BoardFramer(ZizoVazaLevelBuilder& builder, Node& displayField, float maxScale)
    : _builder(builder), _displayField(displayField), _maxScale(maxScale) {}

void BoardFramer::Measure(const VarUrizlevelData& level) {
  _fitter.ComputeBounds(level, true);
  _showsExtraHolders = false;
  ComputeFit();
}

void BoardFramer::ComputeFit() {
  _area = _displayField->WorldRect();
  const FitTarget target{_area, _maxScale, ZizoVazaLevelBuilder::BasePathWidth(), ZizoVazaLevelBuilder::BaseSubWidth()};
  _fit = _showsExtraHolders ? _fitter.ComputeFullFitParams(target) : _fitter.ComputeActiveFitParams(target);
}

void BoardFramer::Fit() {
  _glideStart = {};
  _builder.ApplyFit(_fit);
}

void BoardFramer::MakeRoomForExtraHolders() {
  // Has to be taken before `ComputeFit` overwrites `_fit` with the glide's goal.
  _glideStart = _fit;
  _glideTime = 0;
  _showsExtraHolders = true;
  ComputeFit();
}

void BoardFramer::Update(float seconds) {
  // A changed field is fitted at once, which also ends a running glide, because `Fit` clears its
  // start.
  if (_displayField->WorldRect() != _area) {
    ComputeFit();
    Fit();
  }
  if (!_glideStart.Valid) return;
  _glideTime += seconds;
  if (_glideTime >= kRefitSeconds) return Fit();
  _builder.ApplyFit(FitParams::Blend(_glideStart, _fit, Evaluate(Ease::InOutQuad, _glideTime / kRefitSeconds)));
}

}  // namespace zv
