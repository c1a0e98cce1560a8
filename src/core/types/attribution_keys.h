#pragma once

#include <string_view>

/// The preferences that say where the install came from. The user properties have the same names.
namespace zv::attribution_key {

inline constexpr std::string_view kStatus = "af_status";
inline constexpr std::string_view kMediaSource = "media_source";
inline constexpr std::string_view kCampaign = "campaign";
inline constexpr std::string_view kAdSet = "adset";
inline constexpr std::string_view kAdGroupId = "adgroup_id";

}  // namespace zv::attribution_key
