# The benchmark program, with each measurement run once, ends well and prints as one JSON object every figure that the
# README sets a target for. Its timings are not checked: they mean something only in a release build. It runs the whole
# game, too slowly for the sanitizers.
readme=$(realpath "$(dirname "$0")/../../README.md")
source "$(dirname "$0")/lib.sh"

mapfile -t keys < <(grep -oP '^\| `\K[a-z0-9_]+(?=` \|)' "$readme")
((${#keys[@]} > 0)) || fail "the README names no figures"

"$BIN/zizovaza-bench" --json --once >figures.json || fail "the benchmark ended with status $?"
jq -e 'type == "object"' figures.json >/dev/null || fail "the benchmark printed no JSON object: $(head -c 300 figures.json)"
for key in "${keys[@]}"; do
  jq -e --arg key "$key" '.[$key] | type == "number"' figures.json >/dev/null || fail "there is no figure $key"
done
