#!/usr/bin/env bash
# Draws the twelve slides of the introduction with ImageMagick, one set per
# language (en/, de/, ru/): 640 by 480 JPEG pictures with a title, a line of
# explanation and, below them, a sketch of what the slide speaks of (the same
# sketch in every language; it holds no words). A flat background keeps each
# picture small. Run by hand after a change; the results are kept in the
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
  "The script editor colours your code and runs it on the chart"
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
  "Der Skript-Editor färbt Ihren Code und führt ihn im Chart aus"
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
  "Редактор подсвечивает код и запускает его на графике"
  "Цвета, прозрачность и язык в настройках"
  "Снова откройте введение из меню «Справка»")

# The sketches, one per slide, in the field from 60,200 to 580,420; each is
# drawn once into a transparent layer that every language's slide shares.
light='#9bd1ff'; rise='#7fd18b'; fall='#ff7b7b'; mono=DejaVu-Sans-Mono
candles() { # left top step count: rising and falling candles along a wave
  local x0=$1 y0=$2 step=$3 count=$4 k x o c top bottom colour
  for k in $(seq 0 $((count - 1))); do
    x=$((x0 + k * step))
    o=$(awk -v k="$k" -v y="$y0" 'BEGIN { printf "%d", y + 60 - 35 * sin(k / 2.2) - 3 * k }')
    c=$(awk -v k="$k" -v y="$y0" 'BEGIN { printf "%d", y + 60 - 35 * sin((k + 1) / 2.2) - 3 * (k + 1) }')
    top=$((o < c ? o : c)); bottom=$((o > c ? o : c))
    colour=$rise; if (( c > o )); then colour=$fall; fi
    echo "-stroke '$colour' -strokewidth 2 -draw 'line $((x + 6)),$((top - 12)) $((x + 6)),$((bottom + 12))'"
    echo "-stroke none -fill '$colour' -draw 'rectangle $x,$top $((x + 12)),$((bottom + 1))'"
  done
}
polyline() { # points...: one line per segment (IM6 closes a stroked polyline)
  local previous="" point
  for point in "$@"; do
    if [[ -n "$previous" ]]; then echo "-draw 'line $previous $point'"; fi
    previous=$point
  done
}
sketch() { # slide number 1..12: prints the drawing options of its sketch
  local k x o c letter colour
  case $1 in
  1) echo "-stroke none -fill '#a8dadc' -draw 'rectangle 200,290 240,380' -draw 'rectangle 218,260 222,400'"
     echo "-fill '#e63946' -draw 'rectangle 280,250 320,330' -draw 'rectangle 298,225 302,350'"
     echo "-fill '#a8dadc' -draw 'rectangle 360,225 400,280' -draw 'rectangle 378,210 382,300'"
     echo "-fill '#f1faee' -draw 'rectangle 170,404 470,408'" ;;
  2) echo "-fill white -stroke '$light' -strokewidth 2 -draw 'roundrectangle 180,215 460,250 8,8'"
     echo "-stroke none -fill '#1f4868' -font $mono -pointsize 20 -gravity northwest -annotate +195+220 AAPL"
     echo "-draw 'rectangle 250,221 252,244' -fill '#ffffff30' -draw 'rectangle 180,255 460,400'"
     echo "-fill '$light' -draw 'rectangle 180,255 460,285'"
     echo "-fill '#1f4868' -annotate +195+259 AAPL -fill white -annotate +195+294 ADS.DE"
     echo "-annotate +195+329 MSFT -annotate +195+364 MAN.DE" ;;
  3) candles 90 230 22 6
     for k in 0 1 2 3 4 5; do
       x=$((250 + k * 26)); o=$((300 - k * 9 + (k % 2) * 25)); c=$((o - 20 + (k % 2) * 10))
       echo "-fill none -stroke white -strokewidth 2 -draw 'line $x,$((o - 25)) $x,$((o + 25))'"
       echo "-draw 'line $((x - 7)),$o $x,$o' -draw 'line $x,$c $((x + 7)),$c'"
     done
     echo "-fill none -stroke '$light' -strokewidth 3"
     polyline 420,330 445,300 470,315 500,260 530,275 560,240 ;;
  4) k=0
     for letter in D W M Q Y; do
       if (( k == 1 )); then
         echo "-stroke none -fill '$light' -draw 'roundrectangle $((150 + k * 70)),212 $((200 + k * 70)),252 6,6' -fill '#1f4868'"
       else
         echo "-stroke '$light' -strokewidth 2 -fill none -draw 'roundrectangle $((150 + k * 70)),212 $((200 + k * 70)),252 6,6'"
         echo "-stroke none -fill white"
       fi
       echo "-font $bold -pointsize 22 -gravity northwest -annotate +$((166 + k * 70))+217 $letter"
       k=$((k + 1))
     done
     candles 110 290 60 8 ;;
  5) echo "-fill none -stroke '$light' -strokewidth 3"
     polyline 80,300 130,260 180,280 230,230 280,250 330,215 380,240 430,225 480,260 530,235 560,245
     echo "-stroke '#ffffff60' -strokewidth 1 -draw 'line 70,320 570,320' -draw 'line 70,345 570,345' -draw 'line 70,395 570,395'"
     echo "-stroke '$fall' -strokewidth 2"
     polyline 80,380 130,350 180,365 230,335 280,350 330,330 380,352 430,360 480,392 530,370 560,372 ;;
  6) candles 90 230 36 13
     echo "-fill none -stroke '#ffd166' -strokewidth 3 -draw 'line 85,375 540,255'"
     echo "-stroke none -fill '#ffd166' -draw 'polygon 540,255 570,228 580,238 550,265'"
     echo "-fill white -draw 'polygon 540,255 547,248 551,259'" ;;
  7) echo "-fill none -stroke '$light' -strokewidth 3"
     polyline 80,370 140,330 200,345 260,290 320,300 380,250 440,270 500,230 560,240
     echo "-stroke '#ffd166'"
     polyline 80,330 140,350 200,310 260,330 320,280 380,300 440,320 500,290 560,300
     echo "-stroke none -fill '$light' -draw 'rectangle 440,385 470,395' -fill '#ffd166' -draw 'rectangle 500,385 530,395'" ;;
  8) for k in 0 1 2 3 4; do
       if (( k == 1 )); then
         echo "-stroke none -fill '$light' -draw 'rectangle 150,$((215 + k * 40)) 490,$((245 + k * 40))'"
         echo "-fill '#1f4868' -draw 'polygon 158,$((224 + k * 40)) 172,$((224 + k * 40)) 165,$((236 + k * 40))'"
       else
         echo "-stroke none -fill '#ffffff22' -draw 'rectangle 150,$((215 + k * 40)) 490,$((245 + k * 40))' -fill white"
       fi
       echo "-draw 'rectangle 185,$((226 + k * 40)) $((250 + (k * 37) % 60)),$((234 + k * 40))'"
       echo "-draw 'rectangle 400,$((226 + k * 40)) 470,$((234 + k * 40))'"
     done ;;
  9) candles 90 240 34 9
     echo "-stroke none -fill '#ffffff30' -draw 'rectangle 392,215 500,410'"
     candles 400 240 34 3
     echo "-fill none -stroke white -strokewidth 5 -draw 'arc 505,225 565,285 -80,200'"
     echo "-stroke none -fill white -draw 'polygon 535,212 555,226 533,238'" ;;
  10) echo "-stroke none -fill '#0f2436' -draw 'rectangle 70,210 570,350' -fill '#2a3f52' -draw 'rectangle 70,210 110,350'"
      echo "-fill '#7f93a6' -font $mono -pointsize 15 -gravity northwest -annotate +80+218 '1\n2\n3\n4\n5\n6'"
      echo "-fill '#ff9f43' -annotate +120+218 function -fill white -annotate +205+218 'start() {'"
      echo "-fill '#ff9f43' -annotate +140+240 var -fill white -annotate +175+240 'period ='"
      echo "-fill '#7fd18b' -annotate +260+240 14 -fill white -annotate +280+240 ';'"
      echo "-fill '#ff9f43' -annotate +140+262 for -fill white -annotate +175+262 '(i ='"
      echo "-fill '#7fd18b' -annotate +225+262 0 -fill white -annotate +240+262 '; i < size(); ++i)'"
      echo "-fill white -annotate +160+284 'out[i] = close(i);'"
      echo "-fill '#9aa5b1' -annotate +140+306 '// on every bar' -fill white -annotate +120+328 '}'"
      echo "-fill '#2a9d8f' -draw 'roundrectangle 500,360 560,410 8,8' -fill white -draw 'polygon 520,370 520,400 545,385'"
      echo "-fill none -stroke '$light' -strokewidth 3"
      polyline 80,400 140,385 200,395 260,370 320,378 380,362 440,370 480,365 ;;
  11) k=0
      for colour in '#e63946' '#f4a261' '#e9c46a' '#2a9d8f' '#457b9d' '#9b5de5'; do
        echo "-stroke white -strokewidth 2 -fill '$colour' -draw 'roundrectangle $((100 + k * 75)),220 $((155 + k * 75)),275 8,8'"
        k=$((k + 1))
      done
      echo "-stroke '$light' -strokewidth 6 -draw 'line 110,330 530,330' -stroke white -fill '$light' -draw 'circle 380,330 380,345'"
      echo "-stroke none -fill '#012169' -draw 'rectangle 200,375 245,405'"
      echo "-fill black -draw 'rectangle 275,375 320,385' -fill '#dd0000' -draw 'rectangle 275,385 320,395'"
      echo "-fill '#ffce00' -draw 'rectangle 275,395 320,405'"
      echo "-fill white -draw 'rectangle 350,375 395,385' -fill '#0039a6' -draw 'rectangle 350,385 395,395'"
      echo "-fill '#d52b1e' -draw 'rectangle 350,395 395,405'" ;;
  12) echo "-stroke none -fill '#2a9d8f' -draw 'circle 320,310 320,220'"
      echo "-fill none -stroke white -strokewidth 14"
      polyline 275,312 308,345 368,272 ;;
  esac
}

layers=$(mktemp -d)
trap 'rm -rf "$layers"' EXIT
for n in $(seq 1 12); do
  eval "convert -size 640x480 xc:none $(sketch "$n" | tr '\n' ' ') \"\$layers/$n.png\""
done

draw_set() { # language
  local code=$1
  local -n titles="${code}_titles"
  local -n lines="${code}_lines"
  mkdir -p "$code"
  for i in $(seq 0 11); do
    local n
    n=$(printf '%02d' $((i + 1)))
    convert -size 640x480 xc:'#1f4868' \
      -fill '#ffffff18' -draw 'rectangle 60,200 580,420' \
      "$layers/$((i + 1)).png" -composite \
      -fill white -font "$bold" -pointsize 30 -gravity north -annotate +0+60 "${titles[$i]}" \
      -fill '#d8e6f2' -font "$font" -pointsize 18 -annotate +0+120 "${lines[$i]}" \
      -fill '#ffffff80' -pointsize 14 -gravity southeast -annotate +16+12 "$((i + 1)) / 12" \
      -strip -quality 70 "$code/slide$n.jpg"
  done
}

for code in en de ru; do
  draw_set "$code"
done
