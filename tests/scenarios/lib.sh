# Sourced by every shell scenario, which then runs in an empty folder of its own and stops at the first failure.
# CTest sets BIN to the folder of the built programs.
set -euo pipefail

BIN=$(realpath "${BIN:?set BIN to the folder of the built programs}")
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}

# drive DEVICE [OPTION...] <<< COMMANDS: one run of the game on the data folder DEVICE. A second run is a restart.
drive() { drive_with_ads "$@" --unattended; }

# What the game logs when it asks for a text, a sprite, a rig or a clip that the content does not have.
missing_content='has no text|There is no sprite|Failed to load|cannot be loaded|\[Rig\] (No|Cannot)'

# drive_with_ads DEVICE [OPTION...] <<< COMMANDS: the same, with the ads and the permission prompt that a player meets.
# Every run fails when the game asked for missing content, so each scenario also checks the views that it reaches.
drive_with_ads() {
  local log status=0 missing
  log=$(mktemp -p "$work")
  "$BIN/zizovaza-drive" --data-dir "$@" - 2>"$log" || status=$?
  cat "$log" >&2
  missing=$(grep -E "$missing_content" "$log" | sort -u) || true
  [[ -z $missing ]] || { echo "FAILED: the game asked for content that is not there: $missing" >&2; return 1; }
  return $status
}

# events DEVICE SINK NAME: the parameters of each such event, one JSON line each.
events() { jq -c --arg sink "$2" --arg name "$3" 'select(.sink == $sink and .name == $name).params' "$1/events.jsonl"; }

# The driver's lines that lose the level in play with the developer button, through the time-up and lost-heart
# screens, up to the lose panel.
lose_in_play=$'tap force_lose\nuntil activity_time_up\nwait 1\ntap activity_time_up/close\nuntil lose_heart\nwait 1\ntap activity_time_up/close\nuntil modal_lose\nwait 1'

# pref DEVICE KEY: a saved preference.
pref() { sqlite3 "$1/device.db" "SELECT value FROM prefs WHERE key = '$2'"; }

# start_at_level DEVICE LEVEL: makes a device whose player has reached that level, which is below 128.
start_at_level() {
  drive "$1" <<<"wait 1"
  set_level "$1" "$2"
}

# set_level DEVICE LEVEL: moves the player of a device that has been started to that level, which is below 128.
set_level() {
  sqlite3 "$1/device.db" "INSERT OR REPLACE INTO prefs VALUES ('player_campaign',
    '$(printf "\x81\xacCurrentLevel\x$(printf %02x "$2")" | base64)')"
}

# with_profile DEVICE HEARTS NAME: a started device whose player has that many hearts and that name.
with_profile() {
  local key value
  for key in player_heart player_user_profile player_auth; do
    value=$(pref "$1" "$key" | base64 -d | HEARTS=$2 NAME=$3 perl -0777 -pe '
      s/\xacCurrentHeart[\x00-\x7f]/"\xacCurrentHeart" . chr($ENV{HEARTS})/e;
      s/\xaaPlayerName[\xa0-\xbf]Player_\d+/"\xaaPlayerName" . chr(0xa0 + length $ENV{NAME}) . $ENV{NAME}/e' | base64 -w0)
    sqlite3 "$1/device.db" "UPDATE prefs SET value = '$value' WHERE key = '$key'"
  done
}

# remote_config DEVICE KEY VALUE: sets a value on the device's own back end.
remote_config() {
  local file=$1/backend/remote_config.json current
  current=$(cat "$file" 2>/dev/null || echo '{}')
  mkdir -p "$1/backend"
  jq --arg key "$2" --arg value "$3" '.[$key] = $value' <<<"$current" >"$file"
}

# expect_equal ACTUAL EXPECTED
expect_equal() { [[ $1 == "$2" ]] || fail "line ${BASH_LINENO[0]}: got '$1', expected '$2'"; }

# expect_picture FILE.png: a screenshot that shows something, not one flat colour.
expect_picture() { (($(identify -format %k "$1") > 100)) || fail "the screenshot $1 is blank"; }

# expect_refusal WORDS COMMAND...: the command ends with a failure, not a crash, and one line that holds WORDS.
expect_refusal() {
  local words=$1 status=0 said
  shift
  said=$("$@" 2>&1) || status=$?
  ((status == 1 || status == 2)) || fail "$* ended with status $status: $said"
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* did not say '$words' on one line: $said"
}

# In the lobby, the developer code typed as a gift code, for a device whose settings make "SESAME" the code.
enter_developer_code='tap sheet_adventure/settings
wait 1
tap modal_setting/gift_code
wait 1
tap modal_gift_code/code
type sesame
tap modal_gift_code/claim
wait 3
tap modal_gift_code/close
wait 1
tap modal_setting/close
wait 1'

# From the lobby, the first coin pack bought in the shop, up to the tap on the store's Buy.
buy_coin_pack='tap tab_shop
wait 2
scroll coin_pack_1
tap coin_pack_1/purchase
until purchase_sheet
tap purchase_sheet/buy'

# From the lobby, once what greets it is dismissed, the tap on its Play: unlike the command play, it leaves up the
# popups that the level opens with.
tap_play='dismiss
tap tab_home
dismiss
tap sheet_adventure/play'

# From the lobby, the developer panel opened on its first page, for such a device.
open_cheat_panel="
until sheet_adventure/play
wait 2
gone open_cheats 0
$enter_developer_code
tap open_cheats
wait 1
until page_level 0"

# TREE | clock_day: the day that the panel's clock shows, from a tree taken on its time page.
clock_day() { jq -r '.tree[] | select(.path | endswith("clock/note")).text | split(" ")[2]'; }

# rect_of TREE NAME: "x y width height" of the last shown node that NAME picks, as the driver's commands pick one, from
# the line of a `tree`.
rect_of() {
  local pattern="(^|/)${2//\//\/(.*\/)?}\$"
  jq -r --arg re "$pattern" '[.tree[] | select(.path | test($re))] | last | .rect // empty | map(tostring) | join(" ")' \
    <<<"$1"
}

# expect_apart TREE A B: the two nodes are shown and do not overlap, as a toast and the panel under it.
expect_apart() {
  local a b
  read -ra a <<<"$(rect_of "$1" "$2")"
  read -ra b <<<"$(rect_of "$1" "$3")"
  ((${#a[@]} == 4 && ${#b[@]} == 4)) || fail "line ${BASH_LINENO[0]}: $2 or $3 is not shown"
  ((a[0] >= b[0] + b[2] || b[0] >= a[0] + a[2] || a[1] >= b[1] + b[3] || b[1] >= a[1] + a[3])) ||
    fail "line ${BASH_LINENO[0]}: $2 (${a[*]}) overlaps $3 (${b[*]})"
}

# expect_within TREE INNER OUTER [MARGIN]: the inner node is shown wholly inside the outer one, MARGIN pixels from its
# edges, as a text on its plate.
expect_within() {
  local a b m=${4:-0}
  read -ra a <<<"$(rect_of "$1" "$2")"
  read -ra b <<<"$(rect_of "$1" "$3")"
  ((${#a[@]} == 4 && ${#b[@]} == 4)) || fail "line ${BASH_LINENO[0]}: $2 or $3 is not shown"
  ((a[0] >= b[0] + m && a[1] >= b[1] + m && a[0] + a[2] <= b[0] + b[2] - m && a[1] + a[3] <= b[1] + b[3] - m)) ||
    fail "line ${BASH_LINENO[0]}: $2 (${a[*]}) is not inside $3 (${b[*]}) by $m"
}
