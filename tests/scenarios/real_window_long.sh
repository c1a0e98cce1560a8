# A real window shows what the driver's screenshot shows, and answers a real mouse click as the driver's tap does.
[[ ${INSIDE_XVFB:-} ]] || INSIDE_XVFB=1 exec xvfb-run --auto-servernum -s "-screen 0 800x1400x24" bash "$0"
source "$(dirname "$0")/lib.sh"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

size=360x780
settle="wait 10"

# How far two pictures are apart, from 0 to 1000. They are shrunk first, so that idle motion counts for little.
distance() {
  convert "$1" "$2" -alpha off -resize 25% -compose difference -composite -format '%[fx:round(mean * 1000)]' info:
}

# await_picture FILE LIMIT: waits until the window is no further than LIMIT from the picture.
await_picture() {
  local deadline=$((SECONDS + 90))
  until import -silent -window "$window" window.png && (($(distance window.png "$1") <= $2)); do
    ((SECONDS < deadline)) || fail "the window is $(distance window.png "$1") away from $1"
    sleep 0.5
  done
}

drive first --size $size >tree.json <<<"$settle"$'\nshot before.png\ntree'

SDL_AUDIODRIVER=dummy "$BIN/zizovaza" --data-dir player --size $size &
game=$!
window=$(timeout 90 xdotool search --sync --onlyvisible --name '^ZizoVaza$')
await_picture before.png 15

# Any control will do whose tap plainly changes the screen.
clicked=
while read -r x y; do
  drive "tap_${x}_$y" --size $size <<<"$settle"$'\n'"tap $x $y"$'\nwait 3\nshot after.png'
  (($(distance before.png after.png) > 60)) || continue
  # Until the game has settled, it may still ignore a click.
  sleep 3
  xdotool mousemove --window "$window" "$x" "$y" click 1
  await_picture after.png 15
  clicked=yes
  break
done < <(jq -r '.tree | reverse[] | select(.tappable).rect | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"' tree.json)

kill "$game"
wait "$game" || fail "the game did not quit normally"
[[ $clicked ]] || fail "the first screen has no control that changes it"
