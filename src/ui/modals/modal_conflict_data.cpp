/*
 * Shows a level on a badge in the look of its difficulty, and asks whether to keep the device's
 * data or take the cloud's. `Build` makes the parts before the data is there, and `Initialize`
 * fills them in. Both buttons go through `Answer`, which notes the choice and closes; `DidExit`
 * then runs the matching callback.
 */
#include "ui/modals/modal_conflict_data.h"

#include "core/assets/asset_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/notice_dialog.h"

namespace zv {
namespace {

Color OutlineOf(DifficultyType difficulty) {
  if (difficulty == DifficultyType::hard) return kit::OutlineOf(kit::Tone::Red);
  // Every difficulty other than hard and extreme gets the blue outline.
  return kit::OutlineOf(difficulty == DifficultyType::extreme ? kit::Tone::Purple : kit::Tone::Blue);
}

}  // namespace

void ModalConflictData::Build() {
  const auto [dialog, well, buttons] =
      NoticeDialog(GetNode(), Localized("conflict_title"), nullptr, Localized("conflict_description"));
  kit::Picture(well, "cloud", "Kit/icon_cloud").At(-190, 0).Sized(260, 260)->SetColor(kit::kSky);
  // The normal badge holds until `Initialize` sets the one for the actual difficulty.
  _holderImage =
      kit::Picture(well, "badge", AssetService::LoadHubLevel(DifficultyType::normal)).At(160, 0).Sized(340, 260);
  // Caption and number are children of the badge, so their offsets count from it and they move
  // with it.
  _levelCaption = kit::Label(_holderImage->GetNode(), "caption", Localized("conflict_level")).At(0, 66).Sized(260, 60);
  _levelTxt = kit::Label(_holderImage->GetNode(), "level", "").At(0, -14).Sized(260, 110);

  kit::TextButton(buttons, "cancel", Localized("conflict_keep_device"), kit::Tone::Blue, Art("Kit/icon_phone"))
      .Sized(390, 160)
      ->OnClick.Connect(this, [this] { Answer(false); });
  kit::TextButton(buttons, "confirm", Localized("conflict_take_cloud"), kit::Tone::Green, Art("Kit/icon_cloud"))
      .Sized(390, 160)
      ->OnClick.Connect(this, [this] { Answer(true); });
}

Task<> ModalConflictData::Initialize(ConflictData args) {
  _data = std::move(args);
  _levelTxt->SetText(std::to_string(_data.Level));
  _holderImage->SetSprite(AssetService::LoadHubLevel(_data.DifficultyType));
  // The outline depends on the difficulty, so the styles of both labels are set here and not in
  // `Build`.
  _levelCaption->SetStyle(kit::Outlined(kit::kNumber.size, kWhite, OutlineOf(_data.DifficultyType)));
  _levelTxt->SetStyle(kit::Outlined(kit::kHero.size, kWhite, OutlineOf(_data.DifficultyType)));
  return {};
}

void ModalConflictData::Answer(bool takeCloud) {
  // Noted before closing, since `DidExit` reads it to choose the callback.
  _isConfirmed = takeCloud;
  Close();
}

void ModalConflictData::DidExit() {
  if (const Action& answer = _isConfirmed ? _data.OnConfirm : _data.OnCancel) answer();
}

}  // namespace zv
