/*
 * Builds a popup where one tap area stretched over the root does two jobs: the first tap starts
 * the safe opening, and the next one closes the popup. Initialize stores the amount, but the row
 * that shows it stays hidden until OpenSafe, which waits, reveals the row, and then starts the
 * count and the safe's animation together. The numbers go through ShowAmount, both the opening 0
 * and the steps of the count.
 */
#include "seasonal/season_pass/views/modal_battle_pass_bonus_bank.h"

#include "campaign/win/celebration.h"
#include "core/helpers/game_extension.h"
#include "engine/rig/rig.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kOpenDelay = 0.5f;
constexpr float kCountSeconds = 2;

}  // namespace

void ModalBattlePassBonusBank::Build() {
  // The lobby's Level button stays under the backdrop, as low as 500 below the middle on the shortest screen: the hint
  // and the amount stand above it.
  constexpr float kSafeY = 210;
  constexpr float kTitleY = 830;
  constexpr float kAmountY = -310;
  constexpr float kHintY = -450;
  Node& root = GetNode();
  kit::SunRays(root, "rays").At(0, kSafeY).Sized(1400, 1400);
  _celebration = root.AddChild("celebration").Stretch();
  _safeAnim = root.AddChild("safe").At(0, kSafeY).SetLocalScale(1.25f).Add<Rig>("bonus_bank_safe");
  _safeAnim->Loop("idle");
  AddTwinkles(root.AddChild("twinkles").At(0, kSafeY), 440);

  Node& title =
      kit::Ribbon(root, "title", Localized("bonus_bank"), kit::Tone::Yellow).At(0, kTitleY).Sized(860, 215).GetNode();
  // The title grows for 0.5 seconds and the bobbing below is delayed by the same 0.5, so it begins
  // when the title has reached full size. The bobbing then runs between 830 and 850.
  tween::Scale(title, 1, 0.5f).From(0).Eased(Ease::OutBack);
  tween::AnchoredMoveY(title, kTitleY + 20, 1.2f)
      .Delay(0.5f)
      .Eased(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);

  // The coin and the amount stay together in the middle, however long the amount grows.
  _amount = kit::Row(root, "amount", 16).At(0, kAmountY).SetActive(false);
  kit::Picture(*_amount, "coin", "Currency_Atlas/coin").Sized(150, 150);
  _bonusBankAmountTxt = kit::Label(*_amount, "value", "0", kit::kHero);
  ShowAmount(0);
  _txtContinue = kit::Label(root, "hint", Localized("bonus_bank_tap_to_open"), kit::kButton).At(0, kHintY);
  root.AddChild("tap_area").Stretch().Add<Button>().OnClick.Connect(this, &ModalBattlePassBonusBank::OnTap);
}

void ModalBattlePassBonusBank::ShowAmount(float gold) {
  _bonusBankAmountTxt->SetText(GameExtension::FormatNumber(gold));
  // Measured after the text is set, because the preferred size depends on it. Without the new
  // size, a longer number would keep the width of the last one.
  const Vec2 size = _bonusBankAmountTxt->PreferredSize();
  _bonusBankAmountTxt->GetNode().Sized(size.x, size.y);
}

Task<> ModalBattlePassBonusBank::Initialize(int args) {
  _gold = args;
  return {};
}

void ModalBattlePassBonusBank::OnTap() {
  // The exchange returns the old value: false on the first tap, which goes on to open the safe,
  // and true on later ones, which close even while the gold is still counting.
  if (std::exchange(_hasOpened, true)) return Close();
  _txtContinue->SetText(LocalizeService::GetLocalizedString(TableName::Tutorial, "tap_to_close"));
  OpenSafe().Forget();
}

Task<> ModalBattlePassBonusBank::OpenSafe() {
  // The token ties the wait to the popup's life: a second tap can close it within this half
  // second, and the lines below use its nodes.
  co_await Delay(kOpenDelay, DestroyToken());
  AudioUtils::PlaySound(SoundEffectName::coin_collect).Forget();
  _amount->SetActive(true);
  tween::Value(*this, 0.0f, static_cast<float>(_gold), kCountSeconds, [this](float gold) { ShowAmount(gold); });
  _safeAnim->Play("open", false, Bind(this, [this] { AddConfetti(*_celebration); }));
  _safeAnim->Queue("idle2", true);
}

}  // namespace zv
