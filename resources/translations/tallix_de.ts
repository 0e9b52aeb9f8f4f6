<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>Tallix konnte seine Komponenten nicht starten.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>Der Text konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>Aus der Zwischenablage konnte kein Text gelesen werden.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>Tallix konnte seine Netzwerkkomponenten nicht starten.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Eigene Taste</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Eigene Taste</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Fensteranordnung &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Tallix-Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Ungültiger Variablenname: Namen dürfen keine Sonderzeichen enthalten und müssen mit einem normalen Buchstaben beginnen.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Eine Variable mit dem Namen »%s« ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>Bitte geben Sie eine gültige Zahl ein!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Ränder (Zoll)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Ränder (Zentimeter)</translation>
    </message>
    <message>
        <source>Placeholders in the header and the footer:<byte value="xd"/>
&amp;l  the text after it is left-aligned<byte value="xd"/>
&amp;c  the text after it is centred<byte value="xd"/>
&amp;r  the text after it is right-aligned<byte value="xd"/>
&amp;d  the date<byte value="xd"/>
&amp;t  the time<byte value="xd"/>
&amp;p  the page number<byte value="xd"/>
&amp;n  the number of pages<byte value="xd"/>
&amp;f  the file name<byte value="xd"/>
&amp;g  the path and file name<byte value="xd"/>
&amp;u  the user name<byte value="xd"/>
&amp;h  the computer name<byte value="xd"/>
&amp;&amp;  an ampersand (&amp;)</source>
        <comment>1006</comment>
        <translation>Platzhalter in Kopf- und Fußzeile:<byte value="xd"/>
&amp;l  der folgende Text wird linksbündig<byte value="xd"/>
&amp;c  der folgende Text wird zentriert<byte value="xd"/>
&amp;r  der folgende Text wird rechtsbündig<byte value="xd"/>
&amp;d  das Datum<byte value="xd"/>
&amp;t  die Uhrzeit<byte value="xd"/>
&amp;p  die Seitenzahl<byte value="xd"/>
&amp;n  die Anzahl der Seiten<byte value="xd"/>
&amp;f  der Dateiname<byte value="xd"/>
&amp;g  Pfad und Dateiname<byte value="xd"/>
&amp;u  der Benutzername<byte value="xd"/>
&amp;h  der Computername<byte value="xd"/>
&amp;&amp;  ein kaufmännisches Und (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cGedruckt von &amp;u (Computer: &amp;h) am &amp;d &amp;t&amp;rSeite &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>Das Dokument enthält Fehler. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>Text nicht gefunden.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Klicken, um das aktuelle Ergebnis in die Zwischenablage zu kopieren.<byte value="xd"/>
Tipp: Halten Sie %s gedrückt, um das Ergebnis ohne Tausendertrennzeichen zu kopieren.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Schriftgröße: %d pt</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>Die letzte Taste kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>Eigene Taste »%s« löschen?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Variablen können nur unterhalb ihrer Definitionszeile eingefügt werden.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+MwSt</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Mehrwertsteuer aufschlagen</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+19%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-MwSt</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Mehrwertsteuer herausrechnen</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.19</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>Die Aktualisierungsinformationen konnten nicht heruntergeladen werden: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>Sie verwenden die neueste Version von Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>Eine Aktualisierung ist verfügbar.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Diese Einstellung erfordert einen Neustart von Tallix. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>%d KByte heruntergeladen ...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>Das Dokument kann nicht unter »%s« gespeichert werden, weil die Datei bereits in einem anderen Tab geöffnet ist. Bitte schließen Sie zuerst diesen Tab.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Klicken, um den Wert (%s) in die Zwischenablage zu kopieren.<byte value="xd"/>
Tipp: Halten Sie %s gedrückt, um das Ergebnis ohne Tausendertrennzeichen zu kopieren.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Eigene Tasten</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Dezimalstellen: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Einzug: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d Zeichen</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Dezimalstellen: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Tab-Gruppen</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>Nichts runden</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Ergebnisse runden</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Alles runden</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>1104</comment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>1109</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>1113</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Tipp: F4 holt den Notizblock nach vorn</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>Dieses Fenster listet alle Variablen auf.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Hier klicken, um die Einführung in Variablen zu öffnen</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>Textfarben auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>Die Aktualisierungsinformationen konnten nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Konfliktkopie</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>»%s« wurde außerhalb von Tallix geändert. Um Datenverlust zu vermeiden, hat Tallix den Namen in »%s« geändert.</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>»%s« in einem neuen Tab öffnen</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>OK, diese Meldung ausblenden</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>»%s« wurde außerhalb von Tallix gelöscht.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>»%s« wurde außerhalb von Tallix in »%s« umbenannt.</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>1154</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Input Style</source>
        <comment>1161</comment>
        <translation>Eingabestil</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>1166</comment>
        <translation>Standardordner für Dokumente</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>Nicht neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Fehlerhaftes Dokument drucken</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>Nicht drucken</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>Nicht zurücksetzen</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>Eine oder mehrere Dateien konnten nicht geöffnet werden.
Folgende Dateien wurden seit der letzten Tallix-Sitzung verschoben, umbenannt oder gelöscht:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>&amp;Zurück suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Dezimalstellen: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Einzug: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>Nichts runden</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Ergebnisse runden</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Alles runden</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Tallix anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Neue eigene Taste hinzufügen ...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Taste löschen</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Taste bearbeiten ...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Menüband minimieren</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 Tab-Gruppe</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 Tab-Gruppen</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 Tab-Gruppen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>32940</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Positive Numbers</source>
        <comment>32941</comment>
        <translation>Positive Zahlen</translation>
    </message>
    <message>
        <source>Negative Numbers</source>
        <comment>32942</comment>
        <translation>Negative Zahlen</translation>
    </message>
    <message>
        <source>Comments</source>
        <comment>32943</comment>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Ränder, Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Gesamtsumme kopieren</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Standardordner für Dokumente</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>English</source>
        <comment>34001</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <comment>34002</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Português</source>
        <comment>34003</comment>
        <translation>Português</translation>
    </message>
    <message>
        <source>Español</source>
        <comment>34004</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>русский</source>
        <comment>34005</comment>
        <translation>русский</translation>
    </message>
    <message>
        <source>Français</source>
        <comment>34006</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>34007</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <comment>35002</comment>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Wöchentlich nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Arbeitsbereich wiederherstellen</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Änderungen automatisch speichern</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Fehlende Dokumente beim Start melden</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Firmenlogo anzeigen</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Mit leerem Notizblock starten</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Experimentelle Funktionen aktivieren</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Kein Papierhintergrund</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>LOKAL</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <comment>40002</comment>
        <translation>EXTERN</translation>
    </message>
    <message>
        <source>MR = </source>
        <comment>40106</comment>
        <translation>MR = </translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40200</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fixed Decimals</source>
        <comment>40201</comment>
        <translation>Festkomma</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Tischrechner</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>40211</comment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <comment>40212</comment>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40301</comment>
        <translation>Zifferngruppierung</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>Indisch</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Zifferngruppierung</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>Indisch</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Tausendertrennzeichen: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Tausendertrennzeichen: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Klicken, um die Gesamtsumme in die Zwischenablage zu kopieren.<byte value="xd"/>
Tipp: Halten Sie %s gedrückt, um das Ergebnis ohne Tausendertrennzeichen zu kopieren.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Speichertasten</translation>
    </message>
    <message>
        <source>AC Button</source>
        <comment>40312</comment>
        <translation>AC-Taste</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <comment>40313</comment>
        <translation>Operatortasten</translation>
    </message>
    <message>
        <source>Backspace Button</source>
        <comment>40314</comment>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Standardtasten</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Eigene Tasten</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Variablentasten</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Winkeleinheit: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Winkeleinheit: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Tallix-Dokument per &amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Dokument und H&amp;TML per E-Mail senden</translation>
    </message>
    <message>
        <source>ctrl-shift-</source>
        <comment>40501</comment>
        <translation>Strg-Umschalt-</translation>
    </message>
    <message>
        <source>ctrl M</source>
        <comment>40502</comment>
        <translation>Strg M</translation>
    </message>
    <message>
        <source>ctrl +</source>
        <comment>40503</comment>
        <translation>Strg +</translation>
    </message>
    <message>
        <source>ctrl -</source>
        <comment>40504</comment>
        <translation>Strg -</translation>
    </message>
    <message>
        <source>ctrl B</source>
        <comment>40505</comment>
        <translation>Strg B</translation>
    </message>
    <message>
        <source>MR</source>
        <comment>40507</comment>
        <translation>MR</translation>
    </message>
    <message>
        <source>M+</source>
        <comment>40508</comment>
        <translation>M+</translation>
    </message>
    <message>
        <source>M-</source>
        <comment>40509</comment>
        <translation>M-</translation>
    </message>
    <message>
        <source>MC</source>
        <comment>40510</comment>
        <translation>MC</translation>
    </message>
    <message>
        <source>clear current line</source>
        <comment>40511</comment>
        <translation>aktuelle Zeile löschen</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>nein</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Kopf- und Fußzeile auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Tastenkürzel (%s + %s + ):</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Eigene Tasten</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Getrennte Spalten</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Eine Spalte</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>sehr große Tasten</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>große Tasten</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>mittlere Tasten</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>kleine Tasten</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Einführung in Variablen</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Mehr Programme</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Online-Version</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>velmonte Software</source>
        <comment>46005</comment>
        <translation>velmonte Software</translation>
    </message>
    <message>
        <source>Export as &amp;CSV</source>
        <comment>46010</comment>
        <translation>Als CSV e&amp;xportieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>46020</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Don&apos;t Restore</source>
        <comment>46021</comment>
        <translation>Nicht wiederherstellen</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>In die nächste Tab-Gruppe verschieben</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Vollständigen Pfad kopieren</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Zuletzt verwendeter Tab</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Früher verwendeter Tab</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Ein anderes Tallix-Fenster läuft, antwortet aber nicht. Damit keines der Fenster die Arbeit des anderen überschreibt, wird der Notizblock dieses Fensters als »%s« gespeichert, und die Einstellungen und der Arbeitsbereich bleiben dem anderen Fenster überlassen.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>Tallix sollte »%s« öffnen, aber diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>Tallix sollte »%s« öffnen, aber das ist ein Ordner, kein Dokument.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>Tallix sollte »%s« öffnen, aber das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>Schne&amp;lldruck</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>Wieder&amp;holen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&gt;</source>
        <comment>58114</comment>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <comment>58115</comment>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>58116</comment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>2100</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Ungültiger Variablenname</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Ungültige Berechnung</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Unbekannte Funktion</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Variable nicht definiert</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>Der Wert der Variablen ist nicht definiert</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>Der Variablenname wird bereits verwendet</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Ungültige Variablendefinition</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Prozent ohne einen Wert verwendet</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Prozentrechnungen sind nur mit einem einzelnen Wert möglich. Das Prozentzeichen kann nur auf eine Zahl folgen</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Zu viele Operatoren</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>Rechnungen müssen mit dem Operator + oder - beginnen</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Diese Art der Variablendefinition ist nur in Summenzeilen möglich. In allen anderen Zeilen müssen Variablennamen links vom Gleichheitszeichen stehen.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Fügen Sie nach dem Prozentwert ein Zwischenergebnis ein, um dieses Problem zu beheben.
Grund: Der Operator nach einem Prozentwert darf keinen höheren Vorrang haben als der Operator des Prozentwerts.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Diese Zeile ist zu lang zum Berechnen (mehr als 4.194.304 Zahlen, Operatoren, Wörter und Leerzeichen). Sie bleibt Text; teilen Sie sie auf mehrere Zeilen auf, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 wird geöffnet ...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Einführung in Variablen</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1
Der Notizblock beginnt leer; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>Die Aktualisierung wurde nicht installiert: Ihre Signatur konnte nicht heruntergeladen werden (%1), daher belegt nichts, dass sie von den Herstellern von Tallix stammt.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>Die Aktualisierung wurde nicht installiert: Ihre Signatur ist beschädigt.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>Die Aktualisierung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Die Aktualisierung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>Die Aktualisierung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>Die heruntergeladene Aktualisierung ist nicht von den Herstellern von Tallix signiert. Sie wurde gelöscht und wird nicht installiert.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>Die Aktualisierung konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>Tallix konnte in %1 keinen privaten Ordner für die E-Mail anlegen. Prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>Der Wiederherstellungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>Der Wiederherstellungsordner %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>Ungespeicherte Änderungen können in %1 nicht für die Wiederherstellung aufbewahrt werden: %2. Sie können weiterarbeiten; speichern Sie Ihre Dokumente.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>der Server %1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>die Adresse %1 ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>der Server hat an %1 weitergeleitet, was nicht erlaubt ist</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>der Download konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>der Download von %1 endete nach %2 von %3 Bytes</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <translation>Seite %1 von %2…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on this paper: not one character of the tape fits between them. Make the margins smaller in &quot;Margins, Header and Footer&quot;, or choose wider paper.</source>
        <translation>Der linke und rechte Rand lassen auf diesem Papier keinen Platz: Kein Zeichen des Streifens passt dazwischen. Verkleinern Sie die Ränder unter „Ränder, Kopf- und Fußzeile“ oder wählen Sie breiteres Papier.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>Oberer und unterer Rand, Kopf- und Fußzeile lassen auf diesem Papier keinen Platz für eine Zeile des Streifens. Verkleinern Sie die Ränder oder schalten Sie Kopf- oder Fußzeile unter „Ränder, Kopf- und Fußzeile“ aus, oder wählen Sie größeres Papier.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>Es gibt kein Dokument zum Drucken.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden. Wählen Sie einen Ordner, in dem Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>Der Drucker %1 konnte nicht mit dem Drucken beginnen. Prüfen Sie, ob er eingeschaltet und angeschlossen ist, oder wählen Sie einen anderen Drucker.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>Der Druck wurde bei Seite %1 abgebrochen: Der Drucker %2 hat sie nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>Der Drucker %1 meldete einen Fehler; möglicherweise wurden nicht alle Seiten gedruckt.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Eingabetaste anhängen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Bitte geben Sie der Taste eine Beschriftung.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Bitte geben Sie den Text ein, den die Taste eingibt.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Zurück zum Streifen (Esc)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>In PDF drucken</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>Die PDF-Datei, in die die Seiten geschrieben werden</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Alle Seiten drucken</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Aktuelle Seite drucken</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Benutzerdefinierter Bereich</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Sortiert</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Nicht sortiert</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>Kein Drucker nötig: Die Seiten werden in diese PDF-Datei geschrieben.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Eine neue Version von Tallix ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>Tallix %1 ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Was ist neu:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>Tallix wird zur Installation geschlossen und fragt vorher nach ungespeicherten Dokumenten.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Die Aktualisierung wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Tallix-Dokumente (*.tlx);;Textdateien (*.txt);;Numwise-Dokumente (*.nwd);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>Der Ordner %1 kann nicht für Dokumente verwendet werden.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Menüband erweitern</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (neu)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>Der Streifen konnte nicht exportiert werden.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>Die Webseite %1 konnte nicht geöffnet werden: Kein Webbrowser hat geantwortet.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>Über Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;Die Addiermaschine mit bearbeitbarem Papierstreifen.&lt;/p&gt;&lt;p&gt;Exakte Dezimalarithmetik mit 34 Stellen.&lt;/p&gt;&lt;p&gt;Lizenziert unter der GNU General Public License, Version 3 oder neuer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Suche läuft ...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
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
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1: wird berechnet</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Schriftgröße des Streifens</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>Tallix wurde beim letzten Mal nicht ordnungsgemäß beendet. Diese Dokumente hatten ungespeicherte Änderungen:%1

Wiederherstellen?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>Die ungespeicherten Änderungen bleiben bis zum nächsten Start von Tallix in %1 erhalten.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    und %1 weitere</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Alle anderen Einstellungen wurden übernommen; die Datei wurde unverändert als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 Tallix startet mit den Standardeinstellungen; die alte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 enthielt Zeichen, die nicht gelesen werden konnten und als Ersatzzeichen angezeigt werden. Beim Speichern über das Original werden sie endgültig ersetzt.
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 ist ein Ordner. Geben Sie den Namen der PDF-Datei ein, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 existiert bereits.
Ersetzen?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>In %1 gedruckt</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>Die Zwischenablage konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Keine Dateiverwaltung hat geantwortet.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>Aktualisierungen von Tallix kommen mit den Paketen Ihres Systems: Dieses Programm sucht nicht selbst nach Aktualisierungen.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>wurden an ihrem Ort in %1 belassen</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>wurden in %1 beiseitegelegt</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Einige der Änderungen, die nach einem unerwarteten Ende von Tallix aufbewahrt wurden, sind nicht vertrauenswürdig und %1:%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>&amp;Tutorial zeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Willkommen bei Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Willkommen bei Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix ist eine Addiermaschine, deren Papierstreifen Sie bearbeiten können.&lt;/p&gt;&lt;p&gt;Geben Sie eine Zahl mit ihrem Rechenzeichen ein, etwa &lt;b&gt;+ 12,50&lt;/b&gt;, und drücken Sie die Eingabetaste: Jede Eingabe ist eine Zeile des Streifens. Drücken Sie die Eingabetaste zweimal, und ein Trennstrich mit dem Ergebnis schließt die Rechnung ab; das Ergebnis beginnt die nächste.&lt;/p&gt;&lt;p&gt;Ändern Sie jede Zeile jederzeit: Alles, was von ihr abhängt, wird sofort neu berechnet.&lt;/p&gt;&lt;p&gt;Der Notizblock ist immer geöffnet und wird für Sie gespeichert. Variablen geben Zahlen einen Namen; das Tutorial zeigt, wie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>Wayland erlaubt keinem Programm, sein Fenster über den anderen zu halten: Verwenden Sie das Fenstermenü Ihrer Arbeitsumgebung, sofern es „Immer im Vordergrund“ anbietet.</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>die Datei ist nicht nach dem Eintrag benannt</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>der Eintrag ist zugleich Notizblock und Tutorial</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>Dezimal- und Tausendertrennzeichen sind gleich</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>es ist kein Eintrag des Wiederherstellungsprotokolls</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>sein Format ist unbekannt</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>sein Text fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>Die Farben des Ziffernblocks, der eigenen Tasten und der Variablen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Ein-/Ausgabefehler.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Das Dateisystem ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>Die Einstellungsdatei %1 enthält Zeilen, die nicht gelesen werden können; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Sie konnte auch nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Änderungen an den Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>Tallix ist abgestürzt! Der Absturzbericht wurde in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>Ihre nicht gespeicherten Dokumente wurden daneben gesichert; „%1“ führt sie auf. Tallix bietet beim nächsten Start an, sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 ist zu lang</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 ist weder wahr noch falsch</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 kann keine Ziffern trennen</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id ist keine Kennung von Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile ist kein Text dieses Eintrags</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path ist kein absoluter, normalisierter Pfad</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator ist kein Zeilenumbruch</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Aufruf: tallix [OPTION]... [DATEI]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Eine Addiermaschine, deren Papierstreifen ein bearbeitbares Textdokument ist.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>DATEI wird in einem Tab geöffnet; läuft Tallix bereits, wird sie an das laufende Fenster übergeben.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>Optionen beginnen mit „-“ oder „/“; Groß- und Kleinschreibung spielt keine Rolle:</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>das Symbol im Benachrichtigungsfeld anzeigen</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>das Symbol nicht im Benachrichtigungsfeld anzeigen</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>das laufende Tallix beenden</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>den Tischrechner-Modus anbieten</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>Fensteranordnung und Arbeitsbereich vergessen</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>TallixLog.txt im temporären Ordner schreiben</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>bei einem Absturz von Tallix einen Absturzbericht im temporären Ordner schreiben</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>Dateityp, Starter und Symbole bei der Arbeitsumgebung anmelden
(für alle, wenn als root ausgeführt), dann beenden</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>diese Anmeldung entfernen, dann beenden</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>sofort beenden</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Umgebung: TALLIX_CONFIG_DIR nennt den Ordner von settings.reg anstelle von
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>Dezimaltrennzeichen des Dokuments (Vorgabe „.“)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>Tausendertrennzeichen (Vorgabe „,“); es muss sich vom Dezimaltrennzeichen unterscheiden, und keines der beiden darf eine Ziffer, ein Buchstabe, ein Operator, eine Klammer oder eines von % = ; ? | sein (das Dezimaltrennzeichen auch kein Leerzeichen)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>Nachkommastellen, 0 bis 30 (Vorgabe 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>Breite der Zahlenspalte, 0 bis 19 (Vorgabe 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>was auf die Nachkommastellen gerundet wird (Vorgabe results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>Zifferngruppierung (Vorgabe standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>Zahlen ohne Gruppierung anzeigen</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>Winkel im Bogenmaß (Vorgabe Grad)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>Modus des neuen Dokuments (Vorgabe calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>Eingabeart des neuen Dokuments (Vorgabe standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>Tasten, die nacheinander getippt werden (siehe unten)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>was die Zwischenablage zu Beginn enthält</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>ein JSON-Objekt statt des Streifens ausgeben</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>das Dokument als HTML statt des Streifens ausgeben</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>den Streifen als kommagetrennte Werte ausgeben: eine Zeile je Streifenzeile mit Nummer, Art, Operator, genauem Wert, angezeigtem Wert, Variable und Kommentar</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>mit --csv die UTF-8-Bytereihenfolge-Markierung am Anfang weglassen</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>danach das Dokument wie „Speichern unter“ nach PATH speichern (Art und Kodierung nach der Endung, eine neue Kennung; ein als „.tlx“ gespeicherter Text wird von da an berechnet und formatiert gespeichert)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>danach das Dokument wie „Speichern“ zurück in DATEI speichern</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>auch über eine Datei speichern, die Bytes enthielt, die nicht als Text gelesen werden konnten (als U+FFFD angezeigt, das sie ersetzen würde); ohne diese Option abgelehnt</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>was folgt, ist DATEI, auch wenn es mit „-“ beginnt</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, jede auch mit Ctrl+, Shift+ oder Ctrl+Shift+ davor;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} Variablenkürzel, {Ctrl+B} Speicher löschen, {Ctrl+M} Speicher abrufen, {Ctrl++} zum Speicher addieren, {Ctrl+-} vom Speicher abziehen, {Ctrl+Z} Rückgängig, {Ctrl+Shift+Z} Wiederherstellen, {Ctrl+A} Alles auswählen, {Ctrl+C} Kopieren, {Ctrl+X} Ausschneiden, {Ctrl+V} Einfügen, {Ctrl+Shift+Backspace} Alles löschen;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>der Ziffernblock {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>die Tasten des Tastenfelds {AC} {CE} {MR} {MC} {M+} {M-};</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} und {DoubleClick L,O} in Zeile L, Position O (ab 0 gezählt);</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} für ein „{“. Eine Seite sind 20 Zeilen.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Aufruf: tallix-cli [OPTIONEN] [--] [DATEI]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Legt ein Streifendokument an wie die Anwendung (oder öffnet DATEI, wie die Anwendung ein Dokument öffnet: „.tlx“ mit seinem Kopf, „.nwd“, „.ant“, jede andere Datei als reinen Text, in UTF-16, UTF-8 oder Windows-1252), tippt die angegebenen Tasten auf demselben Weg wie die Streifenansicht hinein (jede Taste mit ihrem Rückgängig-Schritt) und gibt den Streifen Zeile für Zeile so aus, wie seine Datei ihn enthielte.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>DATEI „-“ liest die Standardeingabe als Streifen („.tlx“): ein Kopf am Anfang wird angewandt, jeder andere Text wird als Zeilen eines Streifens berechnet. Die Standardeingabe wird nur gelesen, wenn DATEI „-“ ist. Dateien mit mehr als 64 MiB oder 4.000.000 Zeilen werden abgelehnt.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Trennzeichen und Nachkommastellen: die Optionen unten legen die des Dokuments fest (Vorgabe „.“ „,“ und 2). Der eigene Kopf einer Datei (oder die Numwise-Konfigurationszeile) dient nur zum Lesen ihrer Zahlen, die ein berechnetes Dokument dann mit den Trennzeichen und Nachkommastellen des Dokuments zeigt; eine reine Textdatei, die nicht berechnet wird, behält ihren Text, wie er ist.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Optionen (ein Wert folgt als nächstes Argument oder nach „=“: --decimals=3):</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>TASTEN: jedes Zeichen wird als dieses Zeichen getippt, außer Namen in geschweiften Klammern:</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>Mit --json ist die Ausgabe ein Objekt: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Sonst wird jede Zeile mit einem Fehler auch auf der Standardfehlerausgabe genannt („line 2: Division by zero“, Zeilen ab 1 gezählt); der Streifen auf der Standardausgabe bleibt so, wie die Datei ihn enthielte.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Rückgabewert: 0 bei Erfolg (auch wenn Zeilen Fehler haben), 1, wenn DATEI nicht geöffnet werden kann, das Speichern fehlschlägt oder die Ausgabe nicht geschrieben werden kann (der Grund auf der Standardfehlerausgabe), 2 bei ungültigen Optionen oder Tasten (auf der Standardfehlerausgabe genannt).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>„tallix-cli --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 nimmt genau ein Zeichen, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 kann nicht „%2“ sein: Ziffern, Buchstaben, Operatoren (+ - * / ^), Klammern, % = ; ? |, Leerzeichen und Steuerzeichen haben auf einem Streifen ihre eigene Bedeutung</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 kann nicht „%2“ sein: Ziffern, Buchstaben, Operatoren (+ - * / ^), Klammern, % = ; ? | und Steuerzeichen haben auf einem Streifen ihre eigene Bedeutung</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 nimmt %2, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>höchstens eine DATEI angeben</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>Dezimal- und Tausendertrennzeichen sind beide „%1“; geben Sie verschiedene Zeichen an (zum Beispiel --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save braucht einen Pfad</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>nur eine von --json, --html und --csv kann angegeben werden</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom braucht --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save und --in-place können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place braucht eine DATEI, in die zurückgespeichert wird</translation>
    </message>
</context>
</TS>
