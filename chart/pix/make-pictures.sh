#!/usr/bin/env bash
# Draws the chart's pictures with ImageMagick; run by hand after a change,
# the results are kept in the repository beside this script.
#   marker.png   the 16 x 16 pointer-information marker: a yellow ring with a
#                dark centre, so it shows on light and dark backgrounds
set -euo pipefail
cd "$(dirname "$0")"
convert -size 16x16 xc:none -fill none -stroke '#ffd700' -strokewidth 2 \
  -draw 'circle 7.5,7.5 7.5,2' -fill '#202020' -stroke none -draw 'circle 7.5,7.5 7.5,5.5' \
  marker.png
#   indicator.bmp   the 14 x 14 icon of an indicator row: a rising blue line
convert -size 14x14 xc:'#203040' -fill none -stroke '#00bfff' -draw 'polyline 1,11 4,7 7,9 12,2' \
  BMP3:indicator.bmp
#   pointer.png   the 16 x 16 marker of the date axis's pointer: a white
#                 triangle pointing down at the pointer's column, outlined in
#                 black so it shows on the axis's gray gradient
convert -size 16x16 xc:none -fill white -stroke black -strokewidth 1 \
  -draw 'polygon 1.5,1.5 14.5,1.5 8,12.5' PNG32:pointer.png
#   close.png   the 48 x 48 close button of an indicator pane: a white cross
#               on a dark red disc (the pane shows it at half size)
convert -size 48x48 xc:none -fill '#a01818' -stroke '#ffffff' -strokewidth 3 \
  -draw 'circle 23.5,23.5 23.5,2' -stroke '#ffffff' -strokewidth 6 \
  -draw 'line 15,15 32,32' -draw 'line 32,15 15,32' \
  PNG32:close.png
#   UT.png, DT.png   the 20 x 20 arrows of a rising and a falling quote on the
#                    running board: a blue triangle up, a red triangle down
convert -size 20x20 xc:none -fill '#00bfff' -stroke none -draw 'polygon 10,2 18,17 2,17' +set date:create +set date:modify -define png:exclude-chunks=date,time -strip PNG32:UT.png
convert -size 20x20 xc:none -fill '#e02020' -stroke none -draw 'polygon 2,3 18,3 10,18' +set date:create +set date:modify -define png:exclude-chunks=date,time -strip PNG32:DT.png
#   quote_back.png   the 16 x 32 tile behind the quote items: a dark gray
#                    vertical gradient with a thin lighter line at the top
convert -size 16x32 gradient:'#3a3a3e-#101012' -fill '#55555a' -draw 'line 0,0 15,0' \
  +set date:create +set date:modify \
  -define png:exclude-chunks=date,time -strip PNG24:quote_back.png
#   velmora.png, velmora_hvr.png   the 95 x 32 maker's logo item: the name in
#                                  light blue on black, brighter under the pointer
convert -size 95x32 xc:black -fill '#00bfff' -font DejaVu-Sans-Bold -pointsize 15 \
  -gravity center -annotate +0+0 'velmora' +set date:create +set date:modify \
  -define png:exclude-chunks=date,time -strip PNG24:velmora.png
convert -size 95x32 gradient:'#20304a-#000010' -fill '#9fe8ff' -font DejaVu-Sans-Bold -pointsize 15 \
  -gravity center -annotate +0+0 'velmora' +set date:create +set date:modify \
  -define png:exclude-chunks=date,time -strip PNG24:velmora_hvr.png
