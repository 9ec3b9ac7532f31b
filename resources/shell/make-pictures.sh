#!/usr/bin/env bash
# Draws the shell's pictures with ImageMagick; run by hand after a change,
# the results are kept in the repository beside this script.
#   appsplash.png, app.png, pix/app64.png   the program's picture: candles on blue
#   OVStyle/Background_15.png               the tile behind the menu panel
#   OVStyle/<button>.png, <button>_h.png    menu-panel button faces, normal and hover
#   pix/fen.bmp, fde.bmp, fru.bmp           language flags
#   pix/feedback.png, pix/recommend.png     menu entry icons
#   OVStyle/droparea.png                    the migration dialog's drop area
#   OVStyle/simple.qss is written by hand; the faces of the framework's
#   text-less buttons are drawn by make-button-pictures.sh.
set -euo pipefail
cd "$(dirname "$0")"

candles() { # size, then the draw primitives scaled from a 64-pixel design
  local size=$1 s
  s=$(awk -v n="$size" 'BEGIN { printf "%.4f", n / 64 }')
  convert -size "${size}x${size}" xc:'#1d3557' \
    -fill '#a8dadc' -draw "scale $s,$s rectangle 10,26 18,48" -draw "scale $s,$s line 14,18 14,54" \
    -fill '#e63946' -draw "scale $s,$s rectangle 24,18 32,40" -draw "scale $s,$s line 28,12 28,46" \
    -fill '#a8dadc' -draw "scale $s,$s rectangle 38,14 46,30" -draw "scale $s,$s line 42,8 42,36" \
    -fill '#f1faee' -draw "scale $s,$s line 6,56 58,56" \
    "$2"
}
candles 64 app.png
candles 64 pix/app64.png

convert -size 480x280 gradient:'#1d3557-#457b9d' \
  -fill '#a8dadc' -draw 'rectangle 150,120 175,200' -draw 'line 162,100 162,220' \
  -fill '#e63946' -draw 'rectangle 205,90 230,170' -draw 'line 217,70 217,190' \
  -fill '#a8dadc' -draw 'rectangle 260,60 285,120' -draw 'line 272,40 272,140' \
  -fill '#a8dadc' -draw 'rectangle 315,40 340,90' -draw 'line 327,25 327,110' \
  -stroke '#f1faee' -strokewidth 3 -draw 'line 120,235 370,235' appsplash.png

convert -size 16x16 xc:'#e9edf1' -fill '#dde3e9' -draw 'point 3,3' -draw 'point 11,11' \
  -draw 'point 11,3' -draw 'point 3,11' OVStyle/Background_15.png

face() { # name, colour, draw primitive for the glyph
  convert -size 32x32 xc:none -fill "$2" -draw 'roundrectangle 1,1 30,30 6,6' \
    -fill white -stroke white "${@:3}" "OVStyle/$1.png"
  convert "OVStyle/$1.png" -modulate 120 "OVStyle/$1_h.png"
}
# The menu button writes its word under the picture, so the glyph has the whole face.
face menu '#1d3557' -draw 'rectangle 8,9 23,11' -draw 'rectangle 8,15 23,17' -draw 'rectangle 8,21 23,23'
face settings '#457b9d' -fill none -strokewidth 3 -draw 'circle 16,16 16,9'
face fullscreen '#457b9d' -fill none -strokewidth 2 -draw 'rectangle 8,8 24,24'
face widgets '#457b9d' -draw 'rectangle 8,8 14,14' -draw 'rectangle 18,8 24,14' -draw 'rectangle 8,18 14,24' -draw 'rectangle 18,18 24,24'
face help '#457b9d' -fill none -strokewidth 3 -draw 'arc 10,7 22,19 180,90' -draw 'line 16,19 16,21' -draw 'point 16,25'
face community '#2a9d8f' -draw 'circle 11,13 11,9' -draw 'circle 21,13 21,9' -draw 'rectangle 6,19 26,24'
face moreapps '#2a9d8f' -draw 'rectangle 14,7 18,25' -draw 'rectangle 7,14 25,18'
face tool '#457b9d' -draw 'rectangle 9,9 23,23'

convert -size 24x18 xc:'#000000' -fill '#dd0000' -draw 'rectangle 0,6 23,11' \
  -fill '#ffce00' -draw 'rectangle 0,12 23,17' -type TrueColor BMP3:pix/fde.bmp
convert -size 24x18 xc:white -fill '#0039a6' -draw 'rectangle 0,6 23,11' \
  -fill '#d52b1e' -draw 'rectangle 0,12 23,17' -type TrueColor BMP3:pix/fru.bmp
convert -size 24x18 xc:'#012169' -stroke white -strokewidth 4 -draw 'line 0,0 23,17' -draw 'line 0,17 23,0' \
  -stroke '#c8102e' -strokewidth 1 -draw 'line 0,0 23,17' -draw 'line 0,17 23,0' \
  -stroke none -fill white -draw 'rectangle 9,0 14,17' -draw 'rectangle 0,6 23,11' \
  -fill '#c8102e' -draw 'rectangle 10,0 13,17' -draw 'rectangle 0,7 23,10' -type TrueColor BMP3:pix/fen.bmp

# Drawn at the drop area's own size (300 x 260), so nothing is scaled: a dark
# field under the area's white heading, a dashed frame and a large arrow
# into a tray below the heading.
convert -size 300x260 xc:none -fill '#1d3557' -draw 'roundrectangle 0,0 299,259 14,14' \
  -fill none -stroke '#a8dadc' -strokewidth 3 -draw 'stroke-dasharray 12 8 roundrectangle 10,10 289,249 10,10' \
  -stroke '#a8dadc' -strokewidth 10 -draw 'line 150,95 150,180' \
  -stroke none -fill '#a8dadc' -draw 'polygon 118,170 182,170 150,208' \
  -fill none -stroke '#f1faee' -strokewidth 6 -draw 'line 95,195 95,228' -draw 'line 95,228 205,228' -draw 'line 205,228 205,195' \
  +set date:create +set date:modify -define png:exclude-chunks=date,time -strip OVStyle/droparea.png

convert -size 24x24 xc:none -fill '#457b9d' -draw 'roundrectangle 2,3 21,16 3,3' \
  -draw 'polygon 6,16 11,16 6,21' pix/feedback.png
convert -size 24x24 xc:none -fill '#e63946' -draw 'circle 8,9 8,4' -draw 'circle 16,9 16,4' \
  -draw 'polygon 3,11 21,11 12,21' pix/recommend.png
