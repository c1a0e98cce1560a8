// Every text, sprite and sound that the code asks for by key is in the shipped content. The texts and sprites that the
// code names by a literal are found by reading the sources; the keys that it builds at run time are listed below, each
// with where its keys come from, and a new kind of built key fails the test until it is listed.

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/config/item_skin.h"
#include "board/config/theme_ref.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/color_holder/custom_color_holder_model.h"
#include "board/elements/lock_art.h"
#include "board/level/level_enums.h"
#include "campaign/level/game_theme_config.h"
#include "commerce/shop/cards/pack_look.h"
#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "core/types/booster_type.h"
#include "core/types/difficulty_type.h"
#include "core/types/element_type.h"
#include "core/types/game_product_id.h"
#include "core/types/resource_item.h"
#include "engine/assets/content_path.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/rig/rig_data.h"
#include "engine/serial/json.h"
#include "engine/text/font.h"
#include "lobby/backgrounds/adventure_background_config.h"
#include "lobby/profile/avatar_unlock_config.h"
#include "lobby/profile/user_stat_config.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui/kit/theme.h"
#include "ui/localization/localize_config_data.h"
#include "ui/localization/localize_service.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Reading C++ well enough to find the arguments of a call.

/// The index just past the string or character literal that starts at `at`, raw strings included.
std::size_t SkipLiteral(std::string_view text, std::size_t at) {
  // In R"x(a)x" the bracket is at 3, so the part between the quote and the bracket is x and the
  // literal ends after )x". Backslashes and quotes inside a raw string have no meaning, which is
  // why it cannot go through the loop below.
  if (text[at] == 'R' && at + 1 < text.size() && text[at + 1] == '"') {
    const std::size_t open = text.find('(', at);
    const std::string close = ")" + std::string(text.substr(at + 2, open - at - 2)) + "\"";
    return text.find(close, open) + close.size();
  }
  const char quote = text[at];
  // A backslash takes the next character with it, so the quote in "a\"b" does not end the literal.
  // The result is one past the closing quote, or the size of the text when there is none, so that
  // a caller's loop ends.
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == quote)
      return i + 1;
  }
  return text.size();
}

// Whether a literal starts at exactly this index. The scanners ask this before they look at a
// character as code, then jump with SkipLiteral, so that brackets, commas and slashes inside
// literals are not counted.
bool StartsLiteral(std::string_view text, std::size_t at) {
  // Needed because a single quote or an R can also be the middle of a word: in 1'000 the quote
  // follows a digit and starts nothing, and an R at the end of a longer name does not open a raw
  // string.
  const bool previousIsName = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
  if (text[at] == '"') return true;
  if (text[at] == '\'') return !previousIsName;  // not a digit separator
  return text[at] == 'R' && !previousIsName && at + 1 < text.size() && text[at + 1] == '"';
}

/// The source without its comments, literals kept.
std::string WithoutComments(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    // Literals are copied whole before the comment marks are looked for, otherwise a text that
    // contains two slashes would lose its end, and the quotes after it would pair up wrongly.
    if (StartsLiteral(text, i)) {
      const std::size_t end = SkipLiteral(text, i);
      kept += text.substr(i, end - i);
      i = end;
    } else if (text.substr(i, 2) == "//") {
      // Stops at the line break and not past it, so the break itself is kept and the code before
      // and after the comment stays on separate lines. On a last line without a break this is
      // npos, which ends the loop.
      i = text.find('\n', i);
    } else if (text.substr(i, 2) == "/*") {
      i = text.find("*/", i) + 2;
    } else {
      kept += text[i++];
    }
  }
  return kept;
}

/// What lies between the bracket at `open` and its partner.
std::string_view Inside(std::string_view text, std::size_t open) {
  // One counter serves round, square and curly brackets, which is enough for source that compiles,
  // because there they are properly nested. Angle brackets are not counted, since they are also
  // comparison signs.
  int depth = 0;
  for (std::size_t i = open; i < text.size();) {
    if (StartsLiteral(text, i)) {
      i = SkipLiteral(text, i);
      continue;
    }
    if (std::string_view("([{").contains(text[i])) ++depth;
    // The bracket at `open` raises the depth to 1, so the partner is where it falls back to 0: for
    // "f(a, {b})" and open 1 the result is "a, {b}". The result is a view into `text`, which has
    // to outlive it.
    if (std::string_view(")]}").contains(text[i]) && --depth == 0) return text.substr(open + 1, i - open - 1);
    ++i;
  }
  return text.substr(open + 1);
}

/// The parts between the commas that are not inside brackets, trimmed.
std::vector<std::string_view> SplitList(std::string_view list) {
  // The parts are views into `list`, and indices into the result count from 0. A comma between
  // template arguments does split, because angle brackets are no brackets here.
  std::vector<std::string_view> parts;
  const auto add = [&](std::size_t from, std::size_t to) {
    std::string_view part = list.substr(from, to - from);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    // Empty parts are dropped, so a trailing comma after the last row of a table adds no part, and
    // an empty argument list gives an empty result rather than one empty argument.
    if (!part.empty()) parts.push_back(part);
  };
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < list.size();) {
    if (StartsLiteral(list, i)) {
      i = SkipLiteral(list, i);
      continue;
    }
    if (std::string_view("([{").contains(list[i])) ++depth;
    if (std::string_view(")]}").contains(list[i])) --depth;
    // At depth 0 only: "a, f(b, c)" splits into "a" and "f(b, c)", because the second comma is met
    // at depth 1.
    if (list[i] == ',' && depth == 0) {
      add(start, i);
      start = i + 1;
    }
    ++i;
  }
  // The last part has no comma after it, so it is added once the loop is done.
  add(start, list.size());
  return parts;
}

/// The value of a plain string literal, or nothing for any other expression.
std::optional<std::string> LiteralValue(std::string_view expression) {
  // The literal must reach to the end of the expression. For "a" + name the literal ends after
  // three characters, which is short of the whole, so the expression counts as built at run time
  // and gives nothing. Raw strings start with R and give nothing either.
  if (expression.size() < 2 || expression.front() != '"' || SkipLiteral(expression, 0) != expression.size()) return {};
  std::string value;
  for (std::size_t i = 1; i + 1 < expression.size(); ++i) {
    // The backslash is dropped and the character after it is kept, so an escaped quote comes out
    // as a plain quote.
    if (expression[i] == '\\') ++i;
    value += expression[i];
  }
  return value;
}

/// The texts that an expression can be: one literal, or a choice between literals. Nothing for anything else.
std::optional<std::vector<std::string>> LiteralChoices(std::string_view expression) {
  if (auto value = LiteralValue(expression)) return std::vector{*value};
  // The blanks around the signs matter: they keep the :: of a qualified name in the condition from
  // being taken for the colon of the choice.
  const std::size_t question = expression.find(" ? ");
  const std::size_t colon = expression.rfind(" : ");
  if (question == std::string_view::npos || colon == std::string_view::npos || colon < question) return {};
  // The 3 is the length of " ? " and of " : ". In won ? "a" : "b" the first part is what lies
  // between the two signs and the second is the rest. A nested choice leaves more than one literal
  // in a part, so LiteralValue refuses it and the whole gives nothing.
  auto first = LiteralValue(expression.substr(question + 3, colon - question - 3));
  auto second = LiteralValue(expression.substr(colon + 3));
  if (!first || !second) return {};
  return std::vector{*first, *second};
}

/// Every literal in a piece of source.
std::vector<std::string> LiteralsIn(std::string_view text) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"' || !StartsLiteral(text, i)) continue;
    const std::size_t end = SkipLiteral(text, i);
    if (auto value = LiteralValue(text.substr(i, end - i))) literals.push_back(*value);
    // One less than the end, because the loop adds one before it looks at the next character.
    i = end - 1;
  }
  return literals;
}

// A source file as the scanners see it. The argument lists and blocks that they return are views
// into `text`, so it must not change or move while those are in use.
struct SourceFile {
  /// Below src/, such as "ui/modals/modal_confirm.cpp".
  std::string path;
  // The content with its comments removed, so that a call or a key mentioned in a comment is not
  // taken for one in the code.
  std::string text;
};

// Reads the whole of src/ on the first call and keeps it for the rest of the run. The list is
// constant from then on, which is what lets Call and CatalogKeys hold pointers and views into it.
const std::vector<SourceFile>& Sources() {
  static const std::vector<SourceFile> files = [] {
    std::vector<SourceFile> all;
    const fs::path root = fs::path(ZIZOVAZA_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      all.push_back({fs::relative(path, root).generic_string(), WithoutComments(RequireFile(path))});
    }
    // A directory is walked in no particular order, so the files are sorted by path to have the
    // failures come out in the same order on every machine.
    std::ranges::sort(all, {}, &SourceFile::path);
    return all;
  }();
  return files;
}

// Looks a file up by its path below src/. A path that is not there throws, so a file that was
// moved or renamed stops the test instead of quietly giving no keys.
const SourceFile& Source(std::string_view path) {
  const auto file = std::ranges::find(Sources(), path, &SourceFile::path);
  if (file == Sources().end()) throw std::runtime_error(fmt::format("there is no source file {}", path));
  return *file;
}

// One place where a name is followed by its bracket, found by CallsOf. Both the pointer and the
// arguments refer to the list that Sources keeps, so a Call stays valid after the function that
// made it returns.
struct Call {
  const SourceFile* file;
  std::vector<std::string_view> args;
};

/// Every call of a function of that name (a name followed by "("), with its arguments; declarations too.
std::vector<Call> CallsOf(std::string_view name, const SourceFile& file) {
  std::vector<Call> calls;
  const std::string& text = file.text;
  // The search goes on one character after the last find and not after the end of the call, so a
  // call inside the arguments of another is found as well.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    // Without this test a search for "add(" would also find the end of a longer name such as
    // "xadd(".
    const bool partOfName = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    if (partOfName) continue;
    // `name` has to end with its opening bracket, because its last character is where Inside
    // starts. That is also why a name such as "TagEntry{" works: the bracket may be of another
    // kind.
    calls.push_back({&file, SplitList(Inside(text, at + name.size() - 1))});
  }
  return calls;
}

/// The literals in the initializer that follows `token` in that file: all of them, or the field of that index in each
/// row of a table.
std::vector<std::string> InitializerLiterals(std::string_view path, std::string_view token, int field = -1) {
  // `token` is found at its first place in the file, and the initializer is what follows from the
  // next curly bracket on. A token that is gone throws, so renaming a table in the sources shows
  // up here.
  const std::string& text = Source(path).text;
  const std::size_t at = text.find(token);
  if (at == std::string::npos) throw std::runtime_error(fmt::format("{} has no {}", path, token));
  const std::string_view list = Inside(text, text.find('{', at));
  if (field < 0) return LiteralsIn(list);
  std::vector<std::string> literals;
  for (const std::string_view row : SplitList(list)) {
    // Takes the row without its outer brackets: with field 1, the row {a, "b", c} gives b. Rows
    // that are too short, or whose field is not a plain literal, add nothing.
    const auto fields = SplitList(Inside(row, 0));
    if (field < std::ssize(fields))
      if (auto value = LiteralValue(fields[field])) literals.push_back(*value);
  }
  return literals;
}

/// The literal arguments at that index of every call in that file.
std::vector<std::string> ArgumentLiterals(const SourceFile& file, std::string_view call, int index) {
  // Arguments that are not plain literals are left out without a failure, and so are the
  // parameters of a declaration, which CallsOf finds too. Callers that need to know that something
  // was found check the size of what they collect.
  std::vector<std::string> literals;
  for (const Call& found : CallsOf(call, file)) {
    if (index < std::ssize(found.args))
      if (auto value = LiteralValue(found.args[index])) literals.push_back(*value);
  }
  return literals;
}

/// The same, for the file at that path below src/.
std::vector<std::string> ArgumentLiterals(std::string_view path, std::string_view call, int index) {
  return ArgumentLiterals(Source(path), call, index);
}

// Puts the prefix before names that were read from a table in the sources, to make the keys that
// the code builds from the same table: "lobby_" and "x" give "lobby_x".
std::vector<std::string> Prefixed(std::string_view prefix, const std::vector<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(std::string(prefix) + name);
  return keys;
}

// The same for an enum: one name for each of its values, so a value that is added to the enum is
// checked without a change here.
template <NamedEnum E>
std::vector<std::string> NamesOf(std::string_view prefix) {
  std::vector<std::string> names;
  for (const E value : EnumValues<E>()) names.push_back(std::string(prefix) + NameOf(value));
  return names;
}

/// The products that show as a pack; chain offers show their rewards instead.
std::vector<GameProductId> PackIds() {
  // Used for the texts as well as for the pictures, so a new product id needs both a "pack_" text
  // in the shop table and a picture in PackLook, unless its name starts with "chain_offer_".
  std::vector<GameProductId> ids;
  for (const GameProductId id : EnumValues<GameProductId>())
    if (id != GameProductId::none && !NameOf(id).starts_with("chain_offer_")) ids.push_back(id);
  return ids;
}

/// The numbers of every `struct LogicCode` in the sources.
std::vector<int> LogicCodes() {
  std::vector<int> codes;
  // Matches a constant that is set to a plain number, such as = 12; from which it takes 12. A
  // negative or computed value does not match.
  const std::regex constant(R"(=\s*(\d+)\s*;)");
  for (const SourceFile& file : Sources()) {
    const std::size_t at = file.text.find("struct LogicCode {");
    if (at == std::string::npos) continue;
    // Copied into a string because the regex iterators below point into it, and they need it to
    // live as long as the loop.
    const std::string body(Inside(file.text, file.text.find('{', at)));
    for (std::sregex_iterator match(body.begin(), body.end(), constant), end; match != end; ++match) {
      codes.push_back(std::stoi((*match)[1]));
    }
  }
  return codes;
}

// The shipped texts.

/// By locale, then by "TABLE/KEY".
using Texts = std::map<std::string, std::map<std::string, std::string>>;

// Reads the texts from the content folder itself and not through LocalizeService, so that all
// languages can be checked at once, whichever one the game is running in.
Texts ShippedTexts() {
  Texts texts;
  for (const auto& locale : fs::directory_iterator(ContentPath("strings"))) {
    // A folder counts as a language when it has a locale.json; others are passed over.
    if (!fs::exists(locale.path() / "locale.json")) continue;
    auto& entries = texts[locale.path().filename().string()];
    for (const auto& table : fs::directory_iterator(locale.path())) {
      if (!table.is_directory()) continue;
      for (const auto& file : fs::directory_iterator(table.path())) {
        for (const auto& [key, text] : ParseJson(RequireFile(file.path())).AsMap()) {
          // The folder's name is the table, and all the files in it go into one table, so how the
          // texts are divided among files does not matter. The form is the one that
          // ExpectEverywhere builds for its lookup, such as "General/x".
          entries[table.path().filename().string() + "/" + key.AsText()] = text.AsText();
        }
      }
    }
  }
  return texts;
}

// One text to look for, with the place that wants it, so that a failure can say which source file
// to open.
struct TextKey {
  TableName table;
  std::string key;
  /// Where the code asks for it.
  std::string where;
};

/// A function that takes a text key: its table, or the index of the argument that names the table, and the index of
/// the key. `file` limits a common name to the file that gives it that meaning, and `prefix` comes before the key.
struct KeyTaker {
  // The name with its opening bracket, as CallsOf needs it.
  std::string_view name;
  // Without a value, the first argument of the call names the table and TableOf reads it.
  std::optional<TableName> table;
  // Counted from 0 over the arguments as SplitList gives them.
  int keyArg = 0;
  std::string_view file;
  // What the function itself puts before the key: a literal "x" that is passed to AddLink is
  // looked for as "settings_x". The expression inside the function that joins the two is then
  // listed in BuiltKeys as passed on.
  std::string_view prefix;
};

// A new helper that takes a text key needs a row here, otherwise the literals passed to it are not
// checked. Its own body then often hands a parameter on to another taker, which needs a passedOn
// entry in BuiltKeys.
const KeyTaker kKeyTakers[] = {
    {"Localized(", TableName::General},
    {"GetLocalizedString(", std::nullopt, 1},
    {"LocalizeService::Format(", std::nullopt, 1},
    {"LocalizedText>(", std::nullopt, 1},
    {"SetLocalizedText(", std::nullopt, 1},
    {"ShopText(", TableName::Shop},
    {"AddSection(", TableName::Shop, 0, "commerce/shop/shop_controller.cpp"},
    {"TutorialText(", TableName::Tutorial},
    {"TextOf(", TableName::Notification, 0, "commerce/notifications/modal_noti_permission.cpp"},
    {"AddPerk(", TableName::General, 2, "seasonal/season_pass/views/modal_battle_pass_purchase.cpp"},
    {"title(", TableName::General, 3, "seasonal/season_pass/views/modal_battle_pass.cpp"},
    {"PointAt(", TableName::Tutorial, 3, "seasonal/season_pass/views/modal_battle_pass.cpp"},
    {"AddLink(", TableName::General, 1, "lobby/settings/modal_setting.cpp", "settings_"},
    {"BuildTab(", TableName::General, 1, "lobby/profile/modal_user_profile.cpp", "profile_tab_"},
    {"addTab(", TableName::General, 0, "lobby/leaderboard/sheet_leaderboard.cpp", "leaderboard_"},
};

/// A key argument that is no literal: a parameter that passes a key on, or a key built at run time.
struct BuiltKey {
  // File and expression together identify the entry. The expression is compared character by
  // character with the argument in the source, blanks included, so reformatting that argument
  // means changing it here too.
  std::string_view file;
  std::string_view expression;
  TableName table;
  /// Empty where a taker above, or the content of the intro and confirmation modals, gives the keys.
  std::function<std::vector<std::string>()> keys;
};

// Declared ahead because the entries below call it, while it is easier to read after them.
std::vector<std::string> CatalogKeys(bool intro, std::string_view field);

// Each entry pairs an argument that the scan cannot read with a function that works out its keys.
// Where possible these functions read the same table or enum that the code builds the key from, so
// a new row there is checked without a change here.
std::vector<BuiltKey> BuiltKeys() {
  using enum TableName;
  // An entry without a function: the argument is accepted as known, but adds no keys, since the
  // callers' literals are already collected elsewhere.
  const auto passedOn = [](std::string_view file, std::string_view expression, TableName table) {
    return BuiltKey{file, expression, table, {}};
  };
  return {
      {"campaign/tutorial/steps/tutorial_control_step.cpp", "kHintKeys[index]", Tutorial,
       [] { return InitializerLiterals("campaign/tutorial/steps/tutorial_control_step.cpp", "kHintKeys"); }},
      {"campaign/lose/activity_time_up.cpp", "warning.textKey", General,
       [] { return InitializerLiterals("campaign/lose/activity_time_up.cpp", "kWarnings[] =", 3); }},
      {"lobby/settings/modal_setting_gameplay.cpp", R"(fmt::format("settings_{}", setting.name))", General,
       [] {
         return Prefixed("settings_",
                         InitializerLiterals("lobby/settings/modal_setting_gameplay.cpp", "kSwitches[] =", 0));
       }},
      {"lobby/menu/screen_main_menu.cpp", R"(fmt::format("lobby_{}", tab.name))", General,
       [] { return Prefixed("lobby_", InitializerLiterals("lobby/menu/screen_main_menu.cpp", "kTabs[] =", 1)); }},
      {"ui/service/ui_service_utilities.cpp", "key(known ? logicCode : LogicCode::FAILED)", General,
       [] {
         // One key for each number that LogicCodes finds, so a constant 12 asks for the text
         // logic_code_12 in the general table.
         std::vector<std::string> keys;
         for (const int code : LogicCodes()) keys.push_back(fmt::format("logic_code_{}", code));
         return keys;
       }},
      {"lobby/profile/user_stats_ui.cpp", R"("profile_stat_" + NameOf(_statType))", General,
       [] { return NamesOf<UserStatType>("profile_stat_"); }},
      {"commerce/shop/cards/pack_look.cpp", R"("pack_" + NameOf(id))", Shop,
       [] {
         std::vector<std::string> keys;
         for (const GameProductId id : PackIds()) keys.push_back("pack_" + NameOf(id));
         return keys;
       }},
      {"ui/modals/modal_confirm.cpp", "content.textKey", General, [] { return CatalogKeys(false, ".steps"); }},
      {"ui/modals/modal_confirm.cpp", "_content.titleKey", General, [] { return CatalogKeys(false, ".titleKey"); }},
      {"ui/modals/modal_confirm.cpp", "_content.descriptionKey", General,
       [] { return CatalogKeys(false, ".descriptionKey"); }},
      {"ui/modals/modal_confirm.cpp", "_content.confirmKey", General, [] { return CatalogKeys(false, ".confirmKey"); }},
      {"ui/modals/modal_confirm.cpp", "_content.cancelKey", General, [] { return CatalogKeys(false, ".cancelKey"); }},
      {"ui/intro/modal_event_intro_tutorial.cpp", "_content.titleKey", Tutorial,
       [] { return CatalogKeys(true, ".titleKey"); }},
      {"ui/intro/modal_event_intro_tutorial.cpp", "_content.warningKey", Tutorial,
       [] { return CatalogKeys(true, ".warningKey"); }},
      {"ui/intro/step_item_ui.cpp", "_content.textKey", Tutorial, [] { return CatalogKeys(true, ".steps"); }},
      passedOn("ui/intro/modal_event_intro_tutorial.cpp", "key", Tutorial),
      passedOn("commerce/notifications/modal_noti_permission.cpp", "key", Notification),
      {"commerce/shop/cards/base_shop_bundle_item.cpp", "entry->key", Shop,
       [] { return ArgumentLiterals("commerce/shop/cards/base_shop_bundle_item.cpp", "TagEntry{", 0); }},
      passedOn("commerce/shop/cards/pack_look.cpp", "key", Shop),
      passedOn("commerce/shop/shop_controller.cpp", "key", Shop),
      {"commerce/shop/offers/modal_remove_ads.cpp", "key", Shop,
       [] { return InitializerLiterals("commerce/shop/offers/modal_remove_ads.cpp", "const char* key : "); }},
      passedOn("seasonal/season_pass/views/modal_battle_pass_purchase.cpp", "key", General),
      passedOn("seasonal/season_pass/views/modal_battle_pass.cpp", "key", General),
      passedOn("seasonal/season_pass/views/modal_battle_pass.cpp", "hintKey", Tutorial),
      passedOn("lobby/settings/modal_setting.cpp", R"("settings_" + name)", General),
      passedOn("lobby/profile/modal_user_profile.cpp", R"("profile_tab_" + name)", General),
      passedOn("lobby/leaderboard/leaderboard_tab.cpp", R"("leaderboard_" + _scope)", General),
  };
}

/// The keys in the content that the catalog registers the confirmation modals with (`.titleKey = "..."` and so on),
/// or each intro modal's `EventIntroContent{...}`. For ".steps" they are the second field of each step.
std::vector<std::string> CatalogKeys(bool intro, std::string_view field) {
  // Works in two steps: first it collects the pieces of the catalog that hold modal content, then
  // it searches these for the field. The file is kept with each piece because the steps may be in
  // a table elsewhere in the same file.
  std::vector<std::pair<const SourceFile*, std::string_view>> blocks;
  for (const SourceFile& file : Sources()) {
    if (!file.path.starts_with("app/catalog/")) continue;
    const std::string& text = file.text;
    const std::string_view opening = intro ? "EventIntroContent{" : "void RegisterConfirmations() {";
    // Both openings end with the curly bracket, so the last character of the match is where Inside
    // has to start.
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1))
      blocks.emplace_back(&file, Inside(text, at + opening.size() - 1));
  }
  std::vector<std::string> keys;
  const auto addStepKeys = [&](std::string_view rows) {
    for (const std::string_view row : SplitList(rows)) {
      const auto fields = SplitList(Inside(row, 0));
      // A step with a single field has no text and is passed over. Where there is a second field
      // it must be a plain literal: value() throws on anything else, so a key built there cannot
      // go unnoticed.
      if (fields.size() > 1) keys.push_back(LiteralValue(fields[1]).value());
    }
  };
  for (const auto& [file, block] : blocks) {
    for (std::size_t at = block.find(field); at != std::string::npos; at = block.find(field, at + 1)) {
      // Skips the blanks and the equals sign after the field's name, so for .titleKey = "x" this
      // is the index of the opening quote.
      const std::size_t value = block.find_first_not_of(" =", at + field.size());
      if (field != ".steps") {
        keys.push_back(LiteralValue(block.substr(value, SkipLiteral(block, value) - value)).value());
      } else if (block[value] == '{') {
        addStepKeys(Inside(block, value));
      } else {
        // Here the steps are given by the name of a table. The name runs up to the next comma or
        // closing bracket, and the table is found in the same file as that name directly followed
        // by a curly bracket; its keys are field 1 of the rows.
        const std::string_view name = block.substr(value, block.find_first_of(",}", value) - value);
        for (const std::string& key : InitializerLiterals(file->path, std::string(name) + "{", 1)) keys.push_back(key);
      }
    }
  }
  return keys;
}

// Keeps what follows the last colon, so TableName::Shop gives Shop. With no colon rfind gives
// npos, and adding 1 wraps it round to 0, so a bare Shop is read whole. Anything that is not the
// name of a table throws.
TableName TableOf(std::string_view expression) {
  const auto table = ParseEnum<TableName>(expression.substr(expression.rfind(':') + 1));
  if (!table) throw std::runtime_error(fmt::format("no table {}", expression));
  return *table;
}

/// A declaration's parameter, such as "std::string_view key", rather than an argument.
bool IsParameter(std::string_view argument) {
  // A type, then at least one blank, & or *, then a name, with a default value if there is one. A
  // lone name such as key does not match, as it has no type before it, and so remains an argument
  // that BuiltKeys has to list.
  static const std::regex parameter(R"(^(const\s+)?[\w:<>]+[\s&*]+\w+(\s*=.*)?$)");
  return std::regex_match(argument.begin(), argument.end(), parameter) && !argument.starts_with("return ");
}

// Boots the game for each test, because the assets and configs that the tests ask for come from
// its services. The texts are read apart from that, straight from the content.
class ContentKeysTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    // Carries on until the loading screen is gone, so that the tests start from a game that has
    // finished loading.
    RunUntil([] { return !LoadingScreen::Instance().IsShowing(); });
  }

  // Looks for each key in each language. The expectations do not stop at the first miss, so one
  // run lists everything that is absent.
  void ExpectEverywhere(const std::vector<TextKey>& keys) {
    for (const auto& [locale, entries] : texts) {
      for (const TextKey& key : keys) {
        EXPECT_TRUE(entries.contains(fmt::format("{}/{}", key.table, key.key)))
            << "the " << locale << " table " << NameOf(key.table) << " has no text " << key.key << ", asked for in "
            << key.where;
      }
    }
  }

  // A member and not a local of SetUp: members are made before SetUp runs, so the capture is in
  // place when Boot starts, and it is still there for the test to read.
  const LogCapture bootLog;
  const Texts texts = ShippedTexts();
};

TEST_F(ContentKeysTest, TheBootFindsEveryAssetThatItLoads) {
  // Lets the game run on after the loading screen has gone, so that what is loaded then is in the
  // log too.
  RunFor(2);
  // Parts of the messages that are logged for a missing asset. They are matched by their wording,
  // so a message that is reworded has to be changed here as well, or its check passes without
  // testing anything.
  for (const char* miss :
       {"Failed to load", "has no text", "There is no sprite", "cannot be loaded", "[Rig] No ", "[Rig] Cannot"})
    EXPECT_EQ(bootLog.Count(miss), 0) << miss;
  EXPECT_NE(ConfigService::Find<AvatarUnlockConfig>(), nullptr);
}

TEST_F(ContentKeysTest, EveryTextThatTheCodeAsksForIsInEveryLanguage) {
  // Stops here if no language was read, because ExpectEverywhere loops over the languages and
  // would pass with none.
  ASSERT_FALSE(texts.empty());
  std::vector<TextKey> keys;
  const std::vector<BuiltKey> built = BuiltKeys();
  // The entries of BuiltKeys that the scan came across, by file and expression. The views point
  // into `built`'s own literals; the second half of the test uses the set to find entries that are
  // out of date.
  std::set<std::pair<std::string_view, std::string_view>> builtSeen;
  for (const SourceFile& file : Sources()) {
    // The localization code and the engine are left out, so the keys that pass through parameters
    // there need no entries in BuiltKeys.
    if (file.path.starts_with("ui/localization/") || file.path.starts_with("engine/")) continue;
    for (const KeyTaker& taker : kKeyTakers) {
      if (!taker.file.empty() && taker.file != file.path) continue;
      for (const Call& call : CallsOf(taker.name, file)) {
        // A call with too few arguments for this taker has no key to check.
        if (taker.keyArg >= std::ssize(call.args)) continue;
        const std::string_view argument = call.args[taker.keyArg];
        // Read before the key is looked at, so a taker without a table of its own needs a table's
        // name as the first argument; TableOf throws on a variable.
        const TableName table = taker.table ? *taker.table : TableOf(call.args.at(0));
        // A choice between two literals adds both, since either can be asked for while the game
        // runs.
        if (const auto choices = LiteralChoices(argument)) {
          for (const std::string& key : *choices) keys.push_back({table, std::string(taker.prefix) + key, file.path});
          continue;
        }
        // CallsOf finds declarations and definitions too, and their parameters are not keys.
        if (IsParameter(argument)) continue;
        const auto known = std::ranges::find_if(
            built, [&](const BuiltKey& entry) { return entry.file == file.path && entry.expression == argument; });
        if (known == built.end()) {
          ADD_FAILURE() << file.path << " asks for the text " << argument
                        << ", which is made at run time: list the keys that it can be in BuiltKeys";
        } else {
          builtSeen.emplace(known->file, known->expression);
        }
      }
    }
  }

  for (const BuiltKey& entry : built) {
    // Keeps the list from going stale: an entry whose file or expression has changed fails here,
    // even if its keys are all present.
    EXPECT_TRUE(builtSeen.contains({entry.file, entry.expression}))
        << entry.file << " no longer asks for " << entry.expression;
    if (!entry.keys) continue;
    const std::vector<std::string> made = entry.keys();
    // An entry with a function must produce something; an empty result means that the table or
    // call it reads no longer has the expected form.
    EXPECT_FALSE(made.empty()) << entry.file << ": " << entry.expression;
    for (const std::string& key : made) keys.push_back({entry.table, key, std::string(entry.file)});
  }
  // A floor under the scan, not an exact count: if the scanners stopped finding calls, there would
  // be little to look up and the test would pass for the wrong reason. Keys that are asked for
  // twice count twice.
  EXPECT_GT(keys.size(), 300u);
  ExpectEverywhere(keys);
}

TEST_F(ContentKeysTest, EveryLanguageHasEveryEnglishTextWithItsPlaces) {
  // A numbered place such as {0}. The numbers are what a translation has to keep, as it may put
  // them in another order.
  const std::regex place(R"(\{\d+\})");
  const auto placesOf = [&](const std::string& text) {
    // A set, so order and repetition do not count: "{0} of {1}" and "{1}: {0}" both give {0} and
    // {1} and are equal, while a translation without {1} fails.
    std::set<std::string> places;
    for (std::sregex_iterator match(text.begin(), text.end(), place), end; match != end; ++match)
      places.insert(match->str());
    return places;
  };
  for (const LocalizeConfig& config : AssetService::Load<LocalizeConfigData>(LocalizeConfigData::kAssetKey)->configs) {
    EXPECT_TRUE(texts.contains(config.key)) << config.key << " is offered, but has no texts";
    // A language without a font of its own is passed over; a font that is named has to be found.
    if (!config.font.empty()) EXPECT_NE(Font::Find(config.font), nullptr) << config.key << ": " << config.font;
  }
  // The default language is the measure for the others. at() throws if its texts are absent, as
  // there would be nothing to compare with.
  const auto& english = texts.at(std::string(LocalizeService::DEFAULT_LANGUAGE));
  for (const auto& [locale, entries] : texts) {
    // Goes through the default language's keys, so a text that exists in another language alone is
    // not reported.
    for (const auto& [key, text] : english) {
      const auto translated = entries.find(key);
      if (translated == entries.end()) {
        ADD_FAILURE() << locale << " has no text " << key;
      } else {
        EXPECT_EQ(placesOf(translated->second), placesOf(text)) << locale << ": " << key;
      }
    }
  }
}

// Sprites.

std::set<std::string> AtlasNames() {
  // The folders below content/art. Their names are what stands before the slash in a sprite's
  // path, and the tests use them to tell a sprite from other texts with a slash.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(ZIZOVAZA_SOURCE_DIR) / "content/art"))
    if (entry.is_directory()) names.insert(entry.path().filename().string());
  return names;
}

TEST_F(ContentKeysTest, EverySpriteThatTheCodeNamesIsDrawn) {
  const std::set<std::string> atlases = AtlasNames();
  int named = 0;
  for (const SourceFile& file : Sources()) {
    for (const std::string& literal : LiteralsIn(file.text)) {
      const std::size_t slash = literal.find('/');
      // Other literals with a slash, such as the paths of includes, drop out here unless their
      // first part is exactly the name of an atlas, capitals included.
      if (slash == std::string::npos || !atlases.contains(literal.substr(0, slash))) continue;
      // A pattern, such as "Lobby/play_{}_{}", is checked below with the values that fill it.
      if (literal.contains('{') || literal.ends_with('_') || literal.ends_with('/')) continue;
      // Counted after the patterns are passed over, so the floor at the end is about sprites that
      // were really looked up.
      ++named;
      EXPECT_NE(FindArt(literal), nullptr) << file.path << " names the sprite " << literal << ", which is not drawn";
    }
  }
  EXPECT_GT(named, 300);
}

TEST_F(ContentKeysTest, EverySpriteMadeFromAnIdIsDrawn) {
  // The sprites are collected first and checked in one loop at the end. A null pointer is
  // therefore a normal entry here, and its description is what the failure shows.
  std::vector<std::pair<std::string, const Sprite*>> sprites;
  const auto add = [&](std::string what, const Sprite* sprite) { sprites.emplace_back(std::move(what), sprite); };
  // For sprites that are named by a path; `add` alone is for those that a loader or config has
  // already fetched. Here the path doubles as the description.
  const auto art = [&](const std::string& path) { add(path, FindArt(path)); };

  for (const BoosterType type : EnumValues<BoosterType>())
    if (type != BoosterType::NONE) add(fmt::format("the icon of {}", type), AssetService::LoadBoosterIcon(type));
  for (const ResourceType type : {ResourceType::money, ResourceType::remove_ad, ResourceType::heart,
                                  ResourceType::unlimited_heart, ResourceType::extra_max_heart,
                                  ResourceType::halloween_duster, ResourceType::booster, ResourceType::chest_display})
    add(fmt::format("the icon of {}", type), AssetService::LoadIcon(type, type == ResourceType::money ? 0 : 1));
  for (const ElementType type : EnumValues<ElementType>())
    add(fmt::format("the icon of {}", type), AssetService::LoadNewElementIcon(type));
  for (const DifficultyType type : EnumValues<DifficultyType>()) {
    add(fmt::format("the level plate of {}", type), AssetService::LoadHubLevel(type));
    // The parts are read from the calls in the play button's source, and each is combined with
    // each difficulty, so a new part needs a picture for all of them.
    for (const std::string& part : ArgumentLiterals("lobby/home/play_button.cpp", "ArtOf(", 0))
      art(fmt::format("Lobby/play_{}_{}", part, type));
  }
  // Both states are asked for, because each flag value may lead to a different picture.
  for (const bool reached : {false, true}) {
    add("a season pass level holder", AssetService::LoadBattlePassHolderLevel(reached));
    add("the chain offer's wood", AssetService::LoadChainOfferWood(reached));
  }
  add("the chain offer's arrow", AssetService::LoadChainOfferArrow());
  add("the unlimited heart", AssetService::LoadSpecialUnlimitedHeart());
  // Ranks count from 1, and so do the gift stages below, while the boat race stages count from 0.
  // The bounds have to follow the pictures that the loaders choose between.
  for (int rank = 1; rank <= 3; ++rank) {
    add(fmt::format("the boat race trophy {}", rank), AssetService::LoadBoatRaceTrophy(rank));
    add(fmt::format("the boat race finish line {}", rank), AssetService::LoadBoatRaceFinishLine(rank));
    add(fmt::format("the leaderboard medal {}", rank), AssetService::LoadLeaderboardHolderRank(rank));
  }
  for (int stage = 0; stage < 3; ++stage) {
    add(fmt::format("the boat race stage {}", stage), AssetService::LoadBoatRaceHolderStage(stage));
    add(fmt::format("the boat race shore {}", stage), AssetService::LoadBoatRaceBackgroundStage(stage));
  }
  for (int stage = 1; stage <= 6; ++stage)
    add(fmt::format("the halloween gift {}", stage), AssetService::LoadHalloweenGift(stage));
  for (const bool isMe : {false, true}) {
    for (int rank = 1; rank <= 5; ++rank) {
      add(fmt::format("a leaderboard row {}", rank), AssetService::LoadLeaderboardBackgroundImage(rank, isMe));
      add(fmt::format("a leaderboard level {}", rank), AssetService::LoadLeaderboardHolderLevel(rank, isMe));
    }
  }
  // Avatars and frames can be owned from the start or earned, and the two are in separate lists,
  // so both lists are walked for each kind.
  const auto& avatars = ConfigService::Get<AvatarUnlockConfig>();
  for (const int id : avatars.defaultAvatars) art("Avatar_Atlas/" + avatars.GetSpriteKey(id));
  for (const auto& reward : avatars.rewardAvatars) art("Avatar_Atlas/" + avatars.GetSpriteKey(reward.avatarId));
  for (const int id : avatars.defaultFrames) art("Avatar_Atlas/" + avatars.GetFrameSpriteKey(id));
  for (const auto& reward : avatars.rewardFrames) art("Avatar_Atlas/" + avatars.GetFrameSpriteKey(reward.frameId));

  for (const GameProductId id : PackIds()) add(fmt::format("the pack {}", id), PackLook::Of(id).picture);
  std::set<std::string> families;
  for (const SourceFile& file : Sources())
    for (const std::string& family : ArgumentLiterals(file, "Toned(", 0)) families.insert(family);
  // Shows that the search for calls still works: with no families the loop after it would check
  // nothing.
  EXPECT_THAT(families, testing::Contains("button"));
  for (const std::string& family : families)
    for (const kit::Tone tone :
         {kit::Tone::Green, kit::Tone::Blue, kit::Tone::Yellow, kit::Tone::Red, kit::Tone::Purple, kit::Tone::Grey})
      add(fmt::format("the {} of tone {}", family, static_cast<int>(tone)), kit::Toned(family, tone));
  for (const ZizoVazaItemSkin skin : EnumValues<ZizoVazaItemSkin>()) {
    std::string badge = fmt::format("Board/badge_{}", ZizoVazaItemSkinNames::NameOf(skin));
    // The names of the skins may have blanks, but the sprite names have underscores instead: "a b"
    // becomes Board/badge_a_b.
    std::ranges::replace(badge, ' ', '_');
    art(badge);
  }
  for (const ItemColor color : EnumValues<ItemColor>()) {
    art("Elements/key_" + LockArtName(color));
    art("BoardColours/chain_" + LockArtName(color));
  }
  for (const ColorMapEntry& entry : ConfigService::Get<ZizoVazaConfig>().colorMap) {
    if (entry.color != ItemColor::Glass) art(CustomColorHolderModel::PenArt(entry.color));
  }
  // The same field of the same table gives the "lobby_" texts in BuiltKeys, so a new tab needs
  // both a text and a picture.
  for (const std::string& tab : InitializerLiterals("lobby/menu/screen_main_menu.cpp", "kTabs[] =", 1))
    art("Lobby/" + tab);
  for (const std::string& name : ArgumentLiterals("lobby/home/lobby_offer_buttons.cpp", "AddOffer(", 1))
    art("Lobby/offer_" + name);
  for (const std::string& name : ArgumentLiterals("lobby/profile/modal_user_stats.cpp", "add(", 1))
    art("Profile/stat_" + name);
  // Each scope has two pictures: a scope "x" needs scope_x_on and scope_x_off. The literals are
  // the same ones that are checked as "leaderboard_" texts.
  for (const std::string& scope : ArgumentLiterals("lobby/leaderboard/sheet_leaderboard.cpp", "addTab(", 0))
    for (const char* state : {"on", "off"}) art(fmt::format("Leaderboard_Atlas/scope_{}_{}", scope, state));
  for (int rank = 1; rank <= 5; ++rank) art(fmt::format("Race/medal_{}", rank));

  EXPECT_GT(sprites.size(), 150u);
  for (const auto& [what, sprite] : sprites) EXPECT_NE(sprite, nullptr) << what << " is not drawn";
}

/// Calls `visit` with every map in a document, the maps in texts that hold JSON included, as remote values do.
void EachMap(const Value& value, const std::function<void(const Value&)>& visit) {
  if (value.IsMap()) {
    // The map itself comes before its members, so a reward that holds further rewards is visited
    // first and the inner ones after it.
    visit(value);
    for (const auto& [key, member] : value.AsMap()) EachMap(member, visit);
  } else if (value.IsArray()) {
    for (const Value& member : value.AsArray()) EachMap(member, visit);
  } else if (value.IsText() && (value.AsText().starts_with('{') || value.AsText().starts_with('['))) {
    // The first character alone decides, and the parsed document goes through the same steps, so
    // JSON inside JSON is followed to any depth.
    EachMap(ParseJson(value.AsText()), visit);
  }
}

TEST_F(ContentKeysTest, EveryRewardAndSpriteThatTheContentNamesIsDrawn) {
  const std::set<std::string> atlases = AtlasNames();
  const auto& avatars = ConfigService::Get<AvatarUnlockConfig>();
  int rewards = 0;
  std::vector<fs::path> documents;
  for (const auto& file : fs::directory_iterator(ContentPath("config"))) documents.push_back(file.path());
  // The sample of the remote values gets the same checks as the shipped configs, since it can name
  // rewards and sprites too.
  documents.push_back(fs::path(ZIZOVAZA_SOURCE_DIR) / "content/backend/remote_config.sample.json");
  for (const fs::path& document : documents) {
    const std::string name = document.filename().string();
    EachMap(ParseJson(RequireFile(document)), [&](const Value& map) {
      for (const auto& [key, member] : map.AsMap()) {
        if (!member.IsText()) continue;
        const std::string& text = member.AsText();
        // Any text in a map may be a sprite's path, whatever its key is called; it counts as one
        // when the part before the slash is an atlas.
        if (const auto slash = text.find('/'); slash != std::string::npos && atlases.contains(text.substr(0, slash)))
          EXPECT_NE(FindArt(text), nullptr) << name << " names the sprite " << text << ", which is not drawn";
      }
      // A map with a text under this key is a reward. The rest end here, after their texts were
      // checked for sprites above.
      if (!map["resourceType"].IsText()) return;
      const auto type = ParseEnum<ResourceType>(map["resourceType"].AsText());
      // ASSERT_TRUE returns from this lambda and not from the test, so an unknown type ends the
      // work on this one map and the others are still visited.
      ASSERT_TRUE(type) << name << " has a reward of type " << map["resourceType"].AsText();
      // A reward that gives no id is looked up with 0.
      const int id = map.Find("resourceId") ? map["resourceId"].AsInt() : 0;
      ++rewards;
      // The pictures of avatars and frames are found through the config's sprite keys, the other
      // types through LoadIcon. Types whose names end with "_token", and none, are not looked up.
      if (*type == ResourceType::avatar) {
        EXPECT_NE(FindArt("Avatar_Atlas/" + avatars.GetSpriteKey(id)), nullptr) << name << ": avatar " << id;
      } else if (*type == ResourceType::frame) {
        EXPECT_NE(FindArt("Avatar_Atlas/" + avatars.GetFrameSpriteKey(id)), nullptr) << name << ": frame " << id;
      } else if (!NameOf(*type).ends_with("_token") && *type != ResourceType::none) {
        EXPECT_NE(AssetService::LoadIcon(*type, id), nullptr) << name << ": the icon of " << NameOf(*type) << " " << id;
      }
    });
  }
  // Guards against a change in the documents' form, after which no map would be taken for a reward
  // and nothing would be checked.
  EXPECT_GT(rewards, 50);

  // A lobby that moves is a rig, which the rig test checks; a still one is the atlas's picture.
  for (const auto& background : ConfigService::Get<AdventureBackgroundConfig>().backgrounds) {
    if (background.skeleton.empty())
      EXPECT_NE(FindArt(background.lobby + "/picture"), nullptr)
          << "the lobby " << background.lobby << " has no picture";
    EXPECT_NE(FindArt(background.title), nullptr) << "the lobby " << NameOf(background.type) << " has no title";
  }
  for (const ThemeRefData& entry : ConfigService::Get<GameThemeConfig>().themeRefs) {
    const ThemeRef theme = entry.ToThemeRef();
    // The pieces are tried in this order, but the failure names just the theme's background, so
    // look through all of them when it appears.
    for (const Sprite* piece : {theme.background, theme.path, theme.Tunnel, theme.dot_1, theme.dot_2, theme.Subpath,
                                theme.pathBorder, theme.pathcounter})
      EXPECT_NE(piece, nullptr) << "the theme " << entry.background << " lacks a piece";
  }
}

/// Whether any source but the list of view types names that value, as in `ModalType::modal_win`.
template <NamedEnum E>
bool IsNamedInTheCode(std::string_view type, E value) {
  // The name as code writes it, with its type in front. A value that no source names this way
  // needs no template, so it can stay in the enum without a view.
  const std::string name = fmt::format("{}::{}", type, NameOf(value));
  return std::ranges::any_of(Sources(), [&](const SourceFile& file) {
    // The header that declares the types is left out, so that what it says about a value does not
    // count as a use of it.
    return file.path != "ui/service/view_types.h" && file.text.contains(name);
  });
}

TEST_F(ContentKeysTest, EveryViewThatTheCodeNamesHasItsTemplate) {
  int named = 0;
  // The second parameter has no name because its value is not used: it is there for the compiler
  // to work out E, which is why the calls below pass an empty ModalType{} and the like.
  const auto check = [&]<NamedEnum E>(std::string_view type, E) {
    for (const E value : EnumValues<E>()) {
      if (!IsNamedInTheCode(type, value)) continue;
      ++named;
      // The enum value's name is also the name of its template, so renaming one means renaming the
      // other.
      EXPECT_NE(AssetStore::Get<Template>(NameOf(value)), nullptr) << "no view is made for " << NameOf(value);
    }
  };
  check("ModalType", ModalType{});
  check("ActivityType", ActivityType{});
  check("SheetType", SheetType{});
  check("ScreenType", ScreenType{});
  EXPECT_GT(named, 50);
}

TEST_F(ContentKeysTest, EveryRigThatTheCodeNamesIsThereWithItsSprites) {
  // A capture of its own, apart from the boot's, for the messages that loading the rigs causes
  // below.
  const LogCapture rigLog;
  std::set<std::string> names;
  for (const SourceFile& file : Sources()) {
    // The rig's name is the first argument of one call and the third of the other, hence the index
    // beside each.
    for (const auto& [call, index] : {std::pair{"Add<Rig>(", 0}, {"AddRigPart(", 2}})
      for (const std::string& name : ArgumentLiterals(file, call, index)) names.insert(name);
  }
  // Checked before the lobbies' rigs are added, so that it measures what was found in the sources
  // and nothing else.
  EXPECT_GT(names.size(), 10u);
  for (const auto& background : ConfigService::Get<AdventureBackgroundConfig>().backgrounds)
    if (!background.skeleton.empty()) names.insert(background.skeleton);
  for (const std::string& name : names) EXPECT_NE(RigData::LoadAsset(name), nullptr) << "there is no rig " << name;

  // Goes through the shipped files and not the names found above, so a rig that no literal names
  // has its sprites checked as well.
  for (const auto& file : fs::directory_iterator(ContentPath("rigs"))) {
    // The capture keeps counting over all the rigs. Comparing the count before and after a load
    // ties a missing sprite to the rig that was being loaded.
    const int before = rigLog.Count("There is no sprite");
    // Called for what it logs; its result is not needed. The stem is the file's name without its
    // last extension, which is the form of name that LoadAsset takes.
    RigData::LoadAsset(file.path().stem().string());
    EXPECT_EQ(rigLog.Count("There is no sprite"), before) << "the rig " << file.path().stem() << " lacks a sprite";
  }
}

}  // namespace
}  // namespace zv
