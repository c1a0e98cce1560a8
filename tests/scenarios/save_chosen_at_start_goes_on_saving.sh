# A save chosen at start-up is the one that the cloud keeps from then on: the periodic cloud save carries on with it.
source "$(dirname "$0")/lib.sh"

play() { drive "$1" --backend-dir cloud/backend; }
# The level of the campaign record in the cloud, which is below 128.
cloud_level() {
  local hex
  hex=$(sqlite3 cloud/backend/backend.db "SELECT hex(body) FROM documents WHERE collection = 'player_campaign'")
  [[ $hex =~ $(printf CurrentLevel | xxd -p -u)(..) ]] && echo $((16#${BASH_REMATCH[1]}))
}

# install DEVICE LEVEL_IN_HEX: a player at that level, who has had the popups of a first visit to the lobby.
install() {
  play "$1" <<<"wait 1"
  local campaign
  campaign=$(printf "\x81\xacCurrentLevel\x$2" | base64)
  sqlite3 "$1/device.db" "INSERT OR REPLACE INTO prefs VALUES ('player_campaign', '$campaign')"
  play "$1" <<<"$to_lobby"
}

remote_config cloud adventure_common_remote_config '{"maxId": 1}'
to_lobby=$'fail schedule on\nuntil screen_main_menu\nwait 2'
link="$to_lobby
tap settings
wait 1
tap account
wait 1
tap google
until account_picker
tap account_picker/alex"
asked=$'until modal_conflict_data\nwait 1'

install phone 1e
install tablet 03
play phone <<<"$link
gone modal_account"
expect_equal "$(cloud_level)" 30

# The tablet links to the same account and leaves the choice open, so its next start asks.
play tablet <<<"$link
$asked"
# It keeps its own save at that start, wins a level in the same run, and the next periodic save, ten minutes on, sends
# the level won.
play tablet <<<"$asked
tap modal_conflict_data/cancel
until screen_main_menu
wait 2
play
until level_tile
wait 3
solve
until modal_win
wait 1
tap modal_win/next
gone modal_win
wait 620"
expect_equal "$(cloud_level)" 4
