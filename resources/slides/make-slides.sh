#!/usr/bin/env bash
# Draws the twelve slides of the introduction with ImageMagick, one set per
# language (en/, de/, ru/): 640 by 480 JPEG pictures with a title, a line of
# explanation and a small price sketch. A flat background keeps each picture
# near 12 KB. Run by hand after a change; the results are kept in the
# repository beside this script. Needs ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

en_titles=(
  "Welcome to Orvanta" "Open a symbol" "Read the chart" "Change the time frame"
  "Add an indicator" "Draw trend lines" "Compare symbols" "Keep lists of symbols"
  "Update the prices" "Write your own indicators" "Make it yours" "Ready to start")
en_lines=(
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
  "Open the introduction again from the Help menu")

de_titles=(
  "Willkommen bei Orvanta" "Ein Symbol öffnen" "Den Chart lesen" "Den Zeitrahmen wechseln"
  "Einen Indikator hinzufügen" "Trendlinien zeichnen" "Symbole vergleichen" "Symbollisten führen"
  "Kurse aktualisieren" "Eigene Indikatoren schreiben" "Nach Ihrem Geschmack" "Bereit zum Start")
de_lines=(
  "Technische Analyse von Tagesschlusskursen"
  "Symbol ins Suchfeld tippen und Eingabe drücken"
  "Kerzen, Balken oder Linien: ein Balken je Handelstag"
  "Tage, Wochen oder Monate mit einem Klick"
  "Gleitende Durchschnitte, Oszillatoren und mehr"
  "Zeichenwerkzeug wählen und über den Chart ziehen"
  "Ein zweites Symbol in denselben Chart legen"
  "Der Browser verwaltet Ihre Beobachtungslisten"
  "Beim Öffnen eines Symbols werden die Kurse ergänzt"
  "Der Skript-Editor prüft Ihre Formeln beim Tippen"
  "Farben, Transparenz und Sprache in den Einstellungen"
  "Die Einführung erneut über das Hilfe-Menü öffnen")

ru_titles=(
  "Добро пожаловать в Orvanta" "Откройте символ" "Читайте график" "Смените таймфрейм"
  "Добавьте индикатор" "Рисуйте линии тренда" "Сравнивайте символы" "Ведите списки символов"
  "Обновляйте цены" "Пишите свои индикаторы" "Настройте под себя" "Можно начинать")
ru_lines=(
  "Технический анализ дневных цен закрытия"
  "Введите символ в поле поиска и нажмите Enter"
  "Свечи, бары или линии: один бар на торговый день"
  "Дни, недели или месяцы одним щелчком"
  "Скользящие средние, осцилляторы и многое другое"
  "Выберите инструмент и проведите по графику"
  "Добавьте второй символ на тот же график"
  "Браузер хранит ваши списки наблюдения"
  "Цены дополняются, когда вы открываете символ"
  "Редактор скриптов проверяет формулы при вводе"
  "Цвета, прозрачность и язык в настройках"
  "Снова откройте введение из меню «Справка»")

draw_set() { # language
  local code=$1
  local -n titles="${code}_titles"
  local -n lines="${code}_lines"
  mkdir -p "$code"
  for i in $(seq 0 11); do
    local n segments=() previous="" point y
    n=$(printf '%02d' $((i + 1)))
    for x in $(seq 0 12); do
      y=$(awk -v x="$x" -v s="$i" 'BEGIN { printf "%d", 330 - 40 * sin((x + s) / 2.0) - 4 * x }')
      point="$((80 + x * 40)),$y"
      [[ -n "$previous" ]] && segments+=(-draw "line $previous $point")
      previous="$point"
    done
    convert -size 640x480 xc:'#1f4868' \
      -fill '#ffffff18' -draw 'rectangle 60,200 580,420' \
      -stroke '#9bd1ff' -strokewidth 3 "${segments[@]}" -stroke none \
      -fill white -font "$bold" -pointsize 30 -gravity north -annotate +0+60 "${titles[$i]}" \
      -fill '#d8e6f2' -font "$font" -pointsize 18 -annotate +0+120 "${lines[$i]}" \
      -fill '#ffffff80' -pointsize 14 -gravity southeast -annotate +16+12 "$((i + 1)) / 12" \
      -strip -quality 60 "$code/slide$n.jpg"
  done
}

for code in en de ru; do
  draw_set "$code"
done
