#include "content/orchestra.h"

#include <algorithm>

namespace zv::content {
namespace {

/// Seconds that a held layer takes to fall silent after its note.
constexpr double kRelease = 0.05;
/// Keeps a filter's boost from clipping inside SoX; every layer is brought back to full scale afterwards.
constexpr double kFilterHeadroom = 0.02;

/// "{2}" is twice the note's pitch, following its glide; "{3>1}" also sweeps from three times the pitch to once.
std::string ExpandSweep(std::string_view factors, const Recipe::Note& note) {
  const auto arrow = factors.find('>');
  const double from = note.fromPitch * ParseNumber(factors.substr(0, arrow));
  const double to = note.toPitch * ParseNumber(arrow == std::string_view::npos ? factors : factors.substr(arrow + 1));
  // SoX's other exponential sweep, "/", gives a constant when a sawtooth or a triangle falls.
  return from == to ? fmt::format("{:.2f}", from) : fmt::format("{:.2f}-{:.2f}", from, to);
}

std::string ExpandPitches(std::string_view text, const Recipe::Note& note) {
  std::vector<std::string> words = Words(text);
  for (std::string& word : words) {
    if (word.starts_with('{') && word.ends_with('}')) word = ExpandSweep(word.substr(1, word.size() - 2), note);
  }
  return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace

Orchestra::Orchestra(const Path& file) {
  std::vector<Layer>* layers = nullptr;
  ForEachLine(file, [&](std::string_view line) {
    if (!line.starts_with(' ')) {
      layers = &_instruments[Words(line).front()];
      if (!layers->empty()) Fail("this instrument is defined twice");
    } else if (layers) {
      layers->push_back(ReadLayer(line));
    } else {
      Fail("this layer belongs to no instrument");
    }
  });
}

Orchestra::Layer Orchestra::ReadLayer(std::string_view line) {
  constexpr std::size_t kFirstWaveWord = 3;
  const auto comma = line.find(',');
  const auto words = Words(line.substr(0, comma));
  if (words.size() <= kFirstWaveWord) Fail("a layer is a gain, an attack, a decay and a wave");
  return {.gain = ParseNumber(words[0]),
          .attack = ParseNumber(words[1]),
          .decay = words[2] == "hold" ? 0 : ParseNumber(words[2]),
          .wave = fmt::format("{}", fmt::join(words.begin() + kFirstWaveWord, words.end(), " ")),
          .effects = comma == std::string_view::npos ? "" : std::string(line.substr(comma + 1))};
}

void Orchestra::Play(const Recipe::Note& note, Samples& mix) {
  const auto instrument = _instruments.find(note.instrument);
  if (instrument == _instruments.end()) Fail("there is no instrument \"{}\"", note.instrument);
  At(note.instrument, [&] {
    for (const Layer& layer : instrument->second) {
      MixInto(mix, Synthesise(layer, note), SampleCount(note.start), note.gain * layer.gain);
    }
  });
}

const Samples& Orchestra::Synthesise(const Layer& layer, const Recipe::Note& note) {
  // A whole number of samples, because SoX refuses a fade that rounds to one more than the sound has.
  const bool held = layer.decay == 0;
  const std::size_t length = SampleCount(held ? note.length + kRelease : layer.decay);
  const std::size_t fadeOut = held ? std::max(SampleCount(kRelease), length / 3) : length - 1;
  const std::size_t attack = std::min(SampleCount(layer.attack), length - 1);

  Recipe::Note steady = note;
  steady.toPitch = note.fromPitch;
  const std::string chain = fmt::format("synth {0}s {1} vol {2} {3} fade h {4}s fade {5} 0 {0}s {6}s", length,
                                        ExpandPitches(layer.wave, note), kFilterHeadroom,
                                        ExpandPitches(layer.effects, steady), attack, held ? 'h' : 'l', fadeOut);
  auto [entry, isNew] = _synthesised.try_emplace(chain);
  Samples& samples = entry->second;
  if (isNew) {
    samples = RunSox({}, Words(chain));
    if (Peak(samples) == 0) Fail("a layer is silent");
    Amplify(samples, 1 / Peak(samples));
  }
  return samples;
}

}  // namespace zv::content
