# Sourced by the make-*-pictures.sh scripts: what they all draw with.

# save drawing... file: writes the picture without time stamps, so a run
# that changes nothing leaves the repository unchanged.
save() {
  convert "${@:1:$#-1}" +set date:create +set date:modify -define png:exclude-chunks=date,time \
    -strip "${@: -1}"
}

# face name glyph...: a 32 x 32 button face, the white glyph on a rounded
# square of $normal and of $checked, each brighter under the mouse, and the
# normal one faded for disabled. The files are <name>.png and
# <name><suffix>.png with the suffixes the caller names in $checked_suffix,
# $hover_suffix, $checked_hover_suffix and $disabled_suffix.
face() {
  local name=$1
  shift
  for state in normal checked; do
    local colour=$normal file="$name.png"
    if [[ $state == checked ]]; then colour=$checked; file="$name$checked_suffix.png"; fi
    save -size 32x32 xc:none -fill "$colour" -draw 'roundrectangle 1,1 30,30 6,6' \
      -fill white -stroke white -strokewidth 1 "$@" "$file"
  done
  save "$name.png" -modulate 125 "$name$hover_suffix.png"
  save "$name$checked_suffix.png" -modulate 125 "$name$checked_hover_suffix.png"
  save "$name.png" -colorspace Gray -channel A -evaluate multiply 0.45 +channel "$name$disabled_suffix.png"
}
