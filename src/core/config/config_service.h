#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>

namespace zv {

/// A record that is read from content/config/KEY.json, where KEY is its namespace, a full stop and its name (or the
/// bare name of a type outside any namespace):
///
///     static constexpr std::string_view kAssetKey = "Currency.Model.MoneyConfig";
///
/// `AppConfigLoader::Add` makes it load at start-up.
template <class T>
concept ConfigAsset = requires {
  { T::kAssetKey } -> std::convertible_to<std::string_view>;
};

/// The loaded configuration assets, one of each type.
class ConfigService {
 public:
  /// Throws `std::logic_error` when the type has not been loaded, or when its load gave nothing.
  template <ConfigAsset T>
  static T& Get() {
    return *static_cast<T*>(Require(typeid(T), T::kAssetKey));
  }
  /// Null where `Get` throws.
  template <ConfigAsset T>
  static T* Find() {
    return static_cast<T*>(Lookup(typeid(T)));
  }

  /// Whether a load of the type has been registered, even one that gave nothing.
  template <ConfigAsset T>
  static bool IsRegistered() {
    return Contains(typeid(T));
  }

  /// Replaces any earlier asset of the type. Null records a load that gave nothing.
  template <ConfigAsset T>
  static void Register(std::shared_ptr<T> config) {
    Store(typeid(T), T::kAssetKey, std::move(config));
  }
  /// For an asset made in code, as tests do.
  template <ConfigAsset T>
  static T& Register(T config) {
    Register(std::make_shared<T>(std::move(config)));
    return Get<T>();
  }

 private:
  static void* Lookup(std::type_index type);
  static bool Contains(std::type_index type);
  static void* Require(std::type_index type, std::string_view key);
  static void Store(std::type_index type, std::string_view key, std::shared_ptr<void> config);
};

}  // namespace zv
