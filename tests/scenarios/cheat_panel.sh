# The developer code shows the panel. A restart hides it and resets the clock, but keeps the two configuration switches.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json
run() { drive phone --settings settings.json; }

run <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win'
expect_equal "$(run <<END | clock_day
$open_cheat_panel
tap tabs/time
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

expect_equal "$(run <<<"$open_cheat_panel"$'\ntap tabs/time\nwait 1\ntree' | clock_day)" 05/01/2026
expect_equal "$(pref phone EnableTestRemoteConfig) $(pref phone user_server_test)" "1 1"
