# Closing the game is a pause too: the reminders are scheduled as it ends, and the next start reports those that fired.
source "$(dirname "$0")/lib.sh"

drive device <<<"wait 10"
[[ $(events device notifications schedule) ]] || fail "an ordinary exit scheduled no reminder"

drive device --now 2026-01-06T10:00:00Z <<<"wait 10"
[[ $(events device analytics noti_sent) ]] || fail "the next day's start reported no reminder as sent"
