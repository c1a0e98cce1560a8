#include "content/sound_builder.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "content/orchestra.h"

namespace zv::content {
namespace {

/// Part of every clip's cache key: raise it when a change to the builder changes what a recipe sounds like.
constexpr int kRevision = 1;

/// Decibels below full scale: the RMS of a clip's loudest moment, its highest peak, and what counts as silence.
constexpr double kLoudness = -18;
constexpr double kCeiling = -3;
constexpr double kSilence = -60;
/// Seconds: roughly the time over which the ear judges loudness.
constexpr double kLoudnessWindow = 0.1;

constexpr double kEffectsTail = 1.5;
constexpr double kEffectsHeadroom = 0.25;

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double LoudestRms(const Samples& samples) {
  const std::size_t window = SampleCount(kLoudnessWindow);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void ApplyEffects(Samples& mix, const std::vector<std::string>& effects) {
  Amplify(mix, kEffectsHeadroom / Peak(mix));
  mix.resize(mix.size() + SampleCount(kEffectsTail));
  mix = RunSox(mix, effects);
}

/// What rings on past the end of a loop is heard at its start, so that the join is seamless.
void WrapAround(Samples& mix, std::size_t length) {
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

Samples Render(const Recipe& recipe, Orchestra& orchestra) {
  Samples mix;
  for (const Recipe::Note& note : recipe.notes) orchestra.Play(note, mix);
  if (Peak(mix) == 0) Fail("it is silent");
  if (!recipe.effects.empty()) ApplyEffects(mix, recipe.effects);
  if (recipe.loop) WrapAround(mix, SampleCount(recipe.length));

  Amplify(mix, std::min(Amplitude(kLoudness + recipe.level) / LoudestRms(mix), Amplitude(kCeiling) / Peak(mix)));
  while (!recipe.loop && mix.size() > 1 && std::abs(mix.back()) < Amplitude(kSilence)) mix.pop_back();
  return mix;
}

}  // namespace

void BuildSounds(const Cache& cache, const Path& folder, const std::vector<Path>& inputs) {
  const std::string instruments = ReadBytes(inputs.front());
  Orchestra orchestra = At(inputs.front().string(), [&] { return Orchestra(inputs.front()); });

  std::filesystem::create_directories(folder);
  for (const Path& recipe : std::span(inputs).subspan(1)) {
    At(recipe.string(), [&] {
      const Path clip = cache.Get(fmt::format("{}\n{}\n{}", kRevision, instruments, ReadBytes(recipe)), ".wav",
                                  [&](const Path& file) { SaveWave(Render(Recipe::Read(recipe), orchestra), file); });
      std::filesystem::copy_file(clip, folder / recipe.filename().replace_extension(".wav"),
                                 std::filesystem::copy_options::overwrite_existing);
    });
  }
}

}  // namespace zv::content
