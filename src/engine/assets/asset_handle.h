#pragma once

#include <any>
#include <memory>

#include "engine/task/task.h"

namespace zv {

enum class AssetStatus { None, Succeeded, Failed };

/// One load from the asset store. Copies share the load. A load that goes wrong ends as `Failed` and throws nothing.
class AssetHandle {
 public:
  /// A handle that is not valid.
  AssetHandle() = default;

  /// False once any copy has been released.
  bool IsValid() const;
  /// True too for a handle that is not valid: there is nothing to wait for.
  bool IsDone() const;
  /// `None` while the load runs, and for a handle that is not valid.
  AssetStatus Status() const;
  /// From 0 to 1.
  float PercentComplete() const;

  /// Null unless the load has succeeded and the asset is a `T`.
  template <class T>
  std::shared_ptr<T> Asset() const {
    const auto* asset = std::any_cast<std::shared_ptr<T>>(&Untyped());
    return asset ? *asset : nullptr;
  }

  /// Finishes the load now. Flows that await it go on in their own turn of the frame.
  void WaitForCompletion() const;
  /// Ends when the load is done, whatever its status.
  Task<> WhenDone() const;
  /// Gives the asset up, or abandons the load. Whoever still points to the asset keeps it alive.
  void Release() const;

 private:
  friend class AssetStore;
  struct Operation;

  /// `load` gives an empty value for a failure; it runs once, after `frames` frames.
  AssetHandle(std::function<std::any()> load, int frames);
  static Task<> CountDown(AssetHandle handle);
  static Task<> Await(AssetHandle handle);
  const std::any& Untyped() const;

  std::shared_ptr<Operation> _operation;
};

}  // namespace zv
