# Points won just before the app is closed are counted at the next start, and a reward whose popup was never closed is
# paid once.
source "$(dirname "$0")/lib.sh"

remote_config phone win_streak_remote_config '{"commonConfigData": {"levelUnlock": 2},
  "pointConfigs": [{"consecutiveWin": 1, "point": 35}, {"consecutiveWin": 2, "point": 50}],
  "rewardConfigs": [{"pointRequire": 10, "reward": [{"resourceValue": 111}]},
    {"pointRequire": 20, "reward": [{"resourceValue": 222}]}, {"pointRequire": 40, "reward": [{"resourceValue": 333}]}]}'
start_at_level phone 2

drive phone --now 2026-01-05T10:10:00Z <<'END'
until modal_win_streak_banner
wait 1
tap action
until modal_win_streak_intro
wait 3
tap 20 700
gone modal_win_streak_intro
wait 1
tap modal_win_streak/close
wait 1
tap play
until level_tile
wait 3
solve
until modal_win
END

drive phone --now 2026-01-05T10:20:00Z <<<$'until modal_show_rewards\nwait 2\nexpect modal_show_rewards/value 111'

drive phone --now 2026-01-05T10:30:00Z <<'END'
until modal_show_rewards
wait 2
expect modal_show_rewards/value 222
tap modal_show_rewards/claim
gone win_streak_points/block_raycast
END

drive phone --now 2026-01-05T10:40:00Z <<'END'
until win_streak
wait 5
expect win_streak/progress/bar/label 5/40
expect win_streak/multiplier x50
END
expect_equal "$(events phone analytics earn_resource | jq -sc 'map(select(.source == "win_streak").value)')" '[111,222]'
