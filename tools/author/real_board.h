#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "author/model_players.h"
#include "board/authoring/level_source.h"
#include "drive/board_player.h"
#include "drive/driver.h"
#include "engine/base/scratch_folder.h"

namespace zv::author {

/// The whole game on a scratch device, with one level after another on its board. A process can have only one.
class RealBoard {
 public:
  RealBoard();

  /// Plays the solution by touch, waiting up to `dawdle` seconds longer before each tap. Gives the reason when the game
  /// does not report a win.
  std::optional<std::string> Disprove(const LevelSource& source, float dawdle = 0);
  /// The same, briskly and then at leisure: what a solution has to pass before it is recorded.
  std::optional<std::string> DisproveAtAnyPace(const LevelSource& source);
  /// How a game ended on the real board.
  enum class Outcome { Won, Lost, Stranded };
  /// One game of that player, as `PlayOnModel` plays it.
  Outcome Play(const VarUrizlevelData& level, Player player, Random& dice);
  /// The level as it starts.
  void Photograph(const VarUrizlevelData& level, const std::filesystem::path& file);

 private:
  void Load(VarUrizlevelData level);
  /// Runs until the game has reported the win on the board and opened its popups, which the next level closes; left
  /// open, they would come up over it.
  void AwaitWinReport();

  ScratchFolder _device;
  Driver _driver;
  BoardPlayer _player{_driver};
};

}  // namespace zv::author
