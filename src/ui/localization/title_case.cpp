#include "ui/localization/title_case.h"

#include <algorithm>
#include <utility>

#include "engine/values/text.h"

namespace zv {
namespace {

/// A run of code points in which each capital is followed by its small letter.
struct CasePairs {
  char32_t first;
  char32_t last;
};

/// A run of small letters whose capitals stand at a fixed distance.
struct CaseShift {
  char32_t firstLower;
  char32_t lastLower;
  char32_t firstUpper;
};

constexpr CasePairs kPairs[] = {
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177},   {0x179, 0x17E},   {0x1A0, 0x1A1},
    {0x1AF, 0x1B0}, {0x1CD, 0x1DC}, {0x1DE, 0x1EF}, {0x1F8, 0x21F},   {0x222, 0x233},   {0x460, 0x481},
    {0x48A, 0x4BF}, {0x4C1, 0x4CE}, {0x4D0, 0x52F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

constexpr CaseShift kShifts[] = {
    {U'a', U'z', U'A'},    {0xE0, 0xF6, 0xC0},    {0xF8, 0xFE, 0xD8},    {0x3B1, 0x3C1, 0x391}, {0x3C3, 0x3C9, 0x3A3},
    {0x3AD, 0x3AF, 0x388}, {0x3CD, 0x3CE, 0x38E}, {0x430, 0x44F, 0x410}, {0x450, 0x45F, 0x400}, {0x561, 0x586, 0x531},
};

/// Small letters whose capitals stand alone. Two capitals here lower otherwise: sigma to the small letter used
/// inside a word, and a plain I to a dotted i outside Turkish.
constexpr std::pair<char32_t, char32_t> kSingles[] = {
    {0xFF, 0x178}, {0x3AC, 0x386}, {0x3CC, 0x38C}, {0x3C2, 0x3A3}, {0x131, U'I'},
};

/// Letters with no capital, which still belong to the word around them.
constexpr char32_t kUncasedLetters[] = {0xDF, 0x138, 0x149, 0x17F};

bool IsTurkic(std::string_view language) { return language == "tr" || language == "az"; }

const CasePairs* PairsOf(char32_t letter) {
  for (const CasePairs& pairs : kPairs) {
    if (letter >= pairs.first && letter <= pairs.last) return &pairs;
  }
  return nullptr;
}

bool IsPairCapital(const CasePairs& pairs, char32_t letter) { return (letter - pairs.first) % 2 == 0; }

char32_t ToUpperLetter(char32_t letter, bool turkic) {
  if (turkic && letter == U'i') return 0x130;
  for (const CaseShift& shift : kShifts) {
    if (letter >= shift.firstLower && letter <= shift.lastLower) return letter - shift.firstLower + shift.firstUpper;
  }
  if (const CasePairs* pairs = PairsOf(letter)) return IsPairCapital(*pairs, letter) ? letter : letter - 1;
  for (const auto& [lower, upper] : kSingles) {
    if (letter == lower) return upper;
  }
  return letter;
}

char32_t ToLowerLetter(char32_t letter, bool turkic) {
  if (letter == 0x130) return U'i';
  if (turkic && letter == U'I') return 0x131;
  for (const CaseShift& shift : kShifts) {
    const char32_t lastUpper = shift.lastLower - shift.firstLower + shift.firstUpper;
    if (letter >= shift.firstUpper && letter <= lastUpper) return letter - shift.firstUpper + shift.firstLower;
  }
  if (const CasePairs* pairs = PairsOf(letter)) return IsPairCapital(*pairs, letter) ? letter + 1 : letter;
  for (const auto& [lower, upper] : kSingles) {
    if (letter == upper && upper != 0x3A3 && upper != U'I') return lower;
  }
  return letter;
}

bool HasCase(char32_t code) { return ToUpperLetter(code, true) != code || ToLowerLetter(code, true) != code; }

/// Letters, the marks over them and an apostrophe inside a word; everything else parts two words.
bool IsInWord(char32_t code) {
  constexpr char32_t kFirstMark = 0x300;
  constexpr char32_t kLastMark = 0x36F;
  constexpr char32_t kRightQuote = 0x2019;
  return HasCase(code) || std::ranges::count(kUncasedLetters, code) > 0 || (code >= kFirstMark && code <= kLastMark) ||
         code == U'\'' || code == kRightQuote;
}

}  // namespace

std::string ToTitleCase(std::string_view text, std::string_view language) {
  const bool turkic = IsTurkic(language);
  std::u32string letters = DecodeUtf8(text);
  for (auto word = letters.begin(); word != letters.end();) {
    if (!IsInWord(*word)) {
      ++word;
      continue;
    }
    const auto end = std::find_if_not(word, letters.end(), IsInWord);
    const bool shouted = std::all_of(
        word, end, [turkic](char32_t code) { return !HasCase(code) || ToUpperLetter(code, turkic) == code; });
    if (!shouted) {
      *word = ToUpperLetter(*word, turkic);
      std::transform(word + 1, end, word + 1, [turkic](char32_t code) { return ToLowerLetter(code, turkic); });
    }
    word = end;
  }
  return EncodeUtf8(letters);
}

}  // namespace zv
