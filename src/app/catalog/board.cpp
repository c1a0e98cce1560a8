/*
 * Adds the remote level pack and the templates of the board's elements.
 */
#include "app/catalog/catalog.h"
#include "board/level/remote_level_pack.h"
#include "ui/animation/ui_animation_data.h"

namespace zv {

void RegisterBoard() {
  RemoteLevelPack::Register();
  RegisterBoardElements();
}

}  // namespace zv
