#pragma once

#include "ui/tabs/tab_sheet.h"

namespace zv {

/// The lobby's leaderboard tab. The bottom bar covers its lowest `lobby_layout::kBottomBarHeight`.
// TODO(lobby): the sheet itself.
class SheetLeaderboard final : public TabSheet {};

}  // namespace zv
