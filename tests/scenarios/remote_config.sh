# Remote values from the designers' tool to the running game, and across restarts.
source "$(dirname "$0")/lib.sh"

export_remote() { "$BIN/zizovaza-levels" export-remote "$@"; }

for id in 9 3; do jq ".id = $id" "$BIN/../level_sources/level_1.json" >"level_$id.json"; done
export_remote level_9.json level_3.json level_9.json -o chunk.txt 2>notes.txt
grep -q "Level id 9 bị trùng" notes.txt && grep -q "tự điền 9" notes.txt || fail "notes: $(cat notes.txt)"
expect_equal "$(export_remote --check chunk.txt)" "ValidateLevelStringValue Success (2 levels)"
head -c 80 chunk.txt >cut.txt
expect_refusal "ValidateLevelStringValue Fail" export_remote --check cut.txt
expect_equal "$(export_remote --sync chunk.txt)" "Sync Level Success"
expect_refusal "Sync Level Fail" export_remote --sync cut.txt
printf ' \n' >blank.txt
expect_equal "$(export_remote --check blank.txt -o chunk.txt)" "ValidateLevelStringValue Success (2 levels)"
expect_refusal "ValidateLevelStringValue Fail" export_remote --check blank.txt
expect_refusal "Sync Level Fail" export_remote --sync blank.txt
[[ $(export_remote --check cut.txt 2>&1) == "error: ValidateLevelStringValue Fail" ]] || fail "the failed check says more"
expect_equal "$(export_remote level_3.json -o shown.txt --show 2>/dev/null)" "$(cat shown.txt)"

# An exported level replaces the packaged one, unless its chunk is damaged.
capacity_on() { drive "$1" <<<$'wait 8\nboard' | jq .board.capacity; }
jq '.pathCapacity = 77' "$BIN/../level_sources/level_1.json" >level_1.json
remote_config whole level_remote_config "$(export_remote level_1.json)"
expect_equal "$(capacity_on whole)" 77
remote_config damaged level_remote_config "$(export_remote level_1.json | head -c 80)"
expect_equal "$(capacity_on damaged)" "$(capacity_on plain)"

echo '{"currencyRemoteConfig": {"winCoin": 7}}' >asset.json
gameplay='{"gameplayRemoteConfig":{"homeScreenUnlockLevel":4,"homeScreenFrequency":2,"winStreakUnlockLevel":9}}'
echo "$gameplay" >gameplay.txt
export_remote --record gameplay --sync gameplay.txt --asset asset.json
expect_equal "$(export_remote --record gameplay --asset asset.json)" "$gameplay"
expect_equal "$(jq .currencyRemoteConfig.winCoin asset.json)" 7
expect_refusal "ValidateStringValue Fail" export_remote --record gameplay --check chunk.txt

# A newer version stops the start, but only on the word of this run's fetch.
remote_config phone game_version 99.0
drive phone <<<$'until modal_force_update\nwait 10\nuntil modal_force_update 0'
expect_equal "$(events phone ads app_open)" ""
drive phone <<<$'fail remote_config on\nwait 10'
expect_equal "$(events phone ads app_open)" "{}"

# Only the first start is a first open, and its attribution is kept.
mkdir -p tablet/backend
echo '{"af_status": "Non-organic", "campaign": "spring"}' >tablet/backend/conversion_data.json
drive tablet <<<'wait 10'
echo '{"af_status": "Non-organic", "campaign": "autumn"}' >tablet/backend/conversion_data.json
drive tablet <<<'wait 10'
expect_equal "$(pref tablet campaign)" spring
expect_equal "$(events tablet attribution af_first_open)" "{}"
expect_equal "$(events tablet analytics consent_init_start)" '{"is_first_open":1}'
