#include "core/config/app_config_loader.h"

namespace zv {
namespace {

using Entries = OrderedMap<std::string, Task<> (*)()>;

Entries s_configThirdPartyEntries;
Entries s_entries;

Task<> LoadBatch(const Entries& entries) {
  std::vector<Task<>> loads;
  for (const auto& [key, load] : entries) loads.push_back(load());
  return WhenAll(std::move(loads));
}

}  // namespace

void AppConfigLoader::AddEntry(std::string_view key, ConfigBatch batch, Task<> (*load)()) {
  if (batch != ConfigBatch::Full) s_configThirdPartyEntries.insert_or_assign(key, load);
  if (batch != ConfigBatch::Early) s_entries.insert_or_assign(key, load);
}

Task<> AppConfigLoader::LoadAllConfigThirdPartyAsync() { return LoadBatch(s_configThirdPartyEntries); }

Task<> AppConfigLoader::LoadAllAsync() { return LoadBatch(s_entries); }

}  // namespace zv
