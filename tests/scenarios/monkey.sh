# Random taps on a new, a middle and a late save, while services fail and the clock jumps. Nothing may crash or throw,
# and the screen must still take input afterwards. SEEDS, RUNS and TAPS (of each burst) make it longer.
source "$(dirname "$0")/lib.sh"

services=(cloud web store ads documents sign_in remote_config leaderboard schedule time)
jumps=(+90 +1800 +14400 +86400 +300000 +2700000 -600 -90000)
bursts=6

# mishap: one random thing that the world does to the game.
mishap() {
  case $((RANDOM % 8)) in
    0 | 1) echo "fail ${services[RANDOM % ${#services[@]}]} on" ;;
    2) mend_world ;;
    3) printf 'offline on\nmonkey 10\nwait 6\noffline off\n' ;;
    4) printf 'pause\nclock %s\nresume\n' "${jumps[RANDOM % ${#jumps[@]}]}" ;;
    *) echo "clock ${jumps[RANDOM % ${#jumps[@]}]}" ;;
  esac
}

mend_world() { printf 'fail %s off\n' "${services[@]}"; }

abuse() {
  for ((burst = 0; burst < bursts; ++burst)); do
    mishap
    echo "monkey ${TAPS:-20}"
  done
  mend_world
  printf 'play\ntap settings\nuntil sound 5\n'
}

for seed in ${SEEDS:-1}; do
  for level in 1 24 120; do
    RANDOM=$((seed * 1000 + level))
    start_at_level "phone_${seed}_$level" $level
    for ((run = 1; run <= ${RUNS:-1}; ++run)); do
      abuse >script
      now=$(date -u -d "2026-01-05 10:00 UTC +$((run * 40 + seed % 7)) days" +%FT%TZ)
      drive_with_ads "phone_${seed}_$level" --seed $RANDOM --now "$now" <script >/dev/null ||
        fail "seed $seed, from level $level, run $run"
    done
  done
done
