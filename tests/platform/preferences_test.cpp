/*
 * Checks what the preferences file holds after normal runs, kills, damage and a full disk. Values
 * are held in memory and reach the file on Save or when the object is destroyed, so the tests
 * reopen the file to see what was stored. A kill skips the destructor, which is how they tell
 * saved values from pending ones.
 */
#include "platform/preferences.h"

#include <csignal>

#include "engine/assets/content_path.h"
#include "support/engine_test.h"
#include "support/refusing_disk.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "device.db";
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesAcrossRuns) {
  // The explicit length of 24 keeps the text after the zero byte. The quote and the SQL would do
  // harm if keys or values were pasted into a statement.
  const std::string awkward("it's\0); DROP TABLE prefs", 24);
  {
    Preferences prefs(file);
    prefs.SetString(awkward, awkward);
    prefs.SetString("digits", "007");
    prefs.SetInt("count", -5);
    prefs.SetFloat("volume", 1);
    prefs.SetInt("gone", 1);
    prefs.Save();
    // Deleted after the last Save, so only the write made at the end of this block can remove it
    // from the file.
    prefs.DeleteKey("gone");
  }
  const Preferences prefs(file);
  EXPECT_EQ(prefs.GetString(awkward), awkward);
  EXPECT_EQ(prefs.GetString("digits"), "007");
  // The stored text looks like a number but keeps its type, so an integer read returns the default
  // 3 and not 7.
  EXPECT_EQ(prefs.GetInt("digits", 3), 3);
  EXPECT_EQ(prefs.GetInt("count"), -5);
  EXPECT_EQ(prefs.GetFloat("volume"), 1.0f);
  EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, WhatWasSavedSurvivesAKill) {
  const auto saveAndDie = [&] {
    Preferences prefs(file);
    prefs.SetInt("saved", 7);
    prefs.Save();
    prefs.SetInt("unsaved", 8);
    std::raise(SIGKILL);
  };
  // The lambda runs in a child process. The signal ends that one, and this process then reads the
  // file it left.
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  const Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("saved"), 7);
  EXPECT_FALSE(prefs.HasKey("unsaved"));
}

TEST_F(PreferencesTest, UnreadableFilesAreSetAsideUntouched) {
  Preferences(file).SetString("long", std::string(50'000, 'x'));
  const std::string intact = RequireFile(file);
  const std::string scribbled = intact.substr(0, 4096) + std::string(intact.size() - 4096, '\xAB');
  std::string foreign = intact;
  // Both texts are 8 characters long, so sizes and offsets in the file stay as they were and only
  // a column name differs: a sound database, but not one with the expected table.
  foreign.replace(foreign.find(", value)"), 8, ", other)");

  const std::pair<std::string, const char*> cases[] = {{"not a database", "device.db.unreadable"},
                                                       {intact.substr(0, 10'000), "device.db.unreadable-2"},
                                                       {scribbled, "device.db.unreadable-3"},
                                                       {foreign, "device.db.unreadable-4"}};
  // Each round overwrites device.db, including the fresh one from the round before, so the copies
  // set aside must take new numbered names and not replace each other.
  for (const auto& [bytes, aside] : cases) {
    const LogCapture log;
    folder.Write("device.db", bytes);
    Preferences(file).SetInt("fresh", 1);
    EXPECT_EQ(log.Count(aside), 1);
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
  }
  // Compared after all the rounds, which also proves that no later round touched an earlier copy.
  for (const auto& [bytes, aside] : cases) EXPECT_TRUE(ReadFile(folder.Path() / aside) == bytes) << aside;
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndIsToldOnce) {
  Preferences prefs(file);
  prefs.SetInt("saved", 1);
  ASSERT_TRUE(prefs.Save());
  int refusals = 0;
  int recoveries = 0;
  prefs.OnCannotSave.Connect([&] { ++refusals; });
  prefs.OnSavedAgain.Connect([&] { ++recoveries; });
  {
    const RefusingDisk full;
    const LogCapture log;
    // Three failed saves in a row must give one signal and one log message, because only the
    // change from working to failing is announced.
    for (int attempt = 0; attempt < 3; ++attempt) {
      prefs.SetString("waiting", std::string(10'000, 'w'));
      prefs.SetInt("saved", 2);
      EXPECT_FALSE(prefs.Save());
    }
    EXPECT_FALSE(prefs.CanSave());
    EXPECT_EQ(log.Count("could not be saved"), 1);
    // The file still holds 1, while the open object goes on answering with the unsaved 2.
    EXPECT_EQ(Preferences(file).GetInt("saved"), 1);
  }
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(prefs.GetInt("saved"), 2);

  prefs.SetInt("later", 3);
  // One successful save also writes everything that was waiting from the refused attempts.
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(prefs.CanSave());
  EXPECT_EQ(recoveries, 1);
  const Preferences reread(file);
  EXPECT_EQ(reread.GetString("waiting").size(), 10'000u);
  EXPECT_EQ(reread.GetInt("saved"), 2);
  EXPECT_EQ(reread.GetInt("later"), 3);
}

TEST_F(PreferencesTest, ChangesSavedTogetherReachTheDiskInOnePiece) {
  const auto saveHalfAndDie = [&] {
    Preferences prefs(file);
    const Preferences::SaveTogether together(prefs);
    prefs.SetInt("coins", 1000);
    // While the group is open, even an explicit Save holds back. The kill comes before the group
    // ends, so not even the coins may be on disk.
    prefs.Save();
    prefs.SetString("order", "granted");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveHalfAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_FALSE(Preferences(file).HasKey("coins"));

  Preferences prefs(file);
  {
    const Preferences::SaveTogether together(prefs);
    prefs.SetInt("coins", 1000);
    prefs.Save();
    {
      // Ending this inner group must not write anything yet. Only the end of the outermost one
      // does, and then both values arrive together.
      const Preferences::SaveTogether inner(prefs);
      prefs.SetString("order", "granted");
    }
    EXPECT_FALSE(Preferences(file).HasKey("coins"));
  }
  const Preferences reread(file);
  EXPECT_EQ(reread.GetInt("coins"), 1000);
  EXPECT_EQ(reread.GetString("order"), "granted");
}

}  // namespace
}  // namespace zv
