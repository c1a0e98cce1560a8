/*
 * Plays clips on SDL_mixer channels and hands out voice numbers in place of channels. `Play` picks
 * a free channel, gets the samples from `Decode` and records a new voice on that channel; later
 * calls find the channel again through `ChannelOf`. `Decode` first tries `Map`, which plays
 * samples straight from a memory-mapped wave file, and falls back to SDL_mixer's own loader. A
 * non-empty `_channels` means that the device is open. Decoded clips and their mappings are kept
 * until the destructor.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace zv {
namespace {

/// The clips' own format, so that loading one converts nothing.
constexpr int kSampleRate = 44100;
constexpr int kMono = 1;
// At 44100 samples a second, 1024 of them last about 23 ms.
constexpr int kBufferSamples = 1024;

constexpr int kChannelCount = 32;
/// Channels that only loops may take, so that a burst of effects never keeps the music from starting.
constexpr int kLoopChannels = 4;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Clamped first, then scaled to SDL_mixer's range of 0 to 128: 0.5 becomes 64, and 1.5 becomes
// 128.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

std::uint32_t LittleEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int at = count; at-- > 0;) value = value << 8 | bytes[at];
  return value;
}

/// Where the samples of a wave file are, when they are in the device's own format and need no converting.
std::optional<std::span<const std::uint8_t>> SamplesInDeviceFormat(std::span<const std::uint8_t> file) {
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kFormatBytes = 16;
  constexpr std::uint32_t kPcm = 1;
  constexpr std::uint32_t kBitsPerSample = 16;
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || file.size() < kHeader) return std::nullopt;
  if (std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) return std::nullopt;
  bool deviceFormat = false;
  for (std::size_t at = kHeader; at + kChunkHeader <= file.size();) {
    const std::uint8_t* chunk = file.data() + at;
    const std::size_t size = LittleEndian(chunk + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < kFormatBytes || body + kFormatBytes > file.size()) return std::nullopt;
      const std::uint8_t* format = file.data() + body;
      deviceFormat = LittleEndian(format, 2) == kPcm && LittleEndian(format + 2, 2) == kMono &&
                     LittleEndian(format + 4, 4) == kSampleRate && LittleEndian(format + 14, 2) == kBitsPerSample;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format chunk must have come first, or the flag is still false. Subtracting cannot
      // wrap, as the loop's condition keeps `body` within the file, whereas adding an arbitrary
      // size to it could on a 32-bit machine.
      if (!deviceFormat || size > file.size() - body) return std::nullopt;
      // An odd last byte is half a sample and is dropped: 7 bytes become 6.
      return file.subspan(body, size & ~std::size_t{1});
    }
    // Chunks are padded to an even length, which their size leaves out: a body at 20 with 5 bytes
    // is followed by a chunk at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

Mixer& Mixer::Get() { return Engine::Get().System<Mixer>(); }

Mixer::Mixer() { Engine::Get().OnPause.Connect(this, &Mixer::SetPaused); }

Mixer::~Mixer() {
  // Without a device `Play` never reaches `Decode`, so there is nothing to free.
  if (_channels.empty()) return;
  for (const auto& [file, decoded] : _decoded) {
    // The chunk goes before its mapping: freeing it halts any channel that still plays it, and the
    // audio thread would otherwise read unmapped memory.
    Mix_FreeChunk(decoded.chunk);
    if (decoded.mapping) munmap(decoded.mapping, decoded.mappedBytes);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
  if (!_channels.empty()) return true;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) != 0) {
    Log::Info(fmt::format("There will be no sound: {}", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  _channels.assign(Mix_AllocateChannels(kChannelCount), kNoVoice);
  return true;
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
  // Loops search from channel 0 and may take any of the 32; effects search from 4 and so share 28.
  int channel = loop ? 0 : kLoopChannels;
  while (channel < std::ssize(_channels) && Mix_Playing(channel)) ++channel;
  Mix_Chunk* chunk = channel < std::ssize(_channels) ? Decode(clip) : nullptr;
  if (!chunk) return kNoVoice;

  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
  // A clip started during a pause would otherwise sound at once. `SetPaused` resumes it with the
  // rest.
  if (Engine::Get().IsPaused()) Mix_Pause(channel);
  // Each start gets a new number, which overwrites the channel's previous one, so an old voice
  // cannot reach the clip that took its channel.
  return _channels[channel] = ++_lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void Mixer::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

Mix_Chunk* Mixer::Decode(const AudioClip& clip) {
  // A clip that fails keeps its entry with a null chunk, so it is tried and logged only once.
  const auto [entry, isNew] = _decoded.try_emplace(clip.file);
  Decoded& decoded = entry->second;
  if (!isNew) return decoded.chunk;
  decoded = Map(clip.file);
  if (!decoded.chunk) decoded.chunk = Mix_LoadWAV(clip.file.c_str());
  if (!decoded.chunk) Log::Error(fmt::format("The clip {:?} cannot be decoded: {}", clip.name, SDL_GetError()));
  return decoded.chunk;
}

Mixer::Decoded Mixer::Map(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  struct stat status{};
  const bool sized = fstat(descriptor, &status) == 0 && status.st_size > 0;
  const auto bytes = sized ? static_cast<std::size_t>(status.st_size) : 0;
  void* mapping = sized ? mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
  // The mapping stays valid after its descriptor is closed.
  close(descriptor);
  if (mapping == MAP_FAILED) return {};

  const auto samples = SamplesInDeviceFormat({static_cast<const std::uint8_t*>(mapping), bytes});
  Mix_Chunk* chunk = nullptr;
  if (samples && samples->size() <= std::numeric_limits<Uint32>::max()) {
    madvise(mapping, bytes, MADV_WILLNEED);
    // The mixer only reads them.
    auto* start = const_cast<std::uint8_t*>(samples->data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    chunk = Mix_QuickLoad_RAW(start, static_cast<Uint32>(samples->size()));
  }
  if (chunk) return {.chunk = chunk, .mapping = mapping, .mappedBytes = bytes};
  munmap(mapping, bytes);
  return {};
}

int Mixer::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(_channels, voice);
  const int channel = static_cast<int>(found - _channels.begin());
  // An unused channel holds `kNoVoice`, so that value has to be ruled out. A channel also keeps
  // its voice after the clip ends, hence the question to SDL_mixer, which counts a paused channel
  // as playing.
  return voice != kNoVoice && found != _channels.end() && Mix_Playing(channel) ? channel : -1;
}

void Mixer::SetPaused(bool paused) {
  if (!_channels.empty()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

}  // namespace zv
