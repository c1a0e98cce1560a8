/*
 * Counts wins at the end of levels and raises a flag once level, wins and elapsed time all reach
 * their configured minimum. The flag stays up until OnShowPopup lowers it, restarts the count and
 * saves the time of the prompt.
 */
#include "commerce/rate_us/rate_us_service.h"

#include "campaign/level/campaign_data_repository.h"
#include "commerce/rate_us/rate_us_config_data.h"
#include "commerce/rate_us/rate_us_data_repository.h"
#include "core/config/config_service.h"
#include "core/time/time_service.h"
#include "playerdata/context/player_data_context.h"

namespace zv {

void RateUsService::HandleEndLevel(EndGameStatus status) {
  const RateUsDataRepository& saved = PlayerDataContext::RateUsData();
  if (saved.HasRated() || status != EndGameStatus::WIN || _canShowPopup) return;
  // The win is counted before the test, so with a LevelPass of 3 the third win can already raise
  // the flag.
  ++_currentWin;

  const auto& config = ConfigService::Get<RateUsConfigData>();
  const TimeSpan sinceLastPrompt = TimeService::CurrentTime() - saved.LastTimeShowRateUs();
  _canShowPopup = PlayerDataContext::CampaignData().CurrentLevel() >= config.LevelUnlock() &&
                  _currentWin >= config.LevelPass() && sinceLastPrompt.TotalSeconds() >= config.Interval();
}

void RateUsService::OnShowPopup() {
  _canShowPopup = false;
  _currentWin = 0;
  PlayerDataContext::RateUsData().SetLastTimeShowRateUs(TimeService::CurrentTime());
}

void RateUsService::SetHasRated(bool hasRated) { PlayerDataContext::RateUsData().SetHasRated(hasRated); }

}  // namespace zv
