#!/usr/bin/env bash
# Draws the row icons of the watch lists (16 x 16 bitmaps): a green rising
# arrow for a list in the bull window, a red falling one for every other.
# Run by hand after a change; the results are kept beside this script.
set -euo pipefail
cd "$(dirname "$0")"
arrow() { # file colour points
  convert -size 16x16 xc:black -fill "$2" -stroke "$2" -draw "polygon $3" \
    +set date:create +set date:modify -strip "BMP3:$1"
}
arrow bullicon.bmp '#20c040' '8,1 15,9 10,9 10,15 6,15 6,9 1,9'
arrow bearicon.bmp '#e03030' '8,15 15,7 10,7 10,1 6,1 6,7 1,7'
