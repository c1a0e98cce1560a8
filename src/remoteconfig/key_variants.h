#pragma once

#include <map>
#include <string>
#include <vector>

namespace zv {

/// From a key without its country parts to its variant for the device's country.
using CountryKeys = std::map<std::string, std::string, std::less<>>;

/// Of several variants of one key, the first in ordinal order is taken.
CountryKeys ResolveCountryKeys(std::vector<std::string> keys);

/// The key prefix that the remote campaign table gives to the stored attribution; empty for none.
std::string ResolveActiveCampaign();

}  // namespace zv
