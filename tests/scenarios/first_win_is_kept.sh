# The first win pays once, and after a restart the level and the coins are kept, with no second opening grant.
source "$(dirname "$0")/lib.sh"

remote_config phone opening_coin 100
remote_config phone currency_remote_config '{"winCoin": 20}'
drive phone <<'END'
until level_tile
wait 3
solve
until modal_win
wait 1
tap modal_win/next
gone modal_win
wait 3
END
expect_equal "$(events phone analytics earn_resource | jq -c '[.source, .value, .value_balance]')" '["level_pass",20,120]'

remote_config phone opening_coin 900
drive phone <<<$'until screen_main_menu\nwait 3'
expect_equal "$(events phone user_property coin_balance | jq -r .value | tail -1)" 120
expect_equal "$(events phone user_property max_level | jq -r .value | tail -1)" 2
