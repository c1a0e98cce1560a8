#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"

namespace zv {

struct AudioClip;
struct RigData;
struct Sprite;
class SpriteAtlas;
enum class BoosterType : int;
enum class DifficultyType : int;
enum class ElementType : int;
enum class MoneyType : int;
enum class ResourceType : int;

/// The game's front of the asset store: one load for each key, and the same asset for everybody who asks until the key
/// is unloaded. There is no count of users. What cannot be loaded is logged and comes back as null.
class AssetService {
 public:
  /// Holds up the frame until the asset is there.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view key) {
    return LoadHandle(key, KindOf<T>()).template Asset<T>();
  }
  template <class T>
  static Task<std::shared_ptr<T>> LoadAsync(std::string key) {
    co_return (co_await LoadHandleAsync(std::move(key), KindOf<T>())).template Asset<T>();
  }
  /// A configuration asset, under its own key.
  template <class T>
  static Task<std::shared_ptr<T>> LoadCsvAsync() {
    return LoadAsync<T>(std::string(T::kAssetKey));
  }
  /// All at once.
  template <class T>
  static Task<> LoadManyAsync(const std::vector<std::string>& keys) {
    std::vector<Task<>> loads;
    for (const std::string& key : keys) loads.push_back(LoadAsync<T>(key));
    return WhenAll(std::move(loads));
  }
  /// One after another, reporting the share that is done after each.
  template <class T>
  static Task<> LoadManyAsync(std::vector<std::string> keys, std::function<void(float)> progress) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      co_await LoadAsync<T>(keys[i]);
      if (progress) progress(static_cast<float>(i + 1) / static_cast<float>(keys.size()));
    }
  }

  /// Never starts a load.
  template <class T>
  static std::shared_ptr<T> GetCached(std::string_view key) {
    return HandleOf(key).template Asset<T>();
  }
  static bool IsCached(std::string_view key);
  static bool IsLoading(std::string_view key);

  static void Unload(std::string_view key);
  static void UnloadMany(const std::vector<std::string>& keys);
  static void UnloadAll();

  static std::shared_ptr<AudioClip> LoadSound(std::string_view key);
  static Task<std::shared_ptr<AudioClip>> LoadSoundAsync(std::string key);
  static std::shared_ptr<RigData> LoadBoosterSkeleton(BoosterType boosterType);
  static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view key);
  /// Null, with nothing logged, when the atlas has no such sprite. A sprite stays good when its atlas is unloaded.
  static const Sprite* LoadSprite(std::string_view atlasKey, std::string_view spriteKey);

  /// The icon of a reward; null for the types that have none: tokens, avatars and frames.
  static const Sprite* LoadIcon(ResourceType resourceType, int id);
  static const Sprite* LoadBoosterIcon(BoosterType boosterType);
  static const Sprite* LoadCurrencySprite(MoneyType moneyType);
  static const Sprite* LoadSpecialIconSprite(ResourceType resourceType);
  static const Sprite* LoadChestDisplaySprite(int chestId);
  static const Sprite* LoadSpecialUnlimitedHeart();
  static const Sprite* LoadNewElementIcon(ElementType elementType);
  static const Sprite* LoadHubHolder(DifficultyType difficultyType);
  static const Sprite* LoadHubLevel(DifficultyType difficultyType);
  static const Sprite* LoadHubTime(DifficultyType difficultyType);
  static const Sprite* LoadBattlePassHolderLevel(bool isReached);
  static const Sprite* LoadExtraHeartAndFrame();
  static const Sprite* LoadAvatar(std::string_view spriteKey);
  static const Sprite* LoadFrame(std::string_view spriteKey);
  static const Sprite* LoadChainOfferWood(bool horizontal);
  static const Sprite* LoadChainOfferArrow();
  static const Sprite* LoadChainOfferRemoveAdsIcon();
  static const Sprite* LoadBoatRaceTrophy(int rank);
  static const Sprite* LoadBoatRaceHolderStage(int stageIndex);
  static const Sprite* LoadBoatRaceFinishLine(int rank);
  static const Sprite* LoadBoatRaceBackgroundStage(int stageIndex);
  static const Sprite* LoadHalloweenGift(int stage);
  static const Sprite* LoadLeaderboardBackgroundImage(int rank, bool isMe);
  static const Sprite* LoadLeaderboardHolderLevel(int rank, bool isMe);
  static const Sprite* LoadLeaderboardHolderRank(int rank);

 private:
  /// All that a load needs to know of its type.
  struct Kind {
    AssetHandle (*start)(std::string_view key);
    bool (*isHeldBy)(const AssetHandle& handle);
  };

  template <class T>
  static Kind KindOf() {
    return {&AssetStore::Load<T>, [](const AssetHandle& handle) { return handle.Asset<T>() != nullptr; }};
  }
  static AssetHandle HandleOf(std::string_view key);
  static AssetHandle LoadHandle(std::string_view key, Kind kind);
  static Task<AssetHandle> LoadHandleAsync(std::string key, Kind kind);
  static AssetHandle StartLoad(std::string_view key, Kind kind);
  static void FinishLoad(std::string_view key, const AssetHandle& handle);
};

}  // namespace zv
