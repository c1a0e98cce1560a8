/*
 * Reads a command's arguments from left to right out of one line of text. Each reader takes its
 * part off the front of _rest and throws a DriveError if that part does not suit, so callers must
 * ask in the order of the arguments and finish with End, which rejects leftovers.
 */
#include "drive/arguments.h"

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/values/text.h"

namespace zv {
namespace {

// Drops one leading plus: starts_with gives 1 or 0, which is the number of characters to skip.
std::optional<double> ParseSigned(std::string_view word) { return ParseDouble(word.substr(word.starts_with('+'))); }

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw DriveError("an argument is missing");
  const bool quoted = _rest.starts_with('"');
  if (quoted) _rest.remove_prefix(1);
  const std::size_t end = _rest.find_first_of(quoted ? "\"" : " \t");
  if (quoted && end == std::string_view::npos) throw DriveError("a quote is not closed");
  // Without a quote, `end` may be npos, and then the word is all that remains.
  std::string word(_rest.substr(0, end));
  // The extra 1 skips the closing quote or the blank. After the last word there is none, so the
  // minimum keeps substr from throwing. From "a b" c in quotes as typed, the word is a b and c
  // remains.
  _rest = Trim(_rest.substr(std::min(word.size() + 1, _rest.size())));
  return word;
}

std::string Arguments::Text() {
  if (IsEmpty()) throw DriveError("the text is missing");
  // Takes the whole rest of the line, blanks included. Only one pair of quotes around all of it is
  // removed; a lone quote is kept.
  const std::string_view text = std::exchange(_rest, {});
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

int Arguments::Count() {
  const std::string word = Word();
  // The -1 lets unreadable and negative input share one error.
  const int count = ParseInt(word).value_or(-1);
  if (count < 0) throw DriveError(fmt::format("'{}' is not a whole number from 0 up", word));
  return count;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = ParseSigned(word);
  if (!number) throw DriveError(fmt::format("'{}' is not a number", word));
  return *number;
}

float Arguments::Seconds() {
  constexpr double kLongest = 1e7;
  const double seconds = Number();
  if (seconds < 0 || seconds > kLongest) throw DriveError(fmt::format("seconds run from 0 to {}", kLongest));
  return static_cast<float>(seconds);
}

bool Arguments::HasPoint() const {
  // Looks ahead on a copy, so this object still has both words for Point to read.
  Arguments ahead = *this;
  const auto isNumberNext = [&ahead] { return !ahead.IsEmpty() && ParseSigned(ahead.Word()); };
  return isNumberNext() && isNumberNext();
}

Vec2 Arguments::Point() {
  // Two statements fix the order in which x and y are taken.
  const double x = Number();
  const double y = Number();
  const Vec2 size = Camera::Main().ScreenSize();
  // Checked before the flip, so the message shows the numbers as they were given. The edges
  // themselves are allowed.
  if (x < 0 || x > size.x || y < 0 || y > size.y) {
    throw DriveError(fmt::format("{} {} is off the {}x{} screen", x, y, RoundToInt(size.x), RoundToInt(size.y)));
  }
  return FlipY(Vec2(x, y));
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw DriveError(fmt::format("'{}' is neither on nor off", word));
  return word == "on";
}

void Arguments::End() const {
  if (!IsEmpty()) throw DriveError(fmt::format("'{}' is one argument too many", _rest));
}

// On a screen 1080 high, a y of 100 becomes 980, and flipping again gives back 100.
Vec2 FlipY(Vec2 point) { return {point.x, Camera::Main().ScreenSize().y - point.y}; }

}  // namespace zv
