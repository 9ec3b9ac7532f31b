#!/usr/bin/env bash
# Runs the real program as a person would: under a virtual X display with a
# fresh home, waits for its window, takes a screenshot and checks that it
# shows something, then asks the program to quit (SIGTERM, as a logout does)
# and expects a clean exit.
set -euo pipefail

orvanta=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$HOME/.runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
cd "$work"

cat > session.sh <<'INNER'
set -euo pipefail
"$ORVANTA" > orvanta.log 2>&1 &
pid=$!
for _ in $(seq 1 150); do
  if xwininfo -root -tree | grep -q '"Orvanta"'; then shown=1; break; fi
  if ! kill -0 "$pid" 2>/dev/null; then echo "orvanta ended before showing its window"; cat orvanta.log; exit 1; fi
  sleep 0.2
done
if [[ -z "${shown:-}" ]]; then echo "no window titled Orvanta appeared"; kill "$pid"; exit 1; fi
sleep 1
import -window root screenshot.png
spread=$(convert screenshot.png -format '%[fx:standard_deviation]' info:)
echo "screenshot spread: $spread"
if ! awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }'; then echo "the screen is blank"; kill "$pid"; exit 1; fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat orvanta.log
if [[ $status -ne 0 ]]; then echo "orvanta exited with $status after SIGTERM"; exit 1; fi
[[ -f "$XDG_DATA_HOME/Orvanta2/settings.plist" || -d "$XDG_DATA_HOME/Orvanta2" ]] || { echo "no support folder"; exit 1; }
echo "orvanta showed its window and quit cleanly"
INNER

ORVANTA="$orvanta" xvfb-run -a -s "-screen 0 1280x800x24" bash session.sh
