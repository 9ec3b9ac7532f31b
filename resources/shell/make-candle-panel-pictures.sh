#!/usr/bin/env bash
# Draws the faces of the candle-pattern panel's buttons; run by hand after a
# change, the results are kept in OVStyle/ beside the style sheet, which
# gives each button (by object name) its face and the face's states:
#   <name>.png          normal: a white glyph on a dark blue rounded square
#   <name>_hvr.png      under the mouse: brighter
#   <name>_chk.png      pressed or checked: the glyph on teal
#   <name>_chk_hvr.png  checked and under the mouse: brighter teal
#   <name>_disabled.png disabled: faded grey
# The three strength buttons carry the colour their boxes have on the chart.
# Faces are 32 x 32, the size of the panel's buttons. Needs ImageMagick and
# the DejaVu fonts; time stamps are left out, so a run that changes nothing
# leaves the repository unchanged.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
font=DejaVu-Sans-Bold
normal='#24476b'
checked='#2a9d8f'

source "../picture-kit.sh"
checked_suffix=_chk hover_suffix=_hvr checked_hover_suffix=_chk_hvr disabled_suffix=_disabled

strength() { # name, box colour, letter
  face "$1" -stroke "$2" -fill "$2" -draw 'roundrectangle 7,7 24,24 3,3' \
    -stroke none -fill black -font "$font" -pointsize 13 -gravity center -annotate +0+0 "$3"
}

# Guru: a candle under a rising star.
face CGPanelGuru -strokewidth 1 -draw 'line 13,9 13,28' -draw 'rectangle 10,14 16,24' \
  -stroke none -draw 'polygon 23,3 24.5,7.5 29,7.5 25.5,10 27,14.5 23,11.5 19,14.5 20.5,10 17,7.5 21.5,7.5'
# Blending: two candles drawn together into one.
face CGPanelBlending -fill none -strokewidth 1.5 -draw 'rectangle 5,9 10,19' -draw 'rectangle 12,13 17,23' \
  -draw 'line 19,16 22,16' -fill white -draw 'rectangle 23,8 28,24'
strength CGPanelStrong '#ff0000' S
strength CGPanelNormal '#ffff00' N
strength CGPanelLow '#00ff00' L
