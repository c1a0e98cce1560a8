#pragma once

#include "content/support.h"

namespace zv::content {

/// Makes `folder`/NAME.wav from each NAME.sound, all equally loud. The first input is the file of instruments.
void BuildSounds(const Cache& cache, const Path& folder, const std::vector<Path>& inputs);

}  // namespace zv::content
