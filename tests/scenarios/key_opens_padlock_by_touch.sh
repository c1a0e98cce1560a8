# In the level that brings the padlock, the chained pen keeps its animals until the animal with the key leaves its pen;
# the key flies to the lock, and then the pen lets its animals out.
source "$(dirname "$0")/lib.sh"

readonly locked_pen=4
start_at_level phone 26

drive phone >out.jsonl <<END
play
box $locked_pen
wait 3
board
box 3
wait 10
box 2
wait 10
box 0
wait 10
box 0
wait 10
box 2
wait 10
box 2
wait 0.8
shot flight.png
wait 3
box $locked_pen
wait 10
board
END

grep '^{"board"' out.jsonl >boards.jsonl
pen() { sed -n "$1p" boards.jsonl | jq -c ".board.boxes[$locked_pen].items"; }
expect_equal "$(head -1 boards.jsonl | jq .board.id)" 26
expect_equal "$(pen 1)" '[1,1,2,2,2,2,2,2]'
# The road of this level is short, so the open pen lets out as many as it has room for.
expect_equal "$(pen 2)" '[1,1,2,2,2,2,10,10]'
expect_picture flight.png
