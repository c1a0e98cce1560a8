#include <benchmark/benchmark.h>

#include "commerce/ads/player_ads_collection.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/engine.h"
#include "platform/platform.h"
#include "playerdata/records/base_data_repository.h"
#include "playerdata/records/record_type.h"

namespace zv {

namespace {

/// One change to one of the largest records, from the repository's `Save` until it is in the device's database.
/// A bare repository whose record the bench fills in itself.
class BenchRepository final : public BaseDataRepository<PlayerAdsCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
  PlayerAdsCollection& Record() { return MutablePlayerData(); }
};

void RecordSave(benchmark::State& state) {
  const ScratchFolder folder;
  const Platform platform({.dataDir = folder.Path()});
  const Engine engine;
  BenchRepository repository(RecordTypeOf<PlayerAdsCollection>(), "0123456789abcdef0123456789ab");
  repository.Record().RewardedAdRevenues.assign(10, 0.0123);
  repository.Record().RewardedAdElapsedSeconds.assign(10, 86400);
  for (auto _ : state) {
    ++repository.Record().InterShownInDay;
    repository.Save();
  }
}
BENCHMARK(RecordSave)->Name("record_save")->UseRealTime();

}  // namespace

}  // namespace zv
