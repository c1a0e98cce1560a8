# An order that was paid as the game ended is granted at the next start, and only then.
source "$(dirname "$0")/lib.sh"

# purchases DEVICE: how many coin packs have been granted on it.
purchases() { events "$1" analytics buy_resource | grep -c coin_pack_1 || true; }

# A player at level 10, which has the lobby and its shop.
start_at_level phone 10

drive phone <<END
until screen_main_menu
wait 2
$buy_coin_pack
END
expect_equal "$(purchases phone)" 0

drive phone <<<$'until modal_show_rewards\nwait 10'
expect_equal "$(purchases phone)" 1

drive phone <<<$'until screen_main_menu\nwait 10'
expect_equal "$(purchases phone)" 1
