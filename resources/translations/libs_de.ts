<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>The Ram</source>
        <translation>Der Widder</translation>
    </message>
    <message>
        <source>The Bull</source>
        <translation>Der Stier</translation>
    </message>
    <message>
        <source>The Twins</source>
        <translation>Die Zwillinge</translation>
    </message>
    <message>
        <source>The Crab</source>
        <translation>Der Krebs</translation>
    </message>
    <message>
        <source>The Lion</source>
        <translation>Der Löwe</translation>
    </message>
    <message>
        <source>The Maiden</source>
        <translation>Die Jungfrau</translation>
    </message>
    <message>
        <source>The Scales</source>
        <translation>Die Waage</translation>
    </message>
    <message>
        <source>The Scorpion</source>
        <translation>Der Skorpion</translation>
    </message>
    <message>
        <source>The Archer</source>
        <translation>Der Schütze</translation>
    </message>
    <message>
        <source>The Sea-Goat</source>
        <translation>Der Steinbock</translation>
    </message>
    <message>
        <source>The Water-Bearer</source>
        <translation>Der Wassermann</translation>
    </message>
    <message>
        <source>The Fishes</source>
        <translation>Die Fische</translation>
    </message>
    <message>
        <source>NYSE</source>
        <translation>NYSE</translation>
    </message>
    <message>
        <source>NASDAQ</source>
        <translation>NASDAQ</translation>
    </message>
    <message>
        <source>AMEX</source>
        <translation>AMEX</translation>
    </message>
    <message>
        <source>OTC Bulletin Board Market</source>
        <translation>OTC-Bulletin-Board-Markt</translation>
    </message>
    <message>
        <source>Pink Sheets</source>
        <translation>Pink Sheets</translation>
    </message>
    <message>
        <source>XETRA Stock Exchange</source>
        <translation>XETRA-Börse</translation>
    </message>
    <message>
        <source>Frankfurt Stock Exchange</source>
        <translation>Börse Frankfurt</translation>
    </message>
    <message>
        <source>Berlin-Bremen Stock Exchange</source>
        <translation>Börse Berlin-Bremen</translation>
    </message>
    <message>
        <source>Dusseldorf Stock Exchange</source>
        <translation>Börse Düsseldorf</translation>
    </message>
    <message>
        <source>Hamburg Stock Exchange</source>
        <translation>Börse Hamburg</translation>
    </message>
    <message>
        <source>Hanover Stock Exchange</source>
        <translation>Börse Hannover</translation>
    </message>
    <message>
        <source>Munich Stock Exchange</source>
        <translation>Börse München</translation>
    </message>
    <message>
        <source>Stuttgart Stock Exchange</source>
        <translation>Börse Stuttgart</translation>
    </message>
    <message>
        <source>Buenos Aires Stock Exchange</source>
        <translation>Börse Buenos Aires</translation>
    </message>
    <message>
        <source>Vienna Stock Exchange</source>
        <translation>Wiener Börse</translation>
    </message>
    <message>
        <source>Australian Stock Exchange</source>
        <translation>Australische Börse</translation>
    </message>
    <message>
        <source>Sao Paulo Stock Exchange</source>
        <translation>Börse São Paulo</translation>
    </message>
    <message>
        <source>Toronto Stock Exchange</source>
        <translation>Börse Toronto</translation>
    </message>
    <message>
        <source>TSX Venture Exchange</source>
        <translation>TSX Venture Exchange</translation>
    </message>
    <message>
        <source>Shanghai Stock Exchange</source>
        <translation>Börse Shanghai</translation>
    </message>
    <message>
        <source>Shenzhen Stock Exchange</source>
        <translation>Börse Shenzhen</translation>
    </message>
    <message>
        <source>Copenhagen Stock Exchange</source>
        <translation>Börse Kopenhagen</translation>
    </message>
    <message>
        <source>Paris Stock Exchange</source>
        <translation>Börse Paris</translation>
    </message>
    <message>
        <source>Hong Kong Stock Exchange</source>
        <translation>Börse Hongkong</translation>
    </message>
    <message>
        <source>Bombay Stock Exchange</source>
        <translation>Börse Bombay</translation>
    </message>
    <message>
        <source>National Stock Exchange of India</source>
        <translation>Nationale Börse Indiens</translation>
    </message>
    <message>
        <source>Jakarta Stock Exchange</source>
        <translation>Börse Jakarta</translation>
    </message>
    <message>
        <source>Ireland Stock Exchange </source>
        <translation>Irische Börse </translation>
    </message>
    <message>
        <source>Tel Aviv Stock Exchange </source>
        <translation>Börse Tel Aviv </translation>
    </message>
    <message>
        <source>Milan Stock Exchange </source>
        <translation>Börse Mailand </translation>
    </message>
    <message>
        <source>MDD</source>
        <translation>MDD</translation>
    </message>
    <message>
        <source>Korea Stock Exchange </source>
        <translation>Koreanische Börse </translation>
    </message>
    <message>
        <source>KOSDAQ</source>
        <translation>KOSDAQ</translation>
    </message>
    <message>
        <source>Mexico Stock Exchange</source>
        <translation>Mexikanische Börse</translation>
    </message>
    <message>
        <source>Amsterdam Stock Exchange</source>
        <translation>Börse Amsterdam</translation>
    </message>
    <message>
        <source>New Zealand Stock Exchange</source>
        <translation>Neuseeländische Börse</translation>
    </message>
    <message>
        <source>Oslo Stock Exchange</source>
        <translation>Börse Oslo</translation>
    </message>
    <message>
        <source>Lissabon Stock Exchange</source>
        <translation>Börse Lissabon</translation>
    </message>
    <message>
        <source>Singapore Stock Exchange</source>
        <translation>Börse Singapur</translation>
    </message>
    <message>
        <source>Barcelona Stock Exchange</source>
        <translation>Börse Barcelona</translation>
    </message>
    <message>
        <source>Bilbao Stock Exchange</source>
        <translation>Börse Bilbao</translation>
    </message>
    <message>
        <source>Madrid Fixed Income Market</source>
        <translation>Madrider Rentenmarkt</translation>
    </message>
    <message>
        <source>Madrid SE C.A.T.S.</source>
        <translation>Madrider Börse C.A.T.S.</translation>
    </message>
    <message>
        <source>Madrid Stock Exchange</source>
        <translation>Börse Madrid</translation>
    </message>
    <message>
        <source>Stockholm Stock Exchange</source>
        <translation>Börse Stockholm</translation>
    </message>
    <message>
        <source>Swiss Exchange</source>
        <translation>Schweizer Börse</translation>
    </message>
    <message>
        <source>Virt-X</source>
        <translation>Virt-X</translation>
    </message>
    <message>
        <source>Kuala Lumpur Stock Exchange</source>
        <translation>Börse Kuala Lumpur</translation>
    </message>
    <message>
        <source>Taiwan OTC Stock Exchange</source>
        <translation>Taiwanesischer Freiverkehr</translation>
    </message>
    <message>
        <source>Taiwan Stock Exchange</source>
        <translation>Börse Taiwan</translation>
    </message>
    <message>
        <source>Thailand Stock Exchange</source>
        <translation>Börse Thailand</translation>
    </message>
    <message>
        <source>London Stock Exchange</source>
        <translation>Börse London</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Relative Strength Index</source>
        <translation>Relative-Stärke-Index</translation>
    </message>
    <message>
        <source>Exponential Moving Average</source>
        <translation>Exponentieller gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Weighted Moving Average</source>
        <translation>Gewichteter gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Simple Moving Average</source>
        <translation>Einfacher gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Smoothed Moving Average</source>
        <translation>Geglätteter gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Moving Average Convergence/Divergence</source>
        <translation>Konvergenz/Divergenz gleitender Durchschnitte</translation>
    </message>
    <message>
        <source>Force Index</source>
        <translation>Force-Index</translation>
    </message>
    <message>
        <source>Oscillator Moving Average</source>
        <translation>Oszillator gleitender Durchschnitte</translation>
    </message>
    <message>
        <source>Accumulation/Distribution</source>
        <translation>Akkumulation/Distribution</translation>
    </message>
    <message>
        <source>On Balance Volume</source>
        <translation>On-Balance-Volumen</translation>
    </message>
    <message>
        <source>Price Rate of Change</source>
        <translation>Kursänderungsrate</translation>
    </message>
    <message>
        <source>Volume Rate of Change</source>
        <translation>Volumenänderungsrate</translation>
    </message>
    <message>
        <source>Average True Range</source>
        <translation>Durchschnittliche wahre Spanne</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>Chaikin Oscillator</source>
        <translation>Chaikin-Oszillator</translation>
    </message>
    <message>
        <source>Chaikin Volatility</source>
        <translation>Chaikin-Volatilität</translation>
    </message>
    <message>
        <source>Commodity Channel Index</source>
        <translation>Commodity-Channel-Index</translation>
    </message>
    <message>
        <source>Median Price</source>
        <translation>Mittlerer Kurs</translation>
    </message>
    <message>
        <source>Awesome Oscillator</source>
        <translation>Awesome-Oszillator</translation>
    </message>
    <message>
        <source>Acceleration/Deceleration</source>
        <translation>Beschleunigung/Verzögerung</translation>
    </message>
    <message>
        <source>Bears Power</source>
        <translation>Bärenkraft</translation>
    </message>
    <message>
        <source>Bulls Power</source>
        <translation>Bullenkraft</translation>
    </message>
    <message>
        <source>DeMarker</source>
        <translation>DeMarker</translation>
    </message>
    <message>
        <source>Money Facilitation Index</source>
        <translation>Market-Facilitation-Index</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Williams %R</source>
        <translation>Williams %R</translation>
    </message>
    <message>
        <source>Relative Vigor Index</source>
        <translation>Relative-Vigor-Index</translation>
    </message>
    <message>
        <source>Money Flow Index</source>
        <translation>Geldfluss-Index</translation>
    </message>
    <message>
        <source>Stochastic Oscillator</source>
        <translation>Stochastik-Oszillator</translation>
    </message>
    <message>
        <source>Orvanta Volatility</source>
        <translation>Orvanta-Volatilität</translation>
    </message>
    <message>
        <source>Orvanta Price Change</source>
        <translation>Orvanta-Kursänderung</translation>
    </message>
    <message>
        <source>Impuls System</source>
        <translation>Impulssystem</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Hüllkurven</translation>
    </message>
    <message>
        <source>Bollinger Bands</source>
        <translation>Bollinger-Bänder</translation>
    </message>
    <message>
        <source>Detrended Price Oscillator</source>
        <translation>Trendbereinigter Kursoszillator</translation>
    </message>
    <message>
        <source>Directional Index</source>
        <translation>Richtungsindex</translation>
    </message>
    <message>
        <source>Average Directional Movement</source>
        <translation>Durchschnittliche Richtungsbewegung</translation>
    </message>
    <message>
        <source>Consolidation</source>
        <translation>Konsolidierung</translation>
    </message>
    <message>
        <source>Alligator</source>
        <translation>Alligator</translation>
    </message>
    <message>
        <source>Fractals</source>
        <translation>Fraktale</translation>
    </message>
    <message>
        <source>Gator Oscillator</source>
        <translation>Gator-Oszillator</translation>
    </message>
    <message>
        <source>Williams Bull &amp; Bear Bars</source>
        <translation>Williams-Bullen- und Bärenbalken</translation>
    </message>
    <message>
        <source>Orvanta Zelnar</source>
        <translation>Orvanta Zelnar</translation>
    </message>
    <message>
        <source>Orvanta Zelnar %</source>
        <translation>Orvanta Zelnar %</translation>
    </message>
    <message>
        <source>Orvanta Price Change Oscillator</source>
        <translation>Orvanta-Kursänderungsoszillator</translation>
    </message>
    <message>
        <source>Orvanta Price Change Bulls Only</source>
        <translation>Orvanta-Kursänderung, nur Bullen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Doji</source>
        <translation>Doji</translation>
    </message>
    <message>
        <source>Riksha</source>
        <translation>Rikscha</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>Gravestone</source>
        <translation>Grabstein</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>HangingMan</source>
        <translation>Hängender Mann</translation>
    </message>
    <message>
        <source>BeltHold</source>
        <translation>Gürtelhalter</translation>
    </message>
    <message>
        <source>Engulfing</source>
        <translation>Umhüllende</translation>
    </message>
    <message>
        <source>EngulfingCross</source>
        <translation>Umhüllendes Kreuz</translation>
    </message>
    <message>
        <source>Harami</source>
        <translation>Harami</translation>
    </message>
    <message>
        <source>HaramiCross</source>
        <translation>Harami-Kreuz</translation>
    </message>
    <message>
        <source>PiercingLine</source>
        <translation>Durchdringende Linie</translation>
    </message>
    <message>
        <source>DarkCloudCover</source>
        <translation>Dunkle Wolkendecke</translation>
    </message>
    <message>
        <source>MorningStar</source>
        <translation>Morgenstern</translation>
    </message>
    <message>
        <source>EveningStar</source>
        <translation>Abendstern</translation>
    </message>
    <message>
        <source>MorningDojiStar</source>
        <translation>Morgen-Doji-Stern</translation>
    </message>
    <message>
        <source>EveningDojiStar</source>
        <translation>Abend-Doji-Stern</translation>
    </message>
    <message>
        <source>TriStar</source>
        <translation>Dreifachstern</translation>
    </message>
    <message>
        <source>AbandonedBaby</source>
        <translation>Verlassenes Baby</translation>
    </message>
    <message>
        <source>ThreeWhiteSoldiers</source>
        <translation>Drei weiße Soldaten</translation>
    </message>
    <message>
        <source>ThreeBlackCrows</source>
        <translation>Drei schwarze Krähen</translation>
    </message>
    <message>
        <source>ThreeIdenticalCrows</source>
        <translation>Drei identische Krähen</translation>
    </message>
    <message>
        <source>Script evaluating error</source>
        <translation>Fehler beim Auswerten des Skripts</translation>
    </message>
    <message>
        <source>K Lower D</source>
        <translation>K unter D</translation>
    </message>
    <message>
        <source>K Lower D (Just Signaled)</source>
        <translation>K unter D (gerade signalisiert)</translation>
    </message>
    <message>
        <source>K Higher D</source>
        <translation>K über D</translation>
    </message>
    <message>
        <source>K Higher D (Just Signaled)</source>
        <translation>K über D (gerade signalisiert)</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Benchmarking</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Compare with selected:&lt;/H2&gt;</source>
        <translation>&lt;H2&gt;Mit Auswahl vergleichen:&lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::BrowserUpdater</name>
    <message>
        <source> Updater</source>
        <translation> Aktualisierung</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Updated %1 of %2&lt;BR&gt;Current: %3&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;%1 von %2 aktualisiert&lt;BR&gt;Aktuell: %3&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Not brought up to date: %1&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Nicht aktualisiert: %1&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Updated %1 of %2&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;%1 von %2 aktualisiert&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Stopping ...&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Wird angehalten ...&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Stopped after %1 of %2&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Angehalten nach %1 von %2&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: its record could not be read.</source>
        <translation>Die Fundamentaldaten von %1 wurden nicht aktualisiert: ihr Datensatz konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;Starts once the running wait has ended&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Beginnt, sobald das laufende Warten beendet ist&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Alle Daten aktualisieren</translation>
    </message>
    <message>
        <source>Update Visible Items Only</source>
        <translation>Nur sichtbare Einträge aktualisieren</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Calibrator</name>
    <message>
        <source> Calibrator</source>
        <translation> Kalibrator</translation>
    </message>
    <message>
        <source>&amp;Indicators</source>
        <translation>&amp;Indikatoren</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source> Quotes</source>
        <translation> Kurse</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>Not calibrated: &quot;%1&quot;: %2</source>
        <translation>Nicht kalibriert: &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::CalibratorThread</name>
    <message>
        <source>Bars stored: %1, fewer than the period of %2.</source>
        <translation>Gespeicherte Kurse: %1, weniger als der Zeitraum von %2.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Candles</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Clear</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Clear all symbols shown 
in the browser window</source>
        <translation>Alle angezeigten Symbole 
aus dem Browserfenster entfernen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ConsolidationFilter</name>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Quartal</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Open+Close</source>
        <translation>Eröffnung+Schluss</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schluss</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Cons.High</source>
        <translation>Kons.-Hoch</translation>
    </message>
    <message>
        <source>Cons.Low</source>
        <translation>Kons.-Tief</translation>
    </message>
    <message>
        <source>Last Close</source>
        <translation>Letzter Schluss</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::DPOFilter</name>
    <message>
        <source>&amp;DPO Period:</source>
        <translation>&amp;DPO-Periode:</translation>
    </message>
    <message>
        <source>DPO Value</source>
        <translation>DPO-Wert</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterhalb</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Oberhalb</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Fill</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>List Operations</source>
        <translation>Listenoperationen</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Inverte</source>
        <translation>Markierung umkehren</translation>
    </message>
    <message>
        <source>Fill the browser window with the symbols, according 
 to the rules applied to the local data</source>
        <translation>Das Browserfenster mit den Symbolen füllen, gemäß 
 den auf die lokalen Daten angewandten Regeln</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>The symbols could not be read from the fundamentals database; the browser&apos;s list was left as it was.</source>
        <translation>Die Symbole konnten nicht aus der Fundamentaldatenbank gelesen werden; die Liste des Browsers blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Filter</name>
    <message>
        <source>Found: %1 of %2</source>
        <translation>Gefunden: %1 von %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::FilterDialog</name>
    <message>
        <source> Filter</source>
        <translation> Filter</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>&lt;FONT COLOR=#00BFFF&gt;Important!&lt;/FONT&gt;&lt;FONT COLOR=#FFFFFF&gt; Before you use any filter, please make sure that the items are updated&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Note, that all filters work with the EndOfDay-Data only&lt;/FONT&gt;</source>
        <translation>&lt;FONT COLOR=#00BFFF&gt;Wichtig!&lt;/FONT&gt;&lt;FONT COLOR=#FFFFFF&gt; Bevor Sie einen Filter verwenden, stellen Sie bitte sicher, dass die Einträge aktualisiert sind&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Beachten Sie, dass alle Filter nur mit Tagesschlussdaten (EndOfDay) arbeiten&lt;/FONT&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ImpulsFilter</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>blue or red</source>
        <translation>blau oder rot</translation>
    </message>
    <message>
        <source>blue or green</source>
        <translation>blau oder grün</translation>
    </message>
    <message>
        <source>just turned red</source>
        <translation>gerade rot geworden</translation>
    </message>
    <message>
        <source>just turned green</source>
        <translation>gerade grün geworden</translation>
    </message>
    <message>
        <source>just turned blue</source>
        <translation>gerade blau geworden</translation>
    </message>
    <message>
        <source>just turned blue from red</source>
        <translation>gerade von rot zu blau gewechselt</translation>
    </message>
    <message>
        <source>just turned blue from green</source>
        <translation>gerade von grün zu blau gewechselt</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>MACD_Fast:</source>
        <translation>MACD_Schnell:</translation>
    </message>
    <message>
        <source>MACD_Slow:</source>
        <translation>MACD_Langsam:</translation>
    </message>
    <message>
        <source>MACD_Signal:</source>
        <translation>MACD_Signal:</translation>
    </message>
    <message>
        <source>EMA_Period:</source>
        <translation>EMA_Periode:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::IndexExpandDialog</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The members of %1 could not be fetched: %2</source>
        <translation>Die Bestandteile von %1 konnten nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>Expanding Of Index &quot;</source>
        <translation>Auflösung des Index &quot;</translation>
    </message>
    <message>
        <source> Expanded </source>
        <translation> Aufgelöst in </translation>
    </message>
    <message>
        <source> Stocks</source>
        <translation> Aktien</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::InfoDialog</name>
    <message>
        <source>Stock exchange</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>EPS Estimated Current Year</source>
        <translation>Geschätzter Gewinn je Aktie, laufendes Jahr</translation>
    </message>
    <message>
        <source>EPS Estimated Next Year</source>
        <translation>Geschätzter Gewinn je Aktie, nächstes Jahr</translation>
    </message>
    <message>
        <source>EPS Estimated Next Quarter</source>
        <translation>Geschätzter Gewinn je Aktie, nächstes Quartal</translation>
    </message>
    <message>
        <source>Market Capitalization</source>
        <translation>Marktkapitalisierung</translation>
    </message>
    <message>
        <source>EBITDA</source>
        <translation>EBITDA</translation>
    </message>
    <message>
        <source>P/E Ratio</source>
        <translation>KGV</translation>
    </message>
    <message>
        <source>PEG Ratio</source>
        <translation>PEG-Verhältnis</translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation>Dividendenrendite</translation>
    </message>
    <message>
        <source>Book Value</source>
        <translation>Buchwert</translation>
    </message>
    <message>
        <source>Dividen/Share</source>
        <translation>Dividende/Aktie</translation>
    </message>
    <message>
        <source>Earning/Share</source>
        <translation>Gewinn/Aktie</translation>
    </message>
    <message>
        <source>Price/Sales</source>
        <translation>Kurs/Umsatz</translation>
    </message>
    <message>
        <source>Price/Book</source>
        <translation>Kurs/Buchwert</translation>
    </message>
    <message>
        <source>Ex-Dividend Day</source>
        <translation>Ex-Dividenden-Tag</translation>
    </message>
    <message>
        <source>Dividend Day</source>
        <translation>Dividendentag</translation>
    </message>
    <message>
        <source>Price/EPS Estimate Current Year</source>
        <translation>Kurs/geschätzter Gewinn je Aktie, laufendes Jahr</translation>
    </message>
    <message>
        <source>Short Ratio</source>
        <translation>Short Ratio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>No fundamentals of %1 are stored, and none could be fetched.</source>
        <translation>Für %1 sind keine Fundamentaldaten gespeichert, und es konnten keine abgerufen werden.</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Letzte Aktualisierung: </translation>
    </message>
    <message>
        <source>Fetching the fundamentals of %1 from the quotes service...</source>
        <translation>Die Fundamentaldaten von %1 werden vom Kursdienst geholt...</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>The fetch of the fundamentals of %1 was stopped.</source>
        <translation>Das Holen der Fundamentaldaten von %1 wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MedianFilter</name>
    <message>
        <source>M1 Lower M2</source>
        <translation>M1 unter M2</translation>
    </message>
    <message>
        <source>M1 Lower M2 (Just Signaled)</source>
        <translation>M1 unter M2 (gerade signalisiert)</translation>
    </message>
    <message>
        <source>M1 Higher M2</source>
        <translation>M1 über M2</translation>
    </message>
    <message>
        <source>M1 Higher M2 (Just Signaled)</source>
        <translation>M1 über M2 (gerade signalisiert)</translation>
    </message>
    <message>
        <source>&amp;M1 Period:</source>
        <translation>&amp;M1-Periode:</translation>
    </message>
    <message>
        <source>M&amp;2 Period:</source>
        <translation>M&amp;2-Periode:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MoneyFlow</name>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Zeitraum (Tage):</translation>
    </message>
    <message>
        <source>&amp;Min:</source>
        <translation>&amp;Minimum:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>MoneyFlow(Day)</source>
        <translation>Geldfluss (Tag)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::MovingAverage</name>
    <message>
        <source>MA1 Lower MA2</source>
        <translation>MA1 unter MA2</translation>
    </message>
    <message>
        <source>MA1 Lower MA2 (Just Signaled)</source>
        <translation>MA1 unter MA2 (gerade signalisiert)</translation>
    </message>
    <message>
        <source>MA1 Higher MA2</source>
        <translation>MA1 über MA2</translation>
    </message>
    <message>
        <source>MA1 Higher MA2 (Just Signaled)</source>
        <translation>MA1 über MA2 (gerade signalisiert)</translation>
    </message>
    <message>
        <source>&amp;MA1 Period:</source>
        <translation>&amp;MA1-Periode:</translation>
    </message>
    <message>
        <source>M&amp;A2 Period:</source>
        <translation>M&amp;A2-Periode:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::OVVolatilityFilter</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>OVVolatility Value</source>
        <translation>OVVolatility-Wert</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;OVVolatility Period:</source>
        <translation>&amp;OVVolatility-Periode:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ObserverList</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import Charts</source>
        <translation>Charts importieren</translation>
    </message>
    <message>
        <source>Export Charts</source>
        <translation>Charts exportieren</translation>
    </message>
    <message>
        <source>Update of the watch list</source>
        <translation>Aktualisierung der Beobachtungsliste</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::ObserverWindow</name>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Export Charts</source>
        <translation>Charts exportieren</translation>
    </message>
    <message>
        <source>Import Charts</source>
        <translation>Charts importieren</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::PE</name>
    <message>
        <source>P/E Ratio</source>
        <translation>KGV</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Current PE</source>
        <translation>Aktuelles KGV</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>PE Range:</source>
        <translation>KGV-Bereich:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Price</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Current Price</source>
        <translation>Aktueller Kurs</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Price Range:</source>
        <translation>Kursbereich:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::RSIFilter</name>
    <message>
        <source>&amp;RSI Period:</source>
        <translation>&amp;RSI-Periode:</translation>
    </message>
    <message>
        <source>RSI Value</source>
        <translation>RSI-Wert</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterhalb</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Oberhalb</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Scanner</name>
    <message>
        <source> Scanner</source>
        <translation> Scanner</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Scannen</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Symbols:</source>
        <translation>Symbole:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Auffüllbreite:</translation>
    </message>
    <message>
        <source>Fill out:</source>
        <translation>Füllzeichen:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Postfix:</source>
        <translation>Postfix:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;The symbols need at least two characters, and the padding must leave fewer than 2&lt;SUP&gt;63&lt;/SUP&gt; candidates.&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Die Symbole brauchen mindestens zwei Zeichen, und die Auffüllbreite muss weniger als 2&lt;SUP&gt;63&lt;/SUP&gt; Kandidaten ergeben.&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Simulator</name>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Bericht...</translation>
    </message>
    <message>
        <source>Stop Loss:</source>
        <translation>Stop-Loss:</translation>
    </message>
    <message>
        <source>Take Profit:</source>
        <translation>Take-Profit:</translation>
    </message>
    <message>
        <source>=========Symbol:%1========
Start Value: %2 (Date: %3)
End Value  : %4 (Date: %5)
Profit: %6%
---------------------------
Total Profit: %7%
</source>
        <translation>=========Symbol:%1========
Startwert: %2 (Datum: %3)
Endwert  : %4 (Datum: %5)
Gewinn: %6%
---------------------------
Gesamtgewinn: %7%
</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The &quot;StopLos&quot; is triggered!</source>
        <translation>Der „Stop-Loss“ wurde ausgelöst!</translation>
    </message>
    <message>
        <source>&amp;Close Position</source>
        <translation>Position &amp;schließen</translation>
    </message>
    <message>
        <source>Go &amp;Short</source>
        <translation>&amp;Leerverkaufen</translation>
    </message>
    <message>
        <source>&amp;Sale</source>
        <translation>&amp;Verkaufen</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kaufen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StochasticFilter</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>K Value</source>
        <translation>K-Wert</translation>
    </message>
    <message>
        <source>D Value</source>
        <translation>D-Wert</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterhalb</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Oberhalb</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply Selection</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>K Level:</source>
        <translation>K-Niveau:</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Time Frame:</source>
        <translation>Zeitrahmen:</translation>
    </message>
    <message>
        <source>&amp;K Period:</source>
        <translation>&amp;K-Periode:</translation>
    </message>
    <message>
        <source>&amp;D Period:</source>
        <translation>&amp;D-Periode:</translation>
    </message>
    <message>
        <source>&amp;Slowing:</source>
        <translation>&amp;Verlangsamung:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StockList</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Expand Index</source>
        <translation>Index &amp;auflösen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Ausb&amp;lenden</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ak&amp;tualisieren</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>Info on %1</source>
        <translation>Info zu %1</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::StorageBrowser</name>
    <message>
        <source>
&lt;FONT COLOR=#00BFFF&gt;Important!&lt;/FONT&gt; All information provided &quot;as is&quot; for information purposes only, not intended for trading purposes or advice.We are not liable for any information errors, incompeteness, or delays, or any actions taken in reliance on information contained herein.</source>
        <translation>
&lt;FONT COLOR=#00BFFF&gt;Wichtig!&lt;/FONT&gt; Alle Informationen werden „wie besehen“ und nur zu Informationszwecken bereitgestellt; sie sind weder für Handelszwecke noch als Beratung gedacht. Wir haften nicht für Fehler, Unvollständigkeit oder Verzögerungen der Informationen oder für Handlungen, die im Vertrauen auf die hier enthaltenen Informationen vorgenommen werden.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>The symbol list %1 holds entries that cannot be listed, as they cannot name a file: %2. They stay in the list file.</source>
        <translation>Die Symbolliste %1 enthält Einträge, die nicht aufgeführt werden können, da sie keine Datei benennen können: %2. Sie bleiben in der Listendatei erhalten.</translation>
    </message>
    <message>
        <source>List Operations</source>
        <translation>Listenoperationen</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Inverte</source>
        <translation>Markierung umkehren</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Markierte ausblenden</translation>
    </message>
    <message>
        <source>Files Import</source>
        <translation>Dateiimport</translation>
    </message>
    <message>
        <source>Import &amp;MetaTrader Files</source>
        <translation>&amp;MetaTrader-Dateien importieren</translation>
    </message>
    <message>
        <source>Import %1 Files</source>
        <translation>%1-Dateien importieren</translation>
    </message>
    <message>
        <source>Import &amp;MetaStock MASTER file </source>
        <translation>Meta&amp;Stock-MASTER-Datei importieren </translation>
    </message>
    <message>
        <source>Load the Symbols</source>
        <translation>Symbole laden</translation>
    </message>
    <message>
        <source>Save the Symbols</source>
        <translation>Symbole speichern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Alle Daten aktualisieren</translation>
    </message>
    <message>
        <source>Update Visible Items Only</source>
        <translation>Nur sichtbare Einträge aktualisieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Simulator</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>Benchmarking</source>
        <translation>Benchmarking</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>%1 Items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>0 Items</source>
        <translation>0 Einträge</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Save Browser Symbols</source>
        <translation>Browser-Symbole speichern</translation>
    </message>
    <message>
        <source>Load Browser Symbols</source>
        <translation>Browser-Symbole laden</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.</source>
        <translation>Die Datei %1 konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Files (Overwrite)</source>
        <translation>Dateien importieren (überschreiben)</translation>
    </message>
    <message>
        <source>Import Files (Merge)</source>
        <translation>Dateien importieren (zusammenführen)</translation>
    </message>
    <message>
        <source>Import File (Merge)</source>
        <translation>Datei importieren (zusammenführen)</translation>
    </message>
    <message>
        <source>MetaStock MASTER-File import</source>
        <translation>Import einer MetaStock-MASTER-Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>You are about to leave the simulation mode.
It will erase you report data.
Close anyway?</source>
        <translation>Sie sind dabei, den Simulationsmodus zu verlassen.
Dabei werden Ihre Berichtsdaten gelöscht.
Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Please, wait. Calculation &quot;</source>
        <translation>Bitte warten. Die Berechnung &quot;</translation>
    </message>
    <message>
        <source>&quot; is in progress.</source>
        <translation>&quot; läuft noch.</translation>
    </message>
    <message>
        <source>Cancel: %1</source>
        <translation>Abbrechen: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Fetching %1 from the quotes service</source>
        <translation>%1 wird vom Kursdienst geholt</translation>
    </message>
    <message>
        <source>Adding %1 was cancelled.</source>
        <translation>Das Hinzufügen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 could not be added.</source>
        <translation>%1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>Asking the quotes service for symbols like &quot;%1&quot;</source>
        <translation>Der Kursdienst wird nach Symbolen wie „%1“ gefragt</translation>
    </message>
    <message>
        <source>The prices of %1 could not be brought up to date.</source>
        <translation>Die Kurse von %1 konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>%1: the reply is in; it goes on once what was started during the wait has ended</source>
        <translation>%1: Die Antwort ist da; es geht weiter, sobald das während des Wartens Begonnene beendet ist</translation>
    </message>
    <message>
        <source> - then: %1</source>
        <translation> - danach: %1</translation>
    </message>
    <message>
        <source>Queued until the running wait has ended: %1</source>
        <translation>Wartet, bis das laufende Warten beendet ist: %1</translation>
    </message>
    <message>
        <source>Adding %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Import MetaTrader Files</source>
        <translation>MetaTrader-Dateien importieren</translation>
    </message>
    <message>
        <source>Import MetaTrader Files (Merge)</source>
        <translation>MetaTrader-Dateien importieren (Zusammenführen)</translation>
    </message>
    <message>
        <source>Import %1 Files (Merge)</source>
        <translation>%1-Dateien importieren (Zusammenführen)</translation>
    </message>
    <message>
        <source>Import RBK File (Merge)</source>
        <translation>RBK-Datei importieren (Zusammenführen)</translation>
    </message>
    <message>
        <source>Import MetaStock MASTER File</source>
        <translation>MetaStock-MASTER-Datei importieren</translation>
    </message>
    <message>
        <source>%1 not brought up to date: %2</source>
        <translation>%1 nicht aktualisiert: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SuggestDialog</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Suggestions for &quot;</source>
        <translation>Vorschläge für &quot;</translation>
    </message>
    <message>
        <source>No suggestions came for &quot;%1&quot;: %2</source>
        <translation>Für „%1“ kamen keine Vorschläge: %2</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Aktie</translation>
    </message>
    <message>
        <source>Fund</source>
        <translation>Fonds</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolListFile</name>
    <message>
        <source>The symbol list %1 cannot be read: %2</source>
        <translation>Die Symbolliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The symbol list %1 could not be written: %2</source>
        <translation>Die Symbolliste %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolPickDialog</name>
    <message>
        <source>&amp;Add Selected</source>
        <translation>Auswahl &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::SymbolsDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stock exchange</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>The quotes service sent no details for: %1</source>
        <translation>Der Kursdienst sandte keine Angaben für: %1</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::TimeMachine</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Trend type:</source>
        <translation>&amp;Trendart:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Zeitraum (Tage):</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wertentwicklung</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Trend</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Trend type:</source>
        <translation>&amp;Trendart:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wertentwicklung</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Zeitraum (Tage):</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::UpToDate</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>UpToDate Distance:</source>
        <translation>Abstand zur Aktualität:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::VolumeBreakOut</name>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>BreakOut</source>
        <translation>Ausbruch</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Observation Period (Days):</source>
        <translation>Beobachtungs&amp;zeitraum (Tage):</translation>
    </message>
    <message>
        <source>&amp;N Times greater than previous:</source>
        <translation>&amp;N-mal größer als zuvor:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::VolumeFilter</name>
    <message>
        <source>&amp;Period (Days):</source>
        <translation>&amp;Zeitraum (Tage):</translation>
    </message>
    <message>
        <source>Capitalization Levels</source>
        <translation>Kapitalisierungsstufen</translation>
    </message>
    <message>
        <source>Micro:</source>
        <translation>Mikro:</translation>
    </message>
    <message>
        <source>Minor:</source>
        <translation>Klein:</translation>
    </message>
    <message>
        <source>Major:</source>
        <translation>Groß:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Makro:</translation>
    </message>
    <message>
        <source>Volume Range</source>
        <translation>Volumenbereich</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Average Day Volume</source>
        <translation>Durchschnittliches Tagesvolumen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Apply selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DatMwdExpert</name>
    <message>
        <source>The price file %1 cannot be read or is empty.</source>
        <translation>Die Kursdatei %1 kann nicht gelesen werden oder ist leer.</translation>
    </message>
    <message>
        <source>The price file %1 is damaged: its header names %2 records, the file holds %3.</source>
        <translation>Die Kursdatei %1 ist beschädigt: ihr Kopf nennt %2 Datensätze, die Datei enthält %3.</translation>
    </message>
    <message>
        <source>The price file %1 holds no price bars.</source>
        <translation>Die Kursdatei %1 enthält keine Kurse.</translation>
    </message>
    <message>
        <source>Record %1 of the price file %2 is not a valid price bar.</source>
        <translation>Datensatz %1 der Kursdatei %2 ist kein gültiger Kurs.</translation>
    </message>
    <message>
        <source>Record %1 of the price file %2 holds the price %3, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Datensatz %1 der Kursdatei %2 enthält den Kurs %3, den kein Markt notiert: Ein Kurs ist eine Zahl von 0 bis 1000000000.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DataManager</name>
    <message>
        <source>The prices of %1 were not updated: another update is still running.</source>
        <translation>Die Kurse von %1 wurden nicht aktualisiert: Eine andere Aktualisierung läuft noch.</translation>
    </message>
    <message>
        <source>The update of %1 ended early: %2</source>
        <translation>Die Aktualisierung von %1 endete vorzeitig: %2</translation>
    </message>
    <message>
        <source>The update of %1 ended early.</source>
        <translation>Die Aktualisierung von %1 endete vorzeitig.</translation>
    </message>
    <message>
        <source>The quotes service answered the request for %1 with the error status %2.</source>
        <translation>Der Kursdienst beantwortete die Anfrage für %1 mit dem Fehlerstatus %2.</translation>
    </message>
    <message>
        <source>The quotes service&apos;s reply for %1 could not be used: %2.</source>
        <translation>Die Antwort des Kursdienstes für %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>The quotes service could not be reached for %1: %2</source>
        <translation>Der Kursdienst war für %1 nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The stored prices of %1 cannot be read: %2</source>
        <translation>Die gespeicherten Kurse von %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The quotes service sent an empty reply for %1.</source>
        <translation>Der Kursdienst sandte für %1 eine leere Antwort.</translation>
    </message>
    <message>
        <source>The quotes service answered with a web page, not price data.</source>
        <translation>Der Kursdienst antwortete mit einer Webseite, nicht mit Kursdaten.</translation>
    </message>
    <message>
        <source>The quotes service&apos;s reply for %1 is not price data.</source>
        <translation>Die Antwort des Kursdienstes für %1 enthält keine Kursdaten.</translation>
    </message>
    <message>
        <source>Line %1 of the quotes service&apos;s reply for %2 is not a price bar: %3</source>
        <translation>Zeile %1 der Antwort des Kursdienstes für %2 ist kein Kurs: %3</translation>
    </message>
    <message>
        <source>The quotes service sent no prices for %1.</source>
        <translation>Der Kursdienst sandte keine Kurse für %1.</translation>
    </message>
    <message>
        <source>The prices of %1 cannot be stored.</source>
        <translation>Die Kurse von %1 können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The prices of %1 were not stored: the new file would hold fewer bars than the old one.</source>
        <translation>Die Kurse von %1 wurden nicht gespeichert: Die neue Datei enthielte weniger Kurse als die alte.</translation>
    </message>
    <message>
        <source>The stored file %1 could not be written: %2</source>
        <translation>Die gespeicherte Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: its stored file is being rewritten already.</source>
        <translation>Die Kurse von %1 wurden nicht aktualisiert: Ihre gespeicherte Datei wird bereits neu geschrieben.</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: %2.</source>
        <translation>Die Kurse von %1 wurden nicht aktualisiert: %2.</translation>
    </message>
    <message>
        <source>The update of %1 was stopped.</source>
        <translation>Die Aktualisierung von %1 wurde angehalten.</translation>
    </message>
    <message>
        <source>The prices of %1 were not updated: its stored file was replaced during every download.</source>
        <translation>Die Kurse von %1 wurden nicht aktualisiert: Ihre gespeicherte Datei wurde während jedes Downloads ersetzt.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::DataUpdater</name>
    <message>
        <source>The stored file of %1 holds no readable prices.</source>
        <translation>Die gespeicherte Datei von %1 enthält keine lesbaren Kurse.</translation>
    </message>
    <message>
        <source>No prices are stored for %1.</source>
        <translation>Für %1 sind keine Kurse gespeichert.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::EditCsvDialog</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The data for %1 could not be saved: %2</source>
        <translation>Die Daten für %1 konnten nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The data for </source>
        <translation>Die Daten für </translation>
    </message>
    <message>
        <source> was successfully saved</source>
        <translation> wurden erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>the prices are being updated. Save again when the update has ended.</source>
        <translation>Die Kurse werden gerade aktualisiert. Speichern Sie erneut, wenn die Aktualisierung beendet ist.</translation>
    </message>
    <message>
        <source>its stored file was changed after it was opened here. Open the data again to edit the new file.</source>
        <translation>Die gespeicherte Datei wurde geändert, nachdem sie hier geöffnet wurde. Öffnen Sie die Daten erneut, um die neue Datei zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::FundamentalsQueue</name>
    <message>
        <source>the quotes service</source>
        <translation>der Kursdienst</translation>
    </message>
</context>
<context>
    <name>QVBexorData::Informator</name>
    <message>
        <source>the quotes service</source>
        <translation>der Kursdienst</translation>
    </message>
</context>
<context>
    <name>QVBexorData::MetaData</name>
    <message>
        <source>the quotes service sent nothing</source>
        <translation>der Kursdienst hat nichts gesendet</translation>
    </message>
    <message>
        <source>the quotes service sent more than one row</source>
        <translation>der Kursdienst hat mehr als eine Zeile gesendet</translation>
    </message>
    <message>
        <source>the quotes service sent a web page or an error message</source>
        <translation>der Kursdienst hat eine Webseite oder eine Fehlermeldung gesendet</translation>
    </message>
    <message>
        <source>the quotes service sent fewer than 20 fields</source>
        <translation>der Kursdienst hat weniger als 20 Felder gesendet</translation>
    </message>
    <message>
        <source>the quotes service does not know the symbol</source>
        <translation>der Kursdienst kennt das Symbol nicht</translation>
    </message>
    <message>
        <source>the quotes service sent a row of a price table</source>
        <translation>der Kursdienst hat eine Zeile einer Kurstabelle gesendet</translation>
    </message>
    <message>
        <source>the field %1 of the reply is not a figure: %2</source>
        <translation>das Feld %1 der Antwort ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: %2.</source>
        <translation>Die Fundamentaldaten von %1 wurden nicht aktualisiert: %2.</translation>
    </message>
    <message>
        <source>The fundamentals were not updated: no symbol is current.</source>
        <translation>Die Fundamentaldaten wurden nicht aktualisiert: kein Symbol ist gewählt.</translation>
    </message>
    <message>
        <source>The fundamentals of %1 were not updated: the database refused the record.</source>
        <translation>Die Fundamentaldaten von %1 wurden nicht aktualisiert: die Datenbank hat den Datensatz abgelehnt.</translation>
    </message>
    <message>
        <source>the quotes service sent bytes that are not text</source>
        <translation>der Kursdienst sandte Bytes, die kein Text sind</translation>
    </message>
    <message>
        <source>the quotes service sent a name and no fundamentals</source>
        <translation>der Kursdienst sandte einen Namen und keine Fundamentaldaten</translation>
    </message>
</context>
<context>
    <name>QVBexorData::QuoteImporter</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 holds binary data, not text.</source>
        <translation>Die Datei %1 enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; cannot be stored.</source>
        <translation>Das Symbol „%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The stored file %1 could not be written: %2</source>
        <translation>Die gespeicherte Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is not a price bar.</source>
        <translation>Zeile %1 der Datei %2 ist kein Kurs.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is dated before the line above it.</source>
        <translation>Zeile %1 der Datei %2 ist früher datiert als die Zeile darüber.</translation>
    </message>
    <message>
        <source>The file %1 holds no price bars.</source>
        <translation>Die Datei %1 enthält keine Kurse.</translation>
    </message>
    <message>
        <source>The file %1 does not begin with the header line &quot;Date,Open,High,Low,Close,Volume,Adj Close&quot;.</source>
        <translation>Die Datei %1 beginnt nicht mit der Kopfzeile „Date,Open,High,Low,Close,Volume,Adj Close“.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 is not dated before the line above it.</source>
        <translation>Zeile %1 der Datei %2 ist nicht früher datiert als die Zeile darüber.</translation>
    </message>
    <message>
        <source>The header line %1 of the file %2 lacks one of the columns TICKER, DATE, OPEN, HIGH, LOW, CLOSE and VOL.</source>
        <translation>Der Kopfzeile %1 der Datei %2 fehlt eine der Spalten TICKER, DATE, OPEN, HIGH, LOW, CLOSE und VOL.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 names no ticker.</source>
        <translation>Zeile %1 der Datei %2 nennt kein Tickersymbol.</translation>
    </message>
    <message>
        <source>Line %1 of the file %2: %3</source>
        <translation>Zeile %1 der Datei %2: %3</translation>
    </message>
    <message>
        <source>Line %1 of the file %2 holds the price &quot;%3&quot;, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Zeile %1 der Datei %2 enthält den Kurs „%3“, den kein Markt notiert: Ein Kurs ist eine Zahl von 0 bis 1000000000.</translation>
    </message>
    <message>
        <source>The stored file %1 cannot be read: %2</source>
        <translation>Die gespeicherte Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The MASTER file %1 cannot be read or lists no securities.</source>
        <translation>Die MASTER-Datei %1 kann nicht gelesen werden oder führt keine Wertpapiere.</translation>
    </message>
    <message>
        <source>Entry %1 (%2) of the MASTER file %3 was not imported: %4</source>
        <translation>Eintrag %1 (%2) der MASTER-Datei %3 wurde nicht importiert: %4</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>Eintrag %1 (%2)</translation>
    </message>
    <message>
        <source>The symbol %1 is listed more than once in the MASTER file %2. Imported: entry %3 (%4, %5 bars up to %6). Left out: %7.</source>
        <translation>Das Symbol %1 steht mehrmals in der MASTER-Datei %2. Importiert: Eintrag %3 (%4, %5 Kurse bis %6). Ausgelassen: %7.</translation>
    </message>
    <message>
        <source>Line %1 is not a price bar: a row holds a date (yyyy-MM-dd), the open, high, low and close, the volume and one more field, separated by commas.</source>
        <translation>Zeile %1 ist kein Kurs: Eine Zeile enthält ein Datum (yyyy-MM-dd), Eröffnung, Hoch, Tief und Schluss, das Volumen und ein weiteres Feld, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Line %1 holds the price &quot;%2&quot;, which no market quotes: a price is a number from 0 to 1000000000.</source>
        <translation>Zeile %1 enthält den Kurs „%2“, den kein Markt notiert: Ein Kurs ist eine Zahl von 0 bis 1000000000.</translation>
    </message>
    <message>
        <source>The stored file of %1 is being rewritten already; import it again when that has ended.</source>
        <translation>Die gespeicherte Datei von %1 wird bereits neu geschrieben; importieren Sie sie erneut, wenn das beendet ist.</translation>
    </message>
    <message>
        <source>The prices of %1 were not stored: %2.</source>
        <translation>Die Kurse von %1 wurden nicht gespeichert: %2.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::StoreSave</name>
    <message>
        <source>The temporary file %1 was removed before it could replace the file.</source>
        <translation>Die temporäre Datei %1 wurde entfernt, bevor sie die Datei ersetzen konnte.</translation>
    </message>
</context>
<context>
    <name>QVBexorData::SymbolCheck</name>
    <message>
        <source>%1 (%2 characters)</source>
        <translation>%1 (%2 Zeichen)</translation>
    </message>
    <message>
        <source>The symbol &quot;%1&quot; cannot be stored: %2.</source>
        <translation>Das Symbol „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es ist zu lang</translation>
    </message>
    <message>
        <source>it begins with a dot</source>
        <translation>es beginnt mit einem Punkt</translation>
    </message>
    <message>
        <source>it contains a slash</source>
        <translation>es enthält einen Schrägstrich</translation>
    </message>
    <message>
        <source>it contains a control character</source>
        <translation>es enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>it contains an invisible or broken character</source>
        <translation>es enthält ein unsichtbares oder ungültiges Zeichen</translation>
    </message>
</context>
<context>
    <name>QVBexorData::SymbolLock</name>
    <message>
        <source>another instance of the program is rewriting its stored file</source>
        <translation>Eine andere Instanz des Programms schreibt die gespeicherte Datei gerade neu</translation>
    </message>
    <message>
        <source>its stored file cannot be locked for the rewrite (%1: %2)</source>
        <translation>Die gespeicherte Datei kann für das Neuschreiben nicht gesperrt werden (%1: %2)</translation>
    </message>
    <message>
        <source>the wait for another instance of the program was ended</source>
        <translation>das Warten auf eine andere Instanz des Programms wurde beendet</translation>
    </message>
</context>
<context>
    <name>QVBexorView::CandlesExpertPanel</name>
    <message>
        <source>Pattern Name</source>
        <translation>Mustername</translation>
    </message>
    <message>
        <source>Activate Guru</source>
        <translation>Guru einschalten</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Schwach</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartDialog</name>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>&amp;Colored</source>
        <translation>&amp;Farbig</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartLayer</name>
    <message>
        <source>high:	%1
open:	%2
close:	%3
low:	%4</source>
        <translation>Hoch:	%1
Eröffnung:	%2
Schluss:	%3
Tief:	%4</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartTemplate</name>
    <message>
        <source>not a template (line %1, column %2: %3)</source>
        <translation>keine Vorlage (Zeile %1, Spalte %2: %3)</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ChartView</name>
    <message>
        <source>Price: %1
Date: %2</source>
        <translation>Preis: %1
Datum: %2</translation>
    </message>
    <message>
        <source>Price:	%1
Difference:	%2
Profit:	%3%
Quotes:	%4
Date:	%5</source>
        <translation>Preis:	%1
Differenz:	%2
Gewinn:	%3%
Kurse:	%4
Datum:	%5</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DataEditor</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schluss</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DataEditorDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Eröffnung:</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Hoch:</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Tief:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Schluss:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DocWindow</name>
    <message>
        <source> [modified]</source>
        <translation> [geändert]</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Open Script file</source>
        <translation>Skriptdatei öffnen</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei gewählt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Save Script file</source>
        <translation>Skriptdatei speichern</translation>
    </message>
    <message>
        <source>No file name was chosen.</source>
        <translation>Es wurde kein Dateiname gewählt.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::DrawObjectsDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorFactory</name>
    <message>
        <source>The script&apos;s name &quot;%1&quot; cannot stand in its text: the name before the first dot is the script&apos;s variable, and the script engine takes only Latin letters (A to Z), digits, &quot;_&quot; and &quot;$&quot; in a name, no digit first. Rename the file.</source>
        <translation>Der Name des Skripts „%1“ kann nicht in seinem Text stehen: Der Name vor dem ersten Punkt ist die Variable des Skripts, und die Skript-Engine nimmt in einem Namen nur lateinische Buchstaben (A bis Z), Ziffern, &quot;_&quot; und &quot;$&quot;, keine Ziffer am Anfang. Benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The script&apos;s name &quot;%1&quot; cannot stand in its text: the name before the first dot is the script&apos;s variable, and &quot;%1&quot; is a word of the script language. Rename the file.</source>
        <translation>Der Name des Skripts „%1“ kann nicht in seinem Text stehen: Der Name vor dem ersten Punkt ist die Variable des Skripts, und „%1“ ist ein Wort der Skriptsprache. Benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The script&apos;s name &quot;%1&quot; is a built-in indicator&apos;s: the name before the first dot is the script&apos;s variable, and once the script fetches that indicator (Shared.getIndicator(&quot;%1&quot;)) the name stands for the indicator instead. Rename the file.</source>
        <translation>Der Name des Skripts „%1“ ist der eines eingebauten Indikators: Der Name vor dem ersten Punkt ist die Variable des Skripts, und sobald das Skript diesen Indikator holt (Shared.getIndicator(&quot;%1&quot;)), steht der Name stattdessen für den Indikator. Benennen Sie die Datei um.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorFactoryWidget</name>
    <message>
        <source>Indicator Editor</source>
        <translation>Indikator-Editor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add to price view / chart</source>
        <translation>Zu Kursansicht / Chart hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>New Indicator</source>
        <translation>Neuer Indikator</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>More Indicators</source>
        <translation>Weitere Indikatoren</translation>
    </message>
    <message>
        <source>&amp;New Indicator</source>
        <translation>&amp;Neuer Indikator</translation>
    </message>
    <message>
        <source>&amp;More Indicators</source>
        <translation>&amp;Weitere Indikatoren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add View</source>
        <translation>Ansicht &amp;hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;dd to price view / chart</source>
        <translation>Zu Kursansicht / Chart hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>A script name cannot contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters: scripts are kept in the library&apos;s own folder.</source>
        <translation>Ein Skriptname darf weder &quot;/&quot;, &quot;\&quot;, &quot;..&quot; noch Steuerzeichen enthalten: Skripte liegen im eigenen Ordner der Bibliothek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: the name is taken by the scripting environment, and the script&apos;s variable would hide what scripts reach by it.</source>
        <translation>„%1“ kann kein Skript benennen: Der Name ist von der Skriptumgebung belegt, und die Variable des Skripts würde verdecken, was Skripte unter ihm erreichen.</translation>
    </message>
    <message>
        <source>Indicator Name:</source>
        <translation>Indikatorname:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not create an indicator without name</source>
        <translation>Ein Indikator ohne Namen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This file already exists.Press Ok to open the file</source>
        <translation>Diese Datei existiert bereits. Drücken Sie OK, um die Datei zu öffnen</translation>
    </message>
    <message>
        <source>Can not create the file</source>
        <translation>Die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete</source>
        <translation>Möchten Sie wirklich löschen:</translation>
    </message>
    <message>
        <source>Can not remove the indicator</source>
        <translation>Der Indikator kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script. The name before the first dot is the script&apos;s variable: it starts with a Latin letter (A to Z), &quot;_&quot; or &quot;$&quot;, holds only Latin letters, digits, &quot;_&quot; and &quot;$&quot;, and is no word of the script language.</source>
        <translation>„%1“ kann kein Skript benennen. Der Name vor dem ersten Punkt ist die Variable des Skripts: Er beginnt mit einem lateinischen Buchstaben (A bis Z), &quot;_&quot; oder &quot;$&quot;, enthält nur lateinische Buchstaben, Ziffern, &quot;_&quot; und &quot;$&quot; und ist kein Wort der Skriptsprache.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: the new script&apos;s template uses the name for something else (the program calls the script&apos;s functions init, start, draw and deinit).</source>
        <translation>„%1“ kann kein Skript benennen: Die Vorlage des neuen Skripts verwendet den Namen für etwas anderes (das Programm ruft die Funktionen init, start, draw und deinit des Skripts auf).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a script: a built-in indicator has the name, and once the script fetches that indicator (Shared.getIndicator(&quot;%1&quot;)) its variable stands for the indicator instead of the script.</source>
        <translation>„%1“ kann kein Skript benennen: Ein eingebauter Indikator trägt diesen Namen, und sobald das Skript diesen Indikator holt (Shared.getIndicator(&quot;%1&quot;)), steht seine Variable für den Indikator statt für das Skript.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorLayerRemoveDialog</name>
    <message>
        <source>Remove Indicator(s)</source>
        <translation>Indikator(en) entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::IndicatorView</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::Painter</name>
    <message>
        <source>The image %1 can not be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The image %1 is not a regular file</source>
        <translation>Das Bild %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The image %1 is larger than %2 MiB</source>
        <translation>Das Bild %1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>The image %1 has more than %2 pixels</source>
        <translation>Das Bild %1 hat mehr als %2 Pixel</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RSI</name>
    <message>
        <source>There is no series to calibrate.</source>
        <translation>Es gibt keine Reihe zum Kalibrieren.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Bericht „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be written: %2</source>
        <translation>Der Bericht „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RunningBoard</name>
    <message>
        <source>Remove All Items</source>
        <translation>Alle Einträge entfernen</translation>
    </message>
    <message>
        <source>Reset Default Items</source>
        <translation>Standardeinträge wiederherstellen</translation>
    </message>
    <message>
        <source>Please, wait. Updating of the &quot;</source>
        <translation>Bitte warten. &quot;</translation>
    </message>
    <message>
        <source>&quot; is in progress.</source>
        <translation>&quot; wird aktualisiert.</translation>
    </message>
    <message>
        <source>Running Board</source>
        <translation>Kurslaufband</translation>
    </message>
    <message>
        <source>No quotes of &quot;%1&quot; are stored, and none could be downloaded.</source>
        <translation>Für „%1“ sind keine Kurse gespeichert, und es konnten keine heruntergeladen werden.</translation>
    </message>
</context>
<context>
    <name>QVBexorView::RunningBoardContainer</name>
    <message>
        <source>Running Board On/Off</source>
        <translation>Kurslaufband ein/aus</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptBounds</name>
    <message>
        <source>The argument %1 is %2; here it may be at most %3</source>
        <translation>Das Argument %1 ist %2; hier darf es höchstens %3 sein</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it must be a finite number</source>
        <translation>Das Argument %1 ist %2; hier muss es eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it may be at most %3 either side of 0</source>
        <translation>Das Argument %1 ist %2; hier darf es höchstens %3 von 0 entfernt sein</translation>
    </message>
    <message>
        <source>The argument %1 is %2 characters long; here it may be at most %3</source>
        <translation>Das Argument %1 ist %2 Zeichen lang; hier darf es höchstens %3 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The argument %1 is %2 values long; here it may be at most %3</source>
        <translation>Das Argument %1 ist %2 Werte lang; hier darf es höchstens %3 Werte lang sein</translation>
    </message>
    <message>
        <source>The argument %1 is %2; here it may not be below 0</source>
        <translation>Das Argument %1 ist %2; hier darf es nicht unter 0 liegen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptEditor</name>
    <message>
        <source>Edit Tools</source>
        <translation>Bearbeitungswerkzeuge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Run in price view / chart </source>
        <translation>In Kursansicht / Chart ausführen </translation>
    </message>
    <message>
        <source>Run in separate view</source>
        <translation>In eigener Ansicht ausführen</translation>
    </message>
    <message>
        <source>Debug in price view / chart</source>
        <translation>In Kursansicht / Chart debuggen</translation>
    </message>
    <message>
        <source>Debug in separate view</source>
        <translation>In eigener Ansicht debuggen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Ausgabe leeren</translation>
    </message>
    <message>
        <source>%1 is a released script and cannot be edited; edit its .js file instead.</source>
        <translation>%1 ist ein freigegebenes Skript und kann nicht bearbeitet werden; bearbeiten Sie stattdessen seine .js-Datei.</translation>
    </message>
    <message>
        <source>The script was not loaded. %1</source>
        <translation>Das Skript wurde nicht geladen. %1</translation>
    </message>
    <message>
        <source>Not released: the script has no name.</source>
        <translation>Nicht freigegeben: Das Skript hat keinen Namen.</translation>
    </message>
    <message>
        <source>Not released: %1 could not be written. %2</source>
        <translation>Nicht freigegeben: %1 konnte nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>%1 characters that a released script cannot hold were written as &quot;?&quot;.</source>
        <translation>%1 Zeichen, die ein freigegebenes Skript nicht enthalten kann, wurden als &quot;?&quot; geschrieben.</translation>
    </message>
    <message>
        <source>Not run: the script could not be saved.</source>
        <translation>Nicht ausgeführt: Das Skript konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Not debugged: the script could not be saved.</source>
        <translation>Nicht debuggt: Das Skript konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Line:%1 , Column:%2</source>
        <translation>Zeile:%1 , Spalte:%2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source> Script Editor</source>
        <translation> Skript-Editor</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ScriptEditorParameters</name>
    <message>
        <source>Predefined Colors</source>
        <translation>Vordefinierte Farben</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Zeichenketten</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Code Lines</source>
        <translation>Codezeilen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::SeriesBridge</name>
    <message>
        <source>A series of %1 values is longer than the %2 a script may be given</source>
        <translation>Eine Reihe von %1 Werten ist länger als die %2, die ein Skript erhalten darf</translation>
    </message>
</context>
<context>
    <name>QVBexorView::TransparencyParameters</name>
    <message>
        <source>Predefined Transparencies</source>
        <translation>Vordefinierte Transparenzen</translation>
    </message>
    <message>
        <source> Transparency(default)</source>
        <translation> Transparenz (Standard)</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>Context Menus</source>
        <translation>Kontextmenüs</translation>
    </message>
    <message>
        <source>UltraRadioBox Popups</source>
        <translation>UltraRadioBox-Aufklappfenster</translation>
    </message>
    <message>
        <source>Chart Dialogs</source>
        <translation>Chart-Dialoge</translation>
    </message>
</context>
<context>
    <name>QVBexorView::UserIndicator</name>
    <message>
        <source> Debugger</source>
        <translation> Debugger</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Analysefehler</translation>
    </message>
    <message>
        <source>Syntax Error: </source>
        <translation>Syntaxfehler: </translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source>; Column: </source>
        <translation>; Spalte: </translation>
    </message>
    <message>
        <source>Exception: </source>
        <translation>Ausnahme: </translation>
    </message>
    <message>
        <source>
Backtrace: </source>
        <translation>
Aufrufverlauf: </translation>
    </message>
    <message>
        <source>Evaluation Error: </source>
        <translation>Auswertungsfehler: </translation>
    </message>
    <message>
        <source>Script error: </source>
        <translation>Skriptfehler: </translation>
    </message>
    <message>
        <source>scripts call each other too deeply (%1 levels)</source>
        <translation>Skripte rufen einander zu tief auf (%1 Ebenen)</translation>
    </message>
    <message>
        <source>stopped after running longer than %1 seconds</source>
        <translation>angehalten nach mehr als %1 Sekunden Laufzeit</translation>
    </message>
    <message>
        <source>EXCEPTION!!!</source>
        <translation>AUSNAHME!!!</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>EXEPTION!!!</source>
        <translation>AUSNAHME!!!</translation>
    </message>
    <message>
        <source>Exeption</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The indicator no longer exists</source>
        <translation>Der Indikator existiert nicht mehr</translation>
    </message>
    <message>
        <source>The indicator %1 no longer exists</source>
        <translation>Der Indikator %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>The indicator %1 can not be handed to a script</source>
        <translation>Der Indikator %1 kann keinem Skript übergeben werden</translation>
    </message>
    <message>
        <source>Script error: Unknown binary format</source>
        <translation>Skriptfehler: Unbekanntes Binärformat</translation>
    </message>
    <message>
        <source>A script may not send the signal %1</source>
        <translation>Ein Skript darf das Signal %1 nicht senden</translation>
    </message>
</context>
<context>
    <name>QVBexorView::View</name>
    <message>
        <source>Remove Indicator...</source>
        <translation>Indikator entfernen...</translation>
    </message>
    <message>
        <source>Draw Objects...</source>
        <translation>Zeichenobjekte...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewOperationsPanel</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Day Time Frame</source>
        <translation>Tageszeitrahmen</translation>
    </message>
    <message>
        <source>Week Time Frame</source>
        <translation>Wochenzeitrahmen</translation>
    </message>
    <message>
        <source>Month Time Frame</source>
        <translation>Monatszeitrahmen</translation>
    </message>
    <message>
        <source>Quartal Time Frame</source>
        <translation>Quartalszeitrahmen</translation>
    </message>
    <message>
        <source>Year Time Frame</source>
        <translation>Jahreszeitrahmen</translation>
    </message>
    <message>
        <source>Week Separators</source>
        <translation>Wochentrenner</translation>
    </message>
    <message>
        <source>Month Separators</source>
        <translation>Monatstrenner</translation>
    </message>
    <message>
        <source>Quartal Separators</source>
        <translation>Quartalstrenner</translation>
    </message>
    <message>
        <source>Year Separators</source>
        <translation>Jahrestrenner</translation>
    </message>
    <message>
        <source>No Separators</source>
        <translation>Keine Trenner</translation>
    </message>
    <message>
        <source>Line Chart</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <source>Candle Chart</source>
        <translation>Kerzendiagramm</translation>
    </message>
    <message>
        <source>Bar Chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>No Chart</source>
        <translation>Kein Diagramm</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Ray</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>CRP(Current Price)/EOD(End Of Day) View Mode</source>
        <translation>Ansicht: aktueller Kurs (CRP) / Tagesschluss (EOD)</translation>
    </message>
    <message>
        <source>Web Information</source>
        <translation>Web-Informationen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Save for Excel</source>
        <translation>Für Excel speichern</translation>
    </message>
    <message>
        <source>&amp;Templates</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;FONT COLOR=#CFCFCF&gt;Delay&lt;br&gt;at least 15min.&lt;/FONT&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;FONT COLOR=#CFCFCF&gt;Verzögert&lt;br&gt;mindestens 15 Min.&lt;/FONT&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&amp;Predefined Templates</source>
        <translation>&amp;Vordefinierte Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Save Template</source>
        <translation>Vorlage &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Delete Template</source>
        <translation>Vorlage &amp;löschen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The template %1 can not be read: %2</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Remove &quot;</source>
        <translation>Vorlage &quot;</translation>
    </message>
    <message>
        <source>&quot; template?</source>
        <translation>&quot; entfernen?</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; can not be deleted: %2</source>
        <translation>Die Vorlage &quot;%1&quot; kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewParameters</name>
    <message>
        <source>Predefined Colors</source>
        <translation>Vordefinierte Farben</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Margin Background</source>
        <translation>Randhintergrund</translation>
    </message>
    <message>
        <source>Margin Numbers</source>
        <translation>Randzahlen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Up Bar</source>
        <translation>Steigender Balken</translation>
    </message>
    <message>
        <source>Down Bar</source>
        <translation>Fallender Balken</translation>
    </message>
    <message>
        <source>Up Candle</source>
        <translation>Steigende Kerze</translation>
    </message>
    <message>
        <source>Down Candle</source>
        <translation>Fallende Kerze</translation>
    </message>
    <message>
        <source>3D Candles</source>
        <translation>3D-Kerzen</translation>
    </message>
    <message>
        <source>Up Candle Border</source>
        <translation>Rand steigender Kerzen</translation>
    </message>
    <message>
        <source>Down Candle Border</source>
        <translation>Rand fallender Kerzen</translation>
    </message>
</context>
<context>
    <name>QVBexorView::ViewsContainer</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>the picture could not be turned into PNG</source>
        <translation>das Bild konnte nicht in PNG umgewandelt werden</translation>
    </message>
    <message>
        <source>The screenshot can not be saved to %1: %2</source>
        <translation>Das Bildschirmfoto kann nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The chart data can not be saved to %1</source>
        <translation>Die Chartdaten können nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>The template can not be saved to %1: %2</source>
        <translation>Die Vorlage kann nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The template %1 can not be read: %2</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The template %1 can not be used: %2</source>
        <translation>Die Vorlage %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The template can not be used: %1</source>
        <translation>Die Vorlage kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
</context>
<context>
    <name>QVBexorView::Volume</name>
    <message>
        <source>Tsd.</source>
        <translation>Tsd.</translation>
    </message>
    <message>
        <source>Mio.</source>
        <translation>Mio.</translation>
    </message>
    <message>
        <source>Bio.</source>
        <translation>Mrd.</translation>
    </message>
</context>
<context>
    <name>QVRequest::Downloader</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QVRequest::FtpSession</name>
    <message>
        <source>The command was refused: its argument holds a line break or a NUL character.</source>
        <translation>Der Befehl wurde abgelehnt: sein Argument enthält einen Zeilenumbruch oder ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Rechner %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Herunterladen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>The device is not open for writing.</source>
        <translation>Das Gerät ist nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Hochladen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>The device is not open for reading.</source>
        <translation>Das Gerät ist nicht zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The FTP library could not be started.</source>
        <translation>Die FTP-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Verbindung zu Rechner %1 abgelehnt</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Anmeldung fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Auflisten des Verzeichnisses fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Wechseln des Verzeichnisses fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>Unbekannter Fehler: %1</translation>
    </message>
    <message>
        <source>The listing is too large.</source>
        <translation>Die Auflistung ist zu groß.</translation>
    </message>
    <message>
        <source>The device was deleted.</source>
        <translation>Das Gerät wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>QVRequest::RequestPolicy</name>
    <message>
        <source>%1 sent a reply that could not be used: %2</source>
        <translation>%1 sandte eine unbrauchbare Antwort: %2</translation>
    </message>
    <message>
        <source>%1 answered with the error status %2</source>
        <translation>%1 antwortete mit dem Fehlerstatus %2</translation>
    </message>
    <message>
        <source>%1 could not be reached: %2</source>
        <translation>%1 war nicht erreichbar: %2</translation>
    </message>
</context>
<context>
    <name>QVViewer::PreviewArea</name>
    <message>
        <source>Cannot load %1.</source>
        <translation>Kann %1 nicht laden.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AboutDialog</name>
    <message>
        <source>Build of %1</source>
        <translation>Build vom %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2. All rights reserved.</source>
        <translation>Copyright %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source> Info</source>
        <translation> Info</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1: technical analysis of stock prices</source>
        <translation>%1: technische Analyse von Aktienkursen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AniSwitch</name>
    <message>
        <source>Switch on or off</source>
        <translation>Ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>QVWidgets::AppMenu</name>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Contacts Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Support Page</source>
        <translation>Support-Seite</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ComboProgress</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>QVWidgets::CommunityButton</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::DirView</name>
    <message>
        <source>Dir View</source>
        <translation>Ordneransicht</translation>
    </message>
</context>
<context>
    <name>QVWidgets::EditorPanel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align Justify</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>QVWidgets::EmailEdit</name>
    <message>
        <source>Send an ecard</source>
        <translation>Eine E-Card senden</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Eine E-Mail senden</translation>
    </message>
</context>
<context>
    <name>QVWidgets::FileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>QVWidgets::HelpDialog</name>
    <message>
        <source>&amp;Never show on start</source>
        <translation>&amp;Beim Start nicht mehr zeigen</translation>
    </message>
    <message>
        <source> Introduction</source>
        <translation> Einführung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::HelpViewArea</name>
    <message>
        <source>Slide %1</source>
        <translation>Folie %1</translation>
    </message>
</context>
<context>
    <name>QVWidgets::IconView</name>
    <message>
        <source>&amp;Open In Separate View</source>
        <translation>In eigener Ansicht ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ImageNoteEditor</name>
    <message>
        <source>Drag&amp;Drop this into Skype, Mail, GoogleDrive-Folder etc.</source>
        <translation>Ziehen Sie dies in Skype, Mail, einen GoogleDrive-Ordner usw.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>MoreApps</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Filled Oval</source>
        <translation>Gefülltes Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Do you want to save the current changes to the file?</source>
        <translation>Möchten Sie die aktuellen Änderungen in einer Datei speichern?</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The changes of the curent image are not saved.
After creation of the new screen shot these changes will be lost.
Continue?</source>
        <translation>Die Änderungen am aktuellen Bild sind nicht gespeichert.
Nach dem neuen Bildschirmfoto sind diese Änderungen verloren.
Fortfahren?</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ImageNoteWorkArea</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>QVWidgets::InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::LinkDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Do you want to know what you can achieve&lt;BR&gt;with Orvanta?</source>
        <translation>Möchten Sie wissen, was Sie&lt;BR&gt;mit Orvanta erreichen können?</translation>
    </message>
    <message>
        <source>&lt;BR&gt;(Watch the Video Introduction)&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;BR&gt;(Sehen Sie die Video-Einführung)&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Diesen Dialog nicht mehr zeigen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::LockWaitNotice</name>
    <message>
        <source>&lt;H2&gt;&lt;CENTER&gt;Waiting for another instance of the program to finish rewriting %1 ...&lt;/CENTER&gt;&lt;/H2&gt;</source>
        <translation>&lt;H2&gt;&lt;CENTER&gt;Warten, bis eine andere Instanz des Programms %1 fertig neu geschrieben hat ...&lt;/CENTER&gt;&lt;/H2&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>QVWidgets::MessageBox</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>YesAll</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>NoAll</source>
        <translation>Nein, keine</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoScreenShotWidget</name>
    <message>
        <source>No!</source>
        <translation>Nein!</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoteEditDragPreview</name>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NoteEditWidget</name>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Kleiner</translation>
    </message>
</context>
<context>
    <name>QVWidgets::NumberEntry</name>
    <message>
        <source>The number has its decimal point (%1) already.</source>
        <translation>Die Zahl hat ihr Dezimalzeichen (%1) schon.</translation>
    </message>
    <message>
        <source>Digits are grouped in threes, and only before the decimal point.</source>
        <translation>Ziffern werden in Dreiergruppen gegliedert, und nur vor dem Dezimalzeichen.</translation>
    </message>
    <message>
        <source>Digits grouped in threes do not start with 0.</source>
        <translation>In Dreiergruppen gegliederte Ziffern beginnen nicht mit 0.</translation>
    </message>
    <message>
        <source>This field takes numbers from %1 to %2, without groups of thousands.</source>
        <translation>Dieses Feld nimmt Zahlen von %1 bis %2, ohne Tausendergruppen.</translation>
    </message>
    <message>
        <source>This field takes numbers from %1 to %2.</source>
        <translation>Dieses Feld nimmt Zahlen von %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::PngFile</name>
    <message>
        <source>There is no picture to write.</source>
        <translation>Es gibt kein Bild zum Schreiben.</translation>
    </message>
    <message>
        <source>The picture could not be turned into PNG.</source>
        <translation>Das Bild konnte nicht als PNG geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::PromoMenuBar</name>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>App Menu</source>
        <translation>App-Menü</translation>
    </message>
</context>
<context>
    <name>QVWidgets::RateReminderDialog</name>
    <message>
        <source>&amp;Rate It Now</source>
        <translation>&amp;Jetzt bewerten</translation>
    </message>
    <message>
        <source>&lt;br&gt;rate it in the App Store.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;br&gt;bewerten Sie es im App Store.&lt;br&gt;Danke!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ReminderDialog</name>
    <message>
        <source>&amp;Maybe Later</source>
        <translation>&amp;Vielleicht später</translation>
    </message>
    <message>
        <source>&amp;Never Ask Me Again</source>
        <translation>&amp;Nie wieder fragen</translation>
    </message>
    <message>
        <source>Help Spread the Word</source>
        <translation>Helfen Sie, es bekannt zu machen</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;If you like </source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Wenn Ihnen </translation>
    </message>
    <message>
        <source>-App,</source>
        <translation>-App gefällt,</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ResolutionSetupWidget</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>QVWidgets::ScreenCropper</name>
    <message>
        <source>Select the area you want to crop.
</source>
        <translation>Wählen Sie den Bereich, den Sie ausschneiden möchten.
</translation>
    </message>
    <message>
        <source>The image file will be saved </source>
        <translation>Die Bilddatei wird gespeichert </translation>
    </message>
    <message>
        <source>Hold [ALT] to go, after screenshot is done, to its location
</source>
        <translation>Halten Sie [ALT], um nach der Aufnahme ihren Ort zu öffnen
</translation>
    </message>
    <message>
        <source>Press [ESC] to cancel this operation</source>
        <translation>Drücken Sie [ESC], um abzubrechen</translation>
    </message>
    <message>
        <source>Select the area you want to crop. 
</source>
        <translation>Wählen Sie den Bereich, den Sie ausschneiden möchten. 
</translation>
    </message>
    <message>
        <source>(to cancel this operation press ESC button)</source>
        <translation>(zum Abbrechen die ESC-Taste drücken)</translation>
    </message>
    <message>
        <source>on Desktop</source>
        <translation>auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>in Home Location</source>
        <translation>im persönlichen Ordner</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SearchFilter</name>
    <message>
        <source>Search Filter</source>
        <translation>Suchfilter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SettingsDialog</name>
    <message>
        <source> Settings</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Save the Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load the Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>The settings could not be saved to
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in
%1</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>The settings could not be read from
%1</source>
        <translation>Die Einstellungen konnten nicht gelesen werden aus
%1</translation>
    </message>
</context>
<context>
    <name>QVWidgets::SystemBrowser</name>
    <message>
        <source>E-mail not started</source>
        <translation>E-Mail nicht begonnen</translation>
    </message>
    <message>
        <source>This mail link was refused: it asks the mail program for more than recipients, a subject and a text.</source>
        <translation>Dieser Mail-Link wurde abgelehnt: Er verlangt vom Mailprogramm mehr als Empfänger, einen Betreff und einen Text.</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellDialog</name>
    <message>
        <source>&lt;CENTER&gt;&lt;H3&gt;If you like &quot;</source>
        <translation>&lt;CENTER&gt;&lt;H3&gt;Wenn Ihnen &quot;</translation>
    </message>
    <message>
        <source>, &lt;br&gt;please share it with your friends.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation> gefällt, &lt;br&gt;empfehlen Sie es bitte Ihren Freunden.&lt;br&gt;Danke!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellReminderDialog</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>&lt;br&gt;Share it with Your Friends.&lt;br&gt;Thanks!&lt;/H3&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;br&gt;empfehlen Sie es Ihren Freunden.&lt;br&gt;Danke!&lt;/H3&gt;&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TellWidget</name>
    <message>
        <source>Share on FaceBook</source>
        <translation>Auf FaceBook teilen</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Auf Twitter teilen</translation>
    </message>
    <message>
        <source>Tell a friend by e-mail</source>
        <translation>Einem Freund per E-Mail empfehlen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::TopWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>QVWidgets::UnopenedBox</name>
    <message>
        <source>Page not opened</source>
        <translation>Seite nicht geöffnet</translation>
    </message>
    <message>
        <source>No web browser answered, so this page could not be opened. Its address, to copy into a browser:</source>
        <translation>Kein Webbrowser hat geantwortet, daher konnte diese Seite nicht geöffnet werden. Ihre Adresse zum Kopieren in einen Browser:</translation>
    </message>
    <message>
        <source>E-mail not started</source>
        <translation>E-Mail nicht begonnen</translation>
    </message>
    <message>
        <source>No mail program answered, so this e-mail could not be started. Its address, to copy into a mail program:</source>
        <translation>Kein E-Mail-Programm hat geantwortet, daher konnte diese E-Mail nicht begonnen werden. Ihre Adresse zum Kopieren in ein E-Mail-Programm:</translation>
    </message>
    <message>
        <source>Folder not shown</source>
        <translation>Ordner nicht angezeigt</translation>
    </message>
    <message>
        <source>No file manager answered, so this folder could not be shown. Its path, to copy into a file manager:</source>
        <translation>Kein Dateimanager hat geantwortet, daher konnte dieser Ordner nicht angezeigt werden. Sein Pfad zum Kopieren in einen Dateimanager:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>QVWidgets::Updater</name>
    <message>
        <source>The newer version of Orvanta is available.
Go to the updates web page?</source>
        <translation>Eine neuere Version von Orvanta ist verfügbar.
Zur Webseite mit den Aktualisierungen gehen?</translation>
    </message>
    <message>
        <source>The update check failed: the updates page names no version.
Try to go to the update web page?</source>
        <translation>Die Suche nach Aktualisierungen ist fehlgeschlagen: die Seite nennt keine Version.
Trotzdem die Webseite mit den Aktualisierungen öffnen?</translation>
    </message>
    <message>
        <source>No internet connection is available.
Try to go to the update web page?</source>
        <translation>Es besteht keine Internetverbindung.
Trotzdem die Webseite mit den Aktualisierungen öffnen?</translation>
    </message>
    <message>
        <source>&lt;CENTER&gt;You are using the latest version available.&lt;BR&gt;Go to the updates web page?&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Sie verwenden die neueste verfügbare Version.&lt;BR&gt;Zur Webseite mit den Aktualisierungen gehen?&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>&lt;H1&gt;&lt;CENTER&gt;Searching for the updates&lt;BR&gt;Please, wait ...&lt;/CENTER&gt;&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;&lt;CENTER&gt;Suche nach Aktualisierungen&lt;BR&gt;Bitte warten ...&lt;/CENTER&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::UpdaterDialog</name>
    <message>
        <source> Updates Notification</source>
        <translation> – Aktualisierungen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Check for updates on start</source>
        <translation>Beim Start nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::VirtualResolutionDialog</name>
    <message>
        <source>Virtual Resolution Mode</source>
        <translation>Virtuelle Auflösung</translation>
    </message>
    <message>
        <source>Normal Model</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Virtuelle Auflösung</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>OpenGL Acceleration</source>
        <translation>OpenGL-Beschleunigung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>QVWidgets::WebLoadWatch</name>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Der Server antwortete %1 %2.</translation>
    </message>
    <message>
        <source>The host did not answer within a second.</source>
        <translation>Der Host hat nicht innerhalb einer Sekunde geantwortet.</translation>
    </message>
    <message>
        <source>The host did not answer within %1 seconds.</source>
        <translation>Der Host hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The page did not load.</source>
        <translation>Die Seite wurde nicht geladen.</translation>
    </message>
    <message>
        <source>This page could not be loaded</source>
        <translation>Diese Seite konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>The host of this address is the setting %1 in the section [Orvanta2] of settings.plist; point it at a site that serves this page.</source>
        <translation>Der Host dieser Adresse ist die Einstellung %1 im Abschnitt [Orvanta2] von settings.plist; lassen Sie sie auf eine Site zeigen, die diese Seite liefert.</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File Actions</source>
        <translation>Dateiaktionen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Als PDF &amp;exportieren …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Actions</source>
        <translation>Bearbeitungsaktionen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Formataktionen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe …</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>HTML-Dateien (*.htm *.html);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>this kind of file is not supported</source>
        <translation>diese Dateiart wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the document could not be converted</source>
        <translation>das Dokument konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>ODF-Dateien (*.odt);;HTML-Dateien (*.htm *.html);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
</context>
<context>
    <name>UserTemplates</name>
    <message>
        <source>Can not create the template without name</source>
        <translation>Eine Vorlage ohne Namen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A template name can not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;</source>
        <translation>Ein Vorlagenname darf kein &quot;/&quot;, &quot;\&quot; oder &quot;..&quot; enthalten</translation>
    </message>
    <message>
        <source>A template name can not hold control characters</source>
        <translation>Ein Vorlagenname darf keine Steuerzeichen enthalten</translation>
    </message>
</context>
</TS>
