#!/usr/bin/env bash
# Draws the pictures that scripts reach through Image.planet() and
# Image.zodiac() with ImageMagick; run by hand after a change, the results
# are kept in the repository beside this script.
#   planets/<Name>.png   128 x 128, a shaded disc in the body's colour with
#                        its first two letters
#   zodiacs/<Name>.png   128 x 128, a ring in the colour of the sign's element
#                        with the sign's first three letters
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold
mkdir -p planets zodiacs

disc() { # name colour
  convert -size 128x128 xc:none \
    -fill "$2" -draw 'circle 64,64 64,6' \
    -fill 'rgba(255,255,255,0.25)' -draw 'circle 48,46 48,26' \
    -fill black -stroke white -strokewidth 1 -font "$font" -pointsize 40 -gravity center \
    -annotate +0+0 "${1:0:2}" "planets/$1.png"
}
disc Sun '#f5b400';     disc Moon '#c8c8d2';    disc Mercury '#9c8f83'; disc Venus '#e3c16f'
disc Earth '#3b78c8';   disc Mars '#c1440e';    disc Jupiter '#c99b6b'; disc Saturn '#d9c38b'
disc Uranus '#7fd1d8';  disc Neptune '#3f5fd0'; disc Pluto '#a58f7b';  disc Ceres '#8a8a8a'
disc Pallas '#9a9f8f';  disc Juno '#b08fb8';    disc Vesta '#c9b49a';  disc Chiron '#6f8f6f'

ring() { # name colour
  convert -size 128x128 xc:none \
    -fill none -stroke "$2" -strokewidth 10 -draw 'circle 64,64 64,10' \
    -stroke none -fill "$2" -font "$font" -pointsize 38 -gravity center \
    -annotate +0+0 "${1:0:3}" "zodiacs/$1.png"
}
fire='#d8452b'; earth='#7a9a3a'; air='#d9b836'; water='#2f7fc1'
ring Aries "$fire";   ring Taurus "$earth";    ring Gemini "$air";   ring Cancer "$water"
ring Leo "$fire";     ring Virgo "$earth";     ring Libra "$air";    ring Scorpio "$water"
ring Sagittarius "$fire"; ring Capricom "$earth"; ring Aquarius "$air"; ring Pisces "$water"
