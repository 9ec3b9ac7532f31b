#!/usr/bin/env bash
# Draws the indicator library window's pictures; run by hand after a change,
# the results are kept in the repository:
#   OVStyle/IF<name>[_hvr,_chk,_chk_hvr,_disabled].png
#       the faces of its seven buttons, which carry no text and show only what
#       the style sheet gives them by object name: Add, AddChart, Refresh,
#       Edit, New, Delete, MoreIndicators (32 x 32, the buttons' size)
#   ../../indicators/pix/indicator[_js,_locked].png
#       the 16 x 16 icons of the list's rows: a built-in indicator, a script
#       the user can edit, a compiled script
# Needs ImageMagick and the DejaVu fonts; time stamps are left out, so a run
# that changes nothing leaves the repository unchanged.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
font=DejaVu-Sans-Bold
normal='#24476b'
checked='#2a9d8f'

source "../picture-kit.sh"
checked_suffix=_chk hover_suffix=_hvr checked_hover_suffix=_chk_hvr disabled_suffix=_disabled

plus='line 16,9 16,23 line 9,16 23,16'

# Add: a plus in a new pane.
face IFAdd -fill none -strokewidth 1.5 -draw 'rectangle 6,6 25,25' -strokewidth 2.5 -draw "$plus"
# Add to price view: a candle with a plus beside it.
face IFAddChart -strokewidth 1 -draw 'line 10,6 10,26' -draw 'rectangle 7,11 13,21' \
  -strokewidth 2.5 -draw 'line 22,11 22,21 line 17,16 27,16'
# Refresh: a circling arrow.
face IFRefresh -fill none -strokewidth 2.5 -draw 'arc 8,8 24,24 -60,240' \
  -fill white -stroke none -draw 'polygon 20,5 27,9 20,14'
# Edit: a pencil.
face IFEdit -strokewidth 4 -draw 'line 11,21 22,10' -stroke none -draw 'polygon 7,25 8.5,19.5 12.5,23.5'
# New: a sheet with a turned corner and a plus.
face IFNew -fill none -strokewidth 1.5 -draw 'polyline 8,6 19,6 24,11 24,26 8,26 8,6' \
  -draw 'polyline 19,6 19,11 24,11' -strokewidth 2 -draw 'line 16,14 16,22 line 12,18 20,18'
# Delete: a cross.
face IFDelete -strokewidth 3 -draw 'line 10,10 22,22 line 22,10 10,22'
# More indicators: three dots, more to come.
face IFMoreIndicators -stroke none -draw 'circle 9,16 9,13.5 circle 16,16 16,13.5 circle 23,16 23,13.5'

cd ../../../indicators/pix
# A built-in indicator: a blue line over a light tile.
save -size 16x16 xc:none -fill '#dbe7f3' -stroke '#24476b' -draw 'roundrectangle 0,0 15,15 3,3' \
  -fill none -stroke '#24476b' -strokewidth 1.5 -draw 'polyline 2,11 5,7 8,9 11,4 14,6' indicator.png
# A script the user can edit: "js" on yellow.
save -size 16x16 xc:none -fill '#f2d024' -stroke '#8a6d00' -draw 'roundrectangle 0,0 15,15 3,3' \
  -stroke none -fill black -font "$font" -pointsize 8 -gravity center -annotate +0+1 'js' indicator_js.png
# A compiled script: a padlock.
save -size 16x16 xc:none -fill none -stroke '#5a6570' -strokewidth 1.5 -draw 'arc 4,2 11,11 180,360' \
  -draw 'line 4,6.5 4,8 line 11,6.5 11,8' -stroke none -fill '#5a6570' -draw 'roundrectangle 2,7 13,14 2,2' \
  -fill '#f2d024' -draw 'rectangle 7,9 8,12' indicator_locked.png
