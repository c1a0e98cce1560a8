/*
 * Runs each test under both drivers, with and without a device. What SoundManager and AudioSource
 * report, such as played effects, current music and IsPlaying, must be the same in both runs.
 * Whether the mixer really sounds a clip depends on HasDevice. The wave files for the last test
 * are written by hand, so that their headers can disagree with their contents.
 */
#include "engine/audio/sound_manager.h"

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/scratch_folder.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

/// The parameter is the SDL audio driver: one that plays into nothing, or one that does not exist.
class SoundManagerTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  SoundManagerTest() {
    // SDL reads this variable when audio is opened, so it has to be set before OpenDevice.
    setenv("SDL_AUDIODRIVER", GetParam(), true);
    EXPECT_EQ(SoundManager::OpenDevice(), HasDevice());
  }
  static bool HasDevice() { return std::string_view(GetParam()) == "dummy"; }

  // Members are initialised before the constructor body runs, so both clips load before the device
  // is opened.
  const std::shared_ptr<AudioClip> tap = AudioClip::LoadAsset("tap");
  const std::shared_ptr<AudioClip> tune = AudioClip::LoadAsset("bgm_lobby");
};

INSTANTIATE_TEST_SUITE_P(Driver, SoundManagerTest, testing::Values("dummy", "absent"));

TEST_P(SoundManagerTest, AnEffectStartsOnlyWhenItWouldBeHeard) {
  SoundManager::PlayEffect(tap.get());
  SoundManager::PlayEffect(tap.get(), 0);
  SoundManager::PlayEffect(nullptr);
  SoundManager::SetEffectsVolume(0);
  SoundManager::PlayEffect(tap.get());
  // Only the first call counts: the others have zero volume, no clip, or a muted effects channel.
  EXPECT_THAT(SoundManager::TakePlayedEffects(), ElementsAre("tap"));
}

TEST_P(SoundManagerTest, MusicIsReplacedEvenWhileMuted) {
  SoundManager::PlayMusic(tap.get());
  SoundManager::SetMusicVolume(0);
  SoundManager::PlayMusic(tune.get());
  EXPECT_EQ(SoundManager::CurrentMusic(), "bgm_lobby");
  SoundManager::StopMusic();
  EXPECT_EQ(SoundManager::CurrentMusic(), "");
}

TEST_P(SoundManagerTest, AFloodOfEffectsLeavesRoomForALoopAndCanBeStopped) {
  Mixer& mixer = Mixer::Get();
  engine.SetPaused(true);
  for (int i = 0; i < 100; ++i) SoundManager::PlayEffect(tap.get());
  // After the flood a further one-shot finds no place, while the loop below still gets one.
  // Without a device neither sounds.
  EXPECT_FALSE(mixer.IsSounding(mixer.Play(*tap, 1, false)));
  EXPECT_EQ(mixer.IsSounding(mixer.Play(*tune, 1, true)), HasDevice());

  SoundManager::StopEffect(tap.get());
  EXPECT_EQ(mixer.IsSounding(mixer.Play(*tap, 1, false)), HasDevice());
}

TEST_P(SoundManagerTest, ASourceFallsSilentWithItsNode) {
  auto& source = Node::Create("herd").Add<AudioSource>();
  source.clip = tap;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

/// A wave file of silence, whose header says what the arguments say.
void WriteWave(const std::filesystem::path& file, int channels, int rate, std::uint32_t claimedBytes,
               std::uint32_t bytes) {
  // The dots fill the four bytes of the RIFF size, so the clips below must play without a true
  // value there.
  std::string wave = "RIFF....WAVEfmt ";
  const auto add = [&](std::uint32_t value, int count) {
    // Writes the low byte first, as wave files require: 44100 is 0xAC44 and becomes 44 AC 00 00.
    for (int byte = 0; byte < count; ++byte) wave += static_cast<char>(value >> (8 * byte) & 0xff);
  };
  add(16, 4);
  add(1, 2);
  add(channels, 2);
  add(rate, 4);
  // Bytes per second, with two bytes per sample: 88200 for mono at 44100.
  add(rate * channels * 2, 4);
  add(channels * 2, 2);
  add(16, 2);
  wave += "data";
  add(claimedBytes, 4);
  wave += std::string(bytes, '\0');
  std::ofstream(file, std::ios::binary) << wave;
}

TEST_P(SoundManagerTest, ClipsPlayFromTheirFilesOrDecodedAndADamagedOneIsSilent) {
  const ScratchFolder folder;
  const auto clip = [&](const std::string& name) { return AudioClip{name, folder.Path() / (name + ".wav")}; };
  // Both this clip and the stereo one last a tenth of a second: 4410 frames of two bytes here,
  // 2205 frames of four bytes there.
  WriteWave(clip("as_played").file, 1, 44100, 8820, 8820);
  WriteWave(clip("stereo").file, 2, 22050, 8820, 8820);
  WriteWave(clip("cut_short").file, 1, 44100, 1 << 30, 8820);
  std::ofstream(clip("not_a_wave").file) << "RIFF";
  Mixer& mixer = Mixer::Get();
  for (const char* name : {"as_played", "stereo"}) {
    // Each round builds a new clip object of the same name, which is gone once the statement ends.
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(mixer.IsSounding(mixer.Play(clip(name), 1, true)), HasDevice());
  }
  // The decoder takes what there is of a clip whose file ends early.
  mixer.Play(clip("cut_short"), 1, false);
  EXPECT_FALSE(mixer.IsSounding(mixer.Play(clip("not_a_wave"), 1, false)));
}

}  // namespace
}  // namespace zv
