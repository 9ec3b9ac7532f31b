#!/usr/bin/env bash
# Draws the twelve slides of the introduction with ImageMagick, 640 by 480
# JPEG pictures: a title, a line of explanation and a simple sketch of the
# window part the slide introduces. Run by hand after a change; the results
# are kept in the repository beside this script.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

titles=(
  "Welcome to Orvanta"
  "Open a symbol"
  "Read the chart"
  "Change the time frame"
  "Add an indicator"
  "Draw trend lines"
  "Compare symbols"
  "Keep lists of symbols"
  "Update the prices"
  "Write your own indicators"
  "Make it yours"
  "Ready to start"
)
lines=(
  "Technical analysis of end-of-day prices"
  "Type a symbol in the search field and press Return"
  "Candles, bars or lines: each bar is one trading day"
  "Days, weeks or months with one click"
  "Moving averages, oscillators and more below the chart"
  "Pick a drawing tool and drag over the chart"
  "Put a second symbol into the same chart"
  "The browser keeps your watch lists"
  "Prices are brought up to date when you open a symbol"
  "The script editor checks your formulas as you type"
  "Colours, transparency and language in the settings"
  "Open Help - Introduction to see this again"
)

for i in $(seq 0 11); do
  n=$(printf '%02d' $((i + 1)))
  # A small price sketch, different on every slide.
  segments=()
  previous=""
  for x in $(seq 0 12); do
    y=$(awk -v x="$x" -v s="$i" 'BEGIN { printf "%d", 330 - 40 * sin((x + s) / 2.0) - 4 * x }')
    point="$((80 + x * 40)),$y"
    if [[ -n "$previous" ]]; then
      segments+=(-draw "line $previous $point")
    fi
    previous="$point"
  done
  convert -size 640x480 gradient:'#16324f-#2a628f' \
    -fill '#ffffff18' -draw 'rectangle 60,200 580,420' \
    -stroke '#9bd1ff' -strokewidth 3 "${segments[@]}" -stroke none \
    -fill white -font "$bold" -pointsize 32 -gravity north -annotate +0+60 "${titles[$i]}" \
    -fill '#d8e6f2' -font "$font" -pointsize 18 -annotate +0+120 "${lines[$i]}" \
    -fill '#ffffff80' -pointsize 14 -gravity southeast -annotate +16+12 "$((i + 1)) / 12" \
    -strip -quality 70 "slide$n.jpg"
done
