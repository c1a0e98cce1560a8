#include "engine/render/texture_decoder.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <SDL.h>

namespace zv {
namespace {

/// Each holds a whole page in memory until it is uploaded: more at once would cost more memory than they save time.
constexpr std::size_t kMostAtOnce = 2;

}  // namespace

MipLevels ReadLevels(const Texture& texture, Texture::Levels levels) {
  MipLevels read;
  read.push_back(texture.ReadPixels());
  while (static_cast<int>(read.size()) <= levels.last && (read.back().width > 1 || read.back().height > 1)) {
    read.push_back(read.back().Halved());
    if (static_cast<int>(read.size()) - 2 < levels.first) read[read.size() - 2] = Bitmap{};
  }
  return read;
}

/// On a thread of the windowing library's.
struct TextureDecoder::Reading {
  Reading(const Texture& texture, Texture::Levels levels) : texture(texture), levels(levels) {
    thread = SDL_CreateThread(&Reading::Run, "texture", this);
    if (!thread) Run(this);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() { Join(); }

  MipLevels Finish() {
    Join();
    if (error) std::rethrow_exception(error);
    return std::move(read);
  }

  const Texture& texture;
  const Texture::Levels levels;

 private:
  static int Run(void* data) {
    auto& reading = *static_cast<Reading*>(data);
    try {
      reading.read = ReadLevels(reading.texture, reading.levels);
    } catch (...) {
      reading.error = std::current_exception();
    }
    return 0;
  }

  void Join() {
    if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
  }

  MipLevels read;
  std::exception_ptr error;
  SDL_Thread* thread = nullptr;
};

TextureDecoder::TextureDecoder() = default;

TextureDecoder::~TextureDecoder() { Clear(); }

void TextureDecoder::Start(const Texture& texture, Texture::Levels levels) {
  const bool known = std::ranges::any_of(_queued, [&](const auto& queued) { return queued.first == &texture; }) ||
                     std::ranges::any_of(_running, [&](const auto& reading) { return &reading->texture == &texture; });
  if (known) return;
  _queued.emplace_back(&texture, levels);
  StartWhatFits();
}

MipLevels TextureDecoder::Take(const Texture& texture, Texture::Levels levels) {
  const auto running =
      std::ranges::find_if(_running, [&](const auto& reading) { return &reading->texture == &texture; });
  if (running == _running.end() || (*running)->levels != levels) {
    std::erase_if(_queued, [&](const auto& queued) { return queued.first == &texture; });
    return ReadLevels(texture, levels);
  }
  const std::unique_ptr<Reading> reading = std::move(*running);
  _running.erase(running);
  StartWhatFits();
  return reading->Finish();
}

void TextureDecoder::Clear() {
  _queued.clear();
  _running.clear();
}

void TextureDecoder::StartWhatFits() {
  while (!_queued.empty() && _running.size() < kMostAtOnce) {
    const auto [texture, levels] = _queued.front();
    _queued.erase(_queued.begin());
    _running.push_back(std::make_unique<Reading>(*texture, levels));
  }
}

}  // namespace zv
