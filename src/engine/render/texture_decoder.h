#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/texture.h"

namespace zv {

/// A texture's mipmap levels by number, from the full size down. Those below the range that was read are empty.
using MipLevels = std::vector<Bitmap>;

/// Reads the texture and makes its levels down to the last of `levels`, or to one of a single pixel, keeping only
/// those in the range: each larger one is let go as soon as the next is made. Throws as `Texture::ReadPixels` does.
MipLevels ReadLevels(const Texture& texture, Texture::Levels levels);

/// A texture's levels from the file that the content builder wrote beside it (`Texture::LevelsFile`), unpacked on a
/// thread of its own a few bands ahead of the graphics device's copying: the two overlap, and no more than those few
/// bands are ever in memory.
class LevelStream {
 public:
  struct Band {
    int level = 0;
    int row = 0;
    int rows = 0;
    int width = 0;
    std::vector<std::uint8_t> rgba;
  };

  LevelStream(const Texture& texture, Texture::Levels levels);
  LevelStream(const LevelStream&) = delete;
  LevelStream& operator=(const LevelStream&) = delete;
  /// Stops the unpacking where it is.
  ~LevelStream();

  /// Those of the levels asked for that the file has. Waits for its table, and throws what reading it threw.
  Texture::Levels Levels();
  /// Of the first of `Levels`.
  int Width();
  int Height();
  /// The next band, level by level from the largest and each from the top, or nothing once all have been taken.
  /// Throws what unpacking threw.
  std::optional<Band> Next();
  /// Gives a taken band's memory back, for one to come.
  void Recycle(Band band);

  const Texture& texture;
  const Texture::Levels asked;

 private:
  void Run();
  void WaitForTable(std::unique_lock<std::mutex>& lock);

  std::mutex _mutex;
  std::condition_variable _changed;
  bool _tableRead = false;
  bool _done = false;
  bool _stopping = false;
  std::exception_ptr _error;
  Texture::Levels _levels;
  int _width = 0;
  int _height = 0;
  std::deque<Band> _ready;
  std::vector<std::vector<std::uint8_t>> _spare;
  int _buffers = 0;
  /// Last, so that it starts once the rest is there.
  std::thread _thread;
};

/// Reads the textures that a frame is about to upload, a few at a time on threads of their own, each with the mipmap
/// levels that it shows: a view that brings several new atlas pages then waits for them side by side, and the
/// graphics device is left only to copy them. They are read in the order in which they were started.
class TextureDecoder {
 public:
  TextureDecoder();
  TextureDecoder(const TextureDecoder&) = delete;
  TextureDecoder& operator=(const TextureDecoder&) = delete;
  ~TextureDecoder();

  /// Has a texture's levels read, unless that is already under way: streamed from its levels file when it has one.
  /// The texture must outlive `Take`, `TakeStream` or `Clear`.
  void Start(const Texture& texture, Texture::Levels levels);
  /// What `Start` had read, or else what is read now: either way, the levels it was given. Throws as `ReadLevels`.
  MipLevels Take(const Texture& texture, Texture::Levels levels);
  /// The stream that `Start` had begun, or else one begun now, of the levels it was given.
  std::unique_ptr<LevelStream> TakeStream(const Texture& texture, Texture::Levels levels);
  /// Drops whatever was started and not taken, once the reads under way have ended.
  void Clear();

 private:
  struct Reading;

  void StartWhatFits();

  std::vector<std::pair<const Texture*, Texture::Levels>> _queued;
  std::vector<std::unique_ptr<Reading>> _running;
  std::vector<std::pair<const Texture*, Texture::Levels>> _queuedStreams;
  std::vector<std::unique_ptr<LevelStream>> _streams;
};

}  // namespace zv
