# A heart that a level has cost is still missing after a restart, and is back one period after the loss: whether the
# level was restarted or lost, with the revive declined.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json

# hearts_at DEVICE TIME COUNT: starts the game at that time of the same day.
hearts_at() {
  drive "$1" --settings settings.json --now "2026-01-05T$2:00Z" <<END
until screen_main_menu
wait 2
expect top_bar/hearts/count $3
END
}

start_at_level phone 7
drive phone --now 2026-01-05T11:00:00Z <<'END'
until screen_main_menu
wait 2
tap play
until level_tile
wait 2
box 0
wait 1
tap replay
until modal_confirm_restart
wait 1
tap modal_confirm_restart/confirm
wait 2
END
hearts_at phone 11:29 4
hearts_at phone 11:31 5

# The level's Lose button, which the developer code shows, jams the road as play would.
start_at_level tablet 7
drive tablet --settings settings.json --now 2026-01-05T11:00:00Z <<END
until screen_main_menu
wait 2
$enter_developer_code
tap play
until level_tile
wait 2
$lose_in_play
END
hearts_at tablet 11:29 4
hearts_at tablet 11:31 5
