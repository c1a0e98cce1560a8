# The views of the live events that a player reaches by touch, one lobby entry after another on a Wednesday: the sky
# race's invitation, the search for rivals, its board and its rules; the balloon rise's invitation and its rules; and
# the season pass, whose first rewards fly out as it is explained, and its rules, whose title stands in for the pass's
# own while they are up.
source "$(dirname "$0")/lib.sh"

start_at_level phone 37
# sitting MINUTE <<< COMMANDS: one run of the game, that many minutes after ten.
sitting() { drive phone --now "2026-01-07T10:$1:00Z"; }

# Each entry invites to one event at most, and the win streak's comes first.
sitting 01 <<<$'dismiss\ntap tab_home\ndismiss'

sitting 02 <<'END'
until modal_sky_race_banner/action
wait 1
expect modal_sky_race_banner/title/label Sky Race
tap modal_sky_race_banner/action
until modal_race_finding
expect modal_race_finding/title/label Finding players
until modal_sky_race_main/info
wait 3
tap modal_sky_race_main/info
until modal_sky_race_info
wait 1
expect modal_sky_race_info/title/label Sky Race
END

sitting 03 <<'END'
until modal_balloon_rise_banner/action
wait 1
expect modal_balloon_rise_banner/title/label Balloon Rise
tap modal_balloon_rise_banner/action
until modal_balloon_rise_main
until modal_balloon_rise_intro
wait 1
expect modal_balloon_rise_intro/title/label Balloon Rise
END

sitting 04 <<'END'
dismiss
tap battle_pass
until modal_battle_pass
until hole
wait 1
tap hole
until activity_toast_short_reward/short_reward
wait 1
tap hole
gone hole
tap modal_battle_pass/info
until modal_battle_pass_instruction
wait 1
expect modal_battle_pass_instruction/title/label Revivu Zuza
gone modal_battle_pass/header/title 0
wait 3
tap 20 20
gone modal_battle_pass_instruction
until modal_battle_pass/header/title 0
END
