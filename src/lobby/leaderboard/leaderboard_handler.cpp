/*
 * Turns leaderboard submits and fetches into cloud function calls and the fetch's reply into a
 * LeaderboardResult. Both requests go through Call, and exceptions pass on to the awaiting caller.
 */
#include "lobby/leaderboard/leaderboard_handler.h"

#include "engine/serial/serializer.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/leaderboard_function.h"
#include "playerdata/cloud/firebase_service.h"

namespace zv {

// The row's user id, rank and level time are not sent.
Task<> LeaderboardHandler::SubmitData(LeaderboardData row, int wins, int playTime, int coin) {
  const Value payload = Value::Object({{"name", row.UserName},
                                       {"avatar", row.UserAvatar},
                                       {"frame", row.UserFrame},
                                       {"level", row.UserLevel},
                                       {"country", row.CountryCode},
                                       {"wins", wins},
                                       {"play_time", playTime},
                                       {"coin", coin}});
  co_await Call(LeaderboardFunction::SUBMIT, payload);
}

Task<LeaderboardResult> LeaderboardHandler::FetchData(LeaderboardScope scope, std::string country, int64_t sinceMs) {
  // The country goes along for the global scope too.
  const Value payload = Value::Object(
      {{"scope", scope == LeaderboardScope::Global ? "global" : "country"}, {"country", country}, {"since", sinceMs}});
  const Value reply = co_await Call(LeaderboardFunction::GET, payload);
  // Checked before decoding, so that a reply of another shape is an error and not an empty board.
  if (!reply.IsMap()) throw SerialError("the reply is not a leaderboard");
  co_return FromCloudDocument<LeaderboardResult>(reply);
}

// Taken by value, so the coroutine owns them while it is suspended.
Task<Value> LeaderboardHandler::Call(std::string name, Value payload) {
  co_return co_await FirebaseService::GetFunctions().Call(std::move(name), std::move(payload));
}

}  // namespace zv
