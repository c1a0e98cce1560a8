# Each board element is introduced on the level that names it, and is drawn there on the board. SHOTS=DIR keeps the
# screenshots, one a level, for looking at.
source "$(dirname "$0")/lib.sh"

# level, the introduction's title, and a node of the element's visual (empty for glass, which is a skin of the animal)
elements=(
  "9|Mystery Animal|ElementModel_MysteryUnit"
  "11|Colored Stall|ElementModel_ColorHolder"
  "13|Curtain|ElementModel_ColorLocker/curtain"
  "21|Glass Stall|ElementModel_CountLocker/glass"
  "26|Lock and Key|ElementModel_PadLocker/padlock"
  "28|Blooming Stall|ElementModel_ExpandableUnit"
  "31|Towel|ElementModel_CoveredUnit/towel"
  "33|Cart Animal|seg_rear"
  "37|Surprise Crate|ElementModel_HiddenBox/crate"
  "41|Captured Animal|ElementModel_Barrier"
  "43|Roped Together|ElementModel_ConnectedUnit/rope"
  "47|Glass Animal|"
  "51|Passage|ElementModel_Passage/glass"
)

shots=${SHOTS:-$work}
mkdir -p "$shots"
drive phone <<<"wait 1"
for entry in "${elements[@]}"; do
  IFS='|' read -r level title part <<<"$entry"
  # One device throughout, so that each introduction is new when its level comes.
  set_level phone "$level"
  drive phone >/dev/null <<END || fail "level $level"
$tap_play
until modal_new_element/title
expect modal_new_element/title $title
play
${part:+until $part 5}
wait 1
shot $shots/level_$level.png
END
  expect_picture "$shots/level_$level.png"
done
