#pragma once

#include <string>
#include <string_view>

namespace zv {

/// Each word with a capital first and small letters after it, as a language's own name is written at the head of a
/// list. A word in capitals throughout stays so. `language` is a two-letter code: Turkish and Azerbaijani dot their
/// capital i. Letters of the Latin, Greek, Cyrillic and Armenian scripts have a case; all else is left as it is.
std::string ToTitleCase(std::string_view text, std::string_view language);

}  // namespace zv
