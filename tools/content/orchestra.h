#pragma once

#include <map>

#include "content/recipe.h"
#include "content/samples.h"

namespace zv::content {

/// The instruments of instruments.txt, each a stack of layers that SoX synthesises.
class Orchestra {
 public:
  explicit Orchestra(const Path& file);

  /// Adds the note to the mix, at its time.
  void Play(const Recipe::Note& note, Samples& mix);

 private:
  struct Layer {
    double gain;
    double attack;
    /// Seconds until it has died away; 0 for a layer that lasts as long as its note.
    double decay;
    std::string wave;
    std::string effects;
  };

  static Layer ReadLayer(std::string_view line);
  const Samples& Synthesise(const Layer& layer, const Recipe::Note& note);

  std::map<std::string, std::vector<Layer>> _instruments;
  /// By SoX effect chain: a tune has hundreds of notes, but few different ones.
  std::map<std::string, Samples> _synthesised;
};

}  // namespace zv::content
