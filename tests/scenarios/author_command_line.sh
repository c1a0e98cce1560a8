# The authoring program refuses a command line that it cannot carry out, in one line, before it starts the game.
source "$(dirname "$0")/lib.sh"

mkdir levels
author() { "$BIN/zizovaza-author" "$@"; }
expect_refusal "--games: Value -3 not in range" author measure levels --games -3
expect_refusal "--from 40 comes after --to 30" author measure levels --from 40 --to 30
expect_refusal "--first-draft: Value 60 not in range" author make levels --first-draft 60
expect_refusal "Directory does not exist: missing" author prove missing
