/*
 * Turns a key into a clip if its .wav file exists; the samples are not read or checked here.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content_path.h"

namespace zv {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view key) {
  std::filesystem::path file = ContentFile("sounds", key, ".wav");
  if (!std::filesystem::is_regular_file(file)) return nullptr;
  return std::make_shared<AudioClip>(std::string(key), std::move(file));
}

}  // namespace zv
