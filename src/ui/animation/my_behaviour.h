#pragma once

#include "engine/scene/component.h"

namespace zv {

/// A component that looks up the others it needs when it is created.
class MyBehaviour : public Component {
 protected:
  virtual void LoadComponents() {}
  void OnCreate() override { LoadComponents(); }
};

}  // namespace zv
