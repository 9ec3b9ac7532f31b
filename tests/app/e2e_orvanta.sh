#!/usr/bin/env bash
# Runs the real program as a person would: under a virtual X display with a
# fresh home, waits for its window, checks its size and that it shows
# something (the menu panel row above the dock and the chart area), then asks
# the program to quit (SIGTERM, as a logout does) and expects a clean exit
# with the window state stored, the chart arrangement of the last run
# (candles and an RSI pane) restored and stored again, and the sample
# storage in place. A second run
# must reopen at the stored geometry and leave a changed sample alone.
set -euo pipefail

orvanta=$(realpath "$1")
samples=$(realpath "$2")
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
support="$XDG_DATA_HOME/Orvanta2"
settings="$support/settings.plist"

# Starts the program, waits for its window and leaves its id in $window.
start() {
  "$ORVANTA" > orvanta.log 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 200); do
    window=$(xwininfo -root -tree | awk '/"Orvanta"/ { print $1; exit }')
    if [[ -n "$window" ]]; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then echo "orvanta ended before showing its window"; cat orvanta.log; exit 1; fi
    sleep 0.2
  done
  if [[ -z "$window" ]]; then echo "no window titled Orvanta appeared"; kill "$pid"; exit 1; fi
  sleep 1.5
}

quit() {
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  cat orvanta.log
  if [[ $status -ne 0 ]]; then echo "orvanta exited with $status after SIGTERM"; exit 1; fi
}

size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# A part of the screenshot (geometry WxH+X+Y) that is not one plain colour.
shows_content() {
  local spread
  spread=$(convert screenshot.png -crop "$1" +repage -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }'
}

# First start: a fresh home, but for the chart arrangement of a last run:
# candles and an RSI pane.
mkdir -p "$support"
cat > "$support/lasttemplate.tt" <<'TEMPLATE'
<Template>
 <TimeFrame>DAY</TimeFrame>
 <Zoom>8</Zoom>
 <ChartView>
  <Type>Candle</Type>
 </ChartView>
 <IndicatorView>
  <Indicator name="RSI">
   <Parameter name="Period">14</Parameter>
  </Indicator>
 </IndicatorView>
 <Splitter>
  <value>300</value>
  <value>100</value>
 </Splitter>
</Template>
TEMPLATE
start
[[ "$(size)" == "800x600" ]] || { echo "first window is $(size), not 800x600"; exit 1; }
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
import -window root screenshot.png
shows_content "800x600+$x+$y" || { echo "the window is blank"; exit 1; }
shows_content "260x32+$x+$y" || { echo "the menu panel row is blank"; exit 1; }
shows_content "380x400+$x+$((y + 40))" || { echo "the dock is blank"; exit 1; }
quit

for key in Width=800 Height=600 FullScreen=false; do
  grep -qx "$key" "$settings" || { echo "$key not stored on quit"; cat "$settings"; exit 1; }
done
grep -q '^x=' "$settings" && grep -q '^y=' "$settings" || { echo "no position stored"; exit 1; }
for sample in _meta.tdb AAPL.csv ADS.DE.csv MAN.DE.csv MSFT.csv UTX.csv; do
  cmp -s "$SAMPLES/$sample" "$support/Storage/$sample" || { echo "sample $sample missing or changed"; exit 1; }
done
[[ -d "$support/UserIndicators" && -d "$support/UserExperts" ]] || { echo "no script folders"; exit 1; }
# The arrangement was restored at start and stored again on quit.
last="$support/lasttemplate.tt"
grep -q '<Type>Candle</Type>' "$last" && grep -q '<Indicator name="RSI">' "$last" \
  && grep -q '<Parameter name="Period">14</Parameter>' "$last" \
  || { echo "the chart arrangement did not survive a run"; cat "$last"; exit 1; }

# Second start: a stored size, a changed sample and a deleted one.
sed -i 's/^Width=.*/Width=900/; s/^Height=.*/Height=640/' "$settings"
echo "Date,Open,High,Low,Close,Volume,Adj Close" > "$support/Storage/MSFT.csv"
rm "$support/Storage/UTX.csv"
start
[[ "$(size)" == "900x640" ]] || { echo "second window is $(size), not the stored 900x640"; exit 1; }
quit
[[ "$(cat "$support/Storage/MSFT.csv")" == "Date,Open,High,Low,Close,Volume,Adj Close" ]] || { echo "a changed sample was replaced"; exit 1; }
cmp -s "$SAMPLES/UTX.csv" "$support/Storage/UTX.csv" || { echo "a deleted sample did not come back"; exit 1; }
echo "orvanta showed its window, kept its state and quit cleanly"
INNER

ORVANTA="$orvanta" SAMPLES="$samples" xvfb-run -a -s "-screen 0 1280x800x24" bash session.sh
