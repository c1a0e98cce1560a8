#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_handle.h"

namespace zv {

/// A kind of asset that knows how to find itself in the content folder, and so needs no registration: `SpriteAtlas`,
/// `AudioClip`, `TextAsset`. `LoadAsset` gives null for a key that it does not have, and throws for a damaged file.
template <class T>
concept SelfLoading = requires(std::string_view key) {
  { T::LoadAsset(key) } -> std::same_as<std::shared_ptr<T>>;
};

/// Everything that the game loads, by type and key. The store keeps no loaded asset: each load is an operation of its
/// own, which is normally done by the time `Load` returns. See also `AddTemplate`, `AddScene` and `AddData`.
class AssetStore {
 public:
  template <class T>
  static AssetHandle Load(std::string_view key) {
    if constexpr (SelfLoading<T>) {
      return Start(typeid(T), key, [name = std::string(key)] { return Erase(T::LoadAsset(name)); });
    } else {
      return Start(typeid(T), key, nullptr);
    }
  }

  /// Loads and waits; null when the load fails.
  template <class T>
  static std::shared_ptr<T> Get(std::string_view key) {
    const AssetHandle handle = Load<T>(key);
    handle.WaitForCompletion();
    return handle.Asset<T>();
  }

  /// Says how the `T` of that key is made, in place of any file or earlier registration.
  template <class T>
  static void Add(std::string_view key, std::function<std::shared_ptr<T>()> make) {
    Register(typeid(T), key, [make = std::move(make)] { return Erase(make()); });
  }
  /// Registers an asset that already exists.
  template <class T>
  static void Add(std::string_view key, std::shared_ptr<T> asset) {
    Register(typeid(T), key, [asset = std::move(asset)] { return Erase(asset); });
  }

  // The store's bad days, for tests. Each applies to the key's later loads, of any type.

  static void SetFailing(std::string_view key, bool failing);
  static void SetDelay(std::string_view key, int frames);
  /// How many loads of the key have been started.
  static int LoadCount(std::string_view key);

 private:
  using Loader = std::function<std::any()>;

  template <class T>
  static std::any Erase(std::shared_ptr<T> asset) {
    return asset ? std::any(std::move(asset)) : std::any();
  }
  static void Register(std::type_index type, std::string_view key, Loader loader);
  static AssetHandle Start(std::type_index type, std::string_view key, Loader fallback);
};

}  // namespace zv
