/*
 * A cell gets its kind, item and callback at construction, before Build reads them to make the
 * nodes.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zv {

/// One avatar or one frame in the profile editor.
class AvatarElementUI final : public Component {
 public:
  enum class Kind { Avatar, Frame };

  // The state when the grid was filled; later changes in the profile don't reach it.
  struct Item {
    int id = 0;
    bool locked = false;
    bool hasNotification = false;
  };

  AvatarElementUI(Kind kind, Item item, std::function<void(int)> onSelected)
      : _kind(kind), _item(item), _onSelected(std::move(onSelected)) {}

  void ShowSelected(bool selected);

 private:
  void Build() override;
  void BuildAvatar(Node& face) const;
  void BuildFrame(Node& face) const;
  void OnTapped();

  Kind _kind;
  Item _item;
  // Gets the item's id at each tap.
  std::function<void(int)> _onSelected;
  Ref<Node> _selectedObj;
  Ref<Node> _notificationObj;
};

}  // namespace zv
