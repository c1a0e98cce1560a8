/*
 * Keeps one rig for each guide and moves them in and out beside the speech bubble. Show and
 * ShowLineUp set the resting picture at once, while the Play methods reach it by animation. Show
 * and PlayEnter choose the current guide, on whom PlayExit and the public PlayFun then act; the
 * line-up leaves that choice alone.
 */
#include "seasonal/halloween/views/halloween_character_view.h"

#include <algorithm>

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

constexpr const char* kGuides[] = {"witch", "ghost", "pumpkin"};
constexpr Vec2 kHome{340, 0};
constexpr float kCharacterWidth = 340;

}  // namespace

void HalloweenCharacterView::Build() {
  for (const char* id : kGuides) {
    Node& graphic = GetNode().AddChild(id).SetActive(false).Sized(kCharacterWidth, kCharacterWidth);
    graphic.SetAnchoredPosition(kHome);
    _characters.push_back({id, graphic.Add<Rig>("halloween_guide", id), graphic.AnchoredPosition()});
  }
  // Points into _characters, so the vector must not grow or be reordered after this.
  _current = &_characters.front();
}

std::vector<std::string> HalloweenCharacterView::CharacterIds() const {
  std::vector<std::string> ids;
  ids.reserve(_characters.size());
  for (const CharacterEntry& entry : _characters) ids.push_back(entry.id);
  return ids;
}

void HalloweenCharacterView::Activate(std::string_view id) {
  // Hiding every guide first also clears away a line-up.
  for (const CharacterEntry& entry : _characters) entry.graphic->GetNode().SetActive(false);
  const auto found = std::ranges::find(_characters, id, &CharacterEntry::id);
  _current = found != _characters.end() ? &*found : &_characters.front();
  Enable(*_current);
}

Node& HalloweenCharacterView::Enable(const CharacterEntry& entry) const {
  entry.graphic->GetNode().SetActive(true);
  entry.graphic->Play(idleAnimation, true);
  return entry.graphic->GetNode();
}

void HalloweenCharacterView::PlayFun(const CharacterEntry& entry, bool loop) const {
  entry.graphic->Play(funAnimation, loop);
  // A single play would otherwise end without returning to the idle loop.
  if (!loop) entry.graphic->Queue(idleAnimation, true);
}

Vec2 HalloweenCharacterView::LineUpPlace(int index) const {
  // Centres the row on the view: with three guides the middle is 1, so they stand at -330, 0 and
  // 330.
  const float middle = static_cast<float>(_characters.size() - 1) / 2;
  return {lineUpSpacing * (static_cast<float>(index) - middle), _characters[index].home.y};
}

// The view's width plus the guide's own, enough to clear the edge from any place within the view.
float HalloweenCharacterView::OffScreenDistance(const CharacterEntry& entry) const {
  return GetNode().Size().x + entry.graphic->GetNode().Size().x;
}

void HalloweenCharacterView::Show(std::string_view id) {
  Activate(id);
  // An exit leaves the guide off to the side and leaning, and the bubble at nothing, so each is
  // put back.
  _current->graphic->GetNode().SetAnchoredPosition(_current->home).SetLocalRotation(0);
  _bubble->SetLocalScale(1);
}

void HalloweenCharacterView::ShowLineUp() {
  for (int i = 0; i < std::ssize(_characters); ++i) {
    Enable(_characters[i]).SetAnchoredPosition(LineUpPlace(i)).SetLocalRotation(0);
    PlayFun(_characters[i], false);
  }
}

Tween HalloweenCharacterView::RunIn(const CharacterEntry& entry, Vec2 target, float delay) const {
  Node& character = entry.graphic->GetNode();
  // Placed before the delay starts, so that a guide who has to wait does so out of sight.
  character.At(target.x + OffScreenDistance(entry), target.y).SetLocalRotation(leanAngle);
  return Sequence(character)
      .AppendInterval(delay)
      .Append(tween::AnchoredMoveX(character, target.x, moveDuration).Eased(Ease::OutBack))
      .Join(tween::Rotate(character, 0, moveDuration))
      .Append(tween::PunchRotation(character, leanAngle, settleDuration));
}

// The id is taken by value so that the coroutine owns its copy.
Task<> HalloweenCharacterView::PlayEnter(std::string id) {
  Activate(id);
  co_await RunIn(*_current, _current->home, 0);
  // The bubble opens after the guide has settled. Its starting scale is whatever was left, which
  // is 0 after PlayExit.
  co_await tween::Scale(*_bubble, 1, bubbleScaleDuration).Eased(Ease::OutBack);
}

Task<> HalloweenCharacterView::PlayExit() {
  co_await tween::Scale(*_bubble, 0, bubbleScaleDuration).Eased(Ease::InBack);
  Node& character = _current->graphic->GetNode();
  // The guide first tips one way, then runs left while swinging over to the other side in half the
  // time of the move.
  co_await Sequence(character)
      .Append(tween::Rotate(character, -leanAngle, anticipationDuration))
      .Append(tween::AnchoredMoveX(character, _current->home.x - OffScreenDistance(*_current), moveDuration)
                  .Eased(Ease::InCubic))
      .Join(tween::Rotate(character, leanAngle, moveDuration / 2));
  character.SetActive(false);
}

Task<> HalloweenCharacterView::PlayLineUp() {
  Tween last;
  for (int i = 0; i < std::ssize(_characters); ++i) {
    Enable(_characters[i]);
    last = RunIn(_characters[i], LineUpPlace(i), lineUpStagger * static_cast<float>(i));
  }
  // Every run takes equally long and the last has the longest delay, so it ends last: 0.3 + 1 =
  // 1.3 s for three guides. The fun animations then start together.
  co_await last;
  for (const CharacterEntry& entry : _characters) PlayFun(entry, false);
}

}  // namespace zv
