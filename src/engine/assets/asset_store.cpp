/*
 * Keeps one entry per key for the whole process, with the key's loaders by type and its test
 * settings. `Start` picks the registered loader, or else the caller's fallback, and wraps it in a
 * handle that runs it through `TryLoad`. An exception ends there as a logged error and an empty
 * value, which the handle turns into `Failed`.
 */
#include "engine/assets/asset_store.h"

#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

struct Entry {
  std::map<std::type_index, std::function<std::any()>> loaders;
  bool failing = false;
  int delayFrames = 0;
  int loadCount = 0;
};

// Creates the entry on first use, so an unknown key has a count of 0 and no delay.
Entry& EntryOf(std::string_view key) {
  static const Owned<std::unordered_map<std::string, Entry>> entries;
  return (*entries)[std::string(key)];
}

/// Why a load failed is logged here, since the status cannot carry it.
std::any TryLoad(const std::string& key, const std::function<std::any()>& loader) {
  try {
    return loader ? loader() : std::any();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The asset {:?} cannot be loaded: {}", key, error.what()));
    return {};
  }
}

}  // namespace

void AssetStore::SetFailing(std::string_view key, bool failing) { EntryOf(key).failing = failing; }

void AssetStore::SetDelay(std::string_view key, int frames) { EntryOf(key).delayFrames = frames; }

int AssetStore::LoadCount(std::string_view key) { return EntryOf(key).loadCount; }

void AssetStore::Register(std::type_index type, std::string_view key, Loader loader) {
  EntryOf(key).loaders[type] = std::move(loader);
}

AssetHandle AssetStore::Start(std::type_index type, std::string_view key, Loader fallback) {
  Entry& entry = EntryOf(key);
  ++entry.loadCount;
  const auto registered = entry.loaders.find(type);
  Loader loader = registered != entry.loaders.end() ? registered->second : std::move(fallback);
  // Without a loader `TryLoad` gives an empty value, so this failure is not logged.
  if (entry.failing) loader = nullptr;
  // The handle owns its loader and takes the delay as it is now; a later `Register` or `SetDelay`
  // does not touch a load that is still waiting.
  return {[name = std::string(key), loader = std::move(loader)] { return TryLoad(name, loader); }, entry.delayFrames};
}

}  // namespace zv
