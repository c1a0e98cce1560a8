#pragma once

namespace zv {

class PassageModel;

/// The lock of a container behind a passage. Neighbours with the same count share one tunnel.
class IPassageMember {
 public:
  virtual ~IPassageMember() = default;

  virtual int Remaining() const = 0;
  /// It is still shut.
  virtual bool IsActive() const = 0;
  /// Gives it the tunnel that shows its count.
  virtual void BindRun(PassageModel* model) = 0;
};

}  // namespace zv
