/*
 * Handles sound as float samples in memory and hands filtering and file formats to the SoX
 * program. RunSox and SaveWave both go through Sox, which passes samples in a headerless scratch
 * file; RunSox reads its result back from a second one.
 */
#include "content/samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zv::content {
namespace {

/// `output` is a file with its format options, and any effects after it.
void Sox(const Samples& input, const std::vector<std::string>& output) {
  // Must outlive Run, since SoX reads the file by name. The raw format has no header, so the rate
  // and channel count are given on the command line.
  const ScratchFile raw(std::filesystem::temp_directory_path(), ".f32");
  if (!input.empty()) WriteBytes(raw.path, {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});

  // -R seeds the noise and -D leaves dither out, so that a recipe always gives the same bytes.
  std::vector<std::string> command{SOX, "-R", "-D", "-V1", "-r", std::to_string(kSampleRate), "-c", "1"};
  command.push_back(input.empty() ? "-n" : raw.path.string());
  command.insert(command.end(), output.begin(), output.end());
  Run(std::move(command));
}

}  // namespace

// Rounds to the nearest sample, so 0.05 seconds is 2205. The time must not be negative, as the
// result is unsigned.
std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

// Gives 0 for no samples as well as for silence, so test for it before dividing by the peak.
float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Samples& samples, double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void MixInto(Samples& mix, const Samples& sound, std::size_t start, double gain) {
  // New samples start at 0 and the mix never shrinks: 50 samples added at 80 to a mix of 100 make
  // it 130 long.
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * static_cast<float>(gain);
}

Samples RunSox(const Samples& input, const std::vector<std::string>& effects) {
  const ScratchFile raw(std::filesystem::temp_directory_path(), ".f32");
  std::vector<std::string> output{"-c", "1", raw.path};
  output.insert(output.end(), effects.begin(), effects.end());
  Sox(input, output);

  const std::string bytes = ReadBytes(raw.path);
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

void SaveWave(const Samples& samples, const Path& file) { Sox(samples, {"-b", "16", "-e", "signed-integer", file}); }

}  // namespace zv::content
