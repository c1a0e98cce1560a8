#pragma once

#include <map>
#include <vector>

#include "lobby/profile/avatar_element_ui.h"

namespace zv {

class ScrollView;
class UserProfileService;

/// A scrolling grid of the profile editor, with one item selected. It does not scroll until it is told to.
class ElementGrid : public Component {
 public:
  void EnableScrollRect(bool enabled);

 protected:
  void Build() override;
  void Fill(AvatarElementUI::Kind kind, const std::vector<AvatarElementUI::Item>& items, int selectedId,
            std::function<void(int)> onSelected);

 private:
  void OnItemSelected(int id);
  void Mark(int id, bool selected);

  Ref<ScrollView> _scrollRect;
  std::map<int, Ref<AvatarElementUI>> _elements;
  std::function<void(int)> _onSelected;
  int _currentSelectedId = 0;
};

/// The level avatars and then the reward avatars, with all that are locked at the end.
class AvatarElementController final : public ElementGrid {
 public:
  void Initialize(const UserProfileService& service, std::function<void(int)> onSelected);
};

/// No frame, the default frames, the rewards that are owned, and those that are not.
class FrameElementController final : public ElementGrid {
 public:
  void Initialize(const UserProfileService& service, std::function<void(int)> onSelected);
};

}  // namespace zv
