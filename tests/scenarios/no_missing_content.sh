# Random play from a new, a middle and a late save, with days passing, opens most views; none of them may ask for a
# text, a sprite, a rig or a clip that the content does not have (lib.sh fails a run that does). SEEDS and TAPS make
# it longer.
source "$(dirname "$0")/lib.sh"

for seed in ${SEEDS:-1}; do
  for level in 1 24 120; do
    start_at_level "phone_${seed}_$level" $level
    for jump in +3600 +90000 +700000; do printf 'monkey %s\nclock %s\n' "${TAPS:-40}" $jump; done >script
    drive_with_ads "phone_${seed}_$level" --seed $((seed * 1000 + level)) <script >/dev/null 2>log ||
      fail "seed $seed, from level $level: $(grep FAILED log || tail -3 log)"
  done
done
