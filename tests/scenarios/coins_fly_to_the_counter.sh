# The win's coins fly to the counter, which counts them up as they land, in every screen shape. With SHOTS=DIR the
# pictures of the flight are kept there.
source "$(dirname "$0")/lib.sh"

shots=${SHOTS:-$work}
remote_config phone opening_coin 100
remote_config phone currency_remote_config '{"winCoin": 20}'
for size in 540x960 540x1260 720x960; do
  rm -rf phone/device.db* phone/events.jsonl
  drive phone --size "$size" <<END
until level_tile
wait 3
solve
until modal_win/next
wait 2
expect modal_win/coins/amount 100
tap modal_win/next
wait 0.55
expect modal_win/coins/amount 100
shot $shots/coins_in_flight_$size.png
wait 0.5
expect modal_win/coins/amount 120
shot $shots/coins_landed_$size.png
gone modal_win
wait 3
END
  [[ -s $shots/coins_in_flight_$size.png ]] || fail "no picture at $size"
  expect_equal "$(events phone analytics earn_resource | jq -c '[.source, .value, .value_balance]')" '["level_pass",20,120]'
done
