# The developer's views of the settings, by touch once the developer code is typed: the cheat panel, and the account's
# save, whose toast keeps clear of the dialog, its delete button, the confirmation and the notice after it, whose OK
# quits. The next start finds a new player.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json
# win DEVICE: a new player wins the first level, and so gets to the lobby at the next start.
win() { drive "$1" <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win'; }

win phone
said=$(drive phone --settings settings.json <<END
$open_cheat_panel
tap modal_cheat/close
gone modal_cheat
tap sheet_adventure/settings
until modal_setting
wait 1
tap modal_setting/account
until modal_account/delete
wait 1
tap modal_account/save
until activity_toast/message
expect activity_toast/message Save Done
wait 0.3
tree
tap modal_account/delete
until modal_confirm_delete_account
wait 1
expect modal_confirm_delete_account/description Your current progression will be deleted!
tap modal_confirm_delete_account/confirm
until modal_confirm
wait 1
expect modal_confirm/description Your data have been deleted successfully, reopen app
tap modal_confirm/confirm
wait 1
END
)
expect_apart "$(grep '^{"tree"' <<<"$said")" activity_toast/toast modal_account/dialog

drive phone <<<$'until level_tile\nexpect level_tile/level Level 1'

# Without the code, the account offers only the link, whose mark and text keep off the edges of its button. The
# settings under it are hidden, and come back when it closes.
win tablet
said=$(drive tablet --settings settings.json <<'END'
until sheet_adventure/play
wait 2
tap sheet_adventure/settings
until modal_setting
wait 1
tap modal_setting/account
until modal_account/google
wait 1
gone modal_account/delete 0
gone modal_account/save 0
gone modal_setting/dialog 0
tree
tap modal_account/close
until modal_setting/dialog 2
END
)
tree=$(grep '^{"tree"' <<<"$said")
expect_within "$tree" modal_account/google/face/icon modal_account/google/plate 10
expect_within "$tree" modal_account/google/face/label modal_account/google/plate 10
