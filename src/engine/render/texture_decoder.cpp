/*
 * Prepares texture levels on other threads in two ways: a Reading makes whole levels in memory,
 * and a LevelStream hands over bands through a queue guarded by a mutex. Start queues a texture
 * for one of them, StartWhatFits begins as many as the limits allow, and Take or TakeStream
 * collects the result or begins the work itself. The decoder's own lists have no lock, so its
 * methods must not be called from several threads at once.
 */
#include "engine/render/texture_decoder.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include <SDL.h>

#include "engine/assets/texture_levels.h"

namespace zv {
namespace {

/// Each holds a whole page in memory until it is uploaded: more at once would cost more memory than they save time.
constexpr std::size_t kMostAtOnce = 2;
/// A stream holds only its bands ahead. One waiting is enough: the next in line begins as the device takes one, and
/// fills its bands while the device copies the one before; a second waiting would only hold its bands too.
constexpr std::size_t kMostStreamsAtOnce = 1;
/// Of about a quarter of a megabyte each.
constexpr int kBandsAhead = 3;

// Serves readings and streams alike, and compares textures by address.
template <class Known>
bool Has(const Known& known, const Texture& texture) {
  return std::ranges::any_of(known, [&](const auto& item) { return &item->texture == &texture; });
}

}  // namespace

MipLevels ReadLevels(const Texture& texture, Texture::Levels levels) {
  MipLevels read;
  read.push_back(texture.ReadPixels());
  while (static_cast<int>(read.size()) <= levels.last && (read.back().width > 1 || read.back().height > 1)) {
    read.push_back(read.back().Halved());
    // Lets go of the level before the newest, which was needed only for halving. For levels 2 to
    // 3, making level 1 empties 0, making 2 empties 1, and making 3 keeps 2.
    if (static_cast<int>(read.size()) - 2 < levels.first) read[read.size() - 2] = Bitmap{};
  }
  return read;
}

/// On a thread of the windowing library's.
struct TextureDecoder::Reading {
  Reading(const Texture& texture, Texture::Levels levels) : texture(texture), levels(levels) {
    thread = SDL_CreateThread(&Reading::Run, "texture", this);
    // Without a thread the reading happens here, and Finish gives its result or error just the
    // same.
    if (!thread) Run(this);
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  // The thread writes into this object, so it must end first.
  ~Reading() { Join(); }

  MipLevels Finish() {
    // After the join no other thread touches the result or the error, so neither needs a lock.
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
      // An exception must not leave the thread's function, so it is kept for Finish to throw.
      reading.error = std::current_exception();
    }
    return 0;
  }

  void Join() {
    // Clearing the handle makes the destructor's join do nothing after Finish.
    if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
  }

  MipLevels read;
  std::exception_ptr error;
  SDL_Thread* thread = nullptr;
};

LevelStream::LevelStream(const Texture& texture, Texture::Levels levels)
    : texture(texture), asked(levels), _thread(&LevelStream::Run, this) {}

LevelStream::~LevelStream() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so that the thread cannot miss it between testing its condition and
    // falling asleep.
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void LevelStream::WaitForTable(std::unique_lock<std::mutex>& lock) {
  _changed.wait(lock, [this] { return _tableRead || _done; });
  // Done without a table means that opening or reading the file threw. An error after the table is
  // left for Next to throw.
  if (!_tableRead) std::rethrow_exception(_error);
}

Texture::Levels LevelStream::Levels() {
  std::unique_lock lock(_mutex);
  WaitForTable(lock);
  return _levels;
}

int LevelStream::Width() {
  std::unique_lock lock(_mutex);
  WaitForTable(lock);
  return _width;
}

int LevelStream::Height() {
  std::unique_lock lock(_mutex);
  WaitForTable(lock);
  return _height;
}

std::optional<LevelStream::Band> LevelStream::Next() {
  std::unique_lock lock(_mutex);
  // The taker must recycle bands as it goes: if it keeps all three buffers and more bands are to
  // come, this waits forever.
  _changed.wait(lock, [this] { return !_ready.empty() || _done; });
  if (_ready.empty()) {
    // Bands unpacked before the error are handed out first.
    if (_error) std::rethrow_exception(_error);
    return std::nullopt;
  }
  Band band = std::move(_ready.front());
  _ready.pop_front();
  return band;
}

void LevelStream::Recycle(Band band) {
  {
    const std::scoped_lock lock(_mutex);
    _spare.push_back(std::move(band.rgba));
  }
  _changed.notify_all();
}

void LevelStream::Run() {
  try {
    TextureLevels file(texture.LevelsFile());
    Texture::Levels levels = asked;
    levels.last = std::min(levels.last, file.Count() - 1);
    // Keeps the range from being empty: with 5 levels in the file, asking for 6 to 8 gives 4 to 4.
    levels.first = std::min(levels.first, levels.last);
    {
      const std::scoped_lock lock(_mutex);
      _levels = levels;
      _width = file.Width(levels.first);
      _height = file.Height(levels.first);
      _tableRead = true;
    }
    _changed.notify_all();
    for (int level = levels.first; level <= levels.last; ++level) {
      for (int band = 0; band < file.Bands(level); ++band) {
        std::vector<std::uint8_t> rgba;
        {
          std::unique_lock lock(_mutex);
          // Counts the buffers ever made, so ready, taken and spare ones together stay within the
          // limit.
          _changed.wait(lock, [this] { return _stopping || !_spare.empty() || _buffers < kBandsAhead; });
          // Only the destructor stops the stream, so nobody is left waiting for the end to be
          // announced.
          if (_stopping) return;
          if (_spare.empty()) {
            ++_buffers;
          } else {
            rgba = std::move(_spare.back());
            _spare.pop_back();
          }
        }
        const int width = file.Width(level);
        const int row = band * file.BandRows(level);
        // Room for a full band even where a level's last one has fewer rows. With 100 rows in
        // bands of 64, the second starts at row 64 and counts 36.
        rgba.resize(static_cast<std::size_t>(file.BandRows(level)) * width * Bitmap::kBytesPerPixel);
        // Unpacked outside the lock, so that finished bands can be taken meanwhile.
        file.ReadBand(level, band, rgba.data());
        {
          const std::scoped_lock lock(_mutex);
          _ready.push_back(
              {level, row, std::min(file.BandRows(level), file.Height(level) - row), width, std::move(rgba)});
        }
        _changed.notify_all();
      }
    }
  } catch (...) {
    const std::scoped_lock lock(_mutex);
    _error = std::current_exception();
  }
  {
    const std::scoped_lock lock(_mutex);
    // Set after the error, so that whoever sees the end also sees why it came.
    _done = true;
  }
  _changed.notify_all();
}

TextureDecoder::TextureDecoder() = default;

TextureDecoder::~TextureDecoder() { Clear(); }

void TextureDecoder::Start(const Texture& texture, Texture::Levels levels) {
  const auto isQueued = [&](const auto& queued) { return queued.first == &texture; };
  // The levels are not compared: a second start with other levels changes nothing.
  const bool known = std::ranges::any_of(_queued, isQueued) || std::ranges::any_of(_queuedStreams, isQueued) ||
                     Has(_running, texture) || Has(_streams, texture);
  if (known) return;
  (texture.LevelsFile().empty() ? _queued : _queuedStreams).emplace_back(&texture, levels);
  StartWhatFits();
}

std::unique_ptr<LevelStream> TextureDecoder::TakeStream(const Texture& texture, Texture::Levels levels) {
  const auto running = std::ranges::find_if(_streams, [&](const auto& stream) { return &stream->texture == &texture; });
  if (running == _streams.end() || (*running)->asked != levels) {
    // Dropped from the queue, as its work is done here and must not be done again.
    std::erase_if(_queuedStreams, [&](const auto& queued) { return queued.first == &texture; });
    return std::make_unique<LevelStream>(texture, levels);
  }
  std::unique_ptr<LevelStream> stream = std::move(*running);
  _streams.erase(running);
  // The slot is free now, so the next stream begins while the caller still empties this one.
  StartWhatFits();
  return stream;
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
  // Begins the next reading before waiting for this one, so that the two overlap.
  StartWhatFits();
  return reading->Finish();
}

void TextureDecoder::Clear() {
  _queued.clear();
  // Destroying a reading waits for its thread, so the textures may go once this returns.
  _running.clear();
  _queuedStreams.clear();
  _streams.clear();
}

void TextureDecoder::StartWhatFits() {
  while (!_queued.empty() && _running.size() < kMostAtOnce) {
    // Copies, as the erasure would leave references dangling.
    const auto [texture, levels] = _queued.front();
    _queued.erase(_queued.begin());
    _running.push_back(std::make_unique<Reading>(*texture, levels));
  }
  while (!_queuedStreams.empty() && _streams.size() < kMostStreamsAtOnce) {
    const auto [texture, levels] = _queuedStreams.front();
    _queuedStreams.erase(_queuedStreams.begin());
    // Without a thread to spare, the stream is begun when it is taken.
    try {
      _streams.push_back(std::make_unique<LevelStream>(*texture, levels));
    } catch (const std::system_error&) {
      // The entry is already off the queue, and those behind it wait for the next call.
      return;
    }
  }
}

}  // namespace zv
