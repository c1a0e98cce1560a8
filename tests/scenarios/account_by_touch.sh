# The developer's views of the settings, by touch once the developer code is typed: the cheat panel, and the account's
# delete button, its confirmation and the notice after it, whose OK quits. The next start finds a new player.
source "$(dirname "$0")/lib.sh"

echo '{"developerCode": "SESAME"}' >settings.json
start_at_level phone 30
drive phone --settings settings.json --now 2026-01-05T10:00:00Z <<END
dismiss
tap tab_home
dismiss
$enter_developer_code
tap open_cheats
until modal_cheat
wait 1
tap modal_cheat/close
gone modal_cheat
tap sheet_adventure/settings
until modal_setting
wait 1
tap modal_setting/account
until modal_account/delete
wait 1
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

drive phone --now 2026-01-05T10:10:00Z <<<$'until level_tile\nexpect level_tile/level Level 1'

# Without the code, the account offers only the link.
start_at_level tablet 30
drive tablet --settings settings.json --now 2026-01-05T10:00:00Z <<'END'
dismiss
tap tab_home
dismiss
tap sheet_adventure/settings
until modal_setting
wait 1
tap modal_setting/account
until modal_account/google
wait 1
gone modal_account/delete 0
gone modal_account/save 0
END
