#pragma once

#include "content/support.h"

namespace zv::content {

/// What a .sound file asks for; content/sounds/README.md describes the format.
struct Recipe {
  struct Note {
    std::string instrument;
    double gain;
    /// Seconds.
    double start;
    double length;
    /// Hertz; the two differ in a glide.
    double fromPitch;
    double toPitch;
  };

  std::vector<Note> notes;
  /// Seconds to the end of the longest track.
  double length = 0;
  bool loop = false;
  /// Decibels above the loudness that all clips share.
  double level = 0;
  /// SoX effects for the mix.
  std::vector<std::string> effects;

  static Recipe Read(const Path& file);
};

}  // namespace zv::content
