#!/usr/bin/env bash
# Runs the real program as a person would: under a virtual X display of its
# own (tests/support/run-under-xvfb) with a fresh home, waits for its
# window, checks its size and that it shows something (the menu panel row
# above the dock, the browser's rows of the sample symbols with the first
# one selected, the chart area with that series in candles over an RSI pane,
# and, after a click on its tab, the candle-pattern panel, from the picture;
# then the script editor with a picture on each of its nine buttons, a page
# from the loopback service in the web information pane, the filter window
# with its notice readable on a dark field, the settings dialog with its
# save and load faces, the price scale's top number, and the RSI pane's
# close button under the pointer, gone once the pointer has left by way of
# the pane's menu and Escape), then asks the program to quit (SIGTERM, as
# a logout does) and expects a clean exit with the window state and the browser's
# list stored, the chart arrangement of the last run (candles and an RSI
# pane) restored and stored again, and the sample storage in place. A second
# run must reopen at the stored geometry, show a penny stock (0.0012 to
# 0.0030) with a price scale whose neighbouring numbers read apart, leave a
# changed sample and the user's own copies in the storage folder alone, and
# take out the leftover of a killed save; that stock fell to close at its
# low, and the badge of its newest close stands whole in the margin with its
# level on a row in sight. A third run shows a coin moving
# in millionths over a MACD pane whose neighbouring numbers read apart, and,
# scrolled to its newest bars, which all stand at one price, those bars on
# the price view's middle rows. A fourth run in Russian and a fifth in
# German show date axes whose labels stand apart, also one zoom step in; the
# Russian stock list's header cut by its sort arrow gives its whole text in a
# tooltip, and the German company information tells its long row names
# apart.
# Both runs must print nothing of ours: no debug trace, no warning. Every
# site setting names the run's own loopback service, which must see the
# start's requests: nothing goes to the default port.
set -euo pipefail

orvanta=$(realpath "$1")
samples=$(realpath "$2")
quotes_server=$(realpath "$3")
# The virtual display: a server of its own, on a number it chooses itself.
run_under_xvfb=$(realpath "$(dirname "$0")/../support/run-under-xvfb")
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
    # A window that appears while xwininfo walks the tree can make it fail
    # once; the next round asks again.
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Orvanta"/ { print $1; exit }' || true)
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
  # Whatever the program printed is ours, but for the X server's and the
  # platform plugin's own notices, named here one by one. The last is the
  # plugin's race with a server that has no window manager: a window asked
  # for the focus as it shows (a wait the loopback service ends at once) and
  # hidden again before the server reported it mapped is given the focus
  # once the report comes, after the window has gone, and the server
  # refuses.
  ours=$(grep -v -E '^(_XSERVTransmkdir: Owner of /tmp/\.X11-unix should be set to root|qt\.qpa\.xcb: X server does not support XInput 2|qt\.qpa\.xcb: QXcbConnection: XCB error: 8 \(BadMatch\), sequence: [0-9]+, resource id: [0-9]+, major code: 42 \(SetInputFocus\), minor code: 0)$' orvanta.log || true)
  if [[ -n "$ours" ]]; then echo "a normal run printed lines of ours:"; echo "$ours"; exit 1; fi
}

# The id of the window titled $1 (exactly), waiting for it a while.
window_titled() {
  local id=""
  for _ in $(seq 1 50); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\":" 'index($0, t) { print $1; exit }' || true)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

# Counts in a part of the screenshot (geometry WxH+X+Y) the pixels that
# differ from its most common colour, the dark ones (all channels below
# 90), the near-white ones (all above 225) and those of the loopback
# service's teal band; prints "differing dark white teal".
pixels() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' \
    | awk '{ key = $1 " " $2 " " $3; count[key]++
             if ($1 < 90 && $2 < 90 && $3 < 90) dark++
             if ($1 > 225 && $2 > 225 && $3 > 225) white++
             if ($1 >= 30 && $1 <= 60 && $2 >= 145 && $2 <= 170 && $3 >= 130 && $3 <= 155) teal++
             total++ }
           END { most = 0; for (k in count) if (count[k] > most) most = count[k]
                 print total - most, dark + 0, white + 0, teal + 0 }'
}

# Keeps the screenshot as NAME.png in $E2E_SHOTS, when that names a folder
# (to look at the pictures of a run by hand).
keep() { if [[ -n "${E2E_SHOTS:-}" ]]; then cp screenshot.png "$E2E_SHOTS/$1.png"; fi; }

# Finds in a part of the screenshot (geometry WxH+X+Y) the runs of columns
# holding light text, a run ending at three blank columns; prints how many
# runs there are and the widest of them but the last, which the edge may cut.
axis_labels() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^\([0-9]*\),[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' \
    | awk '{ if ($2 > 140 && $3 > 140 && $4 > 140) ink[$1] = 1; if ($1 > w) w = $1 }
           END { runs = 0; start = -1; last = -10; widest = 0
                 for (c = 0; c <= w; c++) {
                   if (!ink[c]) continue
                   if (c - last > 3) {
                     if (start >= 0 && last - start + 1 > widest) widest = last - start + 1
                     start = c; runs++
                   }
                   last = c
                 }
                 print runs, widest }'
}

# Counts in a part of the screenshot (geometry WxH+X+Y) the red pixels of
# a pane's close button.
red_census() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' \
    | awk '$1 > 100 && $2 < 60 && $3 < $1 { red++ } END { print red + 0 }'
}

# Finds in a picture of a value margin the numbers: runs of pixel rows
# holding light text, a run ending at a row without; prints the first row
# of each, top down, but of none that lies on a blue badge.
text_rows() {
  convert "$1" -depth 8 txt:- \
    | sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' \
    | awk '{ if ($2 > 140 && $3 > 140 && $4 > 140) ink[$1] = 1
             if ($4 > 100 && $4 - $2 > 60) blue[$1] = 1
             if ($1 > h) h = $1 }
           END { top = -1
                 for (y = 0; y <= h + 1; y++) {
                   if (ink[y] && top < 0) { top = y; badge = 0 }
                   if (blue[y]) badge = 1
                   if (!ink[y] && top >= 0) { if (!badge) print top; top = -1 }
                 } }'
}

# Finds in a part of the screenshot (geometry WxH+X+Y) the rows holding at
# least 40 pixels of the candles' blue (a row of bars, or the level of the
# newest close); prints how many such rows there are, the first and the last.
bar_rows() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' \
    | awk '{ if ($4 >= 140 && $2 <= 130 && $4 - $2 >= 40) count[$1]++ }
           END { n = 0; first = -1; last = -1
                 for (y in count) if (count[y] >= 40) {
                   n++; y += 0
                   if (first < 0 || y < first) first = y
                   if (y > last) last = y
                 }
                 print n, first, last }'
}

# Finds in a part of the screenshot (geometry WxH+X+Y) the rows holding a
# blue badge's pixels; prints how many rows the longest run of them has,
# its first row and its last.
badge_run() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' \
    | awk '{ if ($4 > 100 && $4 - $2 > 60) blue[$1] = 1; if ($1 > h) h = $1 }
           END { best = 0; first = -1; run = 0
                 for (y = 0; y <= h + 1; y++) {
                   if (blue[y]) { run++; if (run > best) { best = run; first = y - run + 1 } } else run = 0
                 }
                 print best, first, first + best - 1 }'
}

# Finds in a part of the screenshot (geometry WxH+X+Y) the rows that are
# of a badge's blue nearly from edge to edge (its level line); prints how
# many there are, the first and the last.
level_rows() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p' \
    | awk '{ if ($5 > 100 && $5 - $3 > 60) count[$2]++; if ($1 > w) w = $1 }
           END { n = 0; first = -1; last = -1
                 for (y in count) if (count[y] >= w - 2) {
                   n++; y += 0
                   if (first < 0 || y < first) first = y
                   if (y > last) last = y
                 }
                 print n, first, last }'
}

# Whether no two neighbouring numbers in the picture of a value margin
# (the blue badge of the newest close aside) show the same pixels; sets
# $numbers to their rows and $alike to the first pair that is the same.
numbers_apart() {
  mapfile -t numbers < <(text_rows "$1")
  alike=""
  for ((k = 1; k < ${#numbers[@]}; k++)); do
    convert "$1" -crop "36x8+0+${numbers[k - 1]}" +repage upper.png
    convert "$1" -crop "36x8+0+${numbers[k]}" +repage lower.png
    differing=$(compare -metric AE upper.png lower.png null: 2>&1 || true)
    if (( ${differing%.*} == 0 )); then alike="rows ${numbers[k - 1]} and ${numbers[k]}"; return 1; fi
  done
}

# Finds in a picture the lines of dark text on a light field: runs of
# pixel rows holding dark ink; prints the first row and the height of each.
dark_lines() {
  convert "$1" -depth 8 txt:- \
    | sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' \
    | awk '{ if ($2 < 110 && $3 < 110 && $4 < 110) ink[$1] = 1; if ($1 > h) h = $1 }
           END { top = -1
                 for (y = 0; y <= h + 1; y++) {
                   if (ink[y] && top < 0) top = y
                   if (!ink[y] && top >= 0) { print top, y - top; top = -1 }
                 } }'
}

# Whether no two neighbouring lines of dark text in a picture show the same
# pixels; sets $alike to the first pair that is the same and $lines to how
# many lines there are.
lines_apart() {
  local tops=() heights=() top height k
  while read -r top height; do tops+=("$top"); heights+=("$height"); done < <(dark_lines "$1")
  lines=${#tops[@]}
  alike=""
  for ((k = 1; k < lines; k++)); do
    convert "$1" -crop "x12+0+${tops[k - 1]}" +repage upper.png
    convert "$1" -crop "x12+0+${tops[k]}" +repage lower.png
    differing=$(compare -metric AE upper.png lower.png null: 2>&1 || true)
    if (( ${differing%.*} == 0 )); then alike="rows ${tops[k - 1]} and ${tops[k]}"; return 1; fi
  done
}

# Counts in a part of the screenshot (geometry WxH+X+Y) the pixels of a
# tooltip's pale yellow field.
tooltip_census() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' \
    | awk '$1 >= 240 && $2 >= 240 && $3 >= 170 && $3 <= 235 { n++ } END { print n + 0 }'
}

# Checks the date axis of the window at $x,$y: its labels stand apart, as
# one long run of text would not; $1 names the run. A language whose dates
# are long labels every second tick, so a label may take the whole pitch:
# two labels that touch make a run of more than a hundred pixels.
axis_apart() {
  local labels widest
  import -window root screenshot.png
  keep "date-axis-$1"
  read -r labels widest < <(axis_labels "365x12+$((x + 390))+$((y + 533))")
  (( labels >= 2 && widest <= 80 )) \
    || { echo "the $1 date axis labels run together ($labels labels apart, the widest $widest pixels)"; exit 1; }
}

# Takes screenshots, for up to ten seconds, until the value margin in a part
# of one (geometry WxH+X+Y) shows at least $2 numbers that read apart; sets
# $numbers and $alike as numbers_apart does.
margin_apart() {
  for _ in $(seq 1 20); do
    import -window root screenshot.png
    convert screenshot.png -crop "$1" +repage margin.png
    if numbers_apart margin.png && (( ${#numbers[@]} >= $2 )); then return; fi
    sleep 0.5
  done
}

size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# A part of the screenshot (geometry WxH+X+Y) that is not one plain colour.
shows_content() {
  local spread
  spread=$(convert screenshot.png -crop "$1" +repage -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }'
}

# Counts in a part of the screenshot (geometry WxH+X+Y) the pixels of a
# rising candle (blue over red), of a falling one (red over blue and green)
# and of the RSI line (dark to full red); prints "rising falling line rows
# columns", the last two being how many rows and columns the line's pixels
# reach.
census() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p' \
    | awk '{ x = $1; y = $2; r = $3; g = $4; b = $5
             if (b >= 140 && r <= 130 && b - r >= 40) rising++
             if (r >= 140 && g <= 130 && b <= 130 && r - g >= 40) falling++
             if (r >= 100 && g < 60 && b < 60) { line++; rows[y] = 1; columns[x] = 1 } }
           END { n = 0; for (k in rows) n++; m = 0; for (k in columns) m++
                 print rising + 0, falling + 0, line + 0, n, m }'
}

# Counts in a part of the screenshot (geometry WxH+X+Y) the dark pixels of
# text on the browser's light rows and the highlight of the selected row;
# prints "text rows highlight", rows being how many pixel rows the text
# reaches.
rows_census() {
  convert screenshot.png -crop "$1" +repage -depth 8 txt:- \
    | sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p' \
    | awk '{ y = $2; r = $3; g = $4; b = $5
             if (r < 110 && g < 110 && b < 110) { text++; rows[y] = 1 }
             if (b >= 160 && r <= 90 && b - r >= 80) highlight++ }
           END { n = 0; for (k in rows) n++; print text + 0, n, highlight + 0 }'
}

# The loopback service on a free port of its own, for every site the
# program reaches: quotes, the maker's pages and the web information pane's
# pages. The default port may belong to a service the user runs.
"$QUOTES_SERVER" --port 0 > quotes-server.log 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
service=""
for _ in $(seq 1 50); do
  service=$(grep -o -m 1 'http://127\.0\.0\.1:[0-9]*' quotes-server.log || true)
  if [[ -n "$service" ]]; then break; fi
  sleep 0.1
done
[[ -n "$service" ]] || { echo "the loopback service did not start"; cat quotes-server.log; exit 1; }

# First start: a fresh home, but for the chart arrangement of a last run
# (candles and an RSI pane) and the welcome slides turned off, which would
# cover the chart in the screenshot.
mkdir -p "$support"
{
  printf '[Orvanta2]\nNeverShowItAgain=true\n'
  for site in QuotesServiceUrl MakerSiteUrl TranslationServiceUrl AppStoreUrl SocialSiteUrl MailPortalUrl; do
    printf '%s=%s\n' "$site" "$service"
  done
  for site in QuotesPortalUrl GoogleUrl MsnUrl CnbcUrl WikiInvestUrl FidelityUrl CnnUrl BloombergUrl \
              MarketWatchUrl WsjUrl AktienportalUrl; do
    printf 'WebInfoSites\\%s=%s\n' "$site" "$service"
  done
} > "$settings"
# The browser's list of the last run: the sample symbols.
printf 'ADS.DE;MAN.DE;AAPL;MSFT;UTX' > "$support/lastknown.sym"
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
keep main
shows_content "800x600+$x+$y" || { echo "the window is blank"; exit 1; }
shows_content "260x32+$x+$y" || { echo "the menu panel row is blank"; exit 1; }
shows_content "380x400+$x+$((y + 40))" || { echo "the dock is blank"; exit 1; }
# The stock browser opened the first stored series (AAPL) at start, and the
# chart shows it as the last run left it: candles of both colours in the
# price view, and an RSI pane below whose line rises and falls. A slow
# machine may still be drawing it, so the picture is taken again for a while.
for _ in $(seq 1 20); do
  read -r rising falling _ _ _ < <(census "360x340+$((x + 390))+$((y + 70))")
  read -r _ _ line rows columns < <(census "360x100+$((x + 390))+$((y + 425))")
  if (( rising >= 200 && falling >= 200 && line >= 100 && rows >= 10 && columns >= 100 )); then break; fi
  sleep 0.5
  import -window root screenshot.png
done
(( rising >= 200 && falling >= 200 )) \
  || { echo "no candles of both colours in the price view ($rising rising, $falling falling pixels)"; exit 1; }
(( line >= 100 && rows >= 10 && columns >= 100 )) \
  || { echo "no RSI line in the pane ($line pixels over $rows rows and $columns columns)"; exit 1; }
# The browser lists the symbols of the last run, the first one selected:
# text on the rows below the selected one, and the selected row's highlight.
read -r text text_rows _ < <(rows_census "300x75+$((x + 60))+$((y + 183))")
read -r _ _ highlight < <(rows_census "350x14+$((x + 5))+$((y + 168))")
(( text >= 150 && text_rows >= 20 )) \
  || { echo "no rows of symbols in the browser ($text text pixels over $text_rows rows)"; exit 1; }
(( highlight >= 1000 )) || { echo "no selected row in the browser ($highlight pixels)"; exit 1; }
# The dock's third tab, "Dazevu Duro", holds the candle-pattern panel: a
# click on it shows the list of pattern names in place of the browser.
convert screenshot.png -crop "330x350+$((x + 20))+$((y + 135))" +repage before.png
xdotool mousemove $((x + 224)) $((y + 66)) click 1
for _ in $(seq 1 20); do
  sleep 0.3
  import -window root screenshot.png
  convert screenshot.png -crop "330x350+$((x + 20))+$((y + 135))" +repage after.png
  changed=$(compare -metric AE -fuzz 5% before.png after.png null: 2>&1 || true)
  names=$(convert after.png -depth 8 txt:- \
    | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' \
    | awk '$1 == $2 && $2 == $3 && $1 >= 150 && $1 <= 215 { n++ } END { print n + 0 }')
  if (( ${changed%.*} >= 3000 && names >= 1500 )); then break; fi
done
(( ${changed%.*} >= 3000 && names >= 1500 )) \
  || { echo "the candle-pattern panel did not show ($changed pixels changed, $names of pattern names)"; exit 1; }

# The dock's second tab: the indicator library over its script editor. The
# editor's row holds nine buttons, each with a face (disabled while no
# script is open); a row of blank buttons is one plain colour but for the
# first.
xdotool mousemove $((x + 124)) $((y + 66)) click 1
sleep 1
import -window root screenshot.png
keep script-editor
read -r differing _ _ _ < <(pixels "370x36+$((x + 2))+$((y + 213))")
(( differing >= 9 * 250 )) \
  || { echo "the script editor's buttons are blank ($differing pixels of faces in their row)"; exit 1; }

# The web information pane over the chart: its first tab loads the company
# page of the loopback service for the chart's symbol (not a bare "Not
# found"): the service's teal band and lines of dark text.
xdotool mousemove $((x + 676)) $((y + 50)) click 1
for _ in $(seq 1 30); do
  sleep 0.3
  import -window root screenshot.png
  read -r _ dark _ teal < <(pixels "400x480+$((x + 392))+$((y + 100))")
  if (( teal >= 300 && dark >= 800 )); then break; fi
done
keep webinfo
(( teal >= 300 && dark >= 800 )) \
  || { echo "the web information pane shows no company page ($teal pixels of its band, $dark of text)"; exit 1; }
xdotool mousemove $((x + 676)) $((y + 50)) click 1

# The filter window, from the browser's filter button: its notice is white
# text on a dark field, readable.
xdotool mousemove $((x + 39)) $((y + 66)) click 1
sleep 0.5
xdotool mousemove $((x + 257)) $((y + 98)) click 1
filter=$(window_titled "Orvanta2 Filter") || { echo "no filter window"; exit 1; }
sleep 1
eval "$(xwininfo -id "$filter" | awk '/Absolute upper-left X/ { print "fx=" $4 } /Absolute upper-left Y/ { print "fy=" $4 } /Width:/ { print "fw=" $2 }')"
import -window root screenshot.png
keep filter
read -r _ dark white _ < <(pixels "$((fw - 20))x50+$((fx + 10))+$((fy + 8))")
(( dark >= 4000 && white >= 300 )) \
  || { echo "the filter notice is not white on a dark field ($dark dark pixels, $white white)"; exit 1; }
xdotool key --window "$filter" Escape
sleep 0.5

# The settings dialog (Ctrl+O): its pages and its save and load buttons,
# which show their faces.
xdotool mousemove $((x + 66)) $((y + 16)) click 1
dialog=$(window_titled "Orvanta2 Settings") || { echo "no settings dialog"; exit 1; }
sleep 1
eval "$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ { print "dx=" $4 } /Absolute upper-left Y/ { print "dy=" $4 } /Width:/ { print "dw=" $2 } /Height:/ { print "dh=" $2 }')"
import -window root screenshot.png
keep settings
shows_content "${dw}x${dh}+$dx+$dy" || { echo "the settings dialog is blank"; exit 1; }
xdotool key --window "$dialog" Escape
sleep 0.5

# The date axis: its labels (light text on the dark axis) stand apart, each
# within the 64-pixel pitch of the axis, with blank columns between them; a
# label that runs into the next one makes one long run of text.
import -window root screenshot.png
keep date-axis
read -r labels widest < <(axis_labels "365x12+$((x + 390))+$((y + 533))")
(( labels >= 4 && widest <= 64 )) \
  || { echo "the date axis labels run together ($labels labels apart, the widest $widest pixels)"; exit 1; }
# The price scale's top number stands: light text in its first rows.
read -r top_number _ < <(axis_labels "40x14+$((x + 757))+$((y + 71))")
(( top_number >= 1 )) || { echo "the price scale shows no top number"; exit 1; }

# The RSI pane's close button, a red square left of the value margin,
# shows while the pointer is over the pane, and goes when the pointer has
# left it, also by way of the pane's menu closed with Escape.
button="24x24+$((x + 732))+$((y + 418))"
base=$(red_census "$button")
xdotool mousemove $((x + 550)) $((y + 470))
sleep 0.5
import -window root screenshot.png
keep pane-hovered
hovered=$(red_census "$button")
(( hovered >= base + 100 )) || { echo "no close button on the pane under the pointer ($hovered red pixels, $base before)"; exit 1; }
xdotool click 3
sleep 0.5
xdotool mousemove $((x + 1000)) $((y + 300))
sleep 0.3
xdotool key Escape
sleep 0.5
import -window root screenshot.png
keep pane-left
left=$(red_census "$button")
(( left <= base + 10 )) || { echo "the close button stayed after the pane's menu ($left red pixels, $base before)"; exit 1; }

quit

# The start's look for updates and the browser's quotes came to the run's
# own service, not to the default port.
for request in 'GET /updates.htm ' 'GET /d/quotes.csv?'; do
  grep -qF "$request" quotes-server.log || { echo "no \"$request\" reached the run's service"; cat quotes-server.log; exit 1; }
done

for key in Width=800 Height=600 FullScreen=false; do
  grep -qx "$key" "$settings" || { echo "$key not stored on quit"; cat "$settings"; exit 1; }
done
grep -q '^x=' "$settings" && grep -q '^y=' "$settings" || { echo "no position stored"; exit 1; }
for sample in _meta.tdb AAPL.csv ADS.DE.csv MAN.DE.csv MSFT.csv UTX.csv; do
  cmp -s "$SAMPLES/$sample" "$support/Storage/$sample" || { echo "sample $sample missing or changed"; exit 1; }
done
[[ -d "$support/UserIndicators" && -d "$support/UserExperts" ]] || { echo "no script folders"; exit 1; }
# The browser's list and its selected row were kept for the next run.
[[ "$(cat "$support/lastknown.sym")" == "AAPL;ADS.DE;MAN.DE;MSFT;UTX" ]] \
  || { echo "the browser's list was not kept: $(cat "$support/lastknown.sym")"; exit 1; }
grep -qx 'selecteditem=0' "$settings" || { echo "the selected row was not kept"; cat "$settings"; exit 1; }
# The arrangement was restored at start and stored again on quit.
last="$support/lasttemplate.tt"
grep -q '<Type>Candle</Type>' "$last" && grep -q '<Indicator name="RSI">' "$last" \
  && grep -q '<Parameter name="Period">14</Parameter>' "$last" \
  || { echo "the chart arrangement did not survive a run"; cat "$last"; exit 1; }

# Second start: a stored size, a changed sample and a deleted one.
sed -i 's/^Width=.*/Width=900/; s/^Height=.*/Height=640/' "$settings"
echo "Date,Open,High,Low,Close,Volume,Adj Close" > "$support/Storage/MSFT.csv"
rm "$support/Storage/UTX.csv"
# The user's own copies beside the series, and what a save killed between
# writing and renaming leaves: start-up takes only the latter.
cp "$SAMPLES/AAPL.csv" "$support/Storage/AAPL.csv.backup"
echo "notes" > "$support/Storage/report.csv.BACKUP"
cp "$SAMPLES/AAPL.csv" "$support/Storage/.orvanta-save-0123456789abcdef.tmp"
# A penny stock beside the samples, the browser's selected row at this
# start: 40 made-up days falling from 0.0030 to close at their low, 0.0012,
# with a wiggle, in the store's format (newest first).
awk 'BEGIN {
  print "Date,Open,High,Low,Close,Volume,Adj Close"
  for (i = 39; i >= 0; i--) {
    mid = 0.00126 + 0.00168 * (39 - i) / 39 + 0.00003 * sin(i)
    up = i % 3 ? 1 : -1
    o = mid - 0.00002 * up; c = mid + 0.00002 * up
    h = (o > c ? o : c) + 0.00001; l = (o < c ? o : c) - 0.00001
    if (i == 0) h = 0.0030
    if (i == 39) c = l = 0.0012
    date = i < 30 ? sprintf("2017-11-%02d", i + 1) : sprintf("2017-12-%02d", i - 29)
    printf "%s,%.5f,%.5f,%.5f,%.5f,%d,%.5f\n", date, o, h, l, c, 1000000 + 5000 * i, c
  }
}' > "$support/Storage/PNY.csv"
printf 'AAPL;ADS.DE;MAN.DE;MSFT;PNY;UTX' > "$support/lastknown.sym"
sed -i 's/^selecteditem=.*/selecteditem=4/' "$settings"
start
[[ "$(size)" == "900x640" ]] || { echo "second window is $(size), not the stored 900x640"; exit 1; }
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
# Its price scale tells its numbers apart: no two neighbouring numbers
# (the blue badge of the newest close aside) show the same pixels, as eleven
# rows of "0.00" would.
margin_apart "36x376+$((x + 860))+$((y + 68))" 8
keep penny
(( ${#numbers[@]} >= 8 )) || { echo "the penny stock's price scale shows ${#numbers[@]} numbers"; exit 1; }
[[ -z "$alike" ]] || { echo "the penny stock's price scale shows one number twice ($alike)"; exit 1; }
# It closed at its low, on the price view's bottom edge: the badge of that
# close shows its fourteen rows of blue in the margin above the edge, not
# cut by it, and its level stands on one of those rows, a line across the
# chart right of the bars.
read -r badge_rows badge_top badge_bottom < <(badge_run "36x440+$((x + 860))+$((y + 68))")
(( badge_rows == 14 )) \
  || { echo "the penny stock's newest close shows $badge_rows rows of its badge, from row $badge_top"; exit 1; }
read -r _ level_top level_bottom < <(level_rows "30x440+$((x + 822))+$((y + 68))")
(( level_top >= badge_top && level_bottom <= badge_bottom )) \
  || { echo "no level of the penny stock's newest close beside its badge (rows $level_top to $level_bottom)"; exit 1; }
quit
[[ "$(cat "$support/Storage/MSFT.csv")" == "Date,Open,High,Low,Close,Volume,Adj Close" ]] || { echo "a changed sample was replaced"; exit 1; }
cmp -s "$SAMPLES/UTX.csv" "$support/Storage/UTX.csv" || { echo "a deleted sample did not come back"; exit 1; }
cmp -s "$SAMPLES/AAPL.csv" "$support/Storage/AAPL.csv.backup" && [[ "$(cat "$support/Storage/report.csv.BACKUP")" == notes ]] \
  || { echo "start-up removed or changed the user's own copies in the storage folder"; ls -la "$support/Storage"; exit 1; }
[[ ! -e "$support/Storage/.orvanta-save-0123456789abcdef.tmp" ]] \
  || { echo "start-up left the leftover of a killed save"; ls -la "$support/Storage"; exit 1; }

# Third start: a coin that moved between 0.000012 and 0.000030 and has
# stood at 0.000021 for its last 120 days, over a MACD pane. Its price view
# shows the standing bars on its middle rows (a flat scale), and the MACD
# pane, whose values are millionths and less, shows numbers that read apart.
awk 'BEGIN {
  print "Date,Open,High,Low,Close,Volume,Adj Close"
  for (i = 299; i >= 0; i--) {
    if (i >= 180) {
      o = h = l = c = 0.000021
    } else {
      mid = 0.000021 + 0.000008 * sin(i / 9)
      o = mid - 0.0000005; c = mid + 0.0000005 * (i % 2 ? 1 : -1)
      h = mid + 0.000001; l = mid - 0.000001
    }
    printf "%d-%02d-%02d,%.7f,%.7f,%.7f,%.7f,%d,%.7f\n", 2016 + int(i / 336), int(i / 28) % 12 + 1, i % 28 + 1, o, h, l, c, 5000000, c
  }
}' > "$support/Storage/COIN.csv"
printf 'AAPL;ADS.DE;COIN;MAN.DE;MSFT;PNY;UTX' > "$support/lastknown.sym"
sed -i 's/^selecteditem=.*/selecteditem=2/' "$settings"
sed -i 's/<Indicator name="RSI">/<Indicator name="MACD">/' "$support/lasttemplate.tt"
start
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
# The oldest bars, where the coin moves: the MACD pane's numbers (the green
# badge of its zero line aside) read apart, as a column of "0.00000" would
# not.
margin_apart "36x120+$((x + 860))+$((y + 450))" 2
keep coin
(( ${#numbers[@]} >= 2 )) || { echo "the coin's MACD pane shows ${#numbers[@]} numbers"; exit 1; }
[[ -z "$alike" ]] || { echo "the coin's MACD pane shows one number twice ($alike)"; exit 1; }
# Fifteen notches of the wheel toward the user show the newest bars, which
# stand at one price: a row of bars on the price view's middle rows, beside
# the level of the newest close.
xdotool mousemove $((x + 600)) $((y + 250))
for _ in $(seq 1 15); do xdotool click 5; sleep 0.05; done
for _ in $(seq 1 20); do
  sleep 0.5
  import -window root screenshot.png
  read -r rows first last < <(bar_rows "460x360+$((x + 390))+$((y + 80))")
  if (( rows >= 2 && last - first <= 6 )); then break; fi
done
keep flat
(( rows >= 2 && last - first <= 6 && first >= 160 && last <= 200 )) \
  || { echo "the coin's flat bars do not show on the middle rows ($rows rows of bars, from $first to $last)"; exit 1; }
quit

# Fourth start, in Russian (the language setting, under the C locale): the
# samples again, with candles over an RSI pane.
printf 'ADS.DE;MAN.DE;AAPL;MSFT;UTX' > "$support/lastknown.sym"
sed -i 's/^selecteditem=.*/selecteditem=0/' "$settings"
sed -i 's/<Indicator name="MACD">/<Indicator name="RSI">/; s/<Zoom>.*<\/Zoom>/<Zoom>1<\/Zoom>/' "$support/lasttemplate.tt"
sed -i '/^Language=/d; s/^Width=.*/Width=800/; s/^Height=.*/Height=600/' "$settings"
echo 'Language=ru' >> "$settings"
start
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
axis_apart "Russian"
# A zoom step by the first of the two zoom buttons.
xdotool mousemove $((x + 704)) $((y + 49)) click 1
sleep 1
axis_apart "Russian, a zoom step"
# The list's header "Символ" is cut by its sort arrow: the pointer resting
# on it brings the whole text in a tooltip.
xdotool mousemove $((x + 60)) $((y + 151))
sleep 0.3
xdotool mousemove $((x + 62)) $((y + 151))
for _ in $(seq 1 10); do
  sleep 0.5
  import -window root screenshot.png
  tip=$(tooltip_census "200x60+$((x + 40))+$((y + 151))")
  if (( tip >= 300 )); then break; fi
done
keep header-tooltip-ru
(( tip >= 300 )) || { echo "no tooltip with the whole header text under the pointer ($tip pixels of its field)"; exit 1; }
xdotool mousemove $((x + 600)) $((y + 300))
quit

# Fifth start, in German: the date axis, and the company information of the
# selected row, whose three long rows of estimated earnings read apart.
sed -i 's/^Language=.*/Language=de/' "$settings"
start
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }')"
axis_apart "German"
# Zoom steps by the second button, three of them.
for _ in 1 2 3; do xdotool mousemove $((x + 728)) $((y + 49)) click 1; sleep 0.5; done
sleep 0.5
axis_apart "German, three zoom steps"
# The selected row's menu (its triangle), third entry: Info.
xdotool mousemove $((x + 12)) $((y + 168)) click 1
sleep 1
xdotool mousemove $((x + 42)) $((y + 258)) click 1
info=$(window_titled "Orvanta2 Info") || { echo "no company information"; exit 1; }
sleep 1
eval "$(xwininfo -id "$info" | awk '/Absolute upper-left X/ { print "ix=" $4 } /Absolute upper-left Y/ { print "iy=" $4 }')"
import -window root screenshot.png
keep info-de
# The names column, from the row below the header to the table's foot.
convert screenshot.png -crop "220x270+$((ix + 33))+$((iy + 86))" +repage names.png
lines_apart names.png
(( lines >= 10 )) || { echo "the company information shows $lines lines of row names"; exit 1; }
[[ -z "$alike" ]] || { echo "the company information shows one row name twice ($alike)"; exit 1; }
# The program quits with the dialog open, as at a logout.
quit
echo "orvanta showed its window, kept its state and quit cleanly"
INNER

ORVANTA="$orvanta" SAMPLES="$samples" QUOTES_SERVER="$quotes_server" XVFB_SCREEN=1280x800x24 \
  "$run_under_xvfb" bash session.sh
