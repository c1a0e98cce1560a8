# The candy hunt by touch, with restarts between: the start dusters come once, swept cells stay swept, and a chest pays once.
source "$(dirname "$0")/lib.sh"

stage='{"boardWidth": 3, "boardHeight": 3, "bubbleCellSize": 0.4, "reward": [{"resourceValue": 777}],
  "items": [{"id": "toffee", "bubbleX": 0.5, "bubbleY": 0.5}]}'
remote_config phone halloween_remote_config \
  '{"commonConfigData": {"levelUnlock": 2, "startDuster": 4}, "stageConfigs": ['"$stage, $stage"']}'
reopen=$'until halloween\nwait 3\ntap halloween\nuntil modal_halloween_main\nwait 1'

drive phone --now 2026-01-05T10:00:00Z <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win\nwait 1'
drive phone --now 2026-01-05T10:10:00Z <<'END'
until modal_halloween_info
wait 3
tap 20 700
gone modal_halloween_info
wait 1
expect dusters/label 4
tap cell_0
END

drive phone --now 2026-01-05T10:20:00Z <<END
until modal_halloween_offer
wait 1
tap modal_halloween_offer/close
$reopen
expect dusters/label 3
gone cell_0/cover 0.1
tap cell_1
until chest_0/badge
wait 5
tap chest_0/open
until modal_show_rewards
END

drive phone --now 2026-01-05T10:30:00Z <<END
$reopen
tap chest_0/open
until modal_halloween_main/preview 1
tap cell_0
tap cell_1
until completed
wait 2
expect dusters/label 0
clock +86400
gone modal_halloween_main
until modal_show_rewards
END
expect_equal "$(events phone analytics earn_resource | jq -c 'select(.value == 777)' | wc -l)" 2
expect_equal "$(events phone analytics candy_hunt_event_chest | jq -sc 'map(.stage_id)')" '[1,2]'
