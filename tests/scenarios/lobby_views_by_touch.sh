# The lobby's views, each reached by the player's own taps: the offers of its columns, the profile and its editor, the
# shop (with the spinner while a store that failed at start is set up), the leaderboard, the request to rate the game
# after a few wins and the game's own request for notifications.
source "$(dirname "$0")/lib.sh"

# A Friday, when the weekend sale runs, for a player past every feature.
start_at_level phone 40
drive phone --now 2026-01-09T10:00:00Z <<<$'dismiss\ntap tab_home\ndismiss' >/dev/null

drive phone --now 2026-01-09T10:10:00Z <<'END'
fail store on
dismiss
tap columns/starter_pack
until modal_starter_pack
wait 1
expect modal_starter_pack/title/label Starter Pack
tap modal_starter_pack/close
gone modal_starter_pack
tap columns/remove_ads
until modal_remove_ads
wait 1
expect modal_remove_ads/title/label No Ads
tap modal_remove_ads/close
gone modal_remove_ads
tap columns/black_friday
until modal_black_friday
wait 1
expect modal_black_friday/title/label Black Friday
tap modal_black_friday/close
gone modal_black_friday
tap columns/chain_offer
until modal_chain_offer
wait 1
expect modal_chain_offer/title/label Market Trail
tap modal_chain_offer/close
gone modal_chain_offer
tap top_bar/avatar/profile
until modal_user_stats
wait 1
expect modal_user_stats/level Level 40
tap modal_user_stats/change_avatar
until modal_user_profile
wait 1
expect modal_user_profile/title/label Edit Profile
tap modal_user_profile/close
gone modal_user_profile
tap modal_user_stats/close
gone modal_user_stats
tap tab_leaderboard
until sheet_leaderboard/podium
wait 1
tap tab_shop
until sheet_shop
wait 2
fail store off
scroll coin_pack_1
tap coin_pack_1/purchase
until activity_loading/spinner
until purchase_sheet
END

# Three wins in one sitting, from the level at which the game asks for a rating.
start_at_level tablet 22
win=$'play\nsolve\nuntil modal_win/next\nwait 1'
drive tablet --now 2026-01-05T10:00:00Z <<END
$win
$win
$win
tap modal_win/next
until modal_rate_us
wait 1
expect modal_rate_us/title/label Having fun?
END

# A player who has not been asked yet, and has the level for it: the game asks before the phone does.
start_at_level watch 14
drive_with_ads watch --now 2026-01-05T10:00:00Z <<'END'
dismiss
tap tab_home
until modal_user_profile
wait 1
tap modal_user_profile/close
until modal_starter_pack
wait 1
tap modal_starter_pack/close
until modal_noti_permission
wait 1
expect modal_noti_permission/title/label Stay in touch!
tap modal_noti_permission/allow
until notification_permission
END
