#pragma once

#include <deque>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/rig/rig_data.h"

namespace zv {

/// Shows and animates a `RigData`, with its origin on the node; `SetColor` tints it. In the world it is scaled by the
/// data's pixels per unit, and under a canvas (as found when it is enabled) it has the size that it was drawn at.
/// Without data it draws nothing. Its time stands still while it is disabled.
///
///     Rig& crate = node.Add<Rig>("crate_break");
///     crate.Play("reveal", false, [this] { Hide(); });
class Rig : public Drawable {
 public:
  Rig() = default;
  /// The rig of that key; one that cannot be loaded is logged.
  explicit Rig(std::string_view key, std::string_view skin = {});
  explicit Rig(std::shared_ptr<const RigData> data, std::string_view skin = {});

  const std::shared_ptr<const RigData>& Data() const { return _data; }
  /// Starts afresh with other data, in its set-up pose. An empty skin name stands for the default skin.
  void SetData(std::shared_ptr<const RigData> data, std::string_view skin = {});
  void SetData(std::string_view key, std::string_view skin = {});

  std::string_view Skin() const;
  bool HasSkin(std::string_view name) const { return _data && _data->FindSkin(name); }
  /// The clip plays on. An unknown name is logged and changes nothing.
  bool SetSkin(std::string_view name);

  /// Plays a clip from its start, in place of the current one and the queue, which then never complete. `onComplete`
  /// runs once, when the clip first reaches its end. An unknown name is logged and changes nothing.
  bool Play(std::string_view clip, bool loop = false, Action onComplete = {});
  /// Loops a clip, unless that is the one looping already.
  bool Loop(std::string_view clip);
  /// Plays a clip after those before it; one that loops gives way at the end of its cycle.
  bool Queue(std::string_view clip, bool loop = false, Action onComplete = {});
  /// Back to the set-up pose. Nothing completes.
  void Stop();
  /// Plays what `leader` plays, from the same moment.
  void SyncTo(const Rig& leader);
  /// Ends when the current clip reaches its end or is replaced; throws `Cancelled` when the rig is destroyed.
  Wait Finished(CancelToken cancel = {}) const;

  /// Empty for none. A clip that has ended stays current and holds its last pose.
  std::string_view CurrentClip() const;
  bool IsPlaying() const { return _current.clip && (_current.loop || !_completed); }
  bool HasClip(std::string_view name) const { return _data && _data->FindClip(name); }
  /// 0 for an unknown name.
  float ClipDuration(std::string_view name) const;
  /// Seconds into the current cycle.
  float ClipTime() const { return _time; }
  /// Skips the events in between.
  void Seek(float seconds);

  float TimeScale() const { return _timeScale; }
  /// 0 freezes it.
  void SetTimeScale(float scale) { _timeScale = std::max(0.0f, scale); }
  void SetTimeMode(TimeMode mode) { _timeMode = mode; }

  /// Where a bone is now; nothing for an unknown name.
  std::optional<Affine> BoneToWorld(std::string_view bone) const;

  void Emit(Batch& batch) const override;

  /// The current clip has passed an event of that name.
  Signal<std::string_view> OnEvent;
  /// The clip of that name has reached its end, as a looping one does in every cycle.
  Signal<std::string_view> OnClipComplete;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void CloneTo(Node& node) const override;

 private:
  struct Entry {
    const RigData::Clip* clip = nullptr;
    bool loop = false;
    Action onComplete;
  };
  struct BonePose {
    Affine toWorld;
    float alpha;
    const Sprite* sprite;
  };

  const RigData::Clip* RequireClip(std::string_view name) const;
  void Start(Entry entry);
  /// These two are false when a listener has replaced the clip or destroyed the rig.
  bool RaiseEvents();
  bool RaiseCompletion();
  /// One entry for each bone, good until any rig is solved again.
  const std::vector<BonePose>& Solve() const;

  std::shared_ptr<const RigData> _data;
  const RigData::Skin* _skin = nullptr;
  Entry _current;
  std::deque<Entry> _queue;
  float _time = 0;
  std::size_t _nextEvent = 0;
  bool _completed = false;
  /// Counts the clips started, to tell when one has been replaced.
  unsigned _playCount = 0;
  float _timeScale = 1;
  TimeMode _timeMode = TimeMode::Scaled;
  bool _underCanvas = false;
};

}  // namespace zv
