# A milestone opens the road by itself and changes the lobby. After a restart it is still in use, and has paid once.
source "$(dirname "$0")/lib.sh"

remote_config phone adventure_milestone_remote_config '{"nodes": [{"nodeId": 2, "nodeType": 1, "levelRequired": 2,
  "background": 2, "reward": [{"resourceType": 0, "resourceId": 0, "resourceValue": 300}]}]}'
drive phone <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win'

drive phone <<'END'
until sheet_adventure_road
until modal_show_rewards
wait 2
tap claim
until background_transition/card
gone input_blocker
until scenery/image 0
END

drive phone --size 540x1170 <<'END'
until sheet_adventure/play
wait 3
until scenery/image 0
tap tab_road
wait 2
until card/in_use 0
gone modal_show_rewards 0
drag 270 900 270 500
wait 2
tap card/use
tap tab_home
wait 1
gone scenery/image 0
END
expect_equal "$(events phone analytics earn_resource | jq -c 'select(.source == "adventure").value')" 300
expect_equal "$(events phone analytics adventure_background_selected | wc -l)" 2
