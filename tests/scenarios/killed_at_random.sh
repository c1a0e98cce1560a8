# The game is killed at random moments while it starts and while levels are won. After each kill every record reads,
# and no win that the player has seen, nor its coins, is gone. KILLS makes it longer.
source "$(dirname "$0")/lib.sh"

# Past the last tutorial, with every event running.
level=52
start_at_level phone $level
coins=0
RANDOM=1
mkfifo output

for ((round = 1; round <= ${KILLS:-4}; ++round)); do
  now=$(date -u -d "2026-01-09 10:00 UTC +$((round * 3)) hours" +%FT%TZ)
  for _ in {1..20}; do printf 'play\nsolve\nuntil modal_win\nboard\n'; done >script
  "$BIN/zizovaza-drive" --data-dir phone --seed $round --now "$now" script >output 2>log &
  game=$!
  {
    # Every other kill waits for a win, so that a slow machine does not only ever kill the start.
    if ((round % 2 == 0)); then
      won=$(grep -m1 '"board"' | jq .board.id) || fail "round $round: $(cat log)"
      level=$((won + 1))
    fi
    sleep "0.$(printf %03d $((RANDOM % 1000)))"
    kill -9 $game || true
  } <output
  status=0
  wait $game 2>/dev/null || status=$?
  ((status == 137 || status == 0)) || fail "round $round ended with status $status: $(cat log)"

  expect_equal "$(sqlite3 phone/device.db 'PRAGMA integrity_check')" ok
  expect_equal "$(sqlite3 phone/backend/backend.db 'PRAGMA integrity_check')" ok
  drive phone --now "$now" <<<$'until screen_main_menu\nwait 1' 2>log || fail "round $round: $(cat log)"
  ! grep -F 'FROM DEVICE' log || fail "round $round left a record that does not read"

  kept_level=$(events phone user_property max_level | jq -r .value | tail -1)
  kept_coins=$(events phone user_property coin_balance | jq -r .value | tail -1)
  ((kept_level >= level && kept_coins >= coins)) ||
    fail "round $round: level $level and $coins coins became level $kept_level and $kept_coins coins"
  level=$kept_level coins=$kept_coins
done
echo "level $level, $coins coins"
