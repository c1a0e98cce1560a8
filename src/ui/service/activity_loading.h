#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// Dims `parent`, blocks its input and shows a spinner.
Node& AddLoadingCover(Node& parent, std::string name);

/// A loading cover over the whole game.
class ActivityLoading final : public Activity {
  void Build() override { AddLoadingCover(GetNode(), "loading"); }
};

template <>
struct ViewBinding<ActivityType::activity_loading> : Binds<ActivityLoading> {};

}  // namespace zv
