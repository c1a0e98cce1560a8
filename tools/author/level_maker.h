#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/authoring/level_source.h"

namespace zv {
class Random;
}

namespace zv::author {

class RealBoard;

/// How many designs the level maker tries for a level, each a little different from the one before.
inline constexpr int kDraftsPerLevel = 60;

/// Deals level after level for the campaign plan's design until one is tidy, as hard as planned, and won on the real
/// board, trying the drafts from `firstDraft` on. The same id and first draft give the same level. Throws when none is
/// found. `arrangements` is `HardenPeak`'s, for the peaks that it hardens.
LevelSource MakeLevel(int levelId, RealBoard& board, int firstDraft = 0, int arrangements = 0);

/// Why a level from 15 on misses its aim as `measure` counts it, for the player on which it is calibrated; nothing
/// when it meets it.
std::optional<std::string> MissesTheAim(const VarUrizlevelData& level);
/// The same, where 50 games of a hard or extreme level first show whether it is far out of its aim.
std::optional<std::string> MissesTheAimAtAGlance(const VarUrizlevelData& level);

/// How `HardenPeak` turns its knobs. `trials` variants are tried. With `covers`, each variant also hides a penful of
/// rows under a towel, closes a pen into a crate, or both, where the campaign has brought them in, and half of them
/// move what the shrouds hide; with `everyCrate` as well, every variant closes a pen into a crate where the campaign
/// has them, and half of them also lay a towel. With `arrangements`, a variant that its first games show too easy, but
/// not far from the aim, tries so many arrangements of what its shrouds hide, and keeps the one on which the strong
/// player's wins come nearest the middle of the aim while chance still wins. The same level and `seed` give the same
/// result; another seed turns the dice anew, and 0 keeps the dice that the files were hardened with.
struct HardenOptions {
  int trials = 600;
  bool covers = false;
  bool everyCrate = false;
  int arrangements = 0;
  std::uint64_t seed = 0;
};

/// A hard or extreme level brought into its aim for the strong player, keeping its road and boxes: some of the rows
/// behind the pens' leading ones are shrouded, the road is set anew, and animals of different plain pens may change
/// places, as `options` says. Nothing, and `why`, when no such change fits.
std::optional<LevelSource> HardenPeak(const VarUrizlevelData& level, RealBoard& board, std::string& why,
                                      const HardenOptions& options = {});

/// Two of `HardenPeak`'s knobs, each turned on a copy of a level's file at the throw of the dice; false, the level
/// unchanged, when it cannot be done. A towel of a colour that the level does not have yet goes over a penful of rows
/// of two of one colour in plain pens, the leading rows among them, never over a whole pen. Its animals gather by the
/// towel's colour, and what they are shows only once a pen is full of them: counting tells what is out of sight, but
/// not whether it lies under a towel or a shroud, and a pen of towels that turns out mixed has to be sorted again.
bool AddTowels(VarUrizlevelData& level, Random& dice);
/// A full plain pen other than the first box closes into a crate that opens after one or two finished boxes, no more
/// than the colours that can be gathered without it (none of their animals in it, behind another lock or under ice):
/// its animals are out of sight until then, and the player has to work towards it before it knows what it holds.
bool CloseCrate(VarUrizlevelData& level, Random& dice);

/// The rows under shrouds change places among themselves, whole, so that the board looks the same and every colour
/// keeps its count, but what a tap uncovers is another thing; never into a pen of one colour. With `most`, only so many
/// rows drawn at random (at least two) take part. False, the level unchanged, when no such arrangement is found.
bool RearrangeShrouded(VarUrizlevelData& level, Random& dice, std::size_t most = 0);

/// A solution that wins on the real board both briskly and at leisure; nothing when none of a few tries does.
std::optional<LevelSource> RecordSolution(const VarUrizlevelData& level, RealBoard& board);

}  // namespace zv::author
