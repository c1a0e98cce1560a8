/*
 * Plays keyframed clips on a tree of bones and draws each bone's sprite. Every change of clip goes
 * through Start, which resets the clock and raises the play count. OnUpdate moves the clock and
 * raises events and completions, and Solve turns the current time into world poses for Emit and
 * BoneToWorld. Listeners may change the clip, swap the data or destroy the rig, so the update
 * compares the play count after calling them and gives up if it moved.
 */
#include "engine/rig/rig.h"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/batch.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

// Frame times are rounded, so a clip must not fall a hair short of its end.
constexpr float kTolerance = 1e-5f;

// Needs at least one key, in order of time. The ease is that of the key being approached: from 10
// at 0 s to 20 at 2 s, a linear one gives 12.5 at 0.5 s. Two keys at the same time make a jump and
// never divide by zero, as the later one is then already reached.
float Sample(const std::vector<RigData::Key>& keys, float time) {
  if (time < keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const RigData::Key &last = keys[i - 1], &next = keys[i];
    if (time >= next.time) continue;
    return LerpUnclamped(last.value, next.value, Evaluate(next.ease, (time - last.time) / (next.time - last.time)));
  }
  return keys.back().value;
}

RigData::Channels Animate(RigData::Channels pose, const std::vector<RigData::Track>& tracks, float time) {
  for (const RigData::Track& track : tracks) {
    const float value = Sample(track.keys, time);
    // Channels up to the rotation are offsets from the setup pose, the others factors: 10 with a
    // key of 5 gives 15, but 2 with a key of 0.5 gives 1.
    if (track.channel <= RigData::kRotation) {
      pose[track.channel] += value;
    } else {
      pose[track.channel] *= value;
    }
  }
  return pose;
}

int SpriteAt(const std::vector<RigData::SpriteKey>& keys, float time, int setupSprite) {
  int sprite = setupSprite;
  for (const RigData::SpriteKey& key : keys) {
    // Sprites switch without blending, and the last key reached wins.
    if (key.time <= time) sprite = key.sprite;
  }
  return sprite;
}

}  // namespace

Rig::Rig(std::string_view key, std::string_view skin) { SetData(key, skin); }

Rig::Rig(std::shared_ptr<const RigData> data, std::string_view skin) { SetData(std::move(data), skin); }

void Rig::SetData(std::shared_ptr<const RigData> data, std::string_view skin) {
  // The current and queued clips point into the old data, so they must go before it does.
  Stop();
  _data = std::move(data);
  // Data must have at least one skin. The first stays when the name asked for is unknown.
  _skin = _data ? &_data->skins.front() : nullptr;
  if (!skin.empty()) SetSkin(skin);
}

void Rig::SetData(std::string_view key, std::string_view skin) {
  auto data = AssetStore::Get<RigData>(key);
  if (!data) Log::Error(fmt::format("[Rig] Cannot load the rig '{}'", key));
  SetData(std::move(data), skin);
}

std::string_view Rig::Skin() const { return _skin ? _skin->name : std::string_view(); }

bool Rig::SetSkin(std::string_view name) {
  if (!_data) return false;
  const RigData::Skin* skin = _data->FindSkin(name);
  if (skin) {
    _skin = skin;
  } else {
    Log::Warning(fmt::format("[Rig] No skin named '{}'", name));
  }
  return skin != nullptr;
}

const RigData::Clip* Rig::RequireClip(std::string_view name) const {
  if (!_data) return nullptr;
  const RigData::Clip* clip = _data->FindClip(name);
  if (!clip) Log::Warning(fmt::format("[Rig] No clip named '{}'", name));
  return clip;
}

bool Rig::Play(std::string_view clip, bool loop, Action onComplete) {
  const RigData::Clip* found = RequireClip(clip);
  if (!found) return false;
  // Cleared only once the clip is found, so an unknown name leaves the playback as it was.
  _queue.clear();
  Start({found, loop, std::move(onComplete)});
  return true;
}

// A clip that already loops goes on without a restart.
bool Rig::Loop(std::string_view clip) { return (_current.loop && CurrentClip() == clip) || Play(clip, true); }

bool Rig::Queue(std::string_view clip, bool loop, Action onComplete) {
  if (!IsPlaying() && _queue.empty()) return Play(clip, loop, std::move(onComplete));
  const RigData::Clip* found = RequireClip(clip);
  if (found) _queue.push_back({found, loop, std::move(onComplete)});
  return found != nullptr;
}

void Rig::Stop() {
  _queue.clear();
  Start({});
}

void Rig::SyncTo(const Rig& leader) {
  if (!leader._current.clip) return Stop();
  // Read first, as playing resets the time, even the leader's if it is this rig.
  const float time = leader._time;
  if (Play(leader.CurrentClip(), leader._current.loop)) Seek(time);
}

Wait Rig::Finished(CancelToken cancel) const {
  // Another play ends the wait as well, and a looping clip ends it after its first pass.
  return WaitUntil([this, play = _playCount] { return _playCount != play || _completed || !_current.clip; },
                   DestroyToken().Or(std::move(cancel)));
}

void Rig::Start(Entry entry) {
  _current = std::move(entry);
  _time = 0;
  _nextEvent = 0;
  _completed = false;
  ++_playCount;
}

std::string_view Rig::CurrentClip() const { return _current.clip ? _current.clip->name : std::string_view(); }

float Rig::ClipDuration(std::string_view name) const {
  const RigData::Clip* clip = _data ? _data->FindClip(name) : nullptr;
  return clip ? clip->duration : 0;
}

void Rig::Seek(float seconds) {
  const RigData::Clip* clip = _current.clip;
  if (!clip) return;
  _time = _current.loop ? Repeat(seconds, clip->duration) : Clamp(seconds, 0.0f, clip->duration);
  // Skipped events are not raised, but one exactly at the new time still is. The events must be in
  // order of time.
  _nextEvent = std::ranges::lower_bound(clip->events, _time, {}, &RigData::Event::time) - clip->events.begin();
  if (!_current.loop && _time < clip->duration) _completed = false;
}

void Rig::OnEnable() { _underCanvas = Canvas::RootOf(GetNode()) != nullptr; }

void Rig::OnUpdate() {
  float delta = Time::Delta(_timeMode) * _timeScale;
  // One long step may cross several ends: at 0.8 s of a 1 s clip, a step of 0.5 s uses 0.2 and
  // leaves 0.3 for what follows.
  while (delta > 0 && IsPlaying()) {
    const float duration = _current.clip->duration;
    const bool ends = _time + delta >= duration - kTolerance;
    const float reached = ends ? duration : _time + delta;
    delta = ends ? delta - (duration - _time) : 0;
    _time = reached;
    // Events at the very end come before the completion.
    if (!RaiseEvents() || !ends || !RaiseCompletion()) return;

    if (!_queue.empty()) {
      // A queued clip also takes over from a looping one, at the end of its pass.
      Start(std::move(_queue.front()));
      _queue.pop_front();
    } else if (_current.loop) {
      // Not through Start, which would raise the play count and end the waits as if another clip
      // had begun.
      _time = 0;
      _nextEvent = 0;
    }
  }
}

bool Rig::RaiseEvents() {
  const std::vector<RigData::Event>& events = _current.clip->events;
  const unsigned play = _playCount;
  while (_nextEvent < events.size() && events[_nextEvent].time <= _time) {
    // A copy, as a listener may swap the data.
    const std::string name = events[_nextEvent++].name;
    OnEvent.Emit(name);
    // Swapping the data raises the count, so the loop leaves before reading events that may be
    // gone.
    if (_playCount != play || IsDestroyed()) return false;
  }
  return true;
}

bool Rig::RaiseCompletion() {
  const unsigned play = _playCount;
  const std::string name = _current.clip->name;
  // Set before the callbacks: afterwards it would mark a clip that they start as completed.
  _completed = true;
  // Taken out first, so that it runs once even for a loop, and survives a callback that replaces
  // the current entry.
  if (const Action onComplete = std::exchange(_current.onComplete, nullptr)) Guarded(onComplete);
  if (!IsDestroyed()) Guarded([&] { OnClipComplete.Emit(name); });
  return _playCount == play && !IsDestroyed();
}

const std::vector<Rig::BonePose>& Rig::Solve() const {
  // Shared by all rigs, so the poses hold only until the next call, whichever rig makes it. Needs
  // data to be set.
  static const Owned<std::vector<BonePose>> scratch;
  std::vector<BonePose>& poses = *scratch;
  poses.resize(_data->bones.size());

  // Under a canvas a pixel is one unit. Elsewhere, at 100 pixels per unit, 50 pixels make 0.5.
  const float unit = _underCanvas ? 1 : 1 / _data->pixelsPerUnit;
  const BonePose origin{GetNode().WorldTransform() * Affine{{unit, 0}, {0, unit}}, 1, nullptr};
  // Parents must come before their children here, or a child would build on a stale pose.
  for (const int index : _data->solveOrder) {
    const RigData::Bone& bone = _data->bones[index];
    const BonePose& parent = bone.parent < 0 ? origin : poses[bone.parent];
    const RigData::BoneTracks* tracks = _current.clip ? &_current.clip->tracks[index] : nullptr;
    const Sprite* sprite = _skin->sprites[tracks ? SpriteAt(tracks->sprites, _time, index) : index];
    if (!tracks || tracks->values.empty()) {
      poses[index] = {parent.toWorld * bone.setupTransform, parent.alpha, sprite};
    } else {
      const RigData::Channels pose = Animate(bone.setup, tracks->values, _time);
      poses[index] = {parent.toWorld * RigData::TransformOf(pose), parent.alpha * pose[RigData::kAlpha], sprite};
    }
  }
  return poses;
}

std::optional<Affine> Rig::BoneToWorld(std::string_view bone) const {
  const int index = _data ? _data->FindBone(bone) : -1;
  if (index < 0) return std::nullopt;
  return Solve()[index].toWorld;
}

void Rig::Emit(Batch& batch) const {
  if (!_data) return;
  const std::vector<BonePose>& poses = Solve();
  // Drawn in the order of the bones in the data, not in the solving order.
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const auto& [toWorld, alpha, sprite] = poses[i];
    if (!sprite || alpha <= 0) continue;
    const Color color = _data->bones[i].color;
    // In pixels, as the poses already carry the scale to units.
    const Vec2 corner = -sprite->size * sprite->pivot;
    batch.SetTransform(toWorld);
    // Keyed factors may take the alpha above 1.
    batch.DrawSprite(sprite, {corner, corner + sprite->size}, color.WithAlpha(Clamp01(color.a * alpha)));
  }
}

void Rig::CloneTo(Node& node) const {
  Rig& copy = node.Add<Rig>(_data, Skin());
  CopyLookTo(copy);
  copy._timeScale = _timeScale;
  copy._timeMode = _timeMode;
  // Carries over the clip, its time and looping, but neither the queue nor the completion
  // callback.
  copy.SyncTo(*this);
}

}  // namespace zv
