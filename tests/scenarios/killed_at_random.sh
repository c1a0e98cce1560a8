# The game is killed at random moments while it starts and while levels are won, and then within 300 ms of the tap
# that pays for a coin pack. After each kill every record reads, and no win that the player has seen, nor its coins,
# is gone; after each restart the coins are exactly what the confirmed orders bought. KILLS and PURCHASE_KILLS make it
# longer.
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

# orders DEVICE STATE: how many of the device's store orders are in that state (1 pending, 2 confirmed).
orders() {
  sqlite3 "$1/backend/backend.db" "SELECT count(*) FROM documents WHERE collection LIKE 'store_orders_%'
    AND hex(body) LIKE '%A573746174650$2%'"
}
coin_pack=1000

start_at_level buyer 10
drive buyer <<<$'until screen_main_menu\nwait 2' 2>log || fail "$(cat log)"
base=$(events buyer user_property coin_balance | jq -r .value | tail -1)
rm -f input
mkfifo input
left_pending=0
for ((round = 1; round <= ${PURCHASE_KILLS:-4}; ++round)); do
  "$BIN/zizovaza-drive" --data-dir buyer --unattended --seed $round - <input >output 2>log &
  game=$!
  {
    printf '%s\n' 'until screen_main_menu' 'wait 2' 'tap tab_shop' 'wait 2' 'scroll coin_pack_1' tree
    # A purchase takes a few milliseconds of the driver's time, so the kill falls within one of a row of them: at
    # the tap, during the payment, the grant or its confirmation, at a different moment each time.
    for _ in {1..100}; do printf '%s\n' 'tap coin_pack_1/purchase' 'until purchase_sheet' 'tap purchase_sheet/buy' \
      'until modal_show_rewards' 'tap modal_show_rewards/stage/claim' 'gone modal_show_rewards'; done
    grep -m1 -q '"tree"' <output || fail "round $round: $(cat log)"
    sleep "0.$(printf %03d $((RANDOM % 300)))"
    kill -9 $game || true
  } >input
  status=0
  wait $game 2>/dev/null || status=$?
  ((status == 137 || status == 0)) || fail "purchase round $round ended with status $status: $(cat log)"

  expect_equal "$(sqlite3 buyer/device.db 'PRAGMA integrity_check')" ok
  (($(orders buyer 1) == 0)) || ((++left_pending))
  drive buyer <<<$'until screen_main_menu\nwait 5' 2>log || fail "purchase round $round: $(cat log)"
  ! grep -F 'FROM DEVICE' log || fail "purchase round $round left a record that does not read"
  expect_equal "$(orders buyer 1)" 0
  confirmed=$(orders buyer 2)
  held=$(events buyer user_property coin_balance | jq -r .value | tail -1)
  ((held == base + confirmed * coin_pack)) ||
    fail "purchase round $round: $confirmed orders confirmed, so $((base + confirmed * coin_pack)) coins, but $held"
done
echo "$((round - 1)) purchase kills, $(orders buyer 2) orders confirmed, $left_pending of them left pending by the kill" \
  "and granted at the next start; coins as bought each time"
