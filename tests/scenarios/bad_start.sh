# Whatever keeps the game from starting is told in one line, with a failing exit status.
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

touch file
echo '{"timeUrl": ' >malformed.json

for program in "$BIN/zizovaza" "$BIN/zizovaza-drive /dev/null"; do
  expect_refusal --colour $program --data-dir device --colour
  expect_refusal --size $program --data-dir device --size 540
  expect_refusal --size $program --data-dir device --size 0x99999
  expect_refusal file/device $program --data-dir file/device
  expect_refusal malformed.json $program --data-dir device --settings malformed.json
  expect_refusal missing.json $program --data-dir device --settings missing.json
done

expect_refusal display timeout 30 "$BIN/zizovaza" --data-dir device
expect_refusal --now "$BIN/zizovaza-drive" --now yesterday /dev/null
for seed in -1 18446744073709551616 12x; do
  expect_refusal "'$seed' is not a whole number from 0 to 18446744073709551615" "$BIN/zizovaza-drive" --seed "$seed" /dev/null
done
expect_refusal missing.drive "$BIN/zizovaza-drive" missing.drive
# Without any level chunk, the start has an error line of its own.
remote_config device level_remote_config "$("$BIN/zizovaza-levels" export-remote 2>/dev/null)"
expect_refusal "line 3: tap nothing" drive device <<<$'# a comment\n\ntap nothing'
