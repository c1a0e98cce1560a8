#pragma once

#include "engine/scene/component.h"

namespace zv {

class Rig;

/// The puff that a glass item leaves. It returns to its pool by itself.
class GlassSmokeFx final : public Component {
 public:
  void Play();

 private:
  void Build() override;

  Ref<Rig> _skeleton;
};

}  // namespace zv
