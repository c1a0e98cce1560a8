#include "engine/render/texture_decoder.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

/// Each holds a whole page in memory until it is uploaded: more at once would cost more memory than they save time.
constexpr std::size_t kMostAtOnce = 2;

MipLevels Read(const Texture& texture, int smallestLevel) {
  MipLevels levels;
  levels.push_back(texture.ReadPixels());
  while (static_cast<int>(levels.size()) <= smallestLevel && (levels.back().width > 1 || levels.back().height > 1))
    levels.push_back(levels.back().Halved());
  return levels;
}

}  // namespace

/// On a thread of the windowing library's, which frees what the decoder keeps for each thread when it ends.
struct TextureDecoder::Reading {
  Reading(const Texture& texture, int smallestLevel) : texture(texture), smallestLevel(smallestLevel) {
    thread = SDL_CreateThread(&Reading::Run, "texture", this);
    if (!thread) Run(this);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() { Join(); }

  MipLevels Finish() {
    Join();
    if (error) std::rethrow_exception(error);
    return std::move(levels);
  }

  const Texture& texture;

 private:
  static int Run(void* data) {
    auto& reading = *static_cast<Reading*>(data);
    try {
      reading.levels = Read(reading.texture, reading.smallestLevel);
    } catch (...) {
      reading.error = std::current_exception();
    }
    return 0;
  }

  void Join() {
    if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
  }

  int smallestLevel;
  MipLevels levels;
  std::exception_ptr error;
  SDL_Thread* thread = nullptr;
};

TextureDecoder::TextureDecoder(int smallestLevel) : _smallestLevel(smallestLevel) {
  // The decoder starts itself on first use, which is not safe to do from several threads at once.
  IMG_Init(IMG_INIT_PNG);
}

TextureDecoder::~TextureDecoder() { Clear(); }

void TextureDecoder::Start(const Texture& texture) {
  const bool known = std::ranges::find(_queued, &texture) != _queued.end() ||
                     std::ranges::any_of(_running, [&](const auto& reading) { return &reading->texture == &texture; });
  if (known) return;
  _queued.push_back(&texture);
  StartWhatFits();
}

MipLevels TextureDecoder::Take(const Texture& texture) {
  const auto running =
      std::ranges::find_if(_running, [&](const auto& reading) { return &reading->texture == &texture; });
  if (running == _running.end()) {
    std::erase(_queued, &texture);
    return Read(texture, _smallestLevel);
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
    const Texture& texture = *_queued.front();
    _queued.erase(_queued.begin());
    _running.push_back(std::make_unique<Reading>(texture, _smallestLevel));
  }
}

}  // namespace zv
