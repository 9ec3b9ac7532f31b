#!/usr/bin/env bash
# Draws the application menu's icons with ImageMagick; run by hand after a
# change, the results are kept in the repository beside this script.
#   star.png          Rate this App: a gold five-pointed star
#   moreappsicon.png  More Apps: four coloured tiles
#   feedback.png      Contact: a speech bubble
#   webpage.png       Support Page: a globe
#   appicon.png       About: the program's mark, a rising price line on a tile
# ":/share_hover.png" is the framework's (resources/pix).
set -euo pipefail
cd "$(dirname "$0")"

convert -size 16x16 xc:none -fill '#f2b600' -stroke '#b07d00' -strokewidth 0.8 \
  -draw 'polygon 8,1 9.9,5.9 15,6.1 11,9.3 12.4,14.5 8,11.6 3.6,14.5 5,9.3 1,6.1 6.1,5.9' \
  -strip star.png

convert -size 16x16 xc:none -stroke none \
  -fill '#d9534f' -draw 'roundrectangle 1,1 7,7 1.5,1.5' \
  -fill '#5cb85c' -draw 'roundrectangle 9,1 15,7 1.5,1.5' \
  -fill '#428bca' -draw 'roundrectangle 1,9 7,15 1.5,1.5' \
  -fill '#f0ad4e' -draw 'roundrectangle 9,9 15,15 1.5,1.5' \
  -strip moreappsicon.png

convert -size 16x16 xc:none -fill '#4a90d9' -stroke none \
  -draw 'roundrectangle 1,2 15,11 3,3' -draw 'polygon 4,10 4,15 8,10' \
  -fill white -draw 'rectangle 4,5 12,6' -draw 'rectangle 4,8 10,8' \
  -strip feedback.png

convert -size 16x16 xc:none -fill '#2e8b57' -stroke '#1d5c39' -strokewidth 0.8 \
  -draw 'circle 8,8 8,1.5' -fill none -stroke '#d8f0e0' -strokewidth 0.8 \
  -draw 'ellipse 8,8 3,6.5 0,360' -draw 'line 1.5,8 14.5,8' \
  -draw 'line 3,4.5 13,4.5' -draw 'line 3,11.5 13,11.5' \
  -strip webpage.png

convert -size 32x32 xc:none -fill '#1d3557' -stroke none -draw 'roundrectangle 0,0 31,31 6,6' \
  -fill none -stroke '#7fd1ae' -strokewidth 2.5 -draw 'polyline 5,24 12,17 17,20 26,8' \
  -fill '#7fd1ae' -stroke none -draw 'polygon 22,6 28,5 27,11' \
  -strip appicon.png
