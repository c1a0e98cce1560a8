#include "ui/haptics/vibration_helper.h"

#include "core/config/config_service.h"
#include "engine/base/process_state.h"
#include "engine/task/task.h"
#include "platform/haptics/vibrator.h"
#include "platform/outside_world.h"
#include "platform/platform.h"
#include "ui/haptics/haptic_so.h"

namespace zv {
namespace {

/// How long a plain vibration keeps the next one off.
constexpr float s_vibrateDurationDelay = 0.15f;

const Owned<bool> s_isVibrate{false};

Task<> GuardPlainVibration() {
  s_isVibrate = true;
  co_await Delay(s_vibrateDurationDelay);
  s_isVibrate = false;
}

}  // namespace

void VibrationHelper::Vibrate(VibrationType type) {
  if (!IsDefined(type) || !isEnableVibrate) return;
  // A buzz is never worth a failure: an error of the lookup or of the motor only leaves it silent.
  try {
    const auto* config = ConfigService::Find<HapticSO>();
    if (const HapticPattern* pattern = config ? config->TryGetPattern(type) : nullptr)
      Platform::Get().Vibration().Play(*pattern);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
  }
}

void VibrationHelper::Vibrate(std::int64_t milliseconds) {
  if (!isEnableVibrate || s_isVibrate) return;
  GuardPlainVibration().Forget();
  try {
    Platform::Get().Vibration().Vibrate(milliseconds);
  } catch (const ServiceError&) {  // NOLINT(bugprone-empty-catch)
    // The motor's refusal leaves it silent.
  }
}

void VibrationHelper::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (!isEnableVibrate) return;
  try {
    Platform::Get().Vibration().Vibrate(pattern, repeat);
  } catch (const ServiceError&) {  // NOLINT(bugprone-empty-catch)
    // The motor's refusal leaves it silent.
  }
}

}  // namespace zv
