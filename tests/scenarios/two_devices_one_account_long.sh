# Two devices on one back end link the same identity, and hand one save back and forth.
source "$(dirname "$0")/lib.sh"

play() { drive "$1" --backend-dir cloud/backend; }
level_on() { events "$1" user_property max_level | jq -r .value | tail -1; }
# The level of the campaign record in the cloud, which is below 128.
cloud_level() {
  local hex
  hex=$(sqlite3 cloud/backend/backend.db "SELECT hex(body) FROM documents WHERE collection = 'player_campaign'")
  [[ $hex =~ $(printf CurrentLevel | xxd -p -u)(..) ]] && echo $((16#${BASH_REMATCH[1]}))
}
cloud_saves() { sqlite3 cloud/backend/backend.db "SELECT collection, id, hex(body) FROM documents WHERE collection LIKE 'player%' ORDER BY 1, 2"; }

# install DEVICE LEVEL_IN_HEX: a player at that level, who has had the popups of a first visit to the lobby.
install() {
  play "$1" <<<"wait 1"
  local campaign
  campaign=$(printf "\x81\xacCurrentLevel\x$2" | base64)
  sqlite3 "$1/device.db" "INSERT OR REPLACE INTO prefs VALUES ('player_campaign', '$campaign')"
  play "$1" <<<"$to_lobby"
}

# Neither the adventure road nor an event's banner is to come between the player and the settings.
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
expect_equal "$(cloud_saves)" ""
play phone <<<"$link
gone modal_account"
linked=$(cloud_saves)
[[ -n $linked ]] || fail "linking uploaded nothing"

# While the cloud cannot be read, the tablet neither asks nor uploads, at the link or at the next start.
play tablet <<<"fail documents on
$link
wait 1
fail documents off
wait 1
gone modal_conflict_data 0"
play tablet <<<"fail documents on
$to_lobby"
expect_equal "$(cloud_saves)" "$linked"
expect_equal "$(level_on tablet)" 3

# Then it asks at every start until it has an answer.
play tablet <<<"$asked"
play tablet <<<"$asked
expect modal_conflict_data/level 30
tap modal_conflict_data/confirm
until screen_main_menu"
expect_equal "$(level_on tablet)" 30

# A third device is asked as it links, and its lobby is rebuilt from the cloud's save.
install laptop 03
play laptop <<<"$link
$asked
expect modal_conflict_data/level 30
tap modal_conflict_data/confirm
gone screen_main_menu
until screen_main_menu"
play laptop <<<"$to_lobby"
expect_equal "$(level_on laptop)" 30

# The save was last claimed by another device, so now the phone is asked. It keeps its own save, and a level that it
# wins in the same run reaches the cloud with the next periodic save, ten minutes on.
play phone <<<"$asked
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
expect_equal "$(cloud_level)" 31
