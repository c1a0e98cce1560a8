# A new player lands in the first level, and its recorded solution wins it.
source "$(dirname "$0")/lib.sh"

drive phone >boards.jsonl <<'END'
board
solve
until modal_win
board
END
expect_equal "$(head -1 boards.jsonl | jq -c '.board | [.id, .state, .capacity, .occupied, .boxes[0].items]')" \
  '[1,"Playing",12,0,[0,0,0,0,1,1,1,1]]'
expect_equal "$(tail -1 boards.jsonl | jq -c '[.board.boxes[].complete]')" '[false,true,true]'
# The win is reported once, and the quit that ends the run reports nothing more.
expect_equal "$(events phone analytics level_end | jq -c '[.level_index, .status]')" '[1,1]'
! drive tablet <<<"box 9" 2>refusal.txt || fail "a box that does not exist was tapped"
grep -q "box 9 is not on the board" refusal.txt
