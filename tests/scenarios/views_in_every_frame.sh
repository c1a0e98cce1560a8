# The views in the frames where they crowd most, at the three shapes of screen: the lobby's top bar with hearts below
# full and 1.234.567 coins, and the same balance in a level's popup and on the win panel; one rule for a long name in
# the profile card, its editor, the race lanes and the leaderboard; every 0.05 s while a view moves in (the boat race,
# the season pass and its rules, the balloon rise, the win panel, the mini shop over a booster offer, and the candy hunt
# that opens by itself at start-up, with its rules, which open by themselves over it); and the developers' buttons clear
# of the level's own and the log counter clear of the win streak's timer, in the lobby and on the win and lose panels.
# With SHOTS set to a folder, each frame that it checks is also saved there; SIZES picks the screens.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json

# with_coins DEVICE: the player of a started device holds 1.234.567 coins.
with_coins() {
  local value
  value=$(pref "$1" player_money | base64 -d |
    perl -0777 -pe 's/\xa5Value(\xcd..|\xce....|[\x00-\x7f])/"\xa5Value\xce" . pack("N", 1234567)/se' | base64 -w0)
  sqlite3 "$1/device.db" "UPDATE prefs SET value = '$value' WHERE key = 'player_money'"
}

# frames NAME [COUNT] [pictured]: commands that take a tree every 0.05 s, from the frame after the one that opened a
# view; pictured, also a screenshot of each, in SHOTS or else in this folder, as picture_of NAME FRAME names it.
frames() {
  local i
  for ((i = 0; i < ${2:-10}; i++)); do
    echo "wait 0.05"
    [[ -z ${SHOTS:-} && -z ${3:-} ]] || echo "shot $(picture_of "$1" "$i")"
    echo tree
  done
}
picture_of() { echo "${SHOTS:-$PWD}/$1-$size-$2.png"; }

# shown TREE NODE: whether a node that NODE picks is shown.
shown() { [[ -n $(rect_of "$1" "$2") ]]; }

# rects TREE REGEX: "x y width height" of each shown node whose path matches, one a line.
rects() { jq -r --arg re "$2" '.tree[] | select(.path | test($re)) | .rect | map(tostring) | join(" ")' <<<"$1"; }

# expect_on_screen TREE NAME...: each node, where shown, lies inside the screen, clear of its edges.
expect_on_screen() {
  local tree=$1 node r
  shift
  for node in "$@"; do
    read -ra r <<<"$(rect_of "$tree" "$node")"
    ((${#r[@]} == 4)) || continue
    ((r[0] > 0 && r[1] > 0 && r[0] + r[2] < width && r[1] + r[3] < height)) ||
      fail "$size, frame $frame: $node (${r[*]}) is cut by the screen's edge"
  done
}

# expect_inside_view TREE VIEW REGEX: every shown node whose path matches lies inside the view's rectangle.
expect_inside_view() {
  local v r
  read -ra v <<<"$(rect_of "$1" "$2")"
  ((${#v[@]} == 4)) || return 0
  while read -ra r; do
    ((${#r[@]} == 4)) || continue
    ((r[0] >= v[0] && r[1] >= v[1] && r[0] + r[2] <= v[0] + v[2] && r[1] + r[3] <= v[1] + v[3])) ||
      fail "$size, frame $frame: a part of $2 (${r[*]}) is drawn outside its window (${v[*]})"
  done < <(rects "$1" "$3")
}

# expect_clear_of TREE NAME REGEX: the node, where shown, overlaps none of the shown nodes whose path matches.
expect_clear_of() {
  local a b
  read -ra a <<<"$(rect_of "$1" "$2")"
  ((${#a[@]} == 4)) || return 0
  while read -ra b; do
    ((${#b[@]} == 4 && b[2] > 0 && b[3] > 0)) || continue
    ((a[0] >= b[0] + b[2] || b[0] >= a[0] + a[2] || a[1] >= b[1] + b[3] || b[1] >= a[1] + a[3])) ||
      fail "$size: $2 (${a[*]}) lies over $3 (${b[*]})"
  done < <(rects "$1" "$3")
}

# expect_reads PICTURE REFERENCE "X Y WIDTH HEIGHT" WHAT: that part of the picture is as in the reference, where it
# reads at rest, neither dimmed nor faded.
expect_reads() {
  local r crop difference
  read -ra r <<<"$3"
  crop="${r[2]}x${r[3]}+${r[0]}+${r[1]}"
  difference=$(convert \( "$1" -crop "$crop" +repage \) \( "$2" -crop "$crop" +repage \) -compose difference -composite \
    -colorspace gray -format '%[fx:round(100 * mean)]' info:)
  ((difference <= 4)) || fail "$size, frame $frame: $4 does not read, dimmed or faded by $difference% ($1)"
}

# expect_handover FIRST OLD NEW OPENING:COUNT CLOSING:COUNT: from trees[FIRST] on, the frames (pictured) of a view that
# brings its own title NEW in the place of the title OLD, as it opens and then as it closes. In every frame one title
# shows, never both, and at full strength wherever it stands at rest; the new one stands where the old one does.
expect_handover() {
  local first=$1 old=$2 new=$3 opening=${4%:*} opened=${4#*:} closing=${5%:*} closed=${5#*:}
  local old_rest=$((first + opened + closed - 1)) new_rest=$((first + opened - 1)) tree a b picture
  local old_picture new_picture
  old_picture=$(picture_of "$closing" $((closed - 1))) new_picture=$(picture_of "$opening" $((opened - 1)))
  shown "${trees[new_rest]}" "$new" || fail "$size: $new does not show"
  shown "${trees[old_rest]}" "$old" || fail "$size: $old is not back"
  for ((frame = first; frame <= old_rest; frame++)); do
    tree=${trees[frame]}
    a=$(rect_of "$tree" "$old") b=$(rect_of "$tree" "$new")
    [[ -n $a || -n $b ]] || fail "$size, frame $frame: neither $old nor $new shows"
    [[ -z $a || -z $b ]] || fail "$size, frame $frame: both $old and $new show"
    picture=$(picture_of "$opening" $((frame - first)))
    ((frame < first + opened)) || picture=$(picture_of "$closing" $((frame - first - opened)))
    if [[ -n $b ]]; then
      expect_near "$b" "$(rect_of "${trees[old_rest]}" "$old")" "$new stands off $old"
      expect_reads "$picture" "$new_picture" "$(label_of "${trees[new_rest]}" "$new")" "$new"
    elif [[ $a == "$(rect_of "${trees[old_rest]}" "$old")" ]]; then
      expect_reads "$picture" "$old_picture" "$(label_of "${trees[old_rest]}" "$old")" "$old"
    fi
  done
}

# label_of TREE NAME: "x y width height" of the label right under the node that NAME picks.
label_of() {
  local pattern="(^|/)${2//\//\/(.*\/)?}\$"
  jq -r --arg re "$pattern" '.tree as $all | [$all[] | select(.path | test($re))] | last | .path as $at |
    [$all[] | select(.path == $at + "/label")] | last | .rect // empty | map(tostring) | join(" ")' <<<"$1"
}

# expect_near "X Y WIDTH HEIGHT" "X Y WIDTH HEIGHT" WHAT: the two rectangles are the same, to 2 pixels.
expect_near() {
  local a b i
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  for i in 0 1 2 3; do
    ((a[i] - b[i] <= 2 && b[i] - a[i] <= 2)) || fail "$size, frame $frame: $3 ($1, $2)"
  done
}

# expect_name SHOWN NAME WHERE: the name shows whole or cut with an ellipsis, on one line.
expect_name() {
  [[ $1 != *$'\n'* ]] || fail "$size: the name wraps in $3: '$1'"
  [[ $1 == "$2" || ($1 == *… && $2 == "${1%…}"*) ]] || fail "$size: $3 shows '$1' for '$2'"
}

# Once on a device, the race's invitation comes first.
join_race='until modal_boat_race_banner/action
wait 1
tap modal_boat_race_banner/action'

text_of() { jq -r --arg re "$2\$" '[.tree[] | select(.path | test($re))] | last | .text // empty' <<<"$1"; }

for size in ${SIZES:-540x960 540x1260 768x1024}; do
  width=${size%x*} height=${size#*x} frame=rest

  # The top bar with two hearts, whose timer runs, and the largest balance.
  start_at_level "$size" 12
  with_profile "$size" 2 FluffyPumpkin22x
  with_coins "$size"
  said=$(drive "$size" --size "$size" <<END
dismiss
tap tab_home
dismiss
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/top_bar-$size.png")
tree
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  bar=${trees[0]}
  expect_apart "$bar" top_bar/hearts/counter/timer top_bar/hearts/plus
  expect_apart "$bar" top_bar/coins/counter/amount top_bar/coins/counter/icon
  expect_within "$bar" top_bar/coins/counter/amount top_bar/coins/counter
  expect_apart "$bar" top_bar/hearts/plus top_bar/coins/counter/icon
  [[ $(text_of "$bar" top_bar/coins/counter/amount) == 1.234.* ]] || fail "$size: the bar shows another balance"

  # The level and its win: the popup's coins and the win panel's, and the panel's buttons apart in every frame.
  set_level "$size" 14
  said=$(drive "$size" --size "$size" <<END
play
wait 2
dismiss
tap shuffle/button
until modal_buy_booster
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/buy_booster-$size.png")
tree
tap modal_buy_booster/close
gone modal_buy_booster
solve
until modal_win 60
$(frames win 12)
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  ((${#trees[@]} == 13)) || fail "$size: ${#trees[@]} trees in the level"
  expect_apart "${trees[0]}" modal_buy_booster/coins/counter/amount modal_buy_booster/coins/counter/icon
  expect_within "${trees[0]}" modal_buy_booster/coins/counter/amount modal_buy_booster/coins/counter
  for ((frame = 1; frame < 13; frame++)); do
    tree=${trees[frame]}
    shown "$tree" modal_win/double || fail "$size: the win panel offers no Claim x2"
    expect_clear_of "$tree" modal_win/double_slot/double 'modal_win/.*next_slot/next$'
    expect_on_screen "$tree" modal_win/title modal_win/double modal_win/next
  done
  expect_apart "${trees[12]}" modal_win/coins/counter/amount modal_win/coins/counter/icon
  expect_within "${trees[12]}" modal_win/coins/counter/amount modal_win/coins/counter

  # The mini shop that a booster offer opens when the coins cannot pay: one balance, and the shop inside its window.
  start_at_level "$size-shop" 14
  said=$(drive "$size-shop" --size "$size" <<END
play
wait 2
dismiss
tap shuffle/button
until modal_buy_booster
wait 1
tap modal_buy_booster/buy
gone modal_buy_booster
wait 1
tap extra_capacity/button
until modal_buy_booster
wait 1
tap modal_buy_booster/buy
$(frames mini_shop 8)
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  for ((frame = 0; frame < ${#trees[@]}; frame++)); do
    tree=${trees[frame]}
    (($(rects "$tree" 'coins/counter/amount$' | wc -l) <= 1)) || fail "$size, frame $frame: two balances show"
    expect_inside_view "$tree" modal_mini_shop 'modal_mini_shop/safe_area/page/awning$'
  done
  shown "${trees[-1]}" modal_mini_shop/coins || fail "$size: the mini shop has no balance"

  # The names, in every view that shows one.
  for name in WWWWWWWWWWWWWWWW FluffyPumpkin22x "Captain Moonbeam"; do
    device="$size-${name// /_}"
    start_at_level "$device" 42
    with_profile "$device" 5 "$name"
    drive "$device" --size "$size" <<<$'dismiss\ntap tab_home\ndismiss\nwait 1' >/dev/null
    said=$(drive "$device" --size "$size" <<END
dismiss
tap tab_home
dismiss
wait 1
tap top_bar/avatar
until modal_user_stats
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/name_card-$size-${name// /_}.png")
tree
tap identity/change_avatar
until modal_user_profile
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/name_editor-$size-${name// /_}.png")
tree
tap modal_user_profile/close
gone modal_user_profile
tap modal_user_stats/close
gone modal_user_stats
tap columns/right/boat_race
$join_race
until modal_boat_race_main
wait 2
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/name_race-$size-${name// /_}.png")
tree
tap modal_boat_race_main/close
gone modal_boat_race_main
tap tab_leaderboard
until sheet_leaderboard/podium
wait 2
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/name_leaderboard-$size-${name// /_}.png")
tree
END
    )
    mapfile -t trees < <(grep '^{"tree"' <<<"$said")
    ((${#trees[@]} == 4)) || fail "$size: ${#trees[@]} trees for $name"
    expect_name "$(text_of "${trees[0]}" identity/name)" "$name" "the profile card"
    expect_name "$(text_of "${trees[1]}" preview/name/text_area/name)" "$name" "the profile editor"
    expect_name "$(text_of "${trees[2]}" lane_0/racer/plate/name)" "$name" "the race lanes"
    expect_within "${trees[2]}" lane_0/racer/plate/name lane_0/racer/plate
    expect_name "$(text_of "${trees[3]}" footer/my_row/row/face/name)" "$name" "the leaderboard"
    # A name that fits shows whole everywhere.
    if [[ $name != WWWWWWWWWWWWWWWW ]]; then
      for tree in "${trees[@]}"; do
        [[ $tree == *"\"text\":\"$name\""* ]] || fail "$size: '$name' is cut in a view where it fits"
      done
    fi
  done

  # The boat race and the season pass, as they move in, and the pass's rules taking over its title.
  said=$(drive "$device" --size "$size" <<END
dismiss
tap tab_home
dismiss
wait 1
tap columns/right/boat_race
$(frames boat_race 8)
tap modal_boat_race_main/close
gone modal_boat_race_main
tap columns/right/battle_pass
$(frames season_pass 8)
until activity_tutorial_hand/hole
wait 2
tap activity_tutorial_hand/hole
wait 3
tap activity_tutorial_hand/hole
gone activity_tutorial_hand
wait 1
tap header/info
$(frames pass_rules 8 pictured)
wait 3
tap 20 700
$(frames pass_rules_close 6 pictured)
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  ((${#trees[@]} == 30)) || fail "$size: ${#trees[@]} trees of the race and the pass"
  for ((frame = 0; frame < 8; frame++)); do
    expect_inside_view "${trees[frame]}" modal_boat_race_main 'modal_boat_race_main/.*(edge|finish|plank|barrel|lanes)'
    expect_on_screen "${trees[frame]}" modal_boat_race_main/header/title modal_boat_race_main/close
    expect_on_screen "${trees[frame + 8]}" modal_battle_pass/header/title
  done
  expect_handover 16 modal_battle_pass/header/title modal_battle_pass_instruction/title pass_rules:8 pass_rules_close:6

  # The balloon rise, as it moves in, on a Wednesday.
  start_at_level "$size-sky" 37
  drive "$size-sky" --size "$size" --now 2026-01-07T10:01:00Z <<<$'dismiss\ntap tab_home\ndismiss' >/dev/null
  drive "$size-sky" --size "$size" --now 2026-01-07T10:02:00Z <<<$'dismiss' >/dev/null || true
  said=$(drive "$size-sky" --size "$size" --now 2026-01-07T10:03:00Z <<END
until modal_balloon_rise_banner/action
wait 1
tap modal_balloon_rise_banner/action
$(frames balloon_rise 8)
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  for ((frame = 0; frame < ${#trees[@]}; frame++)); do
    expect_on_screen "${trees[frame]}" modal_balloon_rise_main/header/title modal_balloon_rise_main/close
  done

  # The candy hunt that opens by itself at start-up, once the loading screen has gone, and its rules, which open by
  # themselves on the first visit and take over its title, and give it back as they close.
  remote_config "$size-hunt" halloween_remote_config '{"commonConfigData": {"levelUnlock": 2, "startDuster": 4}}'
  drive "$size-hunt" --size "$size" <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win\nwait 1' >/dev/null
  said=$(drive "$size-hunt" --size "$size" --now 2026-01-05T10:10:00Z <<END
until modal_halloween_main
$(frames candy_hunt 12 pictured)
wait 3
tap 20 700
$(frames candy_hunt_rules_close 6 pictured)
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  ((${#trees[@]} == 18)) || fail "$size: ${#trees[@]} trees of the candy hunt"
  for ((frame = 0; frame < 12; frame++)); do
    ! shown "${trees[frame]}" loading_screen || fail "$size, frame $frame: the candy hunt opens under the loading screen"
  done
  expect_handover 0 modal_halloween_main/header/title modal_halloween_info/title candy_hunt:12 candy_hunt_rules_close:6

  # In developer mode, the log counter and the level's developer buttons keep clear of the level's own, and the log
  # counter of the win streak's timer wherever it shows: in the lobby and on the lose and win panels, at a level where
  # the streak runs.
  set_level "$size" 42
  said=$(drive "$size" --size "$size" --settings settings.json <<END
dismiss
tap tab_home
dismiss
wait 1
$enter_developer_code
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/developer_lobby-$size.png")
tree
tap sheet_adventure/play
wait 2
dismiss
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/developer-$size.png")
tree
$lose_in_play
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/developer_lose-$size.png")
tree
tap modal_lose/retry
gone modal_lose
until level_tile
wait 2
solve
until modal_win 60
wait 1
$([[ -z ${SHOTS:-} ]] || echo "shot $SHOTS/developer_win-$size.png")
tree
END
  )
  mapfile -t trees < <(grep '^{"tree"' <<<"$said")
  ((${#trees[@]} == 4)) || fail "$size: ${#trees[@]} trees in developer mode"
  tree=${trees[1]}
  shown "$tree" cheats/panel || fail "$size: no developer buttons in the level"
  for node in debug_popup cheats/panel cheats/result; do
    expect_clear_of "$tree" "$node" 'booster_bar/boosters/[a-z_]+$'
    expect_clear_of "$tree" "$node" 'GamePlay/Level/Box_[^/]*$'
    expect_clear_of "$tree" "$node" 'hud/(replay|settings|level_tile)$'
  done
  for shown_in in 0:banner 2:modal_lose 3:modal_win; do
    tree=${trees[${shown_in%:*}]} view=${shown_in#*:}
    shown "$tree" "$view/win_streak/timer" || fail "$size: no win streak timer in $view"
    shown "$tree" debug_popup || fail "$size: no log counter over $view"
    expect_clear_of "$tree" debug_popup "$view/.*win_streak/.*timer\$"
  done
done
