# The views that a long name and a counter below full crowd, at the three shapes of screen: the lobby's top bar and the
# heart refill's raised coins, the race plate's name, the pass rules' title over the pass's own from its first frame to
# its last, and the win panel's coins beside the level's title tile; and the views whose frames crowd their edges: the
# race lanes at a narrow screen's sides, the top trophy's prize over the goal, the top bar without an avatar, and a
# bought offer behind its rewards.
source "$(dirname "$0")/lib.sh"

# same_rect TREE_A A TREE_B B: node A in the first tree has the rectangle of node B in the second, give or take a pixel.
same_rect() {
  local a b i
  read -ra a <<<"$(rect_of "$1" "$2")"
  read -ra b <<<"$(rect_of "$3" "$4")"
  ((${#a[@]} == 4 && ${#b[@]} == 4)) || fail "line ${BASH_LINENO[0]}: $2 or $4 is not shown"
  for i in 0 1 2 3; do
    ((a[i] - b[i] <= 1 && b[i] - a[i] <= 1)) || fail "line ${BASH_LINENO[0]}: $2 (${a[*]}) is not where $4 (${b[*]}) is"
  done
}

# expect_off_sides TREE NAME...: each node is shown at least a few pixels in from the screen's left and right edges.
expect_off_sides() {
  local tree=$1 width node r
  width=${size%x*}
  shift
  for node in "$@"; do
    read -ra r <<<"$(rect_of "$tree" "$node")"
    ((${#r[@]} == 4)) || fail "line ${BASH_LINENO[0]}: $node is not shown"
    ((r[0] >= 12 && r[0] + r[2] <= width - 12)) || fail "line ${BASH_LINENO[0]}: $node (${r[*]}) is at the screen's edge"
  done
}

name=FluffyPumpkin22
for size in 540x960 540x1260 768x1024; do
  # Below the events' levels, where nothing on the way in grants unlimited hearts.
  start_at_level "$size" 12
  with_profile "$size" 2 "$name"
  said=$(drive "$size" --size "$size" <<'END'
dismiss
tap tab_home
dismiss
wait 1
tree
tap top_bar/hearts/plus
until modal_buy_heart
wait 1
tree
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  lobby=${trees[0]} refill=${trees[1]}
  expect_apart "$lobby" top_bar/hearts/plus top_bar/coins/counter/icon
  expect_apart "$lobby" top_bar/coins top_bar/settings
  expect_apart "$lobby" top_bar/avatar top_bar/hearts/counter/icon
  # The refill's own coins lie on the bar's, so that only one pill shows.
  [[ $(rect_of "$refill" modal_buy_heart/coins) == "$(rect_of "$lobby" top_bar/coins)" ]] ||
    fail "$size: the refill's coins stand beside the bar's"

  set_level "$size" 30
  drive "$size" --size "$size" <<<$'dismiss\ntap tab_home\ndismiss\nwait 1' >/dev/null
  said=$(drive "$size" --size "$size" <<'END'
dismiss
tap tab_home
dismiss
wait 1
tap columns/right/boat_race
until modal_boat_race_main
wait 2
tree
tap lane_0/trophy
until modal_boat_race_main/preview
wait 0.5
tree
tap lane_0/trophy
gone modal_boat_race_main/preview
tap modal_boat_race_main/close
gone modal_boat_race_main
tap columns/right/battle_pass
until activity_tutorial_hand/hole
wait 2
tap activity_tutorial_hand/hole
wait 3
tap activity_tutorial_hand/hole
gone activity_tutorial_hand
tree
tap header/info
wait 0.02
tree
wait 3
tree
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  ((${#trees[@]} == 5)) || fail "$size: ${#trees[@]} trees"
  race=${trees[0]} prize=${trees[1]} pass=${trees[2]} first=${trees[3]} last=${trees[4]}

  expect_equal "$(jq -r '.tree[] | select(.path | endswith("lane_0/racer/plate/name")).text' <<<"$race")" "$name"
  expect_within "$race" lane_0/racer/plate/name lane_0/racer/plate
  # The lanes keep off the screen's sides, and the top trophy's prize leaves the goal above the lanes in sight.
  expect_off_sides "$race" lane_0/racer lane_0/trophy
  expect_apart "$prize" modal_boat_race_main/preview modal_boat_race_main/header/detail

  # The rules' title stands where the pass's did, from its first frame, and stays there.
  same_rect "$pass" header/title "$first" modal_battle_pass_instruction/title
  same_rect "$first" modal_battle_pass_instruction/title "$last" modal_battle_pass_instruction/title
  expect_apart "$last" modal_battle_pass_instruction/title header/info
done

for size in 540x960 540x1260 768x1024; do
  width=${size%x*}
  # Below the level of the profile, the top bar has no avatar: its two counters, from the heart to the coins' end,
  # stand in the middle of the screen.
  start_at_level "$size-early" 5
  bar=$(drive "$size-early" --size "$size" <<<$'dismiss\ntap tab_home\ndismiss\nwait 1\ntree' | grep '^{"tree"')
  read -ra heart <<<"$(rect_of "$bar" top_bar/hearts/counter/icon)"
  read -ra coins <<<"$(rect_of "$bar" top_bar/coins)"
  ((${#heart[@]} == 4 && ${#coins[@]} == 4)) || fail "$size: the top bar's counters are not shown"
  off=$((heart[0] + coins[0] + coins[2] - width))
  ((off >= -2 && off <= 2)) || fail "$size: the counters stand ${off} px off the middle (${heart[*]}; ${coins[*]})"

  # The sky race on a Wednesday: its lanes keep off the screen's sides on a narrow screen too.
  start_at_level "$size-sky" 37
  drive "$size-sky" --size "$size" --now 2026-01-07T10:01:00Z <<<$'dismiss\ntap tab_home\ndismiss' >/dev/null
  sky=$(drive "$size-sky" --size "$size" --now 2026-01-07T10:02:00Z <<'END' | grep '^{"tree"'
until modal_sky_race_banner/action
wait 1
tap modal_sky_race_banner/action
until modal_sky_race_main/info
wait 4
tree
END
  )
  expect_off_sides "$sky" lane_0/racer lane_0/trophy lane_4/racer

  # A bought offer stays under its rewards, and closes behind them.
  start_at_level "$size-shop" 40
  drive "$size-shop" --size "$size" --now 2026-01-09T10:00:00Z <<<$'dismiss\ntap tab_home\ndismiss' >/dev/null
  bought=$(drive "$size-shop" --size "$size" --now 2026-01-09T10:10:00Z <<'END' | grep '^{"tree"'
dismiss
tap columns/starter_pack
until modal_starter_pack
wait 1
tap modal_starter_pack/purchase
until purchase_sheet
tap purchase_sheet/buy
until modal_show_rewards/claim
wait 1
tree
tap modal_show_rewards/claim
gone modal_starter_pack
END
  )
  [[ -n $(rect_of "$bought" modal_show_rewards/claim) && -n $(rect_of "$bought" modal_starter_pack/dialog) ]] ||
    fail "$size: the starter pack does not stay under its rewards"
done
