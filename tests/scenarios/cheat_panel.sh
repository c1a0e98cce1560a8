# The developer code shows the panel. A restart hides it and resets the clock, but keeps the two configuration switches.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json
run() { drive phone --settings settings.json; }

open_panel='
until sheet_adventure/play
wait 2
gone open_cheats 0
tap sheet_adventure/settings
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
wait 1
tap open_cheats
wait 1
until page_level 0
tap tabs/time'
clock_day() { jq -r '.tree[] | select(.path | endswith("clock/note")).text | split(" ")[2]'; }

run <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win'
expect_equal "$(run <<END | clock_day
$open_panel
tap clock/amount
type 3
tap clock/days
wait 1
tree
tap tabs/config
wait 1
tap remote_config/test
tap schedule/use_test
END
)" 08/01/2026

expect_equal "$(run <<<"$open_panel"$'\nwait 1\ntree' | clock_day)" 05/01/2026
expect_equal "$(pref phone EnableTestRemoteConfig) $(pref phone user_server_test)" "1 1"
