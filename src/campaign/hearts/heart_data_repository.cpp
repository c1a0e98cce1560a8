/*
 * Does the arithmetic of hearts that grow back, on a record that holds a count and the time when
 * all are back. Spending a heart moves that time later, gaining one by other means moves it
 * earlier, and regrowth leaves it alone until the hearts are full. MinValue stands for no timer,
 * both here and for unlimited hearts.
 */
#include "campaign/hearts/heart_data_repository.h"

#include <algorithm>

#include "core/time/time_service.h"

namespace zv {

bool HeartDataRepository::IsInHeartInfinity() const { return TimeHeartInfinity() > TimeService::CurrentTime(); }

// With 3 of 5 hearts, 600 seconds each and all back at 12:20, 2 are missing, so the next is due
// one period earlier, at 12:10.
DateTime HeartDataRepository::NextHeartTime(int maxHeart, int regenSeconds) const {
  const int missing = maxHeart - CurrentHeart();
  return HeartUpdateTime() - TimeSpan::FromSeconds(regenSeconds) * (missing - 1);
}

void HeartDataRepository::UseHeart() {
  if (CurrentHeart() <= 0) return;
  --MutablePlayerData().CurrentHeart;
  Save();
}

void HeartDataRepository::ApplyRegen(int maxHeart, int regenSeconds) {
  if (CurrentHeart() >= maxHeart) return;
  // An unset or past time counts from now. The heart must already be taken, or a full count
  // returns above and no timer starts.
  MutablePlayerData().HeartUpdateTime =
      std::max(HeartUpdateTime(), TimeService::CurrentTime()) + TimeSpan::FromSeconds(regenSeconds);
  Save();
}

void HeartDataRepository::AddHeart(int count, int maxHeart, int regenSeconds) {
  const int added = std::min(count, maxHeart - CurrentHeart());
  MutablePlayerData().CurrentHeart += added;
  // Reads the count, so it must follow the addition.
  ShortenRegen(added, maxHeart, regenSeconds);
  Save();
}

void HeartDataRepository::SetHeart(int number, int maxHeart) {
  MutablePlayerData().CurrentHeart = number;
  if (number >= maxHeart) MutablePlayerData().HeartUpdateTime = DateTime::MinValue();
  Save();
}

void HeartDataRepository::CheckAddHeartWhenCountdown(int maxHeart, int regenSeconds) {
  const int missing = maxHeart - CurrentHeart();
  if (missing <= 0 || !IsRegenerating()) return;
  const TimeSpan overdue = TimeService::CurrentTime() - NextHeartTime(maxHeart, regenSeconds);
  if (overdue < TimeSpan::Zero()) return;

  // The 1 is for the heart due at the next-heart time itself. At 11 minutes overdue with 10-minute
  // periods, 11 / 10 + 1 gives 2 hearts. The floor of 1 second prevents division by zero, and
  // capping at the missing hearts comes before the cast so that a long absence fits an int.
  const int64_t due = overdue.Ticks() / TimeSpan::FromSeconds(std::max(regenSeconds, 1)).Ticks() + 1;
  SetHeart(CurrentHeart() + static_cast<int>(std::min<int64_t>(due, missing)), maxHeart);
}

void HeartDataRepository::SetExtraMaxHeart(int extraMaxHeart) {
  MutablePlayerData().ExtraMaxHeart = extraMaxHeart;
  Save();
}

void HeartDataRepository::DropSlots(int removedSlots, int maxHeart, int regenSeconds) {
  // Going from 7 slots to 5 with 3 hearts, a full time of 12:40 becomes 12:20 at 10 minutes each,
  // and the next heart stays due at 12:10.
  ShortenRegen(removedSlots, maxHeart, regenSeconds);
  Save();
}

void HeartDataRepository::AddHeartInfinity(double seconds) {
  MutablePlayerData().TimeHeartInfinity =
      std::max(TimeHeartInfinity(), TimeService::CurrentTime()) + TimeSpan::FromSeconds(seconds);
  Save();
}

void HeartDataRepository::EndHeartInfinity() {
  MutablePlayerData().TimeHeartInfinity = DateTime::MinValue();
  Save();
}

void HeartDataRepository::ShortenRegen(int periods, int maxHeart, int regenSeconds) {
  if (CurrentHeart() >= maxHeart) {
    MutablePlayerData().HeartUpdateTime = DateTime::MinValue();
  } else if (IsRegenerating()) {
    MutablePlayerData().HeartUpdateTime -= TimeSpan::FromSeconds(regenSeconds) * periods;
  }
}

}  // namespace zv
