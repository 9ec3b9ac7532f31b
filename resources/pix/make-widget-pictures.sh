#!/usr/bin/env bash
# Draws the pictures of the shared widgets with ImageMagick; run by hand after
# a change, the results are kept in the repository beside this script.
#   share_hover.png            the community menu's share entry: three linked dots
#   facebook.png youtube.png twitter.png xing.png mailru.png
#                              16-pixel badges of the community menu: a coloured
#                              rounded square with the network's initial
#   vrlogo.png                 the virtual-resolution dialog's banner
#   search.png                 the magnifier at the right end of the search field
#   nemo2.jpg                  the background of the tutorial question
#   pointer10x10down.png       the stock list's marker on the current row: a
#                              dark triangle pointing down
# The introduction slides are drawn by ../slides/make-slides.sh. Needs
# ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold

convert -size 16x16 xc:none -stroke '#2f6fb5' -strokewidth 1.5 \
  -draw 'line 4,8 12,3' -draw 'line 4,8 12,13' -stroke none -fill '#2f6fb5' \
  -draw 'circle 4,8 4,5.5' -draw 'circle 12,3.5 12,1.5' -draw 'circle 12,12.5 12,14.5' \
  share_hover.png

badge() { # name colour letter
  convert -size 16x16 xc:none -fill "$2" -draw 'roundrectangle 0,0 15,15 3,3' \
    -fill white -font "$font" -pointsize 11 -gravity center -annotate +0+0 "$3" "$1"
}
badge facebook.png '#3b5998' f
badge youtube.png '#d62d20' Y
badge twitter.png '#1da1f2' t
badge xing.png '#026466' X
badge mailru.png '#168de2' @

convert -size 300x48 gradient:'#1d3557-#457b9d' -fill white -font "$font" -pointsize 20 \
  -gravity west -annotate +14+0 'Virtual Resolution' \
  -stroke white -strokewidth 2 -fill none -draw 'rectangle 244,10 286,38' \
  -draw 'rectangle 252,16 278,32' -strip vrlogo.png

convert -size 16x16 xc:none -stroke '#d0d0d0' -strokewidth 2 -fill none \
  -draw 'circle 6.5,6.5 6.5,2' -draw 'line 10,10 14,14' search.png

convert -size 360x177 gradient:'#0b3d5c-#3aa1c9' -fill '#ffffff30' \
  -draw 'polygon 0,177 90,120 180,150 270,100 360,130 360,177' \
  -strip -quality 75 nemo2.jpg

convert -size 10x10 xc:none -fill '#1d3557' -draw 'polygon 0,2 9,2 4.5,8' \
  +set date:create +set date:modify -define png:exclude-chunks=date,time -strip pointer10x10down.png
