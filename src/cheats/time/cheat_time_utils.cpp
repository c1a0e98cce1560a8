#include "cheats/time/cheat_time_utils.h"

#include <algorithm>
#include <map>
#include <span>

#include "core/time/time_service.h"
#include "engine/values/text.h"

namespace zv {
namespace {

constexpr std::string_view kShownFormat = "dd/MM/yyyy HH:mm";
/// Two digits name a year of the century that ends with this one.
constexpr int kLastTwoDigitYear = 2049;

/// The numbers of a text, by their letter in its format.
using Numbers = std::map<char, int>;

size_t LeadingCount(std::string_view text, std::string_view characters) {
  return std::min(text.find_first_not_of(characters), text.size());
}

int FullYear(int twoDigits) { return kLastTwoDigitYear - (kLastTwoDigitYear - twoDigits) % 100; }

/// A run of letters stands for as many digits, and a lone letter for one or two.
std::optional<Numbers> Match(std::string_view text, std::string_view format) {
  Numbers numbers;
  while (!format.empty()) {
    const char letter = format.front();
    const size_t width = LeadingCount(format, format.substr(0, 1));
    format.remove_prefix(width);
    if (letter == '/' || letter == ':') {
      if (!text.starts_with(letter)) return std::nullopt;
      text.remove_prefix(1);
      continue;
    }
    const size_t digits = LeadingCount(text, "0123456789");
    if (digits != width && !(width == 1 && digits == 2)) return std::nullopt;
    const int number = *ParseInt(text.substr(0, digits));
    numbers[letter] = letter == 'y' && width == 2 ? FullYear(number) : number;
    text.remove_prefix(digits);
  }
  return text.empty() ? std::optional(numbers) : std::nullopt;
}

/// What the format leaves out is taken from the start of year 1.
std::optional<DateTime> ParseExact(std::string_view text, std::span<const std::string_view> formats) {
  for (const std::string_view format : formats) {
    std::optional<Numbers> numbers = Match(text, format);
    if (!numbers) continue;
    numbers->insert({{'y', 1}, {'M', 1}, {'d', 1}});
    Numbers& n = *numbers;
    try {
      return DateTime(n['y'], n['M'], n['d'], n['H'], n['m'], n['s']);
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::expected<DateTime, std::string> CheatTimeUtils::TryParseTarget(std::string_view dateText,
                                                                    std::string_view timeText) {
  const std::optional<DateTime> date = ParseExact(Trim(dateText), DateFormats);
  if (!date) return std::unexpected(fmt::format("Ngày không hợp lệ: '{}'. Định dạng đúng: dd/MM/yy", dateText));
  const auto timeOfDay = TryParseTimeOfDay(timeText);
  if (!timeOfDay) return std::unexpected(timeOfDay.error());
  return *date + *timeOfDay;
}

std::expected<TimeSpan, std::string> CheatTimeUtils::TryParseTimeOfDay(std::string_view timeText) {
  const std::string_view text = Trim(timeText);
  if (text.empty()) return TimeSpan();
  if (const std::optional<DateTime> time = ParseExact(text, TimeFormats)) return time->TimeOfDay();
  return std::unexpected(fmt::format("Giờ không hợp lệ: '{}'. Định dạng đúng: hh:mm", text));
}

std::expected<std::string, std::string> CheatTimeUtils::TryApply(DateTime target) {
  // Measured without the offset, which the clock may be ignoring (below 0) or cutting short (at the end of time).
  TimeService::CheatTime = 0;
  const TimeSpan ahead = target - TimeService::CurrentTime();
  if (ahead <= TimeSpan()) {
    return std::unexpected(fmt::format("Không thể cheat về quá khứ ({} < thời gian thật). Đã reset CheatTime = 0.",
                                       target.Format(kShownFormat)));
  }
  TimeService::CheatTime = ahead.TotalSeconds();
  return fmt::format("Set time → {} (UTC). CheatTime = {:.0f}s (~{:.2f} ngày).", target.Format(kShownFormat),
                     ahead.TotalSeconds(), ahead.TotalDays());
}

}  // namespace zv
