# What a player meets of the ads and the store, in two screen shapes: the banner in the lobby, the purchase sheet with
# its price, the rewarded ad that doubles a win and the interstitial before the next level. With SHOTS=DIR the
# pictures are kept there.
source "$(dirname "$0")/lib.sh"

shots=${SHOTS:-$work}
for size in 540x960 720x960; do
  rm -rf phone
  start_at_level phone 20
  drive_with_ads phone --size "$size" <<END
until screen_main_menu
dismiss
until banner_ad/strip
wait 1
shot $shots/banner_$size.png
tap tab_shop
wait 2
scroll coin_pack_1
tap coin_pack_1/purchase
until purchase_sheet
wait 0.5
shot $shots/purchase_sheet_$size.png
tap purchase_sheet/buy
until modal_show_rewards
dismiss
play
board
solve
until modal_win/double
wait 2
tap modal_win/double
until rewarded_ad
wait 1
shot $shots/rewarded_$size.png
gone rewarded_ad
gone modal_win
play
board
solve
until modal_win/next
wait 2
clock +300
tap modal_win/next
until interstitial_ad
wait 1
shot $shots/interstitial_$size.png
gone interstitial_ad
wait 2
END
  for picture in banner purchase_sheet rewarded interstitial; do
    expect_picture "$shots/${picture}_$size.png"
  done
  expect_equal "$(events phone analytics buy_resource | grep -c coin_pack_1)" 1
  expect_equal "$(events phone ads ad_view | jq -r .ad_type | sort -u | tr '\n' ' ')" "banner inter rewarded "
done
