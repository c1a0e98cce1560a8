# The disk fills up in the middle of a level and in the middle of a purchase. Play goes on, the player is told once,
# nothing that was already saved is lost, and what waited is saved once there is room again. ROUNDS makes it longer.
#
# The disk is a small memory file system of its own, mounted where nothing else can see it.
if [[ -z ${FULL_DISK_OWN_MOUNTS:-} ]] && command -v unshare >/dev/null && unshare -m true 2>/dev/null; then
  FULL_DISK_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

mkdir disk
mount -t tmpfs -o size=8m tmpfs disk 2>/dev/null || skip "a small disk cannot be mounted here"
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; umount -l "$work/disk"; rm -rf "$work"' EXIT

fill_disk() { dd if=/dev/zero of=disk/filler bs=64k 2>/dev/null || true; }
free_disk() { rm -f disk/filler; }

# coins DEVICE: the coins that the player holds, as the last start of the game saw them.
coins() { events "$1" user_property coin_balance | jq -r .value | tail -1; }
# level DEVICE: the level that the player has reached, likewise.
level() { events "$1" user_property max_level | jq -r .value | tail -1; }

# orders DEVICE STATE: how many of the device's store orders are in that state (1 pending, 2 confirmed).
orders() {
  sqlite3 "$1/backend/backend.db" "SELECT count(*) FROM documents WHERE collection LIKE 'store_orders_%'
    AND hex(body) LIKE '%A573746174650$2%'"
}

# A game that the shell talks to line by line: say COMMAND..., and sync, which returns once all said has been done.
start_game() {
  rm -f to_game from_game
  mkfifo to_game from_game
  "$BIN/zizovaza-drive" --data-dir disk/phone --unattended --seed "$1" - <to_game >from_game 2>>log &
  game=$!
  exec 3>to_game 4<from_game
}
say() { printf '%s\n' "$@" >&3; }
sync() {
  say tree
  local line
  read -r -t 120 line <&4 || fail "the game stopped: $(grep -E "zizovaza-drive: line|Uncaught|uncaught" log | head -3; tail -3 log)"
  [[ $line == '{"tree"'* ]] || fail "the game said $line"
}
end_game() {
  exec 3>&-
  local status=0
  wait "$game" 2>/dev/null || status=$?
  exec 4<&-
  return $status
}

phone=disk/phone
for ((round = 1; round <= ${ROUNDS:-1}; ++round)); do
  : >log
  rm -rf "$phone"
  start_at_level "$phone" 10 2>>log
  drive "$phone" <<<$'until screen_main_menu\nwait 2' 2>>log
  start_coins=$(coins "$phone")

  # In the middle of a level the disk fills: the win is still shown, the player is told, and the game goes on.
  start_game "$round"
  say play 'wait 1'
  sync
  fill_disk
  say solve 'until modal_win' 'wait 3'
  sync
  grep -q 'The preferences could not be saved' log || fail "round $round: the disk never refused a save"
  expect_equal "$(grep -c 'The player is told that the device cannot save' log)" 1
  expect_equal "$(grep -c 'SAVE TO DEVICE.*ERROR' log)" 1

  # Room again: what waited is written without a further change, so a kill then loses none of it.
  free_disk
  say 'wait 8'
  sync
  kill -9 "$game" 2>/dev/null
  end_game || true
  expect_equal "$(sqlite3 "$phone/device.db" 'PRAGMA integrity_check')" ok
  drive "$phone" <<<$'until screen_main_menu\nwait 1' 2>>log
  expect_equal "$(level "$phone")" 11
  won_coins=$(coins "$phone")
  ((won_coins >= start_coins)) || fail "round $round: coins were lost ($start_coins, then $won_coins)"

  # In the middle of a purchase the disk fills, and stays full until the game has ended.
  start_game "$round"
  say 'until screen_main_menu' 'wait 2' 'tap tab_shop' 'wait 2' 'scroll coin_pack_1' 'tap coin_pack_1/purchase' \
    'until purchase_sheet'
  sync
  say 'tap purchase_sheet/buy'
  sync
  fill_disk
  say 'until modal_show_rewards' 'wait 2'
  sync
  end_game || fail "round $round: the purchase on a full disk ended the game: $(tail -5 log)"
  # Its grant could not be saved, so the store still holds the order.
  expect_equal "$(orders "$phone" 1)" 1
  free_disk

  # The order was kept unconfirmed, so the next start grants it, once, and the win is still there.
  drive "$phone" <<<$'until screen_main_menu\nwait 10' 2>>log
  drive "$phone" <<<$'until screen_main_menu\nwait 5' 2>>log
  expect_equal "$(level "$phone")" 11
  expect_equal "$(coins "$phone")" $((won_coins + 1000))
  expect_equal "$(orders "$phone" 1)" 0
  expect_equal "$(orders "$phone" 2)" 1
  ! grep -F 'FROM DEVICE' log || fail "round $round left a record that does not read"
  ! grep -F 'Uncaught' log || fail "round $round: $(grep -F Uncaught log)"
done
echo "$((round - 1)) rounds: the level and the coins were kept each time"
