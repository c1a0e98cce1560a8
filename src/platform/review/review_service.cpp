/*
 * Plays the two steps of an in-app review, a request and then a launch, logging each one that
 * succeeds.
 */
#include "platform/review/review_service.h"

#include "platform/event_log.h"
#include "platform/outside_world.h"

namespace zv {
namespace {

constexpr std::string_view kSink = "review";

}  // namespace

Task<std::optional<ReviewInfo>> ReviewService::RequestReviewFlow() {
  co_await NextFrame();
  if (!_world.IsAvailable(OutsideService::Review)) co_return std::nullopt;
  _events.Record(kSink, "request");
  // Numbers start at 1, and a refused request uses none up.
  co_return ReviewInfo{++_requests};
}

Task<ReviewErrorCode> ReviewService::LaunchReviewFlow(ReviewInfo info) {
  co_await NextFrame();
  // Asked again, since the service may have become unavailable after the request.
  if (!_world.IsAvailable(OutsideService::Review)) co_return ReviewErrorCode::ErrorLaunchingFlow;
  _events.Record(kSink, "launch", Value::Object({{"request", info.requestNumber}}));
  co_return ReviewErrorCode::NoError;
}

}  // namespace zv
