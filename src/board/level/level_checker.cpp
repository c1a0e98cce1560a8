/*
 * Takes a range of packaged levels one at a time through loading, decryption and a plausibility
 * check, without building a board. `CheckLevel` turns the first obstacle a level meets into a
 * `Failure`, which names the counter to raise along with the reason, so `CheckAsync` counts and
 * logs it with no branch per kind. The running flag and the failed ids are shared by the whole
 * process: a run empties the ids when it starts and drops the flag on its way out.
 */
#include "board/level/level_checker.h"

#include <algorithm>
#include <span>

#include "board/level/level_crypto.h"
#include "board/level/level_limits.h"
#include "core/assets/asset_service.h"
#include "engine/assets/text_asset.h"
#include "engine/base/process_state.h"
#include "engine/base/scope_exit.h"
#include "engine/base/type_name.h"
#include "engine/task/wait.h"
#include "engine/values/text.h"

namespace zv {
namespace {

constexpr int kProgressEvery = 50;
constexpr size_t kMaxFailedShown = 40;
constexpr std::string_view kStoreName = "AssetStore";

struct Tally {
  int ok = 0;
  int notFound = 0;
  int decryptFail = 0;
  int sanityFail = 0;
};

struct Failure {
  int Tally::* counter;
  std::string reason;
};

const Owned<bool> s_isRunning{false};
const Owned<std::vector<int>> s_failedIds;

Task<std::optional<Failure>> CheckLevel(int id) {
  const std::string key = LevelAssetKey(id);
  std::shared_ptr<TextAsset> file;
  try {
    // Runs on leaving the `try` block, after a load and after a throw alike, so a long run does
    // not pile up loaded assets. `file` keeps its own share of the asset for the decryption below.
    const ScopeExit release([&key] { AssetService::Unload(key); });
    file = co_await AssetService::LoadAsync<TextAsset>(key);
  } catch (const std::exception& error) {
    co_return Failure{&Tally::notFound,
                      fmt::format("không load được ({}: {}).", TypeName(typeid(error)), error.what())};
  }
  if (!file) co_return Failure{&Tally::notFound, fmt::format("{} trả về null (sai type hoặc catalog cũ).", kStoreName)};

  const LevelRecordPtr record = ZizoVazaLevelCrypto::TryDecrypt(id, file->bytes);
  if (!record) co_return Failure{&Tally::decryptFail, "decrypt thất bại (file hỏng, sai id, hoặc version khác)."};
  if (const auto reason = ZizoVazaLevelChecker::Sanity(id, *record)) co_return Failure{&Tally::sanityFail, *reason};
  co_return std::nullopt;
}

std::string Summary(int fromLevel, int toLevel, int64_t total, const Tally& tally) {
  std::string line = fmt::format("Check level {}..{}: {}/{} OK", fromLevel, toLevel, tally.ok, total);
  if (tally.notFound > 0) line += fmt::format(" / {} thiếu asset", tally.notFound);
  if (tally.decryptFail > 0) line += fmt::format(" / {} decrypt fail", tally.decryptFail);
  if (tally.sanityFail > 0) line += fmt::format(" / {} sanity fail", tally.sanityFail);
  return line;
}

std::string FailedIdsLine(std::span<const int> ids) {
  // With 45 failures the first 40 ids are shown and an ellipsis follows; with exactly 40 there is
  // none.
  const auto shown = ids.first(std::min(ids.size(), kMaxFailedShown));
  return fmt::format("ids lỗi: {}{}", Join(shown, ", "), shown.size() < ids.size() ? ", …" : "");
}

}  // namespace

bool ZizoVazaLevelChecker::IsRunning() { return s_isRunning; }

// Refers to the live list: it grows during a run, and the next run empties it.
const std::vector<int>& ZizoVazaLevelChecker::FailedIds() { return s_failedIds; }

Task<std::string> ZizoVazaLevelChecker::CheckAsync(int fromLevel, int toLevel, LineSink log, LineSink logProgress) {
  s_isRunning = true;
  const ScopeExit finish([] { s_isRunning = false; });
  s_failedIds->clear();
  Tally tally;
  // Counted in 64 bits so that extreme ends cannot overflow: 5..7 gives 3, and 5..4 gives 0, which
  // skips the loop.
  const int64_t total = int64_t{toLevel} - fromLevel + 1;

  log(fmt::format("[ZizoVaza] Check level {}..{} qua {}…", fromLevel, toLevel, kStoreName));
  for (int64_t count = 1; count <= total; ++count) {
    const int id = static_cast<int>(fromLevel + count - 1);
    if (logProgress) logProgress(fmt::format("… {}/{}", id, toLevel));

    if (const std::optional<Failure> failure = co_await CheckLevel(id)) {
      ++(tally.*failure->counter);
      s_failedIds->push_back(id);
      log(fmt::format("✗ {}: {}", LevelAssetKey(id), failure->reason));
    } else {
      ++tally.ok;
      if (count % kProgressEvery == 0) log(fmt::format("… {}/{}", count, total));
    }
    // Also after a failure, or a long run of missing levels would freeze the game.
    if (count % kProgressEvery == 0) co_await NextFrame();
  }

  const std::string summary = Summary(fromLevel, toLevel, total, tally);
  log(summary);
  if (!s_failedIds->empty()) log(FailedIdsLine(*s_failedIds));
  co_return summary;
}

// Gives the first reason it meets: a record with id 8 under the key of level 7 is reported for its
// id, even if it has no boxes either.
std::optional<std::string> ZizoVazaLevelChecker::Sanity(int id, const VarUrizlevelData& dto) {
  if (dto.id != id) return fmt::format("data.id = {}, không khớp key level_{}.", dto.id, id);
  if (dto.boxes.empty()) return "boxes rỗng.";
  if (dto.pathWaypoints.size() < 2) return fmt::format("pathWaypoints = {} điểm (cần ≥ 2).", dto.pathWaypoints.size());
  return FindExceededLimit(dto);
}

}  // namespace zv
