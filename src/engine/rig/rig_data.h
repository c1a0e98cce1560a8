#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace zv {

struct Sprite;

/// A tree of sprites with named skins and keyframed clips, from content/rigs/KEY.json (docs/rigs.md has the format).
/// Every name in it is resolved when it is read, so playing it looks nothing up.
struct RigData {
  enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kAlpha, kChannelCount };
  /// A bone's value on each channel.
  using Channels = std::array<float, kChannelCount>;

  struct Bone {
    std::string name;
    /// -1 for a root.
    int parent = -1;
    Channels setup{};
    Affine setupTransform;
    Color color;
  };
  struct Skin {
    std::string name;
    /// First the set-up sprite of each bone, then those that clips switch to. Null shows nothing.
    std::vector<const Sprite*> sprites;
  };
  struct Key {
    float time;
    float value;
    /// Of the way into this key.
    Ease ease;
  };
  struct Track {
    Channel channel;
    std::vector<Key> keys;
  };
  struct SpriteKey {
    float time;
    /// Into `Skin::sprites`.
    int sprite;
  };
  struct BoneTracks {
    std::vector<Track> values;
    std::vector<SpriteKey> sprites;
  };
  struct Event {
    float time;
    std::string name;
  };
  struct Clip {
    std::string name;
    float duration = 0;
    /// One entry for each bone.
    std::vector<BoneTracks> tracks;
    std::vector<Event> events;
  };

  /// Throws `SerialError`, naming the place, for a rig that is malformed. A missing sprite is logged and left out.
  static RigData Parse(std::string_view json);
  /// The game's rig of that key, which is read once and then kept for the whole run; null when there is none.
  static std::shared_ptr<RigData> LoadAsset(std::string_view key);
  static Affine TransformOf(const Channels& pose) {
    return Affine::From({pose[kX], pose[kY], 0}, pose[kRotation], {pose[kScaleX], pose[kScaleY], 1});
  }

  /// Null for an unknown name.
  const Skin* FindSkin(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;
  /// -1 for an unknown name.
  int FindBone(std::string_view name) const;

  float pixelsPerUnit = 100;
  /// In draw order.
  std::vector<Bone> bones;
  /// Every bone's index, with parents before their children.
  std::vector<int> solveOrder;
  /// Never empty; the default one comes first.
  std::vector<Skin> skins;
  std::vector<Clip> clips;
};

}  // namespace zv
