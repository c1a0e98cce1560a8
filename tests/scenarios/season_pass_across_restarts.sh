# A season's claims and its premium track survive restarts, and a season that ended while the app was closed is settled
# once.
source "$(dirname "$0")/lib.sh"

remote_config phone battle_pass_remote_config '{
  "battlePassConfig": {"premiumProductId": "battle_pass_premium", "duration": 3600, "levelUnlock": 2},
  "levelConfigs": [{"level": 0, "normalRewards": [{"resourceValue": 11}], "premiumRewards": [{"resourceValue": 22}]},
    {"level": 1, "requiredToken": 5}]}'
start_at_level phone 2
open_pass=$'until battle_pass\nwait 3\ntap battle_pass\nuntil modal_battle_pass\nwait 1'

drive phone --now 2026-01-05T10:10:00Z <<END
$open_pass
until hole
wait 1
tap hole
wait 1
tap hole
gone hole
tap activate
wait 1
tap modal_battle_pass_purchase/buy
until purchase_sheet
tap purchase_sheet/buy
until modal_show_rewards
END

drive phone --now 2026-01-05T10:20:00Z <<END
$open_pass
wait 3
gone hole 0
until premium_badge 0
until level_0/free/claimed 0
until level_0/premium/claimed 0
END

drive phone --now 2026-01-05T12:00:00Z <<'END'
until modal_battle_pass_new_season
wait 1
tap continue
gone modal_battle_pass_new_season
wait 1
END

drive phone --now 2026-01-05T12:10:00Z <<END
$open_pass
until activate 0
until level_0/free/claim 0
END
expect_equal "$(events phone analytics battle_pass | jq -sc 'map(.action)')" '["start","purchase","end","start"]'
expect_equal "$(events phone analytics earn_resource | jq -c 'select(.source == "battle_pass").value')" 11
expect_equal "$(events phone analytics buy_resource | jq -c .value)" 22
