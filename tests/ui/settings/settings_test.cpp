/*
 * Tests the sound, music, vibration and notification switches, and the settings modals of the menu
 * and of a level. The switches are saved together as one collection, packed and Base64-encoded
 * under a single preferences key, which tests decode or write before the game starts. Played
 * sounds are read from a record that empties when taken, while haptic events are counted from the
 * start of the test. Quitting a level is measured in hearts.
 */
#include <gmock/gmock.h>

#include "campaign/hearts/heart_service.h"
#include "campaign/money/money_service.h"
#include "engine/assets/content_path.h"
#include "engine/audio/sound_manager.h"
#include "engine/serial/json.h"
#include "engine/window/device.h"
#include "lobby/settings/modal_setting.h"
#include "platform/outside_world.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/services/player_service.h"
#include "support/board_test.h"
#include "ui/audio/audio_utils.h"
#include "ui/audio/sound_config_data.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/settings/setting_collection.h"
#include "ui/settings/setting_service.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SettingsTest = SharedUiTest;

TEST_F(SettingsTest, ButtonsClickAndPulseUntilTheSwitchesAreOff) {
  Open<ModalType::modal_setting>();
  // Throws away the sounds made by opening the modal, so that the next list holds those of the tap
  // alone.
  SoundManager::TakePlayedEffects();
  Tap("copy_id");
  EXPECT_EQ(Device::Get().Clipboard(), PlayerAuthService::GetPlayerId());
  EXPECT_THAT(SoundManager::TakePlayedEffects(), ElementsAre("ui_button"));
  EXPECT_EQ(EventParams("haptics", "play").size(), 1u);

  Tap("sound_row/sound");
  Tap("vibration_row/vibration");
  SoundManager::TakePlayedEffects();
  Tap("copy_id");
  EXPECT_THAT(SoundManager::TakePlayedEffects(), IsEmpty());
  // The count covers the whole test, so it still being 1 means that neither the switches nor the
  // second copy caused a pulse.
  EXPECT_EQ(EventParams("haptics", "play").size(), 1u);

  const auto saved = FromMessagePack<SettingCollection>(FromBase64(Prefs().GetString(SettingCollection::kCollection)));
  EXPECT_FALSE(saved.SettingSound || saved.SettingVibration);
  // Turning two switches off must leave the other two as they were in the saved data.
  EXPECT_TRUE(saved.SettingMusic && saved.SettingNotification);
}

/// The switches as a previous run left them.
class SavedSilenceTest : public SharedUiTest {
 protected:
  void SetUp() override {
    SettingCollection settings;
    settings.SettingSound = settings.SettingMusic = false;
    // The settings must be written before the base SetUp starts the game, or the game would start
    // with its defaults.
    Seed(settings);
    SharedUiTest::SetUp();
  }
};

TEST_F(SavedSilenceTest, SoundStaysOffAfterARestart) {
  Open<ModalType::modal_setting>();
  Tap("copy_id");
  // Besides the button's click, a sound requested directly has to stay silent too.
  Await(AudioUtils::PlaySound(SoundEffectName::win_level));
  EXPECT_THAT(SoundManager::TakePlayedEffects(), IsEmpty());
  EXPECT_EQ(SoundManager::MusicVolume(), 0);

  Tap("sound_row/sound");
  EXPECT_TRUE(PlayerService::SettingService().IsSoundOn());
}

using SilentStartTest = GameTest;

// Uses the plain game fixture, so that the settings can be seeded first and the start-up itself is
// driven by the test. Being offline is what brings up the modal.
TEST_F(SilentStartTest, StartUpsOwnModalKeepsQuietToo) {
  SettingCollection settings;
  settings.SettingSound = false;
  Seed(settings);
  Drive("offline on\n until modal_no_internet 5\n wait 1");
  SoundManager::TakePlayedEffects();
  Drive("tap modal_no_internet/retry\n wait 3");
  EXPECT_THAT(SoundManager::TakePlayedEffects(), IsEmpty());
}

TEST_F(SettingsTest, TheFanPageRewardComesOnceAndShowsOnReturn) {
  const int coins = MoneyService::GetMoney(MoneyType::coin);
  int visits = 0;
  Device::Get().OnOpenUrl.Connect([&](const std::string&) { ++visits; });
  Open<ModalType::modal_setting>();
  EXPECT_EQ(TextOf("fanpage/price"), "+100");

  // Pausing and resuming imitate the trip to the browser and back; the reward appears after the
  // return, not on the tap.
  Drive("tap fanpage\n pause\n resume\n wait 1\n expect reward_0/value 100");
  Tap("claim");
  EXPECT_EQ(TextOf("fanpage/price"), "");

  Drive("tap fanpage\n pause\n resume\n wait 1");
  // The second visit opens the page again, hence two visits, but shows no reward and adds no
  // coins.
  EXPECT_EQ(ModalCount(ContainerKey::kModalPreview), 0);
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(MoneyService::GetMoney(MoneyType::coin), coins + 100);
  const auto saved = FromMessagePack<SettingCollection>(FromBase64(Prefs().GetString(SettingCollection::kCollection)));
  EXPECT_TRUE(saved.FanpageRewardClaimed) << "so that a restart grants nothing either";
}

class QuitLevelTest : public BoardTest {
 protected:
  // Two mixed pens and an empty one, which leaves room for a move.
  void SetUp() override { Play(Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen()})); }
  void AskToQuit() { Drive("tap settings\n wait 1\n tap modal_setting_gameplay/home"); }
  // Counts from full hearts, which is how the tests begin.
  static int HeartsLost() {
    return PlayerService::HeartService().MaxHeart() - PlayerService::HeartService().GetValueHeart();
  }
};

TEST_F(QuitLevelTest, BeforeAMoveItAsksNothingAndCostsNothing) {
  AskToQuit();
  // No confirmation is answered here, so the wait would fail if one stood in the way.
  Drive("until screen_main_menu");
  EXPECT_EQ(HeartsLost(), 0);
}

TEST_F(QuitLevelTest, AfterAMoveItAsksAndCostsAHeart) {
  Move(0);
  AskToQuit();
  Drive("wait 1\n tap modal_confirm_return_home/cancel\n wait 1");
  // Cancelling costs nothing and leaves the settings open, so the home button can be tapped again
  // straight away.
  EXPECT_EQ(HeartsLost(), 0);

  Drive("tap modal_setting_gameplay/home\n wait 1\n tap modal_confirm_return_home/confirm\n until screen_main_menu");
  EXPECT_EQ(HeartsLost(), 1);
  EXPECT_EQ(UIService::GetTopModal(), nullptr);
}

TEST_F(QuitLevelTest, TheDeveloperButtonShowsOnlyInDeveloperMode) {
  // The call switches the mode over, so the pass without it has to come first; the mode then stays
  // on for the last step.
  for (const bool isCheating : {false, true}) {
    if (isCheating) PlayerService::ChangeCheatStatus();
    Drive("tap settings\n until modal_setting_gameplay\n wait 1");
    EXPECT_EQ(Shown("modal_setting_gameplay/cheat") != nullptr, isCheating);
    Drive("tap modal_setting_gameplay/close\n gone modal_setting_gameplay");
  }
  Drive("tap settings\n until modal_setting_gameplay\n wait 1\n tap modal_setting_gameplay/cheat\n until modal_cheat");
}

TEST_F(SettingsTest, RepeatedSoundsAndPlainVibrationsAreHeldBack) {
  SoundManager::TakePlayedEffects();
  // The calls come at 0, 0.1 and 0.3 seconds. The second falls within 0.15 seconds of the first
  // and is dropped, the third is far enough away, so two of three get through. The plain
  // vibrations are thinned out in the same way.
  for (const float pause : {0.1f, 0.2f, 0.1f}) {
    AudioUtils::PlaySoundOnlyOne(SoundEffectName::towel_throw, 0.15f).Forget();
    VibrationHelper::Vibrate(std::int64_t{20});
    RunFor(pause);
  }
  EXPECT_THAT(SoundManager::TakePlayedEffects(), ElementsAre("towel_throw", "towel_throw"));
  EXPECT_EQ(EventParams("haptics", "vibrate").size(), 2u);
}

TEST_F(SettingsTest, AVibratorThatFailsOrAKindThatIsNotOneLeavesItSilent) {
  // A number that is no vibration kind is ignored without an error.
  VibrationHelper::Vibrate(static_cast<VibrationType>(6));
  EXPECT_TRUE(EventParams("haptics", "play").empty());

  Platform::Get().World().SetFailing(OutsideService::Haptics, true);
  // All three ways to vibrate, by kind, by duration and by pattern, must swallow the failure and
  // record nothing.
  VibrationHelper::Vibrate(VibrationType::BOX_COMPLETE);
  VibrationHelper::Vibrate(std::int64_t{20});
  VibrationHelper::Vibrate({0, 20, 40, 20}, -1);
  Platform::Get().World().SetFailing(OutsideService::Haptics, false);
  EXPECT_TRUE(EventParams("haptics", "play").empty() && EventParams("haptics", "vibrate").empty());

  // A failure does not turn vibration off for good: once the service works again, so does the next
  // call.
  VibrationHelper::Vibrate(VibrationType::BOX_COMPLETE);
  EXPECT_EQ(EventParams("haptics", "play").size(), 1u);
}

TEST_F(SettingsTest, EverySoundHasAClip) {
  SoundManager::TakePlayedEffects();
  for (const SoundEffectName sound : EnumValues<SoundEffectName>()) {
    // This value stands for no sound, so it has no clip to look for.
    if (sound == SoundEffectName::none) continue;
    AudioUtils::PlaySoundNotAsync(sound);
    EXPECT_THAT(SoundManager::TakePlayedEffects(), ElementsAre(NameOf(sound))) << "there is no clip " << NameOf(sound);
  }
}

TEST(SoundConfigData, ARepeatedRowKeepsTheFirstVolume) {
  SoundConfigData config{{{SoundEffectName::tap, 0.4f}, {SoundEffectName::tap, 0.8f}}};
  // Volumes are looked up in a map that this call fills from the rows. Of the two tap rows 0.4
  // comes first and stays; cow has no row, so the caller's default of 1 is returned.
  config.ConvertData();
  EXPECT_EQ(config.GetVolume(SoundEffectName::tap, 1), 0.4f);
  EXPECT_EQ(config.GetVolume(SoundEffectName::cow, 1), 1);
}

TEST(SoundConfigData, TheShippedMapIsTheOneItsRowsMake) {
  const auto shipped =
      FromJson<SoundConfigData>(RequireFile(ContentFile("config", SoundConfigData::kAssetKey, ".json")));
  // Converting a copy leaves the shipped map untouched for the comparison.
  SoundConfigData rebuilt = shipped;
  rebuilt.ConvertData();
  // Two empty maps would be equal as well, so the shipped one has to hold something.
  EXPECT_FALSE(shipped.soundMap.empty());
  EXPECT_EQ(shipped.soundMap, rebuilt.soundMap) << "the rows were edited without running ConvertData on them";
}

}  // namespace
}  // namespace zv
