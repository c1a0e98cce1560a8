#include "ui/haptics/vibration_helper.h"

#include "core/config/config_service.h"
#include "engine/base/process_state.h"
#include "engine/task/task.h"
#include "platform/haptics/vibrator.h"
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
  if (!isEnableVibrate) return;
  const auto* config = ConfigService::Find<HapticSO>();
  if (const HapticPattern* pattern = config ? config->TryGetPattern(type) : nullptr)
    Platform::Get().Vibration().Play(*pattern);
}

void VibrationHelper::Vibrate(std::int64_t milliseconds) {
  if (!isEnableVibrate || s_isVibrate) return;
  GuardPlainVibration().Forget();
  Platform::Get().Vibration().Vibrate(milliseconds);
}

void VibrationHelper::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (isEnableVibrate) Platform::Get().Vibration().Vibrate(pattern, repeat);
}

}  // namespace zv
