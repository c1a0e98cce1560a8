/*
 * Turns the text of an enumerator list, as the `ZV_ENUM` macros stringize it, into names with
 * numbers, and looks them up either way by walking them in order. The names are views into that
 * text, so it must outlive the table. Where two names share a number, the first declared is the
 * one found.
 */
#include "engine/values/enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/values/text.h"

namespace zv {

EnumTable::EnumTable(std::string_view enumeratorList) {
  int number = -1;
  while (!IsBlank(enumeratorList)) {
    const std::string_view enumerator = enumeratorList.substr(0, enumeratorList.find(','));
    enumeratorList.remove_prefix(std::min(enumerator.size() + 1, enumeratorList.size()));

    const size_t equals = enumerator.find('=');
    // Without a value the number is the previous one plus one, as in C++: "A, B = 5, C" gives 0, 5
    // and 6.
    const std::optional<int> given = equals == enumerator.npos ? number + 1 : ParseInt(enumerator.substr(equals + 1));
    if (!given) throw std::logic_error(fmt::format("The value of \"{}\" is not a decimal number", Trim(enumerator)));
    number = *given;
    _entries.push_back({Trim(enumerator.substr(0, equals)), number});
  }
}

bool EnumTable::Has(int number) const { return std::ranges::find(_entries, number, &Entry::number) != _entries.end(); }

std::string EnumTable::NameOf(int number) const {
  const auto entry = std::ranges::find(_entries, number, &Entry::number);
  return entry != _entries.end() ? std::string(entry->name) : std::to_string(number);
}

std::optional<int> EnumTable::Parse(std::string_view text, LetterCase letterCase) const {
  text = Trim(text);
  for (const Entry& entry : _entries) {
    if (letterCase == LetterCase::Ignore ? EqualsIgnoreCase(entry.name, text) : entry.name == text) return entry.number;
  }
  return ParseInt(text);
}

}  // namespace zv
