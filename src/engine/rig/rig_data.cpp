/*
 * Turns the JSON text of a rig into a `RigData` by way of a reader that is used for one document.
 * The order of reading matters: bones come first, because clips and skins look them up by name,
 * and clips come before skins, because each sprite key adds a name to the list that a skin turns
 * into sprites. Errors are `SerialError`s that gather field names on their way out through nested
 * `Within` calls. Rigs loaded by key are cached and shared, and lookups by name search the lists
 * from the front.
 */
#include "engine/rig/rig_data.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/assets/content_path.h"
#include "engine/assets/sprite.h"
#include "engine/base/process_state.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

// In the order of `RigData::Channel`, because `ReadTrack` casts a position in this list to the
// enum. The two must change together.
constexpr std::array<std::string_view, RigData::kChannelCount> kChannelNames{"x",      "y",      "rotation",
                                                                             "scaleX", "scaleY", "alpha"};
constexpr RigData::Channels kNeutralPose{0, 0, 0, 1, 1, 1};
constexpr std::string_view kSkinPlaceholder = "{skin}";
/// A looping clip is stepped cycle by cycle, so it cannot be allowed to be arbitrarily short.
constexpr float kMinClipDuration = 0.001f;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
  if (!holds) throw SerialError(fmt::format(problem, std::forward<Args>(args)...));
}

/// Runs `read`, and has its errors name the field.
template <class Read>
void Within(std::string_view field, Read read) {
  try {
    read();
  } catch (SerialError& error) {
    // The same exception travels on, so each enclosing call adds its own field: a bad key can
    // gather its channel, its bone, "tracks", the clip and "clips".
    error.InField(field);
    throw;
  }
}

/// Calls `read` with each name and value of the map under `field`, which may be missing.
template <class Read>
void ForEachEntry(const Value& owner, std::string_view field, Read read) {
  if (owner[field].IsNil()) return;
  Within(field, [&] {
    for (const Value::Entry& entry : owner[field].AsMap()) {
      Within(entry.key.AsText(), [&] { read(entry.key.AsText(), entry.value); });
    }
  });
}

/// `fallback` for a field that is missing.
template <class T>
T Optional(const Value& owner, std::string_view field, T fallback = {}) {
  if (!owner[field].IsNil()) Within(field, [&] { ReadValue(owner[field], fallback, SerialForm::Json); });
  return fallback;
}

/// Calls `read` with the time and the whole of each [time, value, ...] row.
template <class Read>
void ForEachKey(const Value& rows, Read read) {
  // Starting from 0 rejects negative times. Two keys may share a time, so 0, 0.5, 0.5 is accepted,
  // while 0.5, 0.2 throws.
  float lastTime = 0;
  for (const Value& row : rows.AsArray()) {
    const Value::Array& key = row.AsArray();
    Require(key.size() >= 2, "a key needs a time and a value");
    Require(key[0].AsFloat() >= lastTime, "keys must be in order of time, from 0 on");
    lastTime = key[0].AsFloat();
    read(lastTime, key);
  }
}

// The result points into `list`, so it is good only until that vector grows or goes away.
template <class Named>
const Named* FindByName(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}

// `_spriteNames` ties the steps together: `ReadBones` gives it one entry for each bone,
// `ReadTrack` appends one for each sprite key, and `ReadSkin` turns the whole list into a skin.
// `Read` moves `_rig` out at the end, so a reader serves once.
class RigReader {
 public:
  RigData Read(const Value& document) {
    _atlas = Optional<std::string>(document, "atlas");
    _rig.pixelsPerUnit = Optional(document, "ppu", _rig.pixelsPerUnit);
    Require(_rig.pixelsPerUnit > 0, "ppu must be above 0");
    Within("bones", [&] { ReadBones(document["bones"].AsArray()); });
    ForEachEntry(document, "clips", [&](const std::string& name, const Value& clip) { ReadClip(name, clip); });
    ForEachEntry(document, "skins", [&](const std::string& name, const Value& skin) { ReadSkin(name, skin); });
    // A rig without skins gets one with an empty name and no overrides, which keeps `skins` filled
    // and makes the `front()` below valid.
    if (_rig.skins.empty()) ReadSkin("", Value::Object());
    PutSkinFirst(Optional(document, "defaultSkin", _rig.skins.front().name));
    return std::move(_rig);
  }

 private:
  void ReadBones(const Value::Array& bones) {
    for (const Value& bone : bones) {
      const auto name = Optional<std::string>(bone, "name");
      // The name is looked up among the bones read so far, so of two bones that share a name it is
      // the second that throws.
      Require(!name.empty() && _rig.FindBone(name) < 0, "every bone needs a name of its own, unlike '{}'", name);
      Within(name, [&] { ReadBone(name, bone); });
    }
    // A second pass, so that a bone may name a parent that stands later in the list. Each source
    // bone has added exactly one entry to `_rig.bones`, so `i` fits both lists.
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const auto parent = Optional<std::string>(bones[i], "parent");
      if (!parent.empty()) _rig.bones[i].parent = RequireBone(parent);
    }
    OrderParentsFirst();
  }

  void ReadBone(const std::string& name, const Value& source) {
    RigData::Bone bone{.name = name, .setup = kNeutralPose};
    // Stops short of `kAlpha`, which keeps its neutral 1 in the set-up pose.
    for (int channel = 0; channel < RigData::kAlpha; ++channel) {
      bone.setup[channel] = Optional(source, kChannelNames[channel], kNeutralPose[channel]);
    }
    bone.setupTransform = RigData::TransformOf(bone.setup);
    const auto color = Color::Parse(Optional(source, "color", kWhite.ToHex()));
    Require(color.has_value(), "a colour is written #RRGGBB or #RRGGBBAA");
    bone.color = *color;
    _rig.bones.push_back(std::move(bone));
    // Added even when empty, so that a bone's index is also the index of its set-up sprite.
    _spriteNames.push_back(Optional<std::string>(source, "sprite"));
  }

  void OrderParentsFirst() {
    std::vector<std::size_t> depths;
    for (const RigData::Bone& bone : _rig.bones) {
      std::size_t depth = 0;
      for (int above = bone.parent; above >= 0; above = _rig.bones[above].parent) {
        // Among n bones a chain has at most n - 1 parents. With 3 bones, a depth of 2 passes and a
        // third step up means that the walk is going round; a lone bone that is its own parent
        // fails on the first step.
        Require(++depth < _rig.bones.size(), "the parents of '{}' form a ring", bone.name);
      }
      // `depths` does not hold this bone yet, so its size is the bone's index.
      _rig.solveOrder.push_back(static_cast<int>(depths.size()));
      depths.push_back(depth);
    }
    // Sorting by depth puts parents before children, and a stable sort leaves bones of equal depth
    // in list order. Depths of 2, 0, 1 give the order 1, 2, 0.
    std::ranges::stable_sort(_rig.solveOrder, {}, [&depths](int bone) { return depths[bone]; });
  }

  int RequireBone(std::string_view name) const {
    const int index = _rig.FindBone(name);
    Require(index >= 0, "there is no bone '{}'", name);
    return index;
  }

  void ReadClip(const std::string& name, const Value& source) {
    RigData::Clip clip{.name = name, .duration = Optional<float>(source, "duration")};
    // A missing duration reads as 0 and fails here too.
    Require(clip.duration >= kMinClipDuration, "a clip needs a duration");
    // Sized up front so that a bone's index finds its tracks; a bone that the clip leaves alone
    // has an empty entry.
    clip.tracks.resize(_rig.bones.size());
    ForEachEntry(source, "tracks", [&](const std::string& bone, const Value& tracks) {
      for (const Value::Entry& track : tracks.AsMap()) {
        RigData::BoneTracks& target = clip.tracks[RequireBone(bone)];
        Within(track.key.AsText(), [&] { ReadTrack(track.key.AsText(), track.value, target); });
      }
    });
    if (const Value* events = source.Find("events")) Within("events", [&] { ReadEvents(*events, clip); });
    _rig.clips.push_back(std::move(clip));
  }

  static void ReadEvents(const Value& events, RigData::Clip& clip) {
    ForEachKey(events, [&](float time, const Value::Array& key) {
      // The end itself is allowed: a clip of 2 seconds takes an event at 2 but not at 2.1.
      Require(time <= clip.duration, "'{}' lies beyond the end of the clip", key[1].AsText());
      clip.events.push_back({time, key[1].AsText()});
    });
  }

  void ReadTrack(std::string_view channelName, const Value& keys, RigData::BoneTracks& target) {
    if (channelName == "sprite") {
      return ForEachKey(keys, [&](float time, const Value::Array& key) {
        // The index is taken before the name is added. With 4 bones and one earlier sprite key,
        // this key gets 5. A repeated name gets an entry of its own.
        target.sprites.push_back({time, static_cast<int>(_spriteNames.size())});
        _spriteNames.push_back(key[1].AsText());
      });
    }
    const auto channel = std::ranges::find(kChannelNames, channelName);
    Require(channel != kChannelNames.end(), "there is no such channel");
    RigData::Track track{static_cast<RigData::Channel>(channel - kChannelNames.begin())};
    ForEachKey(keys, [&](float time, const Value::Array& key) {
      track.keys.push_back(
          {time, key[1].AsFloat(), key.size() > 2 ? FromValue<Ease>(key[2], SerialForm::Json) : Ease::Linear});
    });
    // A track without keys is dropped, so a stored one has at least one key.
    if (!track.keys.empty()) target.values.push_back(std::move(track));
  }

  void ReadSkin(const std::string& name, const Value& overrides) {
    std::vector<std::string> spriteNames = _spriteNames;
    // An override replaces a bone's set-up sprite. The sprites that clips switch to lie beyond the
    // bones' indices, and vary by skin through the placeholder.
    for (const Value::Entry& entry : overrides.AsMap())
      spriteNames[RequireBone(entry.key.AsText())] = entry.value.AsText();

    std::string stem = name;
    std::ranges::replace(stem, ' ', '_');
    RigData::Skin skin{name};
    for (std::string& sprite : spriteNames) {
      // For the skin "dark red" in the atlas "crate", "{skin}_arm" becomes "dark_red_arm" and is
      // fetched as "crate/dark_red_arm". A skin with an empty name puts nothing in the
      // placeholder's place.
      if (const auto at = sprite.find(kSkinPlaceholder); at != std::string::npos)
        sprite.replace(at, kSkinPlaceholder.size(), stem);
      skin.sprites.push_back(sprite.empty() ? nullptr : Art(fmt::format("{}/{}", _atlas, sprite)));
    }
    _rig.skins.push_back(std::move(skin));
  }

  void PutSkinFirst(const std::string& name) {
    const auto skin = std::ranges::find(_rig.skins, name, &RigData::Skin::name);
    Require(skin != _rig.skins.end(), "there is no skin '{}' to be the default", name);
    // Moves one skin and keeps the others in order: a, b, c with c as the default becomes c, a, b.
    std::rotate(_rig.skins.begin(), skin, skin + 1);
  }

  RigData _rig;
  std::string _atlas;
  /// In the order of `Skin::sprites`, before any skin is applied.
  std::vector<std::string> _spriteNames;
};

}  // namespace

RigData RigData::Parse(std::string_view json) { return RigReader().Read(ParseJson(json)); }

std::shared_ptr<RigData> RigData::LoadAsset(std::string_view key) {
  static const Owned<std::map<std::string, std::shared_ptr<RigData>, std::less<>>> cache;
  auto& loaded = *cache;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  const auto json = ReadFile(ContentFile("rigs", key, ".json"));
  // A missing file is not remembered, so a later call looks for it again. Nor does a rig that
  // fails to parse leave an entry, because `Parse` throws before `emplace` is reached.
  if (!json) return nullptr;
  return loaded.emplace(key, std::make_shared<RigData>(Parse(*json))).first->second;
}

const RigData::Skin* RigData::FindSkin(std::string_view name) const { return FindByName(skins, name); }

const RigData::Clip* RigData::FindClip(std::string_view name) const { return FindByName(clips, name); }

int RigData::FindBone(std::string_view name) const {
  const Bone* bone = FindByName(bones, name);
  return bone ? static_cast<int>(bone - bones.data()) : -1;
}

}  // namespace zv
