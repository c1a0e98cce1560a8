#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "lobby/profile/user_stat_config.h"

namespace zv {

class Text;

/// One statistic of the profile, as a tile. It hides itself when that statistic is switched off.
class UserStatsUI final : public Component {
 public:
  static constexpr Vec2 kSize{372, 230};

  UserStatsUI(UserStatType statType, std::string icon) : _statType(statType), _icon(std::move(icon)) {}

  void SetData(std::string text);

 private:
  void Build() override;

  UserStatType _statType;
  std::string _icon;
  Ref<Text> _valueTxt;
};

}  // namespace zv
