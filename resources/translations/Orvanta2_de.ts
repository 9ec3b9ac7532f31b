<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>OV1MigrationDlg</name>
    <message>
        <source>Orvanta1 Migration Assistant</source>
        <translation>Orvanta1-Migrationsassistent</translation>
    </message>
    <message>
        <source>Make sure that you computer is connected to the internet
and select the Orvanta1 data 
that should be migrated into Orvanta2:
</source>
        <translation>Stellen Sie sicher, dass Ihr Computer mit dem Internet verbunden ist,
und wählen Sie die Orvanta1-Daten, 
die nach Orvanta2 übernommen werden sollen:
</translation>
    </message>
    <message>
        <source>User Indicators</source>
        <translation>Benutzerindikatoren</translation>
    </message>
    <message>
        <source>Historical Prices &amp; Stock Data</source>
        <translation>Historische Kurse &amp;&amp; Aktiendaten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Migrate</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Error: The requred Orvanta1 data in the
dropped folder is not available.</source>
        <translation>Fehler: Die benötigten Orvanta1-Daten sind im
abgelegten Ordner nicht vorhanden.</translation>
    </message>
    <message>
        <source>&lt;H1&gt;&lt;CENTER&gt;Migration is in progress&lt;BR&gt;Please, wait ...&lt;/CENTER&gt;&lt;/H1&gt;</source>
        <translation>&lt;H1&gt;&lt;CENTER&gt;Die Migration läuft&lt;BR&gt;Bitte warten ...&lt;/CENTER&gt;&lt;/H1&gt;</translation>
    </message>
    <message>
        <source>Migration Info</source>
        <translation>Migrationsinfo</translation>
    </message>
    <message>
        <source>The data is succesful migrated into Orvanta2</source>
        <translation>Die Daten wurden erfolgreich nach Orvanta2 übernommen</translation>
    </message>
    <message>
        <source>The migration into Orvanta2 is incomplete.&lt;BR&gt;User indicator files copied: %1.&lt;BR&gt;Not migrated:&lt;BR&gt;%2</source>
        <translation>Die Übernahme nach Orvanta2 ist unvollständig.&lt;BR&gt;Kopierte Indikatordateien: %1.&lt;BR&gt;Nicht übernommen:&lt;BR&gt;%2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>Orvanta</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Virtual Resolution</source>
        <translation>Virtuelle Auflösung</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Kapitalisierung</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Economic Calendar</source>
        <translation>Wirtschaftskalender</translation>
    </message>
    <message>
        <source>Realtime Currency Converter</source>
        <translation>Echtzeit-Währungsrechner</translation>
    </message>
    <message>
        <source>Currency Converter</source>
        <translation>Währungsrechner</translation>
    </message>
    <message>
        <source>Market News</source>
        <translation>Marktnachrichten</translation>
    </message>
    <message>
        <source>Dividends Calendar</source>
        <translation>Dividendenkalender</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indikatoren</translation>
    </message>
    <message>
        <source>Dazevu Duro</source>
        <translation>Dazevu Duro</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Open a Settings Dialog</source>
        <translation>Einstellungsdialog öffnen</translation>
    </message>
    <message>
        <source>Full &amp;Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Load &amp;Template</source>
        <translation>Vorlage &amp;laden</translation>
    </message>
    <message>
        <source>Save T&amp;emplate</source>
        <translation>Vorlage &amp;speichern</translation>
    </message>
    <message>
        <source>C&amp;alculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>Cap&amp;italization</source>
        <translation>&amp;Kapitalisierung</translation>
    </message>
    <message>
        <source>Feedback/Bugs</source>
        <translation>Feedback/Fehler</translation>
    </message>
    <message>
        <source>Video Tutorials</source>
        <translation>Video-Anleitungen</translation>
    </message>
    <message>
        <source>More Indicators</source>
        <translation>Weitere Indikatoren</translation>
    </message>
    <message>
        <source>Search for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Predefined Templates</source>
        <translation>&amp;Vordefinierte Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Go to data folder</source>
        <translation>Zum Datenordner</translation>
    </message>
    <message>
        <source>Orvanta1-Migration...</source>
        <translation>Orvanta1-Migration...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Skript-Editor</translation>
    </message>
    <message>
        <source> Information</source>
        <translation> Information</translation>
    </message>
    <message>
        <source>The Language is changed now.
In order to see the changes, please restart the </source>
        <translation>Die Sprache ist jetzt geändert.
Um die Änderungen zu sehen, starten Sie bitte neu: </translation>
    </message>
    <message>
        <source>Running Board</source>
        <translation>Kurslaufband</translation>
    </message>
    <message>
        <source>The quotes of &quot;%1&quot; could not be updated.</source>
        <translation>Die Kurse von „%1“ konnten nicht aktualisiert werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please, Wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::Capitalization</name>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Ticks:</source>
        <translation>Schritte:</translation>
    </message>
</context>
<context>
    <name>QVBexorBrowser::DukascopyWidget</name>
    <message>
        <source> Economic Calendar</source>
        <translation> Wirtschaftskalender</translation>
    </message>
    <message>
        <source> Real Time Currency Converter</source>
        <translation> Echtzeit-Währungsrechner</translation>
    </message>
    <message>
        <source> Currency Converter</source>
        <translation> Währungsrechner</translation>
    </message>
    <message>
        <source> Market News</source>
        <translation> Marktnachrichten</translation>
    </message>
    <message>
        <source> Dividends Calendar</source>
        <translation> Dividendenkalender</translation>
    </message>
</context>
<context>
    <name>QVWeb::FeedbackButton</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
</context>
<context>
    <name>QVWeb::WebBrowser</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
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
        <source>&lt;CENTER&gt;An error while loading of the web page is occurred&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;Beim Laden der Webseite ist ein Fehler aufgetreten&lt;/CENTER&gt;</translation>
    </message>
</context>
<context>
    <name>QVWeb::WebDialog</name>
    <message>
        <source> Dialog</source>
        <translation> Dialog</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
