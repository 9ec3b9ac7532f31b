#!/usr/bin/env bash
# Draws the image-note editor's pictures with ImageMagick; run by hand after a
# change, the results are kept in the repository beside this script.
#
# Cursors are 32 x 32 with their hot spot in the middle, so each drawing
# centres on the point where the tool acts. The parts drawn in pure blue
# (#0000ff) are recoloured to the current drawing colour when the cursor is
# made; the eraser and the blur cursor keep their own colours.
set -euo pipefail
cd "$(dirname "$0")"

blue='#0000ff'
dark='#202020'
# Pen: a pencil whose tip is the hot spot.
convert -size 32x32 xc:none -stroke "$dark" -strokewidth 1 -fill "$blue" \
  -draw 'polygon 16,16 19,25 29,15 25,11' -fill "$dark" -draw 'polygon 16,16 17,20 20,19' \
  Pen_cur.png
convert -size 32x32 xc:none -stroke "$dark" -strokewidth 1 -fill '#f4a6c0' \
  -draw 'polygon 16,16 24,8 30,14 22,22' -fill white -draw 'polygon 12,20 16,16 22,22 18,26' \
  Eraser_cur.png
convert -size 32x32 xc:none -stroke "$dark" -strokewidth 1 -fill "$blue" \
  -draw 'polygon 14,14 22,6 28,12 20,20' -fill "$dark" -draw 'polygon 14,14 20,20 17,21 13,17' \
  Highlighter_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$blue" -strokewidth 2 -fill none -draw 'rectangle 19,19 30,28' Rect_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$dark" -fill "$blue" -draw 'rectangle 19,19 30,28' FilledRect_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke '#808080' -fill '#c0c0c0' -draw 'rectangle 19,19 30,28' \
  -fill '#909090' -stroke none -draw 'rectangle 21,21 23,23 rectangle 25,21 27,23 rectangle 21,25 23,27 rectangle 25,25 27,27' \
  Blur_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$blue" -strokewidth 2 -fill none -draw 'ellipse 25,24 6,5 0,360' Oval_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$blue" -strokewidth 2 -draw 'line 20,29 30,19' Line_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$blue" -strokewidth 2 -draw 'line 20,29 30,19 line 30,19 25,20 line 30,19 29,24' Arrow_cur.png
convert -size 32x32 xc:none -stroke "$dark" -draw 'line 16,11 16,21 line 11,16 21,16' \
  -stroke "$blue" -strokewidth 2 -draw 'line 20,19 30,19 line 25,19 25,30' Text_cur.png

# The thickness menu: a line of each width, and a dashed one.
for width in 1 2 3 4 5 10 15; do
  convert -size 48x16 xc:none -fill black -draw "rectangle 2,$((8 - width / 2)) 45,$((8 - width / 2 + width - 1))" \
    "${width}px.png"
done
convert -size 48x16 xc:none -fill black \
  -draw 'rectangle 2,7 9,8 rectangle 14,7 21,8 rectangle 26,7 33,8 rectangle 38,7 45,8' dash.png

# The drag preview's glass: a light sheen over the upper half and a thin rim.
convert -size 60x50 gradient:'rgba(255,255,255,0.35)-rgba(255,255,255,0)' \
  -fill none -stroke 'rgba(255,255,255,0.6)' -draw 'rectangle 0,0 59,49' steklo.png

# The more-applications menu: one icon per entry, named by its store name.
convert -size 64x64 xc:none -fill '#1f4e79' -draw 'roundrectangle 2,2 61,61 12,12' \
  -fill '#ffd700' -draw 'polygon 12,48 26,30 36,38 52,16 52,48' Orvanta264x64.png

# Plain 8-bit RGBA for all, whatever ImageMagick chose to save.
for picture in *.png; do
  convert "$picture" PNG32:"$picture"
done
