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
    <message>
        <source>Opening %1 ...</source>
        <translation>Apertura di %1...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Tutorial sulle variabili</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Impossibile aprire il documento.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Impossibile salvare il documento.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>Impossibile aprire il documento.
%1
Il blocco note parte vuoto; il file resta com’è.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>L’aggiornamento non è stato installato: non è stato possibile scaricarne la firma (%1), quindi nulla prova che provenga dagli autori di Tallix.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>L’aggiornamento non è stato installato: la firma è danneggiata.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>Impossibile salvare l’aggiornamento in %1: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Impossibile salvare l’aggiornamento in %1.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Impossibile scaricare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>Impossibile salvare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>L’aggiornamento scaricato non è firmato dagli autori di Tallix. È stato eliminato e non verrà installato.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>Impossibile preparare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>Tallix non è riuscito a creare una cartella privata per l’email in %1. Verifica che la cartella esista e che tu possa scriverci.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella di ripristino %1.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>Impossibile usare la cartella di ripristino %1.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>Le modifiche non salvate non possono essere conservate per il ripristino in %1: %2. Puoi continuare a lavorare; salva i tuoi documenti.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>il server %1 non ha risposto entro %2 secondi</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>l’indirizzo %1 non è consentito</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>il server ha reindirizzato a %1, che non è consentito</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>il download non ha potuto essere conservato</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>il server ha risposto %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>il download di %1 si è interrotto dopo %2 di %3 byte</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <translation>Pagina %1 di %2…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Risultato %1</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on this paper: not one character of the tape fits between them. Make the margins smaller in &quot;Margins, Header and Footer&quot;, or choose wider paper.</source>
        <translation>I margini sinistro e destro non lasciano spazio su questa carta: nessun carattere del nastro ci sta. Riduci i margini in «Margini, intestazione e piè di pagina» o scegli una carta più larga.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>I margini superiore e inferiore, l’intestazione e il piè di pagina non lasciano spazio su questa carta per una riga del nastro. Riduci i margini o disattiva intestazione o piè di pagina in «Margini, intestazione e piè di pagina», oppure scegli una carta più grande.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>Non c’è nessun documento da stampare.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>Impossibile scrivere il file PDF %1. Scegli una cartella in cui puoi scrivere.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>La stampante %1 non è riuscita ad avviare la stampa. Verifica che sia accesa e collegata, oppure scegli un’altra stampante.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>La stampa si è interrotta alla pagina %1: la stampante %2 non l’ha accettata.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>La stampante %1 ha segnalato un errore; forse non tutte le pagine sono state stampate.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Aggiungi il tasto Invio</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Etichetta:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Assegna un’etichetta al pulsante.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Inserisci il testo che il pulsante digita.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Torna al nastro (Esc)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa su PDF</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Proprietà stampante</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>Il file PDF in cui vengono scritte le pagine</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Scegli il file PDF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Stampa tutte le pagine</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Stampa pagina corrente</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Stampa intervallo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Fascicolate</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Non fascicolate</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Orientamento verticale</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Orientamento orizzontale</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Dimensione carattere:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>Nessuna stampante necessaria: le pagine vanno in questo file PDF.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Una nuova versione di Tallix è pronta per l’installazione.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>Tallix %1 è pronto per l’installazione.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Novità:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>Tallix si chiude per installare l’aggiornamento e prima chiede dei documenti non salvati.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Download dell’aggiornamento...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Documenti Tallix (*.tlx);;File di testo (*.txt);;Documenti Numwise (*.nwd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>La cartella %1 non può essere usata per i documenti.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Espandi la barra multifunzione</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nuovo)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>Impossibile esportare il nastro.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>Impossibile aprire la pagina web %1: nessun browser ha risposto.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>Informazioni su Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;La calcolatrice scrivente con un nastro di carta modificabile.&lt;/p&gt;&lt;p&gt;Aritmetica decimale esatta a 34 cifre.&lt;/p&gt;&lt;p&gt;Distribuito con licenza GNU General Public License, versione 3 o successiva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Nascondi automaticamente</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Intestazione:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Piè di pagina:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1: calcolo in corso</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Dimensione carattere del nastro</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>L’ultima volta Tallix non si è chiuso correttamente. Questi documenti avevano modifiche non salvate:%1

Ripristinarli?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>Le modifiche non salvate restano in %1 fino al prossimo avvio di Tallix.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistro:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destro:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superiore:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferiore:</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    e altre %1</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Tutte le altre impostazioni sono state mantenute; il file com’era è conservato come %3.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 Tallix si avvia con le impostazioni predefinite; il vecchio file è stato conservato come %2.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 conteneva caratteri illeggibili, mostrati come caratteri sostitutivi. Salvarlo sopra l’originale li sostituisce definitivamente.
Salvare comunque?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 è una cartella. Inserisci il nome del file PDF da scrivere.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Stampato in %1</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>Impossibile scrivere negli appunti.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>Impossibile aprire la cartella %1: nessun gestore di file ha risposto.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>Gli aggiornamenti di Tallix arrivano con i pacchetti del sistema: questa versione non cerca aggiornamenti da sola.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>sono state lasciate dove sono, in %1</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>sono state messe da parte in %1</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Alcune delle modifiche conservate dopo la chiusura inattesa di Tallix non sono affidabili e %1:%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>Mostra il &amp;tutorial</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Benvenuto in Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Benvenuto in Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix è una calcolatrice scrivente di cui puoi modificare il rotolo di carta.&lt;/p&gt;&lt;p&gt;Digita un numero con il suo operatore, ad esempio &lt;b&gt;+ 12,50&lt;/b&gt;, e premi Invio: ogni voce è una riga del rotolo. Premi Invio due volte: un separatore e il risultato chiudono il calcolo; il risultato apre il successivo.&lt;/p&gt;&lt;p&gt;Modifica qualsiasi riga in qualsiasi momento: tutto ciò che ne dipende viene ricalcolato subito.&lt;/p&gt;&lt;p&gt;Il blocco note è sempre aperto e viene salvato per te. Le variabili danno un nome ai numeri; il tutorial mostra come.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>Wayland non permette a un programma di tenere la propria finestra sopra le altre: usa il menu della finestra del tuo desktop, se offre «Sempre in primo piano».</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>il file non porta il nome della voce</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>la voce è sia il blocco note sia il tutorial</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>il separatore decimale e quello delle migliaia sono uguali</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>non è una voce del registro</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>il suo formato è sconosciuto</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>il suo testo manca o è danneggiato</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>Ripristinare i colori predefiniti del tastierino, dei pulsanti personalizzati e delle variabili?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Errore di input/output.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Il file system è in sola lettura.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>Non è rimasto spazio sul disco.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>Il file delle impostazioni %1 è danneggiato.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>Il file delle impostazioni %1 contiene righe illeggibili, che sono state tralasciate.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Non è stato possibile nemmeno spostarlo da parte: %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>Il file delle impostazioni %1 non può essere scritto: le modifiche alle impostazioni non vengono conservate.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>Tallix si è bloccato! Il rapporto del crash è stato salvato in «%1».</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>I documenti non salvati sono stati salvati accanto; «%1» li elenca. Tallix proporrà di ripristinarli al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 non è un testo</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 è troppo lungo</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 non è né vero né falso</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 non può separare le cifre</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id non è un identificativo di Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile non è un testo di questa voce</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path non è un percorso assoluto e normalizzato</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator non è un a capo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letta: %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Uso: tallix [OPZIONE]... [FILE]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Una calcolatrice scrivente il cui rotolo di carta è un documento di testo modificabile.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>FILE viene aperto in una scheda; se Tallix è già in esecuzione, viene passato alla finestra attiva.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>Le opzioni iniziano con «-» o «/» e possono essere scritte in maiuscolo o minuscolo:</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>mostra l&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>non mostrare l&apos;icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>chiudi il Tallix in esecuzione</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>offri la modalità calcolatrice da tavolo</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>dimentica la disposizione delle finestre e l&apos;area di lavoro</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>scrivi TallixLog.txt nella cartella temporanea</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>scrivi un rapporto del crash nella cartella temporanea se Tallix si blocca</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>registra il tipo di file, il lanciatore e le icone presso il desktop
(per tutti se eseguito come root), poi termina</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>rimuovi quella registrazione, poi termina</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>termina subito</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>stampa questo aiuto e termina</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>stampa la versione e termina</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Ambiente: TALLIX_CONFIG_DIR indica la cartella di settings.reg al posto di
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 non è un numero</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>separatore decimale del documento (predefinito «.»)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>separatore delle migliaia (predefinito «,»); deve essere diverso dal separatore decimale, e nessuno dei due può essere una cifra, una lettera, un operatore, una parentesi o uno tra % = ; ? | (il separatore decimale nemmeno uno spazio)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>decimali, da 0 a 30 (predefinito 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>larghezza della colonna dei numeri, da 0 a 19 (predefinito 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>cosa viene arrotondato ai decimali (predefinito results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>raggruppamento delle cifre (predefinito standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>mostra i numeri senza raggruppamento</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>angoli in radianti (predefinito gradi)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>modalità del nuovo documento (predefinito calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>stile di immissione del nuovo documento (predefinito standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>tasti digitati uno alla volta (vedi sotto)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>cosa contengono gli appunti all&apos;inizio</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>stampa un oggetto JSON invece del rotolo</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>stampa il documento come HTML invece del rotolo</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>stampa il rotolo come valori separati da virgole: una riga per ogni riga con numero, tipo, operatore, valore esatto, valore mostrato, variabile e commento</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>con --csv, ometti il segno di ordine dei byte UTF-8 all&apos;inizio</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>poi salva il documento in PATH come fa «Salva come» (tipo e codifica dall&apos;estensione, un nuovo identificativo; un testo salvato come «.tlx» da quel momento viene calcolato e salvato impaginato)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>poi salva il documento di nuovo in FILE come fa «Salva»</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>salva anche sopra un file con byte non leggibili come testo (mostrati come U+FFFD, che li sostituirebbe); rifiutato senza questa opzione</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>stampa la versione e termina</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>ciò che segue è FILE, anche se inizia con «-»</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, ognuno anche preceduto da Ctrl+, Shift+ o Ctrl+Shift+;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} scorciatoie delle variabili, {Ctrl+B} azzera la memoria, {Ctrl+M} richiama la memoria, {Ctrl++} somma alla memoria, {Ctrl+-} sottrai dalla memoria, {Ctrl+Z} annulla, {Ctrl+Shift+Z} rifai, {Ctrl+A} seleziona tutto, {Ctrl+C} copia, {Ctrl+X} taglia, {Ctrl+V} incolla, {Ctrl+Shift+Backspace} cancella tutto;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>il tastierino numerico {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>i pulsanti del tastierino {AC} {CE} {MR} {MC} {M+} {M-};</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} e {DoubleClick L,O} alla riga L, posizione O (contate da 0);</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} per una «{» letterale. Una pagina è di 20 righe.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Uso: tallix-cli [OPZIONI] [--] [FILE]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Crea un documento rotolo come fa l&apos;applicazione (o apre FILE come l&apos;applicazione apre un documento: «.tlx» con la sua intestazione, «.nwd», «.ant», qualsiasi altro file come testo semplice, in UTF-16, UTF-8 o Windows-1252), vi digita i tasti indicati attraverso lo stesso percorso della vista del rotolo (ogni tasto con il suo passo di annullamento) e stampa il rotolo, riga per riga, come lo conterrebbe il suo file.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>FILE «-» legge lo standard input come rotolo («.tlx»): un&apos;intestazione all&apos;inizio viene applicata, qualsiasi altro testo viene calcolato come righe di un rotolo. Lo standard input viene letto solo se FILE è «-». I file di oltre 64 MiB o 4.000.000 righe vengono rifiutati.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Separatori e decimali: le opzioni sotto impostano quelli del documento (predefiniti «.» «,» e 2). L&apos;intestazione propria di un file (o la riga di configurazione di Numwise) serve solo a leggerne i numeri, che un documento calcolato mostra poi con i separatori e i decimali del documento; un file di testo semplice, che non viene calcolato, mantiene il suo testo così com&apos;è.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Opzioni (un valore segue come argomento successivo o dopo «=»: --decimals=3):</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>TASTI: ogni carattere viene digitato così com&apos;è, tranne i nomi tra parentesi graffe:</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>Con --json l&apos;output è un oggetto: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Altrimenti ogni riga con un errore è elencata anche sullo standard error («line 2: Division by zero», righe contate da 1); il rotolo sullo standard output resta come lo conterrebbe il file.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Stato di uscita: 0 in caso di successo (anche se delle righe hanno errori), 1 se FILE non può essere aperto, il salvataggio fallisce o l&apos;output non può essere scritto (il motivo sullo standard error), 2 per opzioni o tasti non validi (indicati sullo standard error).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>Usare «tallix-cli --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 non è UTF-8 valido</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 accetta esattamente un carattere, non «%2»</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 non può essere «%2»: cifre, lettere, operatori (+ - * / ^), parentesi, % = ; ? |, spazi e caratteri di controllo hanno un significato proprio su un rotolo</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 non può essere «%2»: cifre, lettere, operatori (+ - * / ^), parentesi, % = ; ? | e caratteri di controllo hanno un significato proprio su un rotolo</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 accetta %2, non «%3»</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 accetta un numero intero da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>indicare al massimo un FILE</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>il separatore decimale e quello delle migliaia sono entrambi «%1»; indicare caratteri diversi (per esempio --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save richiede un percorso</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>si può indicare solo uno tra --json, --html e --csv</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom richiede --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save e --in-place non possono essere combinati</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place richiede un FILE in cui salvare</translation>
    </message>
</context>
</TS>
