/*
 * Turns the device's locale country into an upper-case two-letter code, or into empty text when
 * the check fails, and keeps the first answer for later calls.
 */
#include "remoteconfig/device_country.h"

#include <algorithm>

#include "core/log/log_helper.h"
#include "engine/base/process_state.h"
#include "engine/values/text.h"
#include "platform/device_info.h"
#include "platform/platform.h"

namespace zv {
namespace {

std::string ReadCode() {
  const std::string& raw = Platform::Get().Device().LocaleCountry;
  // Cleaning comes before the check, so " vn " passes as "VN", while "VNM" is refused for its
  // length.
  std::string code = ToUpper(Trim(raw));
  if (!DeviceCountry::IsValidCode(code)) {
    LogHelper::LogWarningFormat("[DeviceCountry] Invalid country code '{}'", raw);
    return {};
  }
  LogHelper::LogFormat("[DeviceCountry] Country code '{}'", code);
  return code;
}

}  // namespace

const std::string& DeviceCountry::Code() {
  static const Owned<std::string> s_code{ReadCode};
  return *s_code;
}

bool DeviceCountry::IsValidCode(std::string_view code) {
  return code.size() == 2 && std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

}  // namespace zv
