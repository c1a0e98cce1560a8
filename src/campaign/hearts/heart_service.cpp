/*
 * Applies the rules of hearts on top of the repository, which does the sums and the saving. Each
 * real-time tick grants regrown hearts and ends an expired unlimited period, while spending,
 * grants and purchases come in as calls. The maximum and the regrowth time are passed to the
 * repository on each call, as the record holds only the extra slots. HeartChangedMessage lets the
 * screens follow.
 */
#include "campaign/hearts/heart_service.h"

#include <algorithm>

#include "analytics/applovin_tracker.h"
#include "campaign/hearts/heart_changed_message.h"
#include "campaign/hearts/heart_config_data.h"
#include "campaign/hearts/heart_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/resource_service.h"
#include "core/ads/ad_policy.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_extension.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

const HeartConfigData& Config() { return ConfigService::Get<HeartConfigData>(); }
HeartDataRepository& Data() { return PlayerDataContext::HeartData(); }
int RegenSeconds() { return Config().TimeToRegenHeart(); }

void AnnounceChange() { WorldMessenger::Pub<HeartChangedMessage>(); }

// Extra slots come from grants, which a remote table or a typo can fill with anything; bounding them keeps every sum
// of hearts within an int and the heart row within reason.
constexpr int kMostExtraHearts = 100;

std::string CountdownTo(DateTime time) {
  return TimeExtension::ToStringForDisplayShort(time - TimeService::CurrentTime(), false, false);
}

}  // namespace

Task<> HeartService::Initialize() {
  FillIfNeverFilled();
  Data().CheckAddHeartOffline(MaxHeart(), RegenSeconds());
  TimeUpdateService::RegisterUpdateRealTime(this);
  return BaseService::Initialize();
}

void HeartService::FillIfNeverFilled() {
  // A negative count marks a record that was never filled; an empty one, at 0, is left to regrow.
  if (GetValueHeart() < 0) Data().SetHeart(MaxHeart(), MaxHeart());
}

void HeartService::UpdateRealTime(float /*deltaTime*/) {
  // Registration comes before the base initialisation, so ticks are ignored until the state is
  // INITIALIZED.
  if (State() != ServiceState::INITIALIZED) return;
  TickRegen();
  TickInfinity();
}

void HeartService::TickRegen() {
  const int before = GetValueHeart();
  Data().CheckAddHeartWhenCountdown(MaxHeart(), RegenSeconds());
  // Compared with the count before, so that a tick without a new heart stays silent.
  if (GetValueHeart() != before) AnnounceChange();
}

void HeartService::TickInfinity() {
  // EndHeartInfinity unsets the time, so this test lets the end be announced once and not on each
  // later tick.
  if (Data().TimeHeartInfinity() == DateTime::MinValue() || IsInHeartInfinity()) return;
  Data().EndHeartInfinity();
  AnnounceChange();
}

int HeartService::GetValueHeart() const { return Data().CurrentHeart(); }

int HeartService::MaxHeart() const { return MaxHeartDefault() + Data().ExtraMaxHeart(); }

int HeartService::MaxHeartDefault() const { return Config().MaxHeart(); }

bool HeartService::IsInHeartInfinity() const { return Data().IsInHeartInfinity(); }

std::string HeartService::GetTimeToAddHeart() const {
  // With no timer running there is no next heart to compute, so the text counts down to the
  // present moment, which is zero.
  if (!Data().IsRegenerating()) return CountdownTo(TimeService::CurrentTime());
  return CountdownTo(Data().NextHeartTime(MaxHeart(), RegenSeconds()));
}

std::string HeartService::GetTimeHeartInfinity() const { return CountdownTo(Data().TimeHeartInfinity()); }

TimeSpan HeartService::GetTimeToRegenFullHeart() const { return Data().HeartUpdateTime() - TimeService::CurrentTime(); }

void HeartService::UseHeart() {
  // The repository also refuses at 0, but ApplyRegen would still push the full time back for a
  // heart that was not spent.
  if (IsInHeartInfinity() || GetValueHeart() <= 0) return;
  Data().UseHeart();
  // Must follow the spending. With 5 hearts and 10 minutes each, one used at 12:00 sets the full
  // time to 12:10, and a second at 12:04 sets it to 12:20, so the first is still due at 12:10.
  Data().ApplyRegen(MaxHeart(), RegenSeconds());
  AnnounceChange();
  ApplovinTracker::LogVirtualResourceTransaction(ResourceType::heart, 0, -1);
}

void HeartService::AddHeart(int count, bool pushTracking) {
  Data().AddHeart(count, MaxHeart(), RegenSeconds());
  AnnounceChange();
  if (pushTracking) ApplovinTracker::LogVirtualResourceTransaction(ResourceType::heart, 0, count);
}

void HeartService::AddHeartInfinity(double seconds) {
  Data().AddHeartInfinity(seconds);
  AnnounceChange();
}

void HeartService::SetExtraMaxHeart(int quantity) {
  quantity = std::clamp(quantity, 0, kMostExtraHearts);
  // Taken before the old number is overwritten.
  const int removedSlots = Data().ExtraMaxHeart() - quantity;
  Data().SetExtraMaxHeart(quantity);
  // With a base of 5, dropping 2 extra slots at 7 hearts cuts the count to 5 and clears the timer.
  // At 3 hearts the count stays and DropSlots moves the full time instead.
  if (quantity > 0 || GetValueHeart() > MaxHeart()) {
    Data().SetHeart(MaxHeart(), MaxHeart());
    AnnounceChange();
  } else if (removedSlots > 0) {
    Data().DropSlots(removedSlots, MaxHeart(), RegenSeconds());
  }
}

BuyHeartResult HeartService::BuyFullHeart() {
  if (!NeedsHearts()) return BuyHeartResult::FULL;
  const int price = Config().CoinToByHeart();
  if (!MoneyService::IsHaveEnoughMoney(MoneyType::coin, price)) return BuyHeartResult::NOT_ENOUGH_MONEY;
  // Asking for the maximum fills whatever is missing, since the repository caps the sum: at 2 of 5
  // it adds 3. The coins must be checked beforehand, as the hearts are given before the price is
  // taken.
  AddHeart(MaxHeart(), true);
  ResourceService::Sub(Coins(price), "heart_refill", PlayerService::CampaignService().LevelTracking());
  return BuyHeartResult::BY_COIN;
}

void HeartService::BuyHeartByAds(std::function<void(BuyHeartResult)> callback) {
  // Answers at once, without an ad. Otherwise the callback waits for the ad's end, and so is moved
  // into the lambda to outlive this call.
  if (!NeedsHearts()) return callback(BuyHeartResult::FULL);
  const auto onAdEnded = [this, callback = std::move(callback)](bool rewarded) {
    // If the hearts filled up during the ad, the cap in the repository keeps the count at the
    // maximum.
    if (rewarded) AddHeart(1, true);
    callback(rewarded ? BuyHeartResult::BY_ADS : BuyHeartResult::NOT_ENOUGH_MONEY);
  };
  Ads().ShowRewardedAd(RewardedAdPlacement::rv_extralife, onAdEnded, "");
}

}  // namespace zv
