/*
 * Changes the view and emits `OnChange` after the new value is stored, so listeners read the new
 * one.
 */
#include "engine/render/camera.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/engine.h"

namespace zv {

Camera& Camera::Main() { return Engine::Get().System<Camera>(); }

void Camera::SetPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) OnChange.Emit();
}

void Camera::SetHalfHeight(float halfHeight) {
  // Negated so that NaN is rejected too, which `halfHeight <= 0` would let through.
  if (!(halfHeight > 0)) throw std::invalid_argument("the camera's half height must be positive");
  if (std::exchange(_halfHeight, halfHeight) != halfHeight) OnChange.Emit();
}

void Camera::SetScreenSize(Vec2 pixels) {
  // `Aspect` and `ScreenToWorld` divide by sizes that must not be zero.
  pixels = glm::max(pixels, Vec2(1));
  if (std::exchange(_screenSize, pixels) != pixels) OnChange.Emit();
}

void Camera::SetSafeInsets(float left, float top, float right, float bottom) {
  _safeInsets = {{left, bottom}, {right, top}};
  OnChange.Emit();
}

}  // namespace zv
