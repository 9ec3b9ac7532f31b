#!/usr/bin/env bash
# Draws the faces of the chart tool bar's buttons; run by hand after a
# change, the results are kept in OVStyle/ beside the style sheet, which
# gives each button (by object name) its face and the face's states:
#   <name>.png      normal: a white glyph on a dark blue rounded square
#   <name>_h.png    under the mouse: brighter
#   <name>_c.png    pressed or checked: the glyph on teal
#   <name>_ch.png   checked and under the mouse: brighter teal
#   <name>_d.png    disabled: faded grey
# The script editor's faces (SE*) take the longer suffixes _hvr, _chk,
# _chk_hvr and _disabled, but for SEEdit, which shares the tool bar's.
# Faces are 32 x 32, the size of the tool bar's buttons. Needs ImageMagick
# and the DejaVu fonts; time stamps are left out, so a run that changes
# nothing leaves the repository unchanged.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
font=DejaVu-Sans-Bold
normal='#24476b'
checked='#2a9d8f'

source "../picture-kit.sh"
checked_suffix=_c hover_suffix=_h checked_hover_suffix=_ch disabled_suffix=_d

letter() { # name, letter: the time frames
  face "$1" -stroke none -font "$font" -pointsize 17 -gravity center -annotate +0+0 "$2"
}
letter OPD D
letter OPW W
letter OPM M
letter OPQ Q
letter OPY Y

# Separators: the period lines with the period's letter; none: crossed out.
face OPWBlik -fill none -strokewidth 1.5 -draw 'line 8,5 8,27' -draw 'line 24,5 24,27' \
  -stroke none -fill white -font "$font" -pointsize 11 -gravity center -annotate +0+0 W
face OPMBlik -fill none -strokewidth 1.5 -draw 'line 8,5 8,27' -draw 'line 24,5 24,27' \
  -stroke none -fill white -font "$font" -pointsize 11 -gravity center -annotate +0+0 M
face OPQBlik -fill none -strokewidth 1.5 -draw 'line 8,5 8,27' -draw 'line 24,5 24,27' \
  -stroke none -fill white -font "$font" -pointsize 11 -gravity center -annotate +0+0 Q
face OPYBlik -fill none -strokewidth 1.5 -draw 'line 8,5 8,27' -draw 'line 24,5 24,27' \
  -stroke none -fill white -font "$font" -pointsize 11 -gravity center -annotate +0+0 Y
face OPNBlik -fill none -strokewidth 1.5 -draw 'line 8,5 8,27' -draw 'line 24,5 24,27' \
  -stroke '#e63946' -strokewidth 2.5 -draw 'line 6,26 26,6'

# Chart types: a line, two candles, two price bars, nothing.
face OPLiniar -fill none -strokewidth 2 -draw 'polyline 5,23 11,15 16,19 22,9 27,12'
face OPCandl -strokewidth 1 -draw 'line 11,5 11,27' -draw 'rectangle 8,10 14,21' \
  -fill none -draw 'line 21,7 21,25' -draw 'rectangle 18,11 24,20'
face OPBar -fill none -strokewidth 2 -draw 'line 11,6 11,26' -draw 'line 7,10 11,10' -draw 'line 11,21 15,21' \
  -draw 'line 21,8 21,24' -draw 'line 17,19 21,19' -draw 'line 21,12 25,12'
face OPNone -fill none -strokewidth 1.5 -draw 'rectangle 7,7 25,25' \
  -stroke '#e63946' -strokewidth 2.5 -draw 'line 6,26 26,6'

# Drawing tools: a pencil, then each shape.
face MPDraw -strokewidth 1 -draw 'polygon 8,24 10,18 22,6 26,10 14,22' \
  -fill "$normal" -stroke "$normal" -draw 'line 11,19 13,21'
face MPRect -fill none -strokewidth 2 -draw 'rectangle 7,9 25,23'
face MPArc -fill none -strokewidth 2 -draw 'arc 6,8 26,28 180,360'
face MPEllipse -fill none -strokewidth 2 -draw 'ellipse 16,16 10,7 0,360'
face MPLine -fill none -strokewidth 2 -draw 'line 6,25 26,7'
face MPTriangle -fill none -strokewidth 2 -draw 'polygon 16,6 26,25 6,25'
face MPRay -fill none -strokewidth 2 -draw 'line 7,24 26,8' -stroke none -fill white -draw 'circle 7,24 7,21'

# Toggles: pointer information, grid, current price, web information.
face OPPointerMode -fill none -strokewidth 1.5 -draw 'line 16,5 16,27' -draw 'line 5,16 27,16' \
  -draw 'circle 16,16 16,11'
face OPGrid -fill none -strokewidth 1.5 -draw 'rectangle 6,6 26,26' -draw 'line 12.7,6 12.7,26' \
  -draw 'line 19.3,6 19.3,26' -draw 'line 6,12.7 26,12.7' -draw 'line 6,19.3 26,19.3'
face OPCPR_Button -fill none -strokewidth 2 -draw 'circle 16,16 16,6' -draw 'line 16,16 16,10' \
  -draw 'line 16,16 21,19'
face OPWeb -fill none -strokewidth 1.5 -draw 'circle 16,16 16,6' -draw 'ellipse 16,16 4,10 0,360' \
  -draw 'line 6,16 26,16' -draw 'line 8,11 24,11' -draw 'line 8,21 24,21'

# Zoom: a magnifier with plus and minus.
face OPZoomIn -fill none -strokewidth 2 -draw 'circle 14,14 14,7' -strokewidth 3 -draw 'line 19,19 26,26' \
  -strokewidth 2 -draw 'line 10,14 18,14' -draw 'line 14,10 14,18'
face OPZoomOut -fill none -strokewidth 2 -draw 'circle 14,14 14,7' -strokewidth 3 -draw 'line 19,19 26,26' \
  -strokewidth 2 -draw 'line 10,14 18,14'

# Tools: three sliders. Template: a page with a folded corner over lines.
face SEEdit -fill none -strokewidth 1.5 -draw 'line 7,10 25,10' -draw 'line 7,16 25,16' -draw 'line 7,22 25,22' \
  -fill white -draw 'rectangle 11,8 14,12' -draw 'rectangle 19,14 22,18' -draw 'rectangle 9,20 12,24'
face MPTemplate -fill none -strokewidth 1.5 -draw 'polygon 9,6 20,6 24,10 24,26 9,26' \
  -draw 'polyline 20,6 20,10 24,10' -draw 'line 12,14 21,14' -draw 'line 12,18 21,18' -draw 'line 12,22 18,22'

# The script editor's row. Its faces carry the state suffixes the editor's
# style rules name: _hvr, _chk, _chk_hvr and _disabled. Run and Debug come
# in two kinds, told apart by the mark at the right: a candle for the price
# view, a pane with a split line for a separate view.
checked_suffix=_chk hover_suffix=_hvr checked_hover_suffix=_chk_hvr disabled_suffix=_disabled
face SESave -fill none -strokewidth 1.5 -draw 'polygon 7,7 22,7 25,10 25,25 7,25' \
  -fill white -draw 'rectangle 11,7 20,12' -draw 'rectangle 10,17 22,25'
face SERelease -fill none -strokewidth 1.5 -draw 'rectangle 7,13 25,25' -draw 'polyline 7,13 10,8 22,8 25,13' \
  -draw 'line 16,8 16,25' -fill white -strokewidth 1 -draw 'polygon 12,20 16,15 20,20'
undo='M 11,11 L 19,11 Q 26,11 26,18 Q 26,25 19,25 L 9,25'
redo='M 21,11 L 13,11 Q 6,11 6,18 Q 6,25 13,25 L 23,25'
face SEUndo -fill none -strokewidth 2.5 -draw "path '$undo'" -fill white -strokewidth 1 -draw 'polygon 4,11 12,5 12,17'
face SERedo -fill none -strokewidth 2.5 -draw "path '$redo'" -fill white -strokewidth 1 -draw 'polygon 28,11 20,5 20,17'
play='polygon 5,9 5,23 15,16'
bug=(-draw 'ellipse 10,18 4.5,6.5 0,360' -draw 'circle 10,9.5 10,7.5'
  -fill none -strokewidth 1.2 -draw 'line 3,14 6,15' -draw 'line 17,14 14,15' -draw 'line 3,20 6,19'
  -draw 'line 17,20 14,19' -draw 'line 4,25 7,23' -draw 'line 16,25 13,23')
candle=(-fill none -strokewidth 1.5 -draw 'line 23.5,5 23.5,27' -fill white -draw 'rectangle 21,10 26,21')
pane=(-fill none -strokewidth 1.5 -draw 'rectangle 19,7 27,25' -draw 'line 19,17 27,17')
face SERanChart -strokewidth 1 -draw "$play" "${candle[@]}"
face SERanView -strokewidth 1 -draw "$play" "${pane[@]}"
face SEDebugChart -strokewidth 1 "${bug[@]}" "${candle[@]}"
face SEDebugView -strokewidth 1 "${bug[@]}" "${pane[@]}"
