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
        <translation>Rückwärt&amp;s suchen</translation>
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
        <translation>Weitere Programme</translation>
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
</context>
</TS>
