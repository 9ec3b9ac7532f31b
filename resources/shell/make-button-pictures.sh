#!/usr/bin/env bash
# Draws the faces of the framework's buttons that carry no text of their own
# and so show only what the style sheet gives them; run by hand after a
# change, the results are kept in OVStyle/ beside the style sheet.
#   topwidget_title.png                      the frameless dialogs' title bar
#   topwidget_close/maximize/minimize[_h]    its three buttons, normal and hover
#   share_facebook/twitter/email[_h].png     the share buttons of the tell dialogs
#   about.png                                the about box's picture
#   storage_save/load[_h,_c,_d].png          save and load of the settings dialog
#                                            and of the stock browser's symbols
#   progress_stop[_h].png                    the stop button of a progress row
#   filter_clear[_h].png                     the search field's clear button
#   edit_card/email[_h,_d].png               the e-mail field's ecard and e-mail
#                                            buttons; _d while there is no address
#   switch_icon[_on].png, switch_on/off.png, switch_handle.png
#                                            the animated switch's parts
#   slide_dot[_h,_on].png                    the introduction's slide buttons
#   web_back/forward/stop/refresh/zoomin/zoomout[_h,_d].png
#                                            the web pane's navigation row
# The shell's own pictures are drawn by make-pictures.sh. Needs ImageMagick
# and the DejaVu fonts. Time stamps are left out of the files, so a run that
# changes nothing leaves the repository unchanged.
set -euo pipefail
cd "$(dirname "$0")/OVStyle"
font=DejaVu-Sans-Bold
dark='#1d3557'
mid='#457b9d'
light='#a8dadc'
red='#e63946'
teal='#2a9d8f'
grey='#8c9aa8'

source "../picture-kit.sh"
hover() { # a brighter copy for the mouse-over state
  save "$1.png" -modulate 120 "$1_h.png"
}
pressed() { # a darker copy for the pressed state
  save "$1.png" -modulate 75 "$1_c.png"
}
disabled() { # a faded grey copy for the disabled state
  save "$1.png" -colorspace Gray -channel A -evaluate multiply 0.45 +channel "$1_d.png"
}

# Title bar: a dark band with a lighter line along its top; stretched to any width.
save -size 8x28 gradient:'#2f5478-#1d3557' -fill '#5a86ad' -draw 'line 0,0 7,0' \
  -fill '#14263f' -draw 'line 0,27 7,27' topwidget_title.png

titlebutton() { # name, hover colour, glyph primitives (white, 24-pixel design)
  save -size 24x24 xc:none -fill '#2f5478' -draw 'roundrectangle 1,1 22,22 4,4' \
    -fill none -stroke white -strokewidth 2 "${@:3}" "topwidget_$1.png"
  save -size 24x24 xc:none -fill "$2" -draw 'roundrectangle 1,1 22,22 4,4' \
    -fill none -stroke white -strokewidth 2 "${@:3}" "topwidget_$1_h.png"
}
titlebutton close "$red" -draw 'line 7,7 16,16' -draw 'line 16,7 7,16'
titlebutton maximize "$mid" -draw 'rectangle 7,7 16,16'
titlebutton minimize "$mid" -draw 'line 7,16 16,16'

# Share buttons: a bar in the network's colour, its initial on a white disc at
# the left and three linked dots (the share sign) at the right.
sharebar() { # name, colour, initial
  save -size 190x35 xc:none -fill "$2" -draw 'roundrectangle 0,0 189,34 7,7' \
    -fill white -draw 'circle 20,17 20,5' \
    -fill "$2" -font "$font" -pointsize 15 -gravity west -annotate +13+0 "$3" -gravity northwest \
    -stroke white -strokewidth 2 -draw 'line 158,17 174,9' -draw 'line 158,17 174,25' \
    -stroke none -fill white -draw 'circle 158,17 158,13' -draw 'circle 174,9 174,6' \
    -draw 'circle 174,25 174,22' "share_$1.png"
  hover "share_$1"
}
sharebar facebook '#3b5998' f
sharebar twitter '#1da1f2' t
sharebar email "$mid" '@'

# About box: the program's candles, large, over a blue field with a trend line.
save -size 300x300 gradient:'#1d3557-#457b9d' \
  -fill none -stroke '#ffffff30' -strokewidth 1 \
  -draw 'line 30,80 270,80' -draw 'line 30,140 270,140' -draw 'line 30,200 270,200' \
  -stroke none -fill "$light" -draw 'rectangle 60,150 88,230' -draw 'rectangle 72,125 76,250' \
  -fill "$red" -draw 'rectangle 120,120 148,190' -draw 'rectangle 132,95 136,210' \
  -fill "$light" -draw 'rectangle 180,80 208,150' -draw 'rectangle 192,55 196,170' \
  -fill "$light" -draw 'rectangle 240,50 268,100' -draw 'rectangle 252,35 256,120' \
  -fill none -stroke '#f1faee' -strokewidth 4 -draw 'line 40,240 100,200' -draw 'line 100,200 150,215' \
  -draw 'line 150,215 210,140' -draw 'line 210,140 270,110' -draw 'line 30,270 280,270' about.png

# Tool buttons in the look of the menu panel's faces: a rounded square and a white glyph.
face() { # name, colour, glyph primitives (32-pixel design)
  save -size 32x32 xc:none -fill "$2" -draw 'roundrectangle 1,1 30,30 6,6' \
    -fill white -stroke white "${@:3}" "$1.png"
  hover "$1"
}
# Save: a disk; load: an open folder with a sheet coming out of it, so the
# two never read as the same arrow pointing two ways. Both also have a
# pressed face (_c, darker) and a disabled one (_d).
face storage_save "$mid" -fill none -strokewidth 1.5 -draw 'polygon 7,7 22,7 25,10 25,25 7,25' \
  -fill white -draw 'rectangle 11,7 20,12' -draw 'rectangle 10,17 22,25'
face storage_load "$mid" -fill none -strokewidth 1.5 -draw 'polyline 6,12 6,25 23,25 23,15 14,15 12,12 6,12' \
  -fill white -strokewidth 1 -draw 'polygon 9,25 12,17 27,17 24,25' \
  -draw 'rectangle 13,5 20,13' -fill "$mid" -stroke "$mid" -draw 'line 15,8 18,8' -draw 'line 15,10 18,10'
for name in storage_save storage_load; do pressed "$name"; disabled "$name"; done

save -size 20x20 xc:none -fill "$red" -draw 'circle 10,10 10,1' \
  -fill white -draw 'rectangle 6,6 13,13' progress_stop.png
hover progress_stop

save -size 16x16 xc:none -fill "$grey" -draw 'circle 8,8 8,1' \
  -stroke white -strokewidth 1.6 -draw 'line 5,5 11,11' -draw 'line 11,5 5,11' filter_clear.png
hover filter_clear

# The e-mail field's buttons: a greeting card with a heart, and an envelope.
save -size 24x24 xc:none -fill "$teal" -draw 'roundrectangle 2,4 21,19 3,3' \
  -fill white -draw 'circle 9,10 9,7.5' -draw 'circle 14,10 14,7.5' \
  -draw 'polygon 6.6,11 16.4,11 11.5,16' edit_card.png
save -size 24x24 xc:none -fill white -stroke "$mid" -strokewidth 1.5 \
  -draw 'roundrectangle 2,5 21,18 2,2' -fill none -draw 'polyline 3,6 11.5,13 20,6' edit_email.png
for name in edit_card edit_email; do hover "$name"; disabled "$name"; done

# The animated switch: its icon button (grey, green when on), the two halves
# of the track the handle slides over, and the handle.
save -size 24x24 xc:none -fill "$grey" -draw 'circle 12,12 12,1' \
  -fill none -stroke white -strokewidth 2 -draw 'arc 6,6 18,18 -50,230' -draw 'line 12,4 12,11' switch_icon.png
save -size 24x24 xc:none -fill "$teal" -draw 'circle 12,12 12,1' \
  -fill none -stroke white -strokewidth 2 -draw 'arc 6,6 18,18 -50,230' -draw 'line 12,4 12,11' switch_icon_on.png
save -size 48x24 xc:none -fill "$teal" -draw 'roundrectangle 0,2 47,21 9,9' \
  -fill white -draw 'rectangle 22,7 25,16' switch_on.png
save -size 48x24 xc:none -fill '#c5ced8' -draw 'roundrectangle 0,2 47,21 9,9' \
  -fill none -stroke white -strokewidth 2 -draw 'circle 24,12 24,7' switch_off.png
save -size 48x24 xc:none -fill '#f4f6f8' -stroke '#8c9aa8' -strokewidth 1 \
  -draw 'roundrectangle 1,1 46,22 10,10' -stroke '#b8c4cf' \
  -draw 'line 19,7 19,16' -draw 'line 24,7 24,16' -draw 'line 29,7 29,16' switch_handle.png

# Slide buttons: a disc behind the slide's number; the shown slide's is dark.
save -size 18x18 xc:none -fill "$grey" -draw 'circle 9,9 9,1' slide_dot.png
save -size 18x18 xc:none -fill "$mid" -draw 'circle 9,9 9,1' slide_dot_h.png
save -size 18x18 xc:none -fill "$dark" -draw 'circle 9,9 9,1' slide_dot_on.png

# The web pane's row: 40 by 15 light keys with a dark glyph.
webkey() { # name, glyph primitives (40 by 15 design)
  save -size 40x15 xc:none -fill '#e3e9ef' -stroke '#b8c4cf' -strokewidth 1 \
    -draw 'roundrectangle 0,0 39,14 4,4' -stroke "$dark" -fill "$dark" "${@:2}" "web_$1.png"
  hover "web_$1"
  disabled "web_$1"
}
webkey back -strokewidth 1 -draw 'polygon 14,7 20,2 20,12' -strokewidth 2 -draw 'line 20,7 27,7'
webkey forward -strokewidth 1 -draw 'polygon 26,7 20,2 20,12' -strokewidth 2 -draw 'line 13,7 20,7'
webkey stop -stroke "$red" -strokewidth 2 -draw 'line 16,3 24,11' -draw 'line 24,3 16,11'
webkey refresh -fill none -strokewidth 1.5 -draw 'arc 15,2 25,12 -60,220' \
  -fill "$dark" -strokewidth 1 -draw 'polygon 22,1 26,4 22,6'
webkey zoomin -fill none -strokewidth 1.5 -draw 'circle 18,6 18,2' -draw 'line 21,9 25,13' \
  -strokewidth 1 -draw 'line 16,6 20,6' -draw 'line 18,4 18,8'
webkey zoomout -fill none -strokewidth 1.5 -draw 'circle 18,6 18,2' -draw 'line 21,9 25,13' \
  -strokewidth 1 -draw 'line 16,6 20,6'
