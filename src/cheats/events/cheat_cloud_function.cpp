/*
 * Starts one coroutine for each button and lets it run by itself, so the result is seen only in
 * the log. Fetch reads the global and the country leaderboard, and Submit logs the entry that its
 * call returns.
 */
#include "cheats/events/cheat_cloud_function.h"

#include "cheats/panel/cheat_form.h"
#include "core/log/log_helper.h"
#include "engine/serial/json.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

Task<> FetchLeaderboard() {
  // The task is forgotten by the button, so no caller could receive an exception. It is turned
  // into an error line here.
  try {
    LeaderboardService& service = PlayerService::LeaderboardService();
    // The scopes are fetched one after the other and logged together: if the country call throws,
    // the global result isn't logged either.
    const auto global = co_await service.GetLeaderboardAsync(LeaderboardScope::Global, {});
    const auto country = co_await service.GetLeaderboardAsync(LeaderboardScope::Country, {});
    // Doubled braces print as single ones, so the line reads {"global":...,"country":...}.
    LogHelper::LogFormat(R"([CheatCloudFunction] leaderboard OK: {{"global":{},"country":{}}})", ToJson(global),
                         ToJson(country));
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[CheatCloudFunction] leaderboard failed: {0}", error.what());
  }
}

Task<> SubmitLeaderboard() {
  try {
    const LeaderboardData entry = co_await PlayerService::LeaderboardService().CheatSubmitAsync();
    LogHelper::LogFormat("[CheatLeaderboard] submit OK: level={0}, country={1}, name={2}", entry.UserLevel,
                         entry.CountryCode, entry.UserName);
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[CheatLeaderboard] submit failed: {0}", error.what());
  }
}

}  // namespace

void CheatCloudFunction::Build() {
  const CheatForm form(GetNode(), "Leaderboard functions");
  form.Buttons({{"fetch", "Fetch", [] { FetchLeaderboard().Forget(); }},
                {"submit", "Submit", [] { SubmitLeaderboard().Forget(); }}});
}

}  // namespace zv
