# The same seed and script give the same screenshot.
source "$(dirname "$0")/lib.sh"

for run in first second; do
  drive "$run" --seed 7 <<END
wait 8
monkey 10
shot $run.png
END
done

cmp first.png second.png || fail "the two runs differ"
expect_picture first.png
