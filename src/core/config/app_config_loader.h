#pragma once

#include <string>

#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "engine/assets/data_asset.h"

namespace zv {

/// When a configuration asset is loaded: before the outside services start, after the update test, or both times.
enum class ConfigBatch { Early, Full, Both };

/// Fills `ConfigService` at start-up, in two batches whose loads run side by side.
class AppConfigLoader {
 public:
  /// Puts content/config/KEY.json into the asset store as a `T`, and enters it in a batch. One line of the catalog:
  ///
  ///     AppConfigLoader::Add<MoneyConfig>();
  template <ConfigAsset T>
  static void Add(ConfigBatch batch = ConfigBatch::Full) {
    AddData<T>(std::string(T::kAssetKey));
    AddEntry(T::kAssetKey, batch, &LoadEntry<T>);
  }

  /// The early batch.
  static Task<> LoadAllConfigThirdPartyAsync();
  /// The full batch.
  static Task<> LoadAllAsync();

 private:
  template <class T>
  static Task<> LoadEntry() {
    ConfigService::Register(co_await AssetService::LoadCsvAsync<T>());
  }
  static void AddEntry(std::string_view key, ConfigBatch batch, Task<> (*load)());
};

}  // namespace zv
