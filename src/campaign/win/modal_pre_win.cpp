/*
 * Shows a short celebration of logo, cheer and fireworks, which a tap can cut short. The parts are
 * built with the logo hidden, and a routine started on initialization reveals them in turn.
 * Closing by tap also ends the logo sound, and the modal's owner learns of it through its close
 * callback.
 */
#include "campaign/win/modal_pre_win.h"

#include "campaign/win/celebration.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_listener.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kLogoDelay = 0.1f;
constexpr float kFireworkDelay = 0.2f;
constexpr float kLogoPopSeconds = 0.5f;
constexpr float kHintY = -590;

}  // namespace

void ModalPreWin::Build() {
  Node& root = GetNode();
  _logo = root.AddChild("logo").At(0, 120).SetActive(false);
  kit::Picture(*_logo, "glow", "Kit/glow").Sized(1600, 1600)->SetColor(kit::kSunDark.WithAlpha(0.5f));
  kit::SunRays(*_logo, "rays").Sized(1500, 1500);
  _logo->AddChild("letters").Add<Rig>("win_logo").Loop("animation");
  kit::Label(*_logo, "cheer", Localized("pre_win_cheer"), kit::kHero).At(0, -430).Sized(900, 170);
  _firework = root.AddChild("firework").Stretch();
  // Under the cheer, over the board: the booster bar below is dimmed, and text across it would read as part of it.
  kit::Label(*_logo, "hint", Localized("pre_win_skip"), kit::kOverlay).At(0, kHintY).Sized(900, 90);

  Node& skip = root.AddChild("skip").Stretch();
  skip.Add<HitArea>();
  skip.Add<PointerListener>().OnClick.Connect(this, &ModalPreWin::ForceClose);
}

// Returns without waiting for the routine, so the opening of the modal is not held up by the
// celebration.
Task<> ModalPreWin::Initialize() {
  AudioUtils::PlaySound(SoundEffectName::ui_win_logo).Forget();
  StartRoutine(Celebrate());
  return {};
}

// The pop is not awaited: the logo starts at 0.1 s and the fireworks at 0.3 s, while the logo is
// still growing until 0.6 s.
Routine ModalPreWin::Celebrate() {
  co_await Delay(kLogoDelay);
  tween::Scale(_logo->SetActive(true), 1, kLogoPopSeconds).From(0.0f).Eased(Ease::OutBack);
  co_await Delay(kFireworkDelay);
  AddFireworks(*_firework);
}

// The sound was started without being tied to the modal here, so it is stopped by hand before the
// close.
void ModalPreWin::ForceClose() {
  AudioUtils::StopSound(SoundEffectName::ui_win_logo);
  UIService::ForceCloseModalAsync(*this, false).Forget();
}

}  // namespace zv
