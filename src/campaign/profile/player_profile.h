#pragma once

#include <string>

namespace zv {

struct Sprite;
struct Template;

/// What the levels, the live events and the shop read of the player's profile. The lobby keeps the profile and
/// answers.
class IPlayerProfile {
 public:
  virtual ~IPlayerProfile() = default;

  /// Whether the player has come far enough to have a profile at all.
  virtual bool IsUnlocked() const = 0;
  virtual std::string GetPlayerName() const = 0;
  virtual int GetCurrentAvatarId() const = 0;
  virtual int GetCurrentFrameId() const = 0;
  /// Each is null for an id that has no picture.
  virtual const Sprite* GetAvatarSprite(int avatarId) const = 0;
  virtual const Sprite* GetFrameSprite(int frameId) const = 0;
  virtual const Template* GetPremiumFrameTemplate(int frameId) const = 0;
  virtual bool IsPremiumFrame(int frameId) const = 0;
  /// The frame that a simulated opponent with that avatar wears.
  virtual int GetBotFrameId(int avatarId) const = 0;
  virtual bool HasOwnedAvatar(int avatarId) const = 0;
  /// Something granted has not been seen yet.
  virtual bool GetNotification() const = 0;
};

/// The player's profile. Made in app/catalog/.
IPlayerProfile& PlayerProfile();

}  // namespace zv
