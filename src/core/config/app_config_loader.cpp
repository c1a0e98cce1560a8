/*
 * Keeps the entries of the two start-up batches in separate maps, and loads a batch by collecting
 * the tasks of its entries and waiting for them together.
 */
#include "core/config/app_config_loader.h"

namespace zv {
namespace {

using Entries = OrderedMap<std::string, std::shared_ptr<const AppConfigLoader::IConfigEntry>>;

Entries s_configThirdPartyEntries;
Entries s_entries;

Task<> LoadBatch(const Entries& entries) {
  std::vector<Task<>> loads;
  for (const auto& [key, entry] : entries) loads.push_back(entry->LoadAsync());
  return WhenAll(std::move(loads));
}

}  // namespace

// Adding a key again replaces its entry in that batch, so it loads once there.
void AppConfigLoader::AddEntry(std::string_view key, ConfigBatch batch, std::shared_ptr<const IConfigEntry> entry) {
  (batch == ConfigBatch::Early ? s_configThirdPartyEntries : s_entries).insert_or_assign(key, std::move(entry));
}

Task<> AppConfigLoader::LoadAllConfigThirdPartyAsync() { return LoadBatch(s_configThirdPartyEntries); }

Task<> AppConfigLoader::LoadAllAsync() { return LoadBatch(s_entries); }

}  // namespace zv
