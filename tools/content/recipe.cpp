/*
 * Turns the text of a recipe into a flat list of timed notes plus settings for the whole clip.
 * Recipe::Read feeds the lines in order to one RecipeReader, whose current step and track carry
 * over from line to line, so the order of lines matters. Every track starts at time 0, and so
 * tracks sound together.
 */
#include "content/recipe.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv::content {
namespace {

constexpr double kConcertPitch = 440;
constexpr int kConcertOctave = 4;
constexpr int kSemitonesPerOctave = 12;
constexpr double kDefaultStep = 0.1;

/// Hertz of "C4", "F#5" or "Bb3". "x" is a hit on an instrument without a pitch.
double ParsePitch(std::string_view name) {
  if (name == "x") return kConcertPitch;

  // The index of a letter is its distance in semitones from C; the dots stand for the black keys.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const std::string_view accidental = name.size() == 3 ? name.substr(1, 1) : "";
  // The length is tested first, so front() and back() are never reached for an empty name, such as
  // the one after the arrow in "C4>".
  const bool wellFormed = (name.size() == 2 || accidental == "#" || accidental == "b") && name.front() >= 'A' &&
                          name.front() <= 'G' && name.back() >= '0' && name.back() <= '9';
  if (!wellFormed) Fail("\"{}\" is not a note", name);

  // Counted from A, since the reference is A4. "Bb3" gives 11 - 9 - 1 = 1 semitone and -1 octaves,
  // so 440 * 2^(-1 + 1/12), about 233 Hz.
  const int semitones = static_cast<int>(kScale.find(name.front())) - static_cast<int>(kScale.find('A')) +
                        (accidental == "#") - (accidental == "b");
  const int octaves = name.back() - '0' - kConcertOctave;
  return kConcertPitch * std::exp2(octaves + static_cast<double>(semitones) / kSemitonesPerOctave);
}

class RecipeReader {
 public:
  void ReadLine(std::string_view line) {
    // A colon decides before the indent does; an indented line without one continues the current
    // track.
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      StartTrack(Words(line.substr(0, colon)));
      ReadSteps(line.substr(colon + 1));
    } else if (line.starts_with(' ')) {
      ReadSteps(line);
    } else {
      ReadSetting(Words(line));
    }
  }

  Recipe Finish() {
    if (_recipe.notes.empty()) Fail("there are no notes");
    // Moves the recipe out, so the reader is spent after this call.
    return std::move(_recipe);
  }

 private:
  struct Track {
    std::string instrument;
    double gain;
    double time = 0;
    /// How many notes of the last step a "-" holds on.
    int sounding = 0;
  };

  // There is at least one word, because ForEachLine skips blank lines.
  void ReadSetting(const std::vector<std::string>& words) {
    const std::string& name = words.front();
    if (name == "loop" && words.size() == 1) {
      _recipe.loop = true;
    } else if (name == "step" && words.size() == 2) {
      // Applies to the steps read from here on; notes already read keep their times.
      _step = ParseNumber(words[1]);
      if (_step <= 0) Fail("the step must be above 0");
    } else if (name == "level" && words.size() == 2) {
      _recipe.level = ParseNumber(words[1]);
    } else if (name == "effects") {
      _recipe.effects.assign(words.begin() + 1, words.end());
    } else {
      Fail("\"{}\" is neither a setting nor a track", fmt::join(words, " "));
    }
  }

  void StartTrack(const std::vector<std::string>& heading) {
    if (heading.empty() || heading.size() > 2) Fail("a track starts with an instrument and perhaps a gain");
    _track = Track{heading[0], heading.size() == 2 ? ParseNumber(heading[1]) : 1};
  }

  void ReadSteps(std::string_view text) {
    if (!_track) Fail("these notes belong to no track");
    for (const std::string& step : Words(text)) {
      if (step == "|") continue;
      if (step == "-") {
        // The held notes are the last ones in the list, as notes are only ever appended. With a
        // step of 0.1, "C4+E4 - . -" makes two notes of 0.2 seconds in a track of 0.4: the rest
        // clears the count, so the second "-" only takes time.
        std::for_each_n(_recipe.notes.rbegin(), _track->sounding, [&](Recipe::Note& note) { note.length += _step; });
      } else {
        _track->sounding = 0;
        if (step != ".") AddChord(step);
      }
      _track->time += _step;
    }
    _recipe.length = std::max(_recipe.length, _track->time);
  }

  void AddChord(std::string chord) {
    std::ranges::replace(chord, '+', ' ');
    for (const std::string& note : Words(chord)) {
      const auto glide = note.find('>');
      const double from = ParsePitch(note.substr(0, glide));
      const double to = glide == std::string::npos ? from : ParsePitch(note.substr(glide + 1));
      // All notes of a chord get the same start, because the time moves on only after the whole
      // step.
      _recipe.notes.push_back({_track->instrument, _track->gain, _track->time, _step, from, to});
      ++_track->sounding;
    }
  }

  Recipe _recipe;
  double _step = kDefaultStep;
  std::optional<Track> _track;
};

}  // namespace

Recipe Recipe::Read(const Path& file) {
  RecipeReader reader;
  ForEachLine(file, [&](std::string_view line) { reader.ReadLine(line); });
  return reader.Finish();
}

}  // namespace zv::content
