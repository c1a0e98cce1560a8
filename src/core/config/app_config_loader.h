#pragma once

#include <memory>
#include <string>

#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "engine/assets/data_asset.h"

namespace zv {

/// When a configuration asset is loaded: before the outside services start, or after the update test.
enum class ConfigBatch { Early, Full };

/// Fills `ConfigService` at start-up, in two batches whose loads run side by side.
class AppConfigLoader {
 public:
  /// One asset of a batch: loads it and registers it.
  class IConfigEntry {
   public:
    virtual ~IConfigEntry() = default;
    virtual Task<> LoadAsync() const = 0;
  };

  /// The asset `T` under `key`, by default the type's own key.
  template <class T>
  class Entry final : public IConfigEntry {
   public:
    explicit Entry(std::string key = std::string(T::kAssetKey)) : _key(std::move(key)) {}
    // The entries live as long as the process, so the coroutine may read its own key.
    Task<> LoadAsync() const override { ConfigService::Register(co_await AssetService::LoadAsync<T>(_key)); }

   private:
    std::string _key;
  };

  /// Puts content/config/KEY.json into the asset store as a `T`, and enters it at the end of a batch; an asset that
  /// both batches load is added to each. One line of the catalog:
  ///
  ///     AppConfigLoader::Add<MoneyConfig>();
  template <ConfigAsset T>
  static void Add(ConfigBatch batch = ConfigBatch::Full) {
    AddData<T>(std::string(T::kAssetKey));
    AddEntry(T::kAssetKey, batch, std::make_shared<const Entry<T>>());
  }

  /// The early batch.
  static Task<> LoadAllConfigThirdPartyAsync();
  /// The full batch.
  static Task<> LoadAllAsync();

 private:
  static void AddEntry(std::string_view key, ConfigBatch batch, std::shared_ptr<const IConfigEntry> entry);
};

}  // namespace zv
