#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zv {

/// Shows other nodes exactly while the developer flag is on.
class CheatObject final : public Component {
 public:
  explicit CheatObject(std::vector<Ref<Node>> targets) : _targets(std::move(targets)) {}

 private:
  void OnCreate() override;
  void OnEnable() override { Apply(); }
  void Apply() const;

  std::vector<Ref<Node>> _targets;
};

}  // namespace zv
