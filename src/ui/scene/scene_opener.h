#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/scene/scene_loader.h"

namespace zv {

/// Lets scene content, such as a button, open a single scene.
class SceneOpener final : public Component {
 public:
  std::string addressableKey;

  void Open() const { SceneLoader::LoadAsync(addressableKey).Forget(); }
};

}  // namespace zv
