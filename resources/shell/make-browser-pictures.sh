#!/usr/bin/env bash
# Draws the stock browser's button faces; run by hand after a change, the
# results are kept in the repository:
#   OVStyle/SB<name>[_hvr,_chk,_chk_hvr,_disabled].png
#       the faces of the browser's tool row (32 x 32): ListOperations,
#       FilesImport, Update, Filter, Simulator, Benchmark, Scanner,
#       Calibrate; and of the find row's buttons, Fetch (add the typed
#       symbol) and Find (look it up), drawn at 32 x 32 and shown at 20 x 20
#   OVStyle/SBSearch.png  the find row's 20 x 20 magnifier
# The buttons carry no text and show only what the style sheet gives them
# by object name. Needs ImageMagick; time stamps are left out, so a run that
# changes nothing leaves the repository unchanged.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
normal='#24476b'
checked='#2a9d8f'

source "../picture-kit.sh"
checked_suffix=_chk hover_suffix=_hvr checked_hover_suffix=_chk_hvr disabled_suffix=_disabled

# List operations: three rows with check boxes.
face SBListOperations -fill none -strokewidth 1.5 \
  -draw 'rectangle 7,7 11,11 rectangle 7,14 11,18 rectangle 7,21 11,25' \
  -strokewidth 2 -draw 'line 14,9 25,9 line 14,16 25,16 line 14,23 25,23'
# Files import: an arrow into a tray.
face SBFilesImport -fill none -strokewidth 2 -draw 'polyline 7,18 7,25 25,25 25,18' \
  -draw 'line 16,6 16,19' -fill white -stroke none -draw 'polygon 10,14 22,14 16,21'
# Update: two arrows chasing each other round.
face SBUpdate -fill none -strokewidth 2.5 -draw 'arc 8,8 24,24 200,340' -draw 'arc 8,8 24,24 20,160' \
  -fill white -stroke none -draw 'polygon 22,6 27,13 19,13 polygon 10,26 5,19 13,19'
# Filter: a funnel.
face SBFilter -stroke none -draw 'polygon 6,8 26,8 18,17 18,25 14,27 14,17'
# Simulator: a price line with a play mark.
face SBSimulator -fill none -strokewidth 2 -draw 'polyline 5,22 10,15 14,19 19,10' \
  -fill white -stroke none -draw 'polygon 20,14 28,19 20,24'
# Benchmark: two bars side by side, one taller.
face SBBenchmark -stroke none -draw 'rectangle 8,14 14,26 rectangle 18,7 24,26'
# Scanner: a magnifier over rows.
face SBScanner -fill none -strokewidth 2.5 -draw 'circle 14,14 14,21' -strokewidth 3.5 -draw 'line 19,19 26,26'
# Calibrate: a dial with its needle.
face SBCalibrate -fill none -strokewidth 2 -draw 'arc 6,8 26,28 180,360' -strokewidth 2.5 \
  -draw 'line 16,18 22,10' -fill white -stroke none -draw 'circle 16,18 16,20'
# Fetch: a plus.
face SBFetch -strokewidth 4 -draw 'line 16,7 16,25 line 7,16 25,16'
# Find: a question mark.
face SBFind -stroke none -font DejaVu-Sans-Bold -pointsize 22 -gravity center -annotate +0+1 '?'

# The magnifier before the find field, on no background.
save -size 20x20 xc:none -fill none -stroke '#4a4a4a' -strokewidth 2 -draw 'circle 8,8 8,13' \
  -strokewidth 3 -draw 'line 12,12 17,17' SBSearch.png
