#pragma once

#include "content/support.h"

namespace zv::content {

/// Mono sound, with full scale at 1.
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;

std::size_t SampleCount(double seconds);
float Peak(const Samples& samples);
void Amplify(Samples& samples, double gain);
/// Adds `sound` to `mix` from sample `start` on, and makes the mix longer if need be.
void MixInto(Samples& mix, const Samples& sound, std::size_t start, double gain);

/// Sends the samples (none, for a chain that starts with synth) through a chain of SoX effects.
Samples RunSox(const Samples& input, const std::vector<std::string>& effects);
/// Writes a 16-bit WAV file.
void SaveWave(const Samples& samples, const Path& file);

}  // namespace zv::content
