# The authoring program repeats itself, tells a wrong solution from a right one, and mends it.
source "$(dirname "$0")/lib.sh"

author() { "$BIN/zizovaza-author" "$@"; }

mkdir first second
author make first --from 63 --to 64
author make second --from 64 --to 64
cmp first/level_64.json second/level_64.json || fail "a level depends on the levels made before it"

jq '.solution |= .[:-1]' second/level_64.json >first/level_64.json
if author prove first --from 63 --to 64 >report; then fail "a solution that stops short was proven"; fi
expect_equal "$(cut -d: -f1,2 report | xargs)" "level 63: won level 64: FAILED"

author record first --from 63 --to 64 >report
expect_equal "$(xargs <report)" "level 63: its solution holds level 64: recorded anew"
author prove first --from 64 --to 64 --dawdle 3

[[ $("$BIN/zizovaza-levels" check) == *"500/500 OK"* ]] || fail "not every packaged level passes the check"
