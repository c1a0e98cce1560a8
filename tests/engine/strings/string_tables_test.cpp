/*
 * Checks which text a string table gives for a locale and how patterns are filled in. The fixture
 * writes three small locales to a temporary folder, but they count only after a test passes that
 * folder to AddLocales, so the first test judges the shipped tables alone.
 */
#include "engine/strings/string_tables.h"

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

class StringTablesTest : public EngineTest {
 protected:
  StringTablesTest() {
    folder.Write("en/locale.json", R"({"nativeName": "English"})");
    folder.Write("en/Farm/birds.json", R"({"hen": "Hen", "eggs": "{1} laid {0}"})");
    folder.Write("en/Farm/beasts.json", R"({"cow": "Cow", "pig": "Pig"})");
    folder.Write("pt/locale.json", R"({"nativeName": "Português"})");
    folder.Write("pt/Farm/all.json", R"({"cow": "Vaca", "pig": "Porco"})");
    folder.Write("pt-BR/locale.json", R"({"nativeName": "Português"})");
    folder.Write("pt-BR/Farm/all.json", R"({"pig": "Porquinho"})");
  }

  TempFolder folder;
  StringTables& tables = StringTables::Get();
};

TEST_F(StringTablesTest, TheShippedTablesLoadWithoutComplaint) {
  EXPECT_EQ(log.Count(".json"), 0);
  EXPECT_TRUE(tables.SelectLocale("en"));
}

TEST_F(StringTablesTest, FallsBackToTheLanguageAndThenToEnglish) {
  tables.AddLocales(folder.Path());
  int changes = 0;
  tables.OnLocaleChanged.Connect([&changes] { ++changes; });
  EXPECT_EQ(tables.Text("Farm", "eggs", 3, "Hen"), "Hen laid 3");

  EXPECT_TRUE(tables.SelectLocale("pt-BR"));
  // Selecting the current locale again succeeds without a signal, and an unknown locale is
  // refused, so changes stays at 1.
  EXPECT_TRUE(tables.SelectLocale("pt-BR"));
  EXPECT_FALSE(tables.SelectLocale("en-GB"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tables.Text("Farm", "pig"), "Porquinho");
  // pt-BR has no cow, so pt answers; neither has hen, so en does. An unknown group gives back the
  // key and logs one line.
  EXPECT_EQ(tables.Text("Farm", "cow"), "Vaca");
  EXPECT_EQ(tables.Text("Farm", "hen"), "Hen");
  EXPECT_EQ(tables.Text("Zoo", "hen"), "hen");
  EXPECT_EQ(log.Count("has no text"), 1);
}

TEST_F(StringTablesTest, ADamagedFileOrARepeatedKeyIsReportedAndTheRestLoads) {
  folder.Write("en/Farm/aaa.json", "{");
  // This name sorts after beasts.json, so its cow comes second: it is reported, the first value
  // stays, and ox still loads.
  folder.Write("en/Farm/zzz.json", R"({"cow": "Bull", "ox": "Ox"})");
  tables.AddLocales(folder.Path());

  EXPECT_EQ(log.Count("aaa.json"), 1);
  EXPECT_EQ(log.Count("zzz.json"), 1);
  EXPECT_EQ(tables.Text("Farm", "cow"), "Cow");
  EXPECT_EQ(tables.Text("Farm", "ox"), "Ox");
}

TEST(FormatTextTest, ReplacesPlacesAndKeepsSlips) {
  // Inserted text is not scanned again, so the second argument stays {0}. Doubled braces give one
  // brace: {{{0}}} turns into {a}.
  for (const auto& [pattern, text] : {std::pair{"{0}{0} {1}", "aa {0}"}, std::pair{"{{0}} {{{0}}}", "{0} {a}"},
                                      std::pair{"{2} {-1} {x} {} {", "{2} {-1} {x} {} {"}}) {
    EXPECT_EQ(FormatText(pattern, {"a", "{0}"}), text);
  }
}

}  // namespace
}  // namespace zv
