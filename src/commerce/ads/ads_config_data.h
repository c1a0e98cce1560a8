#pragma once

#include <string_view>

#include "engine/serial/field.h"

namespace zv {

/// The local ads configuration.
// TODO(commerce): its tables.
struct AdsConfigData {
  static constexpr std::string_view kAssetKey = "Ads.Model.DataCsv.AdsConfigData";

  static constexpr auto Fields = std::tuple{};
};

}  // namespace zv
