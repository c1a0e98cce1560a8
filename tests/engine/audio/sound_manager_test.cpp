#include "engine/audio/sound_manager.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

/// The parameter is the SDL audio driver: one that plays into nothing, or one that does not exist.
class SoundManagerTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  SoundManagerTest() {
    setenv("SDL_AUDIODRIVER", GetParam(), true);
    EXPECT_EQ(SoundManager::OpenDevice(), HasDevice());
  }
  static bool HasDevice() { return std::string_view(GetParam()) == "dummy"; }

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

}  // namespace
}  // namespace zv
