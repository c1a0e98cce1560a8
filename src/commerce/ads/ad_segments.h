#pragma once

namespace zv {

/// Joins, for good, every ad segment whose conditions the player meets now, and reports it. Right after a rewarded ad
/// has gone into the revenue history, a segment whose eCPM it changed is reported even when it is not joined.
void EvaluateSegments(bool isNewRewardedAd);

}  // namespace zv
