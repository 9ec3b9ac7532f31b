#!/usr/bin/env bash
# Draws the faces of the running quote board's on/off button (16 x 32), which
# the style sheet gives QPushButton#RunningBoardExpand: a chevron pointing
# left (board on; a click folds it away) or right (board off), normal, under
# the pointer, checked, checked under the pointer and disabled. Run by hand
# after a change; the results are kept in OVStyle/. Time stamps are left out.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
face() { # name background chevron-colour direction
  local points
  if [[ $4 == left ]]; then points='10,9 5,16 10,23'; else points='6,9 11,16 6,23'; fi
  convert -size 16x32 gradient:"$2-#000000" -fill none -stroke "$3" -strokewidth 2 \
    -draw "polyline $points" +set date:create +set date:modify \
    -define png:exclude-chunks=date,time -strip "PNG24:$1"
}
face RBExpand.png '#2a2a2e' '#00bfff' left
face RBExpand_hvr.png '#3a4a5e' '#9fe8ff' left
face RBExpand_chk.png '#2a2a2e' '#00bfff' right
face RBExpand_chk_hvr.png '#3a4a5e' '#9fe8ff' right
face RBExpand_disabled.png '#2a2a2e' '#606060' left
