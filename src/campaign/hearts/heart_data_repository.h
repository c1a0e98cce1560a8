#pragma once

#include "campaign/hearts/player_heart_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_heart" record, saving every change. The record keeps only the moment at which all
/// hearts are back; when each one is follows from that and from how many are missing.
class HeartDataRepository final : public BaseDataRepository<PlayerHeartCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  int CurrentHeart() const { return PlayerData().CurrentHeart; }
  DateTime HeartUpdateTime() const { return PlayerData().HeartUpdateTime; }
  DateTime TimeHeartInfinity() const { return PlayerData().TimeHeartInfinity; }
  int ExtraMaxHeart() const { return PlayerData().ExtraMaxHeart; }
  bool IsInHeartInfinity() const;
  bool CanUseHeart() const { return CurrentHeart() > 0 || IsInHeartInfinity(); }
  bool IsRegenerating() const { return HeartUpdateTime() != DateTime::MinValue(); }
  /// Only meaningful while regenerating.
  DateTime NextHeartTime(int maxHeart, int regenSeconds) const;

  void UseHeart();
  /// Puts the full time one period later, for a heart that was just used.
  void ApplyRegen(int maxHeart, int regenSeconds);
  /// Hearts beyond the maximum are lost.
  void AddHeart(int count, int maxHeart, int regenSeconds);
  void SetHeart(int number, int maxHeart);
  /// Adds the hearts that have grown back by now, while the game runs.
  void CheckAddHeartWhenCountdown(int maxHeart, int regenSeconds);
  /// The same at start-up, for the hearts that grew back while the game was closed.
  void CheckAddHeartOffline(int maxHeart, int regenSeconds) { CheckAddHeartWhenCountdown(maxHeart, regenSeconds); }

  void SetExtraMaxHeart(int extraMaxHeart);
  /// Keeps the next heart on time after the maximum has been lowered by `removedSlots`, to `maxHeart`.
  void DropSlots(int removedSlots, int maxHeart, int regenSeconds);

  /// Extends a running period from its end.
  void AddHeartInfinity(double seconds);
  void EndHeartInfinity();

 private:
  void ShortenRegen(int periods, int maxHeart, int regenSeconds);
};

}  // namespace zv
