#pragma once

#include <optional>

#include "engine/task/task.h"
#include "engine/values/enum.h"

namespace zv {

class EventLog;
class OutsideWorld;

ZV_ENUM(ReviewErrorCode, NoError, ErrorLaunchingFlow);

/// The store's leave to ask for one review.
struct ReviewInfo {
  int requestNumber = 0;
};

/// The store's in-app review. The stand-in records each step under the sink "review".
class ReviewService {
 public:
  ReviewService(EventLog& events, const OutsideWorld& world) : _events(events), _world(world) {}

  /// Nothing when the store cannot be reached.
  Task<std::optional<ReviewInfo>> RequestReviewFlow();
  /// The store never tells whether the player did leave a review.
  Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);

 private:
  EventLog& _events;
  const OutsideWorld& _world;
  int _requests = 0;
};

}  // namespace zv
