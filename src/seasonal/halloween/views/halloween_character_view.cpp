#include "seasonal/halloween/views/halloween_character_view.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

constexpr const char* kCharacterIds[] = {"witch", "ghost", "pumpkin"};
constexpr Vec2 kHome{340, 0};
constexpr float kCharacterWidth = 340;

constexpr float kBubbleScaleDuration = 0.25f;
constexpr float kLeanAngle = 8;
constexpr float kAnticipationDuration = 0.15f;
constexpr float kMoveDuration = 0.55f;
constexpr float kSettleDuration = 0.45f;
constexpr float kLineUpSpacing = 330;
constexpr float kLineUpStagger = 0.15f;

}  // namespace

void HalloweenCharacterView::Build() {
  for (const char* id : kCharacterIds) {
    _characters.emplace_back(GetNode().AddChild(id).SetActive(false).Add<Rig>("halloween_guide", id));
  }
  _current = _characters.front();
}

void HalloweenCharacterView::Activate(std::string_view id) {
  _current = _characters.front();
  for (const Ref<Rig>& character : _characters) {
    character->GetNode().SetActive(false);
    if (character->Skin() == id) _current = character;
  }
  Enable(*_current);
}

Node& HalloweenCharacterView::Enable(Rig& character) {
  character.GetNode().SetActive(true);
  character.Play("idle", true);
  return character.GetNode();
}

void HalloweenCharacterView::PlayFun(Rig& character, bool loop) {
  character.Play("fun", loop);
  if (!loop) character.Queue("idle", true);
}

Vec2 HalloweenCharacterView::LineUpPlace(int index) const {
  const float middle = static_cast<float>(_characters.size() - 1) / 2;
  return {kLineUpSpacing * (static_cast<float>(index) - middle), kHome.y};
}

float HalloweenCharacterView::OffScreenDistance() const { return GetNode().Size().x + kCharacterWidth; }

void HalloweenCharacterView::Show(std::string_view id) {
  Activate(id);
  _current->GetNode().SetAnchoredPosition(kHome).SetLocalRotation(0);
  _bubble->SetLocalScale(1);
}

void HalloweenCharacterView::ShowLineUp() {
  for (int i = 0; i < std::ssize(_characters); ++i) {
    Enable(*_characters[i]).SetAnchoredPosition(LineUpPlace(i)).SetLocalRotation(0);
    PlayFun(*_characters[i], false);
  }
}

Tween HalloweenCharacterView::RunIn(Node& character, Vec2 target, float delay) const {
  character.At(target.x + OffScreenDistance(), target.y).SetLocalRotation(kLeanAngle);
  return Sequence(character)
      .AppendInterval(delay)
      .Append(tween::AnchoredMoveX(character, target.x, kMoveDuration).Eased(Ease::OutBack))
      .Join(tween::Rotate(character, 0, kMoveDuration))
      .Append(tween::PunchRotation(character, kLeanAngle, kSettleDuration));
}

Task<> HalloweenCharacterView::PlayEnter(std::string id) {
  Activate(id);
  co_await RunIn(_current->GetNode(), kHome, 0);
  co_await tween::Scale(*_bubble, 1, kBubbleScaleDuration).Eased(Ease::OutBack);
}

Task<> HalloweenCharacterView::PlayExit() {
  co_await tween::Scale(*_bubble, 0, kBubbleScaleDuration).Eased(Ease::InBack);
  Node& character = _current->GetNode();
  co_await Sequence(character)
      .Append(tween::Rotate(character, -kLeanAngle, kAnticipationDuration))
      .Append(tween::AnchoredMoveX(character, kHome.x - OffScreenDistance(), kMoveDuration).Eased(Ease::InCubic))
      .Join(tween::Rotate(character, kLeanAngle, kMoveDuration / 2));
  character.SetActive(false);
}

Task<> HalloweenCharacterView::PlayLineUp() {
  Tween last;
  for (int i = 0; i < std::ssize(_characters); ++i) {
    last = RunIn(Enable(*_characters[i]), LineUpPlace(i), kLineUpStagger * static_cast<float>(i));
  }
  co_await last;
  for (const Ref<Rig>& character : _characters) PlayFun(*character, false);
}

}  // namespace zv
