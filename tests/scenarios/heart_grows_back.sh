# A heart that a level has cost is still missing after a restart, and is back one period after the loss.
source "$(dirname "$0")/lib.sh"

# hearts_at TIME COUNT: starts the game at that time of the same day.
hearts_at() {
  drive phone --now "2026-01-05T$1:00Z" <<END
until screen_main_menu
wait 2
expect top_bar/hearts/count $2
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
hearts_at 11:29 4
hearts_at 11:31 5
