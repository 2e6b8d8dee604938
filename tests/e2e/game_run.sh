#!/usr/bin/env bash
# The game as a player starts it: under a virtual X server of the size of one of the
# sample's game areas (so the window is exactly that size and the display picks that set),
# with a fresh save folder. It must write its settings file, take an F8 screenshot, and end
# with status 0 after a window close followed by the quit dialog's quit button.
#   game_run.sh <KRV> <close_window> <output folder> [<screen WxH> <quit button x> <quit button y>]
set -uo pipefail
game=$1
close_window=$2
out=$3
screen=${4:-1366x768}
quit_x=${5:-573}
quit_y=${6:-464}

if [ "${GAME_RUN_INSIDE_X:-}" != 1 ]; then
  rm -rf "$out"
  mkdir -p "$out/home"
  GAME_RUN_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$@"
fi

fail() { echo "FAILED: $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

export XDG_DATA_HOME=$out/home
export SDL_AUDIODRIVER=dummy
# The game ends through SDL_Quit and exit; Mesa's leftovers then match no suppression.
export ASAN_OPTIONS=detect_leaks=0
# A loaded X server now and then refuses a connection: start again when that is why the
# game ended.
window=""
for start in 1 2 3; do
  "$game" > "$out/game.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    window=$(xdotool search --name "Sample Voyage" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  if kill -0 "$pid" 2>/dev/null || ! grep -q "open X11 display" "$out/game.log"; then
    fail "the game ended or hung before its window opened (see $out/game.log)"
  fi
  wait "$pid"
  echo "start $start: the X server refused the game, starting again"
  rm -rf "$XDG_DATA_HOME"
done
[ -n "$window" ] || fail "no game window"
echo "game window $window"

settings=$XDG_DATA_HOME/SampleVoyage/Settings.sav
[ -f "$settings" ] || fail "no settings file at $settings"
size=$(stat -c %s "$settings")
[ "$size" -eq 35 ] || fail "a first start's settings file has 35 bytes, not $size"

# F8 with the pointer inside the window, again until the game has come far enough to
# take it (a loaded machine starts slowly).
shot=$XDG_DATA_HOME/SampleVoyage/ScreenShots/ScrShot1.bmp
# Past the first screen's fade from black, so the picture shows something.
sleep 2
for _ in $(seq 1 30); do
  xdotool mousemove 600 600 key F8
  sleep 0.5
  [ -f "$shot" ] && break
done
[ -f "$shot" ] || fail "F8 wrote no screenshot"
sleep 0.3
cp "$shot" "$out/"
echo "screenshot $out/ScrShot1.bmp"

# A window close as a window manager sends it, looked up anew each time (the switch to
# full screen may have made the window again); a second close while the dialog shows
# changes nothing. The dialog opens (400 ms) and fades its buttons in (300 ms); then the
# quit button.
close() {
  local window
  for window in $(xdotool search --name "Sample Voyage" 2>/dev/null); do
    "$close_window" "$window" 2>/dev/null && return 0
  done
  return 1
}
kept=0
for attempt in $(seq 1 10); do
  close || { sleep 0.5; continue; }
  sleep 1.5
  if ! kill -0 "$pid" 2>/dev/null; then
    # After an earlier click the game may end now, that click having reached the dialog late.
    [ "$attempt" = 1 ] && fail "a window close alone ended the game"
    break
  fi
  if [ "$kept" = 0 ]; then
    # The open dialog, kept for a person to look at.
    shots=$XDG_DATA_HOME/SampleVoyage/ScreenShots
    before=$(ls "$shots" | wc -l)
    xdotool key F8
    sleep 0.5
    if [ "$(ls "$shots" | wc -l)" -gt "$before" ]; then
      cp "$shots/$(ls -t "$shots" | head -1)" "$out/QuitDialog.bmp" && kept=1
    fi
  fi
  xdotool mousemove "$quit_x" "$quit_y"
  sleep 0.2
  xdotool click 1
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || break
  echo "attempt $attempt: the game still runs"
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the game still runs after its quit button"
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status (see $out/game.log)"
echo "the game ended with status 0"
