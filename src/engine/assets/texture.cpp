/*
 * Ties a picture, held as pixels or as a file, to the GPU copy that a caller hands over. `SetGpu`
 * stores the handle with the function that gives it back, and enters the texture in a set for the
 * whole process. `ReleaseGpu` undoes both; the destructor and `ReleaseAllGpu` go through it.
 */
#include "engine/assets/texture.h"

#include <unordered_set>
#include <utility>

#include "engine/assets/texture_levels.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

std::unordered_set<const Texture*>& Uploaded() {
  static const Owned<std::unordered_set<const Texture*>> textures;
  return *textures;
}

}  // namespace

Texture::Texture(std::filesystem::path file, int width, int height, std::optional<Cut> cut)
    : _file(std::move(file)), _pixels{width, height}, _cut(cut) {
  std::filesystem::path levels = std::filesystem::path(_file).replace_extension(TextureLevels::kExtension);
  if (std::error_code error; std::filesystem::is_regular_file(levels, error)) _levelsFile = std::move(levels);
}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}

Texture::~Texture() { ReleaseGpu(); }

Bitmap Texture::ReadPixels() const { return _file.empty() ? _pixels : Bitmap::Load(_file); }

void Texture::SetGpu(GpuHandle handle, std::function<void(GpuHandle)> release, Levels levels) const {
  // The old handle must go back through its own release function before both are overwritten.
  ReleaseGpu();
  _gpu = handle;
  _gpuLevels = handle ? levels : kNoLevels;
  _release = std::move(release);
  if (handle) Uploaded().insert(this);
}

// Each release takes its texture out of the set, so the first element is looked up anew each time.
void Texture::ReleaseAllGpu() {
  while (!Uploaded().empty()) (*Uploaded().begin())->ReleaseGpu();
}

void Texture::ReleaseGpu() const {
  // A texture that never reached the GPU has nothing to give back.
  if (!_gpu && !_release) return;
  Uploaded().erase(this);
  // The members are cleared before the callback runs, so a call from within it finds nothing to
  // release again.
  const GpuHandle handle = std::exchange(_gpu, 0);
  _gpuLevels = kNoLevels;
  if (const auto release = std::exchange(_release, nullptr)) release(handle);
}

}  // namespace zv
