# A new player goes from the loading screen straight into the first level, and one who has gone further comes to the
# main menu. Without a connection the start waits under a modal that only a successful retry takes away.
source "$(dirname "$0")/lib.sh"

drive phone <<'END'
until loading_screen 0
gone loading_screen 8
until level_tile 0
gone screen_main_menu 0
END

start_at_level tablet 2
drive tablet <<'END'
gone loading_screen 8
until screen_main_menu 0
gone level_tile 0
END

# A tap on a node that something covers fails, so each tap on the modal also shows that it is above the loading screen.
drive offline <<'END'
offline on
until modal_no_internet 8
wait 1
until loading_screen 0
gone modal_no_internet/close 0
tap modal_no_internet/retry
until toast 5
expect toast No internet!
offline off
wait 4
until loading_screen 0
until modal_no_internet 0
tap modal_no_internet/retry
gone loading_screen 8
gone modal_no_internet 0
until level_tile 0
END
