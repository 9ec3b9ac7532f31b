#!/usr/bin/env bash
# Draws the framework's pictures with ImageMagick; run by hand after a change,
# the results are kept in the repository beside this script.
#   loading.gif                 eight dots on a circle, the bright one going round
#   update_available.png        a green disc with an arrow pointing down
#   update_not_available.png    a grey disc with a tick
set -euo pipefail
cd "$(dirname "$0")"

frames=()
for step in 0 1 2 3 4 5 6 7; do
  draw=()
  for dot in 0 1 2 3 4 5 6 7; do
    angle=$(awk -v d="$dot" 'BEGIN { printf "%.4f", d * 3.14159265 / 4 }')
    x=$(awk -v a="$angle" 'BEGIN { printf "%.1f", 16 + 11 * sin(a) }')
    y=$(awk -v a="$angle" 'BEGIN { printf "%.1f", 16 - 11 * cos(a) }')
    age=$(( (step - dot + 8) % 8 ))
    shade=$(( 60 + age * 24 ))
    draw+=(-fill "rgb($shade,$shade,$shade)" -draw "circle $x,$y $(awk -v x="$x" 'BEGIN { printf "%.1f", x + 3 }'),$y")
  done
  frame="frame$step.png"
  convert -size 32x32 xc:none "${draw[@]}" "$frame"
  frames+=("$frame")
done
convert -delay 10 -loop 0 -dispose background "${frames[@]}" loading.gif
rm -f "${frames[@]}"

convert -size 48x48 xc:none -fill '#2e9b47' -draw 'circle 24,24 24,3' \
  -fill white -draw 'polygon 17,12 31,12 31,24 38,24 24,38 10,24 17,24' \
  update_available.png
convert -size 48x48 xc:none -fill '#8c8c8c' -draw 'circle 24,24 24,3' \
  -stroke white -strokewidth 5 -fill none -draw 'polyline 13,25 21,33 36,16' \
  update_not_available.png
