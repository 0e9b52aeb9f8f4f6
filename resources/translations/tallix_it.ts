<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>Tallix non è riuscito ad avviare i suoi componenti.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>Impossibile copiare il testo negli appunti.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>Impossibile leggere il testo dagli appunti.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>Tallix non è riuscito ad avviare i suoi componenti di rete.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Pulsante personalizzato</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Pulsante personalizzato</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Ripristina disposizione &amp;finestre</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Aggiornamento di Tallix disponibile</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Nome di variabile non valido: i nomi non devono contenere caratteri speciali e devono iniziare con una lettera normale.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Esiste già una variabile con il nome «%s».</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>Inserisci un numero valido!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Margini (pollici)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Margini (centimetri)</translation>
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
        <translation>Segnaposto nell&apos;intestazione e nel piè di pagina:<byte value="xd"/>
&amp;l  il testo seguente è allineato a sinistra<byte value="xd"/>
&amp;c  il testo seguente è centrato<byte value="xd"/>
&amp;r  il testo seguente è allineato a destra<byte value="xd"/>
&amp;d  la data<byte value="xd"/>
&amp;t  l&apos;ora<byte value="xd"/>
&amp;p  il numero di pagina<byte value="xd"/>
&amp;n  il numero di pagine<byte value="xd"/>
&amp;f  il nome del file<byte value="xd"/>
&amp;g  il percorso e il nome del file<byte value="xd"/>
&amp;u  il nome utente<byte value="xd"/>
&amp;h  il nome del computer<byte value="xd"/>
&amp;&amp;  una e commerciale (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cStampato da &amp;u (computer: &amp;h) il &amp;d &amp;t&amp;rPagina &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>Il documento contiene errori. Stampare comunque?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>Testo non trovato.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Fai clic per copiare il risultato attuale negli appunti.<byte value="xd"/>
Suggerimento: tieni premuto %s per copiare il risultato senza separatore delle migliaia.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Dimensione carattere: %d pt</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>L&apos;ultimo pulsante non può essere eliminato.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>Eliminare il pulsante personalizzato «%s»?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Le variabili possono essere inserite solo sotto la loro riga di definizione.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+IVA</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Aggiungi IVA</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+22%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-IVA</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Scorpora IVA</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.22</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>Impossibile scaricare le informazioni di aggiornamento: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>Stai usando la versione più recente di Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>È disponibile un aggiornamento.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Questa impostazione richiede il riavvio di Tallix. Riavviare ora?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>%d KB scaricati...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Blocco note</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>Impossibile salvare il documento in «%s», perché il file è già aperto in un&apos;altra scheda. Chiudi prima quella scheda.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Fai clic per copiare il valore (%s) negli appunti.<byte value="xd"/>
Suggerimento: tieni premuto %s per copiare il risultato senza separatore delle migliaia.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Pulsanti personalizzati</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Decimali: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Rientro: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d caratteri</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Decimali: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Gruppi di schede</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>Non arrotondare</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Arrotonda risultati</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Arrotonda tutto</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>1104</comment>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>1109</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>1113</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Suggerimento: premi F4 per passare al blocco note</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>Questa finestra elenca tutte le variabili.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Fai clic qui per aprire il tutorial sulle variabili</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>Ripristinare i colori predefiniti del testo?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>Impossibile scaricare le informazioni di aggiornamento.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Copia in conflitto</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>«%s» è stato modificato esternamente. Per evitare la perdita di dati Tallix ha cambiato il nome in «%s».</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>Apri «%s» in una nuova scheda</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>OK, nascondi questo messaggio</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>«%s» è stato eliminato esternamente.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>«%s» è stato rinominato esternamente in «%s».</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>1154</comment>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Input Style</source>
        <comment>1161</comment>
        <translation>Stile di inserimento</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>1166</comment>
        <translation>Cartella predefinita dei documenti</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>Non riavviare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Stampa documento con errori</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>Non stampare</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>Non ripristinare</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>Impossibile aprire uno o più file.
I seguenti file sono stati spostati, rinominati o eliminati dall&apos;ultima sessione di Tallix:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Decimali: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Rientro: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>Non arrotondare</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Arrotonda risultati</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Arrotonda tutto</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Mostra Tallix</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Aggiungi pulsante personalizzato...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Elimina pulsante</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Modifica pulsante...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Comprimi la barra multifunzione</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 gruppo di schede</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 gruppi di schede</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 gruppi di schede</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>32940</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Positive Numbers</source>
        <comment>32941</comment>
        <translation>Numeri positivi</translation>
    </message>
    <message>
        <source>Negative Numbers</source>
        <comment>32942</comment>
        <translation>Numeri negativi</translation>
    </message>
    <message>
        <source>Comments</source>
        <comment>32943</comment>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Variabili</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Margini, intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Copia totale generale</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Cartella predefinita dei documenti</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Predefinita di sistema</translation>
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
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Cerca aggiornamenti ogni settimana</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Ripristina area di lavoro</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Salva automaticamente le modifiche</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Segnala documenti mancanti all&apos;avvio</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Mostra logo aziendale</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Avvia con blocco note vuoto</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Abilita funzioni sperimentali</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Nessuno sfondo carta</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>LOCALI</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <comment>40002</comment>
        <translation>ESTERNI</translation>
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
        <translation>Decimali fissi</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Calcolatrice da tavolo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>40211</comment>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <comment>40212</comment>
        <translation>Editor di testo</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40301</comment>
        <translation>Raggruppamento cifre</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Raggruppamento cifre</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Separatore delle migliaia: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Separatore delle migliaia: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Fai clic per copiare il totale generale negli appunti.<byte value="xd"/>
Suggerimento: tieni premuto %s per copiare il risultato senza separatore delle migliaia.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Totale generale</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Tasti memoria</translation>
    </message>
    <message>
        <source>AC Button</source>
        <comment>40312</comment>
        <translation>Tasto AC</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <comment>40313</comment>
        <translation>Tasti operatore</translation>
    </message>
    <message>
        <source>Backspace Button</source>
        <comment>40314</comment>
        <translation>Tasto Backspace</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Tasti standard</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Pulsanti personalizzati</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Pulsanti delle variabili</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Unità angolare: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Unità angolare: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Invia &amp;documento Tallix per email</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Invia documento e &amp;HTML per email</translation>
    </message>
    <message>
        <source>ctrl-shift-</source>
        <comment>40501</comment>
        <translation>Ctrl-Shift-</translation>
    </message>
    <message>
        <source>ctrl M</source>
        <comment>40502</comment>
        <translation>Ctrl M</translation>
    </message>
    <message>
        <source>ctrl +</source>
        <comment>40503</comment>
        <translation>Ctrl +</translation>
    </message>
    <message>
        <source>ctrl -</source>
        <comment>40504</comment>
        <translation>Ctrl -</translation>
    </message>
    <message>
        <source>ctrl B</source>
        <comment>40505</comment>
        <translation>Ctrl B</translation>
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
        <translation>cancella la riga attuale</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Ripristina intestazione e piè di pagina predefiniti</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Scorciatoia (%s + %s + ):</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Pulsanti personalizzati</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Colonne separate</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Colonna singola</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>tasti molto grandi</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>tasti grandi</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>tasti medi</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>tasti piccoli</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Tutorial sulle variabili</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Altre applicazioni</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Versione online</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>velmonte Software</source>
        <comment>46005</comment>
        <translation>velmonte Software</translation>
    </message>
    <message>
        <source>Export as &amp;CSV</source>
        <comment>46010</comment>
        <translation>Esporta come CS&amp;V</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>46020</comment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Don&apos;t Restore</source>
        <comment>46021</comment>
        <translation>Non ripristinare</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>Sposta nel gruppo di schede successivo</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Chiudi le altre schede</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Copia il percorso completo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Apri la cartella che lo contiene</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Scheda successiva</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Scheda precedente</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Ultima scheda usata</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Scheda usata in precedenza</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Un&apos;altra finestra di Tallix è aperta ma non risponde. Perché nessuna delle due finestre sovrascriva il lavoro dell&apos;altra, il blocco note di questa finestra viene salvato come «%s», e le impostazioni e l&apos;area di lavoro restano all&apos;altra finestra.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>A Tallix è stato chiesto di aprire «%s», ma questo file non esiste.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>A Tallix è stato chiesto di aprire «%s», ma è una cartella, non un documento.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>A Tallix è stato chiesto di aprire «%s», ma non è un file normale.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Salva c&amp;ome</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>Stampa &amp;rapida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>Anteprima di s&amp;tampa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>Tro&amp;va</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Esci</translation>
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
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>2100</comment>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Errore di sintassi</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Nome di variabile non valido</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Calcolo non valido</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Funzione sconosciuta</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Variabile non definita</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>Il valore della variabile non è definito</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>Il nome della variabile è già in uso</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Definizione di variabile non valida</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Percentuale usata senza un valore</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Le operazioni percentuali si possono usare solo con un singolo valore. Il simbolo di percentuale può seguire solo un numero</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Troppi operatori</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>I calcoli devono iniziare con l&apos;operatore + o -</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Questo tipo di definizione di variabile si può usare solo nelle righe di somma. In tutte le altre righe i nomi delle variabili devono stare a sinistra del segno di uguale.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Inserisci un risultato intermedio dopo il valore percentuale per risolvere il problema.
Motivo: l&apos;operatore che segue un valore percentuale non può avere una precedenza maggiore dell&apos;operatore del valore percentuale.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Questa riga è troppo lunga per essere calcolata (più di 4.194.304 numeri, operatori, parole e spazi). Resta come testo; dividila in più righe per calcolarla.</translation>
    </message>
</context>
</TS>
