# A boat stage from the lobby's banner to the next stage, with restarts between: the opponents wait for the player, and
# the prize is paid once.
source "$(dirname "$0")/lib.sh"

stage='{"levelRequire": 1, "rewardFirst": [{"resourceValue": 777}]}'
remote_config phone boat_race_remote_config '{
  "commonConfigData": {"levelUnlock": 2, "botPerStage": 4, "leadLevelThreshold": 2},
  "stageConfigs": ['"$stage, $stage"'],
  "botConfigs": [{"botType": "bot_3", "speedConfigs": [{"winRate": 1, "minTime": 600, "maxTime": 600}]}]
}'
win_level=$'until level_tile\nwait 3\nsolve\nuntil modal_win\nwait 1'

drive phone --now 2026-01-05T10:00:00Z <<<"$win_level"
drive phone --now 2026-01-05T10:10:00Z <<'END'
until modal_boat_race_banner
wait 1
tap action
until modal_boat_race_main
wait 1
expect header/stage Stage 1/2
END

drive phone --now 2026-01-05T18:00:00Z <<END
until boat_race
wait 3
tap boat_race
until modal_boat_race_main
wait 2
expect lane_1/progress 0
tap modal_boat_race_main/close
wait 1
tap play
$win_level
END

drive phone --now 2026-01-05T18:10:00Z <<'END'
until boat_race/caption
expect boat_race/caption/label Finish
wait 1
tap boat_race
until modal_show_rewards
END

drive phone --now 2026-01-05T18:20:00Z <<'END'
until boat_race
wait 3
tap boat_race
until modal_boat_race_banner
wait 1
expect action/label Stage 2
tap action
until modal_boat_race_main
wait 3
expect header/stage Stage 2/2
END
expect_equal "$(events phone analytics earn_resource | jq -c 'select(.source == "boat_race_1").value')" 777
