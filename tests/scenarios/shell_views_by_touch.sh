# The live-service views at the three screen shapes, reached by the player's taps on a Wednesday: the season pass's
# pointing hand leaves its countdown readable, the player's own race name shows whole on its plate, the race's rules
# show one title at a time, the chain offer's page keeps both its posts on the screen, filling most of its width, and
# the shop's and the leaderboard's titles stand in the middle.
source "$(dirname "$0")/lib.sh"

start_at_level phone 37
drive phone --now 2026-01-07T10:01:00Z <<<$'dismiss\ntap tab_home\ndismiss' >/dev/null

# rect TREE PATH-END: the rectangle [x, y, width, height] of the one shown node whose path ends so.
rect() { jq -c --arg suffix "$2" '[.tree[] | select(.path | endswith($suffix)).rect] | first' <<<"$1"; }
text() { jq -r --arg suffix "$2" '[.tree[] | select(.path | endswith($suffix)).text] | first' <<<"$1"; }
# inside INNER OUTER: one rectangle lies wholly within the other.
inside() { jq -e -n --argjson a "$1" --argjson b "$2" \
  '$a[0] >= $b[0] and $a[1] >= $b[1] and $a[0] + $a[2] <= $b[0] + $b[2] and $a[1] + $a[3] <= $b[1] + $b[3]' >/dev/null; }

for size in 540x960 540x1260 768x1024; do
  width=${size%x*} height=${size#*x}
  screen="[2,0,$((width - 4)),$height]"
  rm -rf "$size" && cp -r phone "$size"
  trees=$(drive "$size" --size "$size" --now 2026-01-07T10:02:00Z <<'END' | grep '^{"tree"'
until modal_sky_race_banner/action
wait 1
tap modal_sky_race_banner/action
until modal_sky_race_main/info
wait 3
tree
tap modal_sky_race_main/info
until modal_sky_race_info
wait 3
tree
END
  )
  race=$(sed -n 1p <<<"$trees") rules=$(sed -n 2p <<<"$trees")

  # The hand points from the left, and stops short of the middle of the countdown below the button.
  hand=$(rect "$race" pass_hand/hand) countdown=$(rect "$race" battle_pass/timer/label)
  jq -e -n --argjson h "$hand" --argjson c "$countdown" '$h[0] + $h[2] < $c[0] + $c[2] / 2' >/dev/null ||
    fail "$size: the pass hand $hand covers its countdown $countdown"

  name=$(text "$race" lane_0/racer/plate/name)
  [[ $name == Player_* && $name != *…* ]] || fail "$size: the player's race name is cut: $name"
  inside "$(rect "$race" lane_0/racer/plate/name)" "$(rect "$race" lane_0/racer/plate)" ||
    fail "$size: the player's race name leaves its plate"
  inside "$(rect "$race" lane_0/racer/plate)" "$screen" || fail "$size: the player's name plate leaves the screen"

  expect_equal "$(rect "$rules" modal_sky_race_info/safe_area/title)" "$(rect "$rules" modal_sky_race_main/safe_area/header/title)"

  chain=$(drive "$size" --size "$size" --now 2026-01-07T10:03:00Z <<'END' | grep '^{"tree"'
dismiss
tap columns/chain_offer
until modal_chain_offer
wait 1
tree
tap modal_chain_offer/close
gone modal_chain_offer
tap tab_shop
until sheet_shop
wait 2
tree
tap tab_leaderboard
until sheet_leaderboard/podium
wait 2
tree
END
  )
  shop=$(sed -n 2p <<<"$chain") leaderboard=$(sed -n 3p <<<"$chain") chain=$(sed -n 1p <<<"$chain")
  page=$(rect "$chain" modal_chain_offer/page)
  jq -e -n --argjson p "$page" --argjson w "$width" '$p[2] >= 0.7 * $w' >/dev/null ||
    fail "$size: the chain offer's page $page leaves too much of the screen to its sides"
  for post in $(jq -c '.tree[] | select(.path | endswith("modal_chain_offer/page/post")).rect' <<<"$chain"); do
    inside "$post" "[-1,-1,$((width + 2)),$((height + 2))]" || fail "$size: a post of the chain offer's page, $post, leaves the screen"
  done

  # The tabs' titles stand in the middle, clear of both edges.
  for title in "$(rect "$shop" sheet_shop/safe_area/title)" "$(rect "$leaderboard" sheet_leaderboard/safe_area/title)"; do
    jq -e -n --argjson t "$title" --argjson w "$width" '($t[0] * 2 + $t[2] - $w | fabs) <= 2' >/dev/null ||
      fail "$size: a tab's title $title is off the middle of the screen"
    inside "$title" "$screen" || fail "$size: a tab's title $title reaches the edge of the screen"
  done
done
