/*
 * Turns a campaign level into speed and spacing values. Each getter goes through ValueAt, which
 * asks FindRange for the row and reads one field of it, and then replaces values out of bounds by
 * a neutral one. Nothing is cached, so a changed table takes effect at the next call.
 */
#include "remoteconfig/records/path_tuning_remote_config.h"

#include "remoteconfig/records/first_match.h"

namespace zv {

namespace {

/// 0 when no range holds the level.
float ValueAt(const PathTuningRemoteConfig& table, int level, float PathTuningRange::* field) {
  const int index = table.FindRange(level);
  return index < 0 ? 0 : table.ranges[index].*field;
}

// A 0 here can mean no range or an unset field; as a factor it would bring a speed to nothing,
// while 1 leaves it unchanged.
float AsMultiplier(float value) { return value > 0 ? value : 1; }

}  // namespace

int PathTuningRemoteConfig::FindRange(int level) const {
  const auto holdsLevel = [level](const PathTuningRange& range) {
    // With ranges 1 to 10 and 5 to -1, level 7 gives index 0 and level 11 gives index 1. A
    // `levelEnd` of 0 is a real bound, not an open end.
    return range.levelStart <= level && (range.levelEnd < 0 || level <= range.levelEnd);
  };
  return FirstMatch(ranges, holdsLevel).value_or(-1);
}

float PathTuningRemoteConfig::GetFullPathSpeedMultiplier(int level) const {
  return AsMultiplier(ValueAt(*this, level, &PathTuningRange::fullPathSpeedMultiplier));
}

float PathTuningRemoteConfig::GetSpeedMultiplier(int level) const {
  return AsMultiplier(ValueAt(*this, level, &PathTuningRange::speedMultiplier));
}

float PathTuningRemoteConfig::GetMinSpacing(int level) const {
  return std::max(0.0f, ValueAt(*this, level, &PathTuningRange::minSpacing));
}

float PathTuningRemoteConfig::GetMaxSpacing(int level) const {
  return std::max(0.0f, ValueAt(*this, level, &PathTuningRange::maxSpacing));
}

}  // namespace zv
