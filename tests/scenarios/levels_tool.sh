# The level authors' tool, from an export to a checked file and back.
source "$(dirname "$0")/lib.sh"

levels() { "$BIN/zizovaza-levels" "$@"; }

levels check >/dev/null

mkdir sources
cat >grid.json <<'JSON'
{"IsCloseConveyor": true, "gridData": [{"x": 5, "y": 20, "state": 1}, {"x": 25, "y": 20, "state": 1, "pathIndex": 1}],
 "holderDataList": [{"x": 15, "y": 10, "gameUnits": [{"ID": {"Color": 1}}]}]}
JSON
levels import grid.json -o sources/level_1.json
levels import grid.json -o sources/level_2.json

# The first format has no path, so importing it over a source keeps that source's.
echo '{"holderDataList": [{"direction": "Up", "gameUnits": [{"color": "Pink"}]}]}' >first.json
levels import first.json -o sources/level_2.json
expect_equal "$(jq -c '[.id, .pathWaypoints, .boxes[0].itemSlots]' sources/level_2.json)" '[2,[[-10,-5],[10,-5]],["Pink"]]'

levels pack sources -o packed
expect_equal "$(levels unpack packed/level_2)" "$(cat sources/level_2.json)"
expect_equal "$(levels check packed | tail -n 1)" "Check level 1..2: 2/2 OK"

printf '{"levelKey": "%064d"}' 7 >other_key.json
# Another key turns the body into noise. About one time in 256 that noise still unpads, and the codec then logs why it
# is no record before the tool refuses; the refusal is the tool's line.
without_codec_line() {
  local said status=0
  said=$("$@" 2>&1) || status=$?
  grep -v 'TryDeserializeFromBytes failed: ' <<<"$said" >&2
  return $status
}
expect_refusal "another key" without_codec_line levels unpack packed/level_2 --settings other_key.json
expect_refusal "already exists" levels unpack packed/level_2 -o sources/level_2.json
expect_refusal "--id" levels import grid.json

cp packed/level_1 packed/level_3
head -c 60 packed/level_2 >packed/level_4
if levels check packed >report.txt; then fail "a file of another level passed the check"; fi
expect_equal "$(grep -c '^✗ level_4: decrypt thất bại' report.txt)" 1
expect_equal "$(tail -n 1 report.txt)" "ids lỗi: 3, 4"
levels pack sources -o packed --prune
levels check packed >/dev/null

cp sources/level_1.json sources/level_5.json
expect_refusal "level_5.json: its id is 1" levels pack sources -o packed

# A word that names no command, and a level id below 1, are refused in words that say why.
expect_refusal "'frob' is not a command; the commands are import, pack" levels frob packed
expect_refusal "'0' is not a level id, which runs from 1 to 100000" levels check packed --from 0
expect_refusal "'-3' is not a level id" levels import grid.json --id -3 -o sources/level_9.json
expect_refusal "0 is not a level id" levels import grid.json -o level_0.json
mkdir zero
jq '.id = 0' sources/level_1.json >zero/level_0.json
expect_refusal "0 is not a level id" levels pack zero -o packed
expect_refusal "0 is not a level id" levels export-remote zero
expect_refusal "'-5' is not a level id" levels export-remote sources --max-level -5
