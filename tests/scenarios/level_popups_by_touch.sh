# The popups of a level, each reached by the player's own taps: the warning of a hard level, the booster offers and the
# shop behind them, the shuffle's guide, the in-level settings and their quit, the heart refill, the first booster's
# introduction and the hand that points at it, a locked booster's toast, the pre-win cheer and the coins that fly from
# the win. The heart refill's coins stand apart from its dialog, and the pre-win's hint apart from the booster bar.
source "$(dirname "$0")/lib.sh"

# Level 20 is extreme, and the player has 400 coins: enough for one offer of three shuffles and not for a second.
start_at_level phone 20
said=$(drive phone <<END
$tap_play
until activity_warningleveldifficulty/band/bonus
expect activity_warningleveldifficulty/band/bonus Win x3 coins!
gone activity_warningleveldifficulty
tap shuffle/button
until modal_buy_booster
wait 1
expect modal_buy_booster/dialog/title/label Shuffle
tap modal_buy_booster/buy
gone modal_buy_booster
wait 1
tap extra_capacity/button
until modal_buy_booster
wait 1
tap modal_buy_booster/buy
until modal_mini_shop
wait 1
expect modal_mini_shop/title/label Shop
tap modal_mini_shop/close
gone modal_mini_shop
tap modal_buy_booster/close
gone modal_buy_booster
tap shuffle/button
until activity_booster_guide
expect activity_booster_guide/card/text Tap a stall to shuffle its animals!
box 0
gone activity_booster_guide
wait 1
tap game_play_screen/settings
until modal_setting_gameplay
wait 1
tap modal_setting_gameplay/home
until modal_confirm_return_home
wait 1
expect modal_confirm_return_home/title/label Quit level?
tap modal_confirm_return_home/confirm
until sheet_adventure/play
dismiss
tap top_bar/hearts/plus
until modal_buy_heart
wait 1
expect modal_buy_heart/title/label More Hearts
tree
END
)
tree=$(grep '^{"tree"' <<<"$said")
expect_apart "$tree" modal_buy_heart/coins modal_buy_heart/dialog
expect_apart "$tree" modal_buy_heart/coins top_bar/hearts
# The coins paid for the shuffles, and one shuffle used; the offer that the coins could not pay granted nothing.
expect_equal "$(events phone analytics spend_resource | jq -sc 'map([.item_id, .value])')" '[[0,250],[1,1]]'

# The first booster is introduced at level 4; below that, a booster tells when it opens.
start_at_level tablet 4
drive tablet <<END
$tap_play
until modal_new_booster
wait 1
expect modal_new_booster/title/label New Booster!
tap modal_new_booster/close
until activity_tutorial_hand/hand
END

start_at_level watch 3
said=$(drive watch <<'END'
play
tap undo/button
until activity_toast/message
expect activity_toast/message Unlock at Level 12
solve
until modal_pre_win/cheer
expect modal_pre_win/cheer Well done!
wait 0.8
tree
tap modal_pre_win/skip
until modal_win/next
wait 1
tap modal_win/next
until activity_fly_item/fly_item
END
)
expect_apart "$(grep '^{"tree"' <<<"$said")" modal_pre_win/hint booster_bar

# On the last heart, a restart once the player has acted offers the refill in the level: its coins take the top-left
# corner, as in the other popups of a level, where the replay button steps aside for them.
quit='play
box 0
wait 1
tap game_play_screen/settings
until modal_setting_gameplay
wait 1
tap modal_setting_gameplay/home
until modal_confirm_return_home
wait 1
tap modal_confirm_return_home/confirm
until sheet_adventure/play
dismiss'
start_at_level heart 5
said=$(drive heart <<END
$quit
$quit
$quit
$quit
play
box 0
wait 1
tap game_play_screen/replay
until modal_confirm_restart
wait 1
tap modal_confirm_restart/confirm
until modal_buy_heart
wait 1
gone game_play_screen/replay 0
tree
END
)
tree=$(grep '^{"tree"' <<<"$said")
expect_apart "$tree" modal_buy_heart/coins modal_buy_heart/dialog
read -r x y width _ <<<"$(rect_of "$tree" modal_buy_heart/coins)"
((x + width < 270 && y < 60)) || fail "the heart refill's coins are not at the top-left: $x $y"
