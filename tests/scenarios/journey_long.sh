# A player's first sixty levels, by touch, over ten days: every tutorial, booster, element and event, a purchase, ads
# and a linked account.
source "$(dirname "$0")/lib.sh"

# sitting TIME <<< COMMANDS: one run of the game.
sitting() { drive_with_ads phone --now "2026-01-$1:00Z" >>seen.jsonl || fail "the sitting of $1"; }

win=$'board\nsolve\nuntil modal_win'

# levels COUNT: wins that many.
levels() { for ((left = $1; left > 0; --left)); do printf 'play\n%s\n' "$win"; done; }

# visit BUTTON MODAL: opens an event from the lobby, and takes whatever it pays.
visit() { printf 'dismiss\ntap sheet_adventure/%s\nuntil %s\nwait 5\ndismiss\n' "$@"; }

# A booster's tutorial changes the board, and the recorded solution needs it as it was dealt.
booster_level="play
tap game_play_screen/replay
until modal_confirm_restart
tap modal_confirm_restart/confirm
play
$win"

sitting 05T10:00 <<END
until activity_tutorial_hand/hand
$win
tap modal_win/next
gone modal_win
until activity_tutorial_hand/hand
$win
$(levels 1)
$booster_level
$(levels 3)
$booster_level
$(levels 1)
END

sitting 06T19:00 <<END
$(levels 2)
$booster_level
$(levels 3)
$booster_level
$(levels 3)
END

sitting 07T12:00 <<END
dismiss
$buy_coin_pack
until modal_show_rewards
$(levels 1)
wait 3
tap modal_win/double
until rewarded_ad
gone rewarded_ad
$(levels 6)
END

sitting 09T09:00 <<END
dismiss
tap settings
tap modal_setting/account
tap modal_account/google
until account_picker
tap account_picker/alex
gone modal_account
$(visit battle_pass modal_battle_pass)
$(levels 13)
END

sitting 10T20:30 <<END
$(visit boat_race modal_boat_race_main)
$(visit halloween modal_halloween_main)
tap tab_leaderboard
until sheet_leaderboard
$(levels 8)
END

sitting 13T18:00 <<END
$(levels 13)
END

sitting 14T08:00 <<END
$(visit sky_race modal_sky_race_main)
play
board
END

# times_seen POPUP: how often it came.
times_seen() { jq --arg name "$1" -s 'map(select(.popup == $name)) | length' seen.jsonl; }

# values EVENT FILTER: what the filter picks from each such analytics event, on one line.
values() { events phone analytics "$1" | jq -r "$2" | xargs; }

expect_equal "$(jq '.board.id // empty' seen.jsonl | xargs)" "$(seq 61 | xargs)"
expect_equal "$(values level_end 'select(.status == 1).level_index')" "$(seq 60 | xargs)"
expect_equal "$(values tutorial 'select(.tutorial_status == "complete").tutorial_name')" \
  "control_level_1 control_level_2 booster_extra_capacity booster_shuffle booster_undo booster_remove_item"
# Each booster is used once, at the level that introduces it.
expect_equal "$(values spend_resource '["UNDO", "SHUFFLE", "EXTRA_CAPACITY", "REMOVE_ITEM"][.item_id] + "@" + .source_id')" \
  "EXTRA_CAPACITY@4_4 SHUFFLE@8_8 UNDO@12_12 REMOVE_ITEM@16_16"
expect_equal "$(times_seen modal_new_booster)" 4

# Every board element is introduced by level 60, each at the start of its own level, under its own name.
expect_equal "$(jq -rs 'reduce .[] as $line ({pending: [], met: []};
    if $line.popup == "modal_new_element" then .pending += [$line.title]
    elif $line.board then .met += (.pending | map("\($line.board.id) \(.)")) | .pending = []
    else . end) | .met[]' seen.jsonl)" "6 Spare Stall
9 Mystery Animal
11 Colored Stall
13 Curtain
17 Barn
21 Glass Stall
23 Frozen Animal
26 Lock and Key
28 Blooming Stall
31 Towel
33 Cart Animal
37 Surprise Crate
41 Captured Animal
43 Roped Together
47 Glass Animal
51 Passage"

for popup in interstitial_ad notification_permission modal_{user_profile,rate_us,starter_pack,remove_ads,chain_offer} \
  modal_{win_streak{,_intro,_banner},battle_pass,boat_race_{main,banner},race_finding,balloon_rise_{main,intro,banner}} \
  modal_{sky_race_{main,banner},halloween_{main,info,offer},black_friday}; do
  (($(times_seen "$popup") > 0)) || fail "$popup never came"
done

# Every live event opens at some sitting: the season pass, the win streak, both races, the balloon rise, the Halloween
# board and the Black Friday offer.
for started in 'battle_pass select(.action == "start").action' 'winstreak_event_stat select(.action == "start").action' \
  'race_event_start .event_index' 'skyrace_event_start .event_index' 'ruzizaziva_event_start .event_index' \
  'candy_hunt_event_start .event_index' 'bf_offer_show 1'; do
  [[ -n $(values "${started%% *}" "${started#* }") ]] || fail "${started%% *} never came"
done
[[ -n $(values candy_hunt_event_token_earn .value) ]] || fail "the Halloween board never earned a duster"
# Each offer is put before the player: the starter pack, remove-ads, both Halloween packs and the Black Friday pack.
for product in starter_pack remove_ad trick_or_treat_1 trick_or_treat_2 black_friday; do
  [[ " $(values product_view .product_id) " == *" $product "* ]] || fail "$product was never offered"
done
for source in level_pass ads_x2 adventure win_streak battle_pass boat_race balloon_rise sky_race; do
  [[ $(values earn_resource .source) == *$source* ]] || fail "$source never paid"
done
expect_equal "$(values buy_resource .source_id)" coin_pack_1
expect_equal "$(sqlite3 phone/backend/backend.db "SELECT count(*) FROM documents WHERE collection = 'identity_owners'")" 1
