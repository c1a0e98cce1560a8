/*
 * Runs one load through an `Operation` that all copies of a handle share. The constructor starts a
 * countdown that calls `WaitForCompletion` once the frames have passed; a caller may do so sooner,
 * and whichever comes first runs the loader. Validity and status are read from the shared state,
 * so they change for all copies at once.
 */
#include "engine/assets/asset_handle.h"

#include <utility>

namespace zv {

struct AssetHandle::Operation {
  /// Empty once it has run.
  std::function<std::any()> load;
  int frames = 0;
  int framesWaited = 0;
  std::any asset;
  AssetStatus status = AssetStatus::None;
  bool released = false;
};

AssetHandle::AssetHandle(std::function<std::any()> load, int frames)
    : _operation(std::make_shared<Operation>(std::move(load), frames)) {
  CountDown(*this).Forget();
}

// Takes the handle by value, so that the coroutine itself keeps the operation alive while it
// waits.
Task<> AssetHandle::CountDown(AssetHandle handle) {
  for (Operation& operation = *handle._operation; operation.framesWaited < operation.frames; ++operation.framesWaited) {
    co_await NextFrame();
  }
  handle.WaitForCompletion();
}

Task<> AssetHandle::Await(AssetHandle handle) {
  co_await WaitUntil([&handle] { return handle.IsDone(); });
}

bool AssetHandle::IsValid() const { return _operation && !_operation->released; }

bool AssetHandle::IsDone() const { return !IsValid() || _operation->status != AssetStatus::None; }

AssetStatus AssetHandle::Status() const { return IsValid() ? _operation->status : AssetStatus::None; }

float AssetHandle::PercentComplete() const {
  return IsDone() ? 1 : static_cast<float>(_operation->framesWaited) / static_cast<float>(_operation->frames);
}

const std::any& AssetHandle::Untyped() const {
  static const std::any nothing;
  return IsValid() ? _operation->asset : nothing;
}

void AssetHandle::WaitForCompletion() const {
  if (!IsValid() || !_operation->load) return;
  // The loader is taken out before it is called, so a nested or later call finds none and cannot
  // run it twice.
  _operation->asset = std::exchange(_operation->load, nullptr)();
  _operation->status = _operation->asset.has_value() ? AssetStatus::Succeeded : AssetStatus::Failed;
}

Task<> AssetHandle::WhenDone() const { return Await(*this); }

void AssetHandle::Release() const {
  // This also drops the loader and sets both counters to 0, so a countdown under way leaves its
  // loop when it resumes, and its `WaitForCompletion` returns at once.
  if (_operation) *_operation = {.released = true};
}

}  // namespace zv
