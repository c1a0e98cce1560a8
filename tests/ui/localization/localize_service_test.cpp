/*
 * Checks which language the game starts in, what the language modal changes, and how a language's
 * own name is written. The fixture writes locales to a temporary folder, adds them to the shared
 * string tables and gives one of them a font row. The start-up tests save or delete a choice, run
 * the initialisation and read the selected locale back. The modal test goes through real taps
 * instead and looks at labels and fonts.
 */
#include "ui/localization/localize_service.h"

#include <cstdlib>

#include "core/assets/asset_service.h"
#include "engine/assets/content_path.h"
#include "engine/strings/string_tables.h"
#include "lobby/settings/modal_setting.h"
#include "support/temp_folder.h"
#include "ui/localization/localize_config_data.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/modal_select_language.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

/// Brazilian Portuguese is supported, with a font of its own; German has texts but is not supported.
class LocalizeServiceTest : public SharedUiTest {
 protected:
  void SetUp() override {
    SharedUiTest::SetUp();
    folder.Write("pt-BR/locale.json", R"json({"nativeName": "Português (Brasil)"})json");
    folder.Write("pt-BR/General/all.json", R"({"settings_sound": "Som"})");
    folder.Write("de/locale.json", R"({"nativeName": "Deutsch"})");
    StringTables::Get().AddLocales(folder.Path());
    // This row is the difference the tests rely on: de has files in the folder just like pt-BR,
    // but no row.
    AssetService::Load<LocalizeConfigData>(LocalizeConfigData::kAssetKey)->configs.push_back({"pt-BR", font});
  }

  TempFolder folder;
  const std::string font = DefaultFontPath().filename();
};

TEST_F(LocalizeServiceTest, OnlyAnExactSupportedCodeIsChosen) {
  // A bare "pt" ends at en although pt-BR is there, so a language part alone is no match.
  for (const auto& [saved, chosen] : {std::pair{"pt-BR", "pt-BR"}, {"de", "en"}, {"pt", "en"}, {"en-GB", "en"}}) {
    LocalizeService::SaveLanguageSelected({saved});
    LocalizeService::FirstInitLanguage();
    EXPECT_EQ(StringTables::Get().SelectedLocale(), chosen) << saved;
  }
  EXPECT_TRUE(LocalizeService::IsLocaleUseOriginalFont("en"));
  EXPECT_FALSE(LocalizeService::IsLocaleUseOriginalFont("de"));
}

TEST_F(LocalizeServiceTest, WithoutAChoiceTheDevicesLanguageIsTriedAndAChoiceWinsOverIt) {
  // The text behind getenv's pointer may change once setenv runs, so it is copied first;
  // afterwards the pointer serves just to tell a set variable from an unset one.
  const char* const before = std::getenv("LANGUAGE");
  const std::string kept = before ? before : "";
  for (const auto& [device, chosen] : {std::pair{"pt_BR", "pt-BR"}, {"en_GB", "en"}, {"de_DE", "en"}}) {
    setenv("LANGUAGE", device, 1);
    // The end of the previous pass saved "en", which would win over the device's language here.
    Prefs().DeleteKey("language_selected");
    LocalizeService::FirstInitLanguage();
    EXPECT_EQ(StringTables::Get().SelectedLocale(), chosen) << device;

    LocalizeService::SaveLanguageSelected({"en"});
    LocalizeService::FirstInitLanguage();
    EXPECT_EQ(StringTables::Get().SelectedLocale(), "en") << device;
  }
  // The environment belongs to the whole process, so later tests would see the last device
  // language.
  before ? setenv("LANGUAGE", kept.c_str(), 1) : unsetenv("LANGUAGE");
}

TEST_F(LocalizeServiceTest, ChoosingALanguageChangesTheTextsAndFontsThatShow) {
  Node& plain = Stage();
  // Text set by code replaces the table's text, so the change of language must leave it alone and
  // still change its font.
  plain.Add<LocalizedText>(TableName::General, "settings_sound").SetText("Moo");
  Open<ModalType::modal_setting>();
  Tap("language");
  EXPECT_EQ(Shown("de"), nullptr);
  EXPECT_EQ(TextOf("pt-BR/label"), "Português");
  Tap("pt-BR");
  EXPECT_EQ(Prefs().GetString("language_selected"), "pt-BR");

  // The settings are hidden under the choice, and show in the new language once it closes.
  Tap(std::string(ModalSelectLanguage::kAssetKey) + "/close");
  Settle();
  EXPECT_EQ(TextOf("sound_row/label"), "Som");
  // The Brazilian table holds no key but settings_sound, so this row falls back to English.
  EXPECT_EQ(TextOf("music_row/label"), "Music");
  EXPECT_EQ(plain.Get<Text>()->GetText(), "Moo");
  EXPECT_NE(plain.Get<Text>()->Style().font, nullptr);
  Tap("language");
  Tap("en");
  EXPECT_EQ(plain.Get<Text>()->Style().font, nullptr);
}

TEST_F(LocalizeServiceTest, ALanguageIsNamedInTitleCaseByItsOwnRules) {
  // A part in brackets is dropped, words wholly in capitals stay as they are, and other words get
  // one capital: "fRANÇAIS d'ici" becomes "Français D'ici", where the apostrophe starts no new
  // word. Turkish turns i into İ.
  const std::pair<Locale, std::string> cases[] = {
      {{"es-MX", "español (México)"}, "Español"},
      {{"vi", "tiếng việt"}, "Tiếng Việt"},
      {{"tr", "iyi türkçe"}, "İyi Türkçe"},
      {{"nl", "NEDERLANDS"}, "NEDERLANDS"},
      {{"ru", "русский язык"}, "Русский Язык"},
      {{"el", "ΕΛΛΗΝΙΚΆ γλώσσα"}, "ΕΛΛΗΝΙΚΆ Γλώσσα"},
      {{"fr-CA", "fRANÇAIS d'ici"}, "Français D'ici"},
      {{"zh-Hans", "简体中文"}, "简体中文"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(LocalizeService::GetNativeName(locale), name) << locale.code;
}

}  // namespace
}  // namespace zv
