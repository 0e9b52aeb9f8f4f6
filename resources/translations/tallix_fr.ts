<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>Tallix n’a pas pu démarrer ses composants.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>Impossible de copier le texte dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>Impossible de lire le texte du presse-papiers.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>Tallix n’a pas pu démarrer ses composants réseau.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Bouton personnalisé</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Bouton personnalisé</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Réinitialiser la &amp;disposition des fenêtres</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Mise à jour de Tallix disponible</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Nom de variable non valide&#xa0;: les noms ne doivent pas contenir de caractères spéciaux et doivent commencer par une lettre normale.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Une variable nommée «&#xa0;%s&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>Veuillez saisir un nombre valide&#xa0;!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Marges (pouces)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Marges (centimètres)</translation>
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
        <translation>Codes de l’en-tête et du pied de page&#xa0;:<byte value="xd"/>
&amp;l  le texte qui suit est aligné à gauche<byte value="xd"/>
&amp;c  le texte qui suit est centré<byte value="xd"/>
&amp;r  le texte qui suit est aligné à droite<byte value="xd"/>
&amp;d  la date<byte value="xd"/>
&amp;t  l’heure<byte value="xd"/>
&amp;p  le numéro de page<byte value="xd"/>
&amp;n  le nombre de pages<byte value="xd"/>
&amp;f  le nom du fichier<byte value="xd"/>
&amp;g  le chemin et le nom du fichier<byte value="xd"/>
&amp;u  le nom d’utilisateur<byte value="xd"/>
&amp;h  le nom de l’ordinateur<byte value="xd"/>
&amp;&amp;  une esperluette (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cImprimé par &amp;u (ordinateur&#xa0;: &amp;h) le &amp;d à &amp;t&amp;rPage &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>Le document contient des erreurs. L’imprimer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>Texte introuvable.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Cliquez pour copier le résultat actuel dans le presse-papiers.<byte value="xd"/>
Astuce&#xa0;: maintenez la touche %s enfoncée pour copier le résultat sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Taille de police&#xa0;: %d&#xa0;pt</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>Le dernier bouton ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>Supprimer le bouton personnalisé «&#xa0;%s&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Les variables ne peuvent être insérées que sous leur ligne de définition.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+TVA</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Ajouter la TVA</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+20%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-TVA</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Retirer la TVA</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.20</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>Impossible de télécharger les informations de mise à jour&#xa0;: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>Vous utilisez la dernière version de Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Ce réglage nécessite un redémarrage de Tallix. Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>%d&#xa0;Ko téléchargés...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>Impossible d’enregistrer le document sous «&#xa0;%s&#xa0;», car le fichier est déjà ouvert dans un autre onglet. Veuillez d’abord fermer cet onglet.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Cliquez pour copier la valeur (%s) dans le presse-papiers.<byte value="xd"/>
Astuce&#xa0;: maintenez la touche %s enfoncée pour copier le résultat sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Boutons personnalisés</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Décimales&#xa0;: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Retrait&#xa0;: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d caractères</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Décimales&#xa0;: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Groupes d’onglets</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>Ne rien arrondir</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Arrondir les résultats</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Tout arrondir</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>1104</comment>
        <translation>Style</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>1109</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>1113</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Astuce&#xa0;: F4 affiche le brouillon</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>Cette fenêtre liste toutes les variables.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Cliquez ici pour ouvrir le tutoriel sur les variables</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>Rétablir les couleurs de texte par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>Impossible de télécharger les informations de mise à jour.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Copie en conflit</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>«&#xa0;%s&#xa0;» a été modifié en dehors de Tallix. Pour éviter une perte de données, Tallix a changé le nom en «&#xa0;%s&#xa0;».</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>Ouvrir «&#xa0;%s&#xa0;» dans un nouvel onglet</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>OK, masquer ce message</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>«&#xa0;%s&#xa0;» a été supprimé en dehors de Tallix.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>«&#xa0;%s&#xa0;» a été renommé en «&#xa0;%s&#xa0;» en dehors de Tallix.</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>1154</comment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Input Style</source>
        <comment>1161</comment>
        <translation>Style de saisie</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>1166</comment>
        <translation>Dossier par défaut des documents</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>Ne pas redémarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Imprimer le document erroné</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>Ne pas imprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>Ne pas réinitialiser</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>Impossible d’ouvrir un ou plusieurs fichiers.
Les fichiers suivants ont été déplacés, renommés ou supprimés depuis la dernière session de Tallix&#xa0;:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Décimales&#xa0;: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Retrait&#xa0;: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>Ne rien arrondir</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Arrondir les résultats</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Tout arrondir</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Afficher Tallix</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Ajouter un bouton personnalisé...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Supprimer le bouton</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Modifier le bouton...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Réduire le ruban</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 groupe d’onglets</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 groupes d’onglets</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 groupes d’onglets</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>32940</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Positive Numbers</source>
        <comment>32941</comment>
        <translation>Nombres positifs</translation>
    </message>
    <message>
        <source>Negative Numbers</source>
        <comment>32942</comment>
        <translation>Nombres négatifs</translation>
    </message>
    <message>
        <source>Comments</source>
        <comment>32943</comment>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Marges, en-tête et pied de page</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Copier le total général</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Dossier par défaut des documents</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Langue du système</translation>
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
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Rechercher des mises à jour chaque semaine</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Restaurer l’espace de travail</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Enregistrer les modifications automatiquement</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Signaler les documents manquants au démarrage</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Afficher le logo de l’entreprise</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Démarrer avec un brouillon vide</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Activer les fonctions expérimentales</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Sans fond de papier</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>LOCAUX</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <comment>40002</comment>
        <translation>EXTERNES</translation>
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
        <translation>Décimales fixes</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Calculatrice de bureau</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>40211</comment>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <comment>40212</comment>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40301</comment>
        <translation>Groupement des chiffres</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Groupement des chiffres</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Séparateur de milliers&#xa0;: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Séparateur de milliers&#xa0;: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Cliquez pour copier le total général dans le presse-papiers.<byte value="xd"/>
Astuce&#xa0;: maintenez la touche %s enfoncée pour copier le résultat sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Touches mémoire</translation>
    </message>
    <message>
        <source>AC Button</source>
        <comment>40312</comment>
        <translation>Touche AC</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <comment>40313</comment>
        <translation>Touches d’opérateur</translation>
    </message>
    <message>
        <source>Backspace Button</source>
        <comment>40314</comment>
        <translation>Touche Retour arrière</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Touches standard</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Boutons personnalisés</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Boutons de variables</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Unité d’angle&#xa0;: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Unité d’angle&#xa0;: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Envoyer le document Tallix par &amp;courriel</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Envoyer le document et le &amp;HTML par courriel</translation>
    </message>
    <message>
        <source>ctrl-shift-</source>
        <comment>40501</comment>
        <translation>Ctrl-Maj-</translation>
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
        <translation>effacer la ligne actuelle</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>non</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Rétablir l’en-tête et le pied de page par défaut</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Raccourci (%s + %s + )&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Boutons personnalisés</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Colonnes séparées</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Une seule colonne</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>touches très grandes</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>grandes touches</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>touches moyennes</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>petites touches</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Tutoriel sur les variables</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Version en ligne</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>velmonte Software</source>
        <comment>46005</comment>
        <translation>velmonte Software</translation>
    </message>
    <message>
        <source>Export as &amp;CSV</source>
        <comment>46010</comment>
        <translation>E&amp;xporter en CSV</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>46020</comment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Don&apos;t Restore</source>
        <comment>46021</comment>
        <translation>Ne pas restaurer</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>Déplacer vers le groupe d’onglets suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Copier le chemin complet</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Dernier onglet utilisé</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Onglet utilisé auparavant</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Une autre fenêtre de Tallix est ouverte mais ne répond pas. Pour qu’aucune fenêtre n’écrase le travail de l’autre, le brouillon de cette fenêtre est enregistré sous «&#xa0;%s&#xa0;», et les paramètres et l’espace de travail sont laissés à l’autre fenêtre.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>Tallix devait ouvrir «&#xa0;%s&#xa0;», mais ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>Tallix devait ouvrir «&#xa0;%s&#xa0;», mais c’est un dossier, pas un document.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>Tallix devait ouvrir «&#xa0;%s&#xa0;», mais ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>Impression &amp;rapide</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Quitter</translation>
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
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>2100</comment>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Erreur de syntaxe</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Nom de variable non valide</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Calcul non valide</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Fonction inconnue</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Variable non définie</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>La valeur de la variable n’est pas définie</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>Ce nom de variable est déjà utilisé</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Définition de variable non valide</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Pourcentage utilisé sans valeur</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Les opérations de pourcentage ne s’emploient qu’avec une seule valeur. Le symbole de pourcentage ne peut suivre qu’un nombre</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Trop d’opérateurs</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>Les calculs doivent commencer par l’opérateur + ou -</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Ce type de définition de variable ne s’emploie que dans les lignes de somme. Dans toutes les autres lignes, le nom de la variable doit se trouver à gauche du signe égal.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Insérez un résultat intermédiaire après la valeur en pourcentage pour corriger ce problème.
Raison&#xa0;: l’opérateur qui suit une valeur en pourcentage ne peut pas avoir une priorité plus élevée que l’opérateur de cette valeur.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Cette ligne est trop longue pour être calculée (plus de 4&#xa0;194&#xa0;304 nombres, opérateurs, mots et espaces). Elle est conservée comme texte&#xa0;; scindez-la en plusieurs lignes pour la calculer.</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Tutoriel sur les variables</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Impossible d’ouvrir le document.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Impossible d’enregistrer le document.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>Impossible d’ouvrir le document.
%1
Le brouillon démarre vide&#xa0;; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>La mise à jour n’a pas été installée&#xa0;: sa signature n’a pas pu être téléchargée (%1), rien ne prouve donc qu’elle provient des auteurs de Tallix.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>La mise à jour n’a pas été installée&#xa0;: sa signature est endommagée.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>La mise à jour n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>La mise à jour n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>La mise à jour n’a pas pu être téléchargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>La mise à jour n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>La mise à jour téléchargée n’est pas signée par les auteurs de Tallix. Elle a été supprimée et ne sera pas installée.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>La mise à jour n’a pas pu être préparée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>Tallix n’a pas pu créer de dossier privé pour le courriel dans %1. Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>Le dossier de récupération %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>Le dossier de récupération %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être conservées pour la récupération dans %1&#xa0;: %2. Vous pouvez continuer&#xa0;; enregistrez vos documents.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>le serveur %1 n’a pas répondu en %2 secondes</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>l’adresse %1 n’est pas autorisée</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>le serveur a redirigé vers %1, ce qui n’est pas autorisé</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>le téléchargement n’a pas pu être conservé</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>le téléchargement de %1 s’est arrêté après %2 octets sur %3</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <translation>Page %1 sur %2…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on this paper: not one character of the tape fits between them. Make the margins smaller in &quot;Margins, Header and Footer&quot;, or choose wider paper.</source>
        <translation>Les marges gauche et droite ne laissent aucune place sur ce papier&#xa0;: aucun caractère de la bande n’y tient. Réduisez les marges dans «&#xa0;Marges, en-tête et pied de page&#xa0;» ou choisissez un papier plus large.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>Les marges haute et basse, l’en-tête et le pied de page ne laissent pas de place sur ce papier pour une ligne de la bande. Réduisez les marges ou désactivez l’en-tête ou le pied de page dans «&#xa0;Marges, en-tête et pied de page&#xa0;», ou choisissez un papier plus grand.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>Il n’y a aucun document à imprimer.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit. Choisissez un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>L’imprimante %1 n’a pas pu commencer l’impression. Vérifiez qu’elle est allumée et connectée, ou choisissez une autre imprimante.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>L’impression s’est arrêtée à la page %1&#xa0;: l’imprimante %2 ne l’a pas acceptée.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>L’imprimante %1 a signalé une erreur&#xa0;; toutes les pages n’ont peut-être pas été imprimées.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Ajouter la touche Entrée</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Info-bulle&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Veuillez donner un libellé au bouton.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Veuillez saisir le texte que le bouton tape.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Retour à la bande (Échap)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l’imprimante</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>Le fichier PDF dans lequel les pages sont écrites</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Choisir le fichier PDF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimer toutes les pages</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimer la page actuelle</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Imprimer une plage</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Assemblées</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Non assemblées</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Orientation portrait</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Orientation paysage</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>Aucune imprimante nécessaire&#xa0;: les pages vont dans ce fichier PDF.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Une nouvelle version de Tallix est prête à être installée.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>Tallix %1 est prêt à être installé.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Nouveautés&#xa0;:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>Tallix se ferme pour installer la mise à jour et demande d’abord quoi faire des documents non enregistrés.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Documents Tallix (*.tlx);;Fichiers texte (*.txt);;Documents Numwise (*.nwd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>Le dossier %1 ne peut pas servir aux documents.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Développer le ruban</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nouveau)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>La bande n’a pas pu être exportée.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>La page web %1 n’a pas pu être ouverte&#xa0;: aucun navigateur n’a répondu.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>À propos de Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;La machine à additionner avec une bande de papier modifiable.&lt;/p&gt;&lt;p&gt;Arithmétique décimale exacte sur 34 chiffres.&lt;/p&gt;&lt;p&gt;Distribué sous la licence publique générale GNU, version 3 ou ultérieure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquer automatiquement</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>En-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pied de page&#xa0;:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1&#xa0;: calcul en cours</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Taille de police de la bande</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>Tallix ne s’est pas fermé correctement la dernière fois. Ces documents avaient des modifications non enregistrées&#xa0;:%1

Les restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>Les modifications non enregistrées sont conservées dans %1 jusqu’au prochain démarrage de Tallix.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas&#xa0;:</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    et %1 de plus</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Tous les autres paramètres ont été conservés ; le fichier tel qu’il était est conservé sous %3.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 Tallix démarre avec ses paramètres par défaut ; l’ancien fichier a été conservé sous %2.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 contenait des caractères illisibles, affichés comme caractères de remplacement. L’enregistrer par-dessus l’original les remplace définitivement.
Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 est un dossier. Saisissez le nom du fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 existe déjà.
Le remplacer ?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Imprimé dans %1</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>Impossible d’écrire dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>Impossible d’ouvrir le dossier %1 : aucun gestionnaire de fichiers n’a répondu.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>Les mises à jour de Tallix arrivent avec les paquets de votre système : cette version ne les recherche pas elle-même.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>ont été laissées où elles sont, dans %1</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>ont été mises de côté dans %1</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Certaines des modifications conservées après l’arrêt inattendu de Tallix ne sont pas fiables et %1 :%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>Afficher le &amp;tutoriel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Bienvenue dans Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Bienvenue dans Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix est une machine à calculer dont vous pouvez modifier la bande papier.&lt;/p&gt;&lt;p&gt;Saisissez un nombre avec son opérateur, par exemple &lt;b&gt;+ 12,50&lt;/b&gt;, puis appuyez sur Entrée : chaque saisie est une ligne de la bande. Appuyez deux fois sur Entrée : un séparateur et le résultat terminent le calcul ; le résultat commence le suivant.&lt;/p&gt;&lt;p&gt;Modifiez n’importe quelle ligne à tout moment : tout ce qui en dépend est aussitôt recalculé.&lt;/p&gt;&lt;p&gt;Le brouillon est toujours ouvert et enregistré pour vous. Les variables donnent un nom aux nombres ; le tutoriel montre comment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>Wayland ne permet pas à un programme de garder sa fenêtre au-dessus des autres : utilisez le menu de fenêtre de votre bureau, s’il propose « Toujours au premier plan ».</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>le fichier ne porte pas le nom de l’entrée</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>l’entrée est à la fois le brouillon et le tutoriel</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>le séparateur décimal et celui des milliers sont identiques</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>ce n’est pas une entrée du journal</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>son format est inconnu</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>son texte manque ou est endommagé</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>Rétablir les couleurs par défaut du pavé numérique, des boutons personnalisés et des variables ?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Erreur d&apos;entrée/sortie.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Le système de fichiers est en lecture seule.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le disque.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>Le fichier de configuration %1 est endommagé.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>Le fichier de configuration %1 contient des lignes illisibles ; elles ont été ignorées.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Il n&apos;a pas non plus pu être mis de côté : %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>Le fichier de configuration %1 ne peut pas être écrit : les modifications des paramètres ne sont pas conservées.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>Tallix a planté ! Le rapport de plantage a été enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>Vos documents non enregistrés ont été sauvegardés à côté ; « %1 » les énumère. Tallix proposera de les restaurer au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 est trop long</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 n&apos;est ni vrai ni faux</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 ne peut pas séparer des chiffres</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id n&apos;est pas un identifiant de Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile n&apos;est pas un texte de cette entrée</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path n&apos;est pas un chemin absolu et normalisé</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator n&apos;est pas un saut de ligne</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>elle ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Utilisation : tallix [OPTION]... [FICHIER]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Une machine à additionner dont la bande de papier est un document texte modifiable.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>FICHIER est ouvert dans un onglet ; si Tallix est déjà lancé, il est transmis à la fenêtre en cours.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>Les options commencent par « - » ou « / » et peuvent s&apos;écrire en majuscules ou minuscules :</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>afficher l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>ne pas afficher l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>fermer le Tallix en cours</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>proposer le mode calculatrice de bureau</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>oublier la disposition des fenêtres et l&apos;espace de travail</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>écrire TallixLog.txt dans le dossier temporaire</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>écrire un rapport de plantage dans le dossier temporaire si Tallix plante</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>enregistrer le type de fichier, le lanceur et les icônes auprès du bureau
(pour tous si lancé en tant que root), puis terminer</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>supprimer cet enregistrement, puis terminer</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>terminer immédiatement</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>afficher cette aide et terminer</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>afficher la version et terminer</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Environnement : TALLIX_CONFIG_DIR désigne le dossier de settings.reg au lieu de
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>séparateur décimal du document (par défaut « . »)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>séparateur des milliers (par défaut « , ») ; il doit différer du séparateur décimal, et aucun des deux ne peut être un chiffre, une lettre, un opérateur, une parenthèse ou l&apos;un de % = ; ? | (le séparateur décimal pas non plus une espace)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>décimales, de 0 à 30 (par défaut 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>largeur de la colonne des nombres, de 0 à 19 (par défaut 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>ce qui est arrondi aux décimales (par défaut results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>groupement des chiffres (par défaut standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>afficher les nombres sans groupement</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>angles en radians (par défaut en degrés)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>mode du nouveau document (par défaut calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>style de saisie du nouveau document (par défaut standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>touches tapées une à une (voir ci-dessous)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>ce que contient le presse-papiers au départ</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>afficher un objet JSON au lieu de la bande</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>afficher le document en HTML au lieu de la bande</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>afficher la bande en valeurs séparées par des virgules : une ligne par ligne avec son numéro, son type, son opérateur, sa valeur exacte, sa valeur affichée, sa variable et son commentaire</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>avec --csv, omettre l&apos;indicateur d&apos;ordre des octets UTF-8 au début</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>ensuite enregistrer le document dans PATH comme le fait « Enregistrer sous » (type et encodage d&apos;après l&apos;extension, un nouvel identifiant ; un texte enregistré en « .tlx » est dès lors calculé et enregistré mis en forme)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>ensuite enregistrer le document dans FICHIER comme le fait « Enregistrer »</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>enregistrer même par-dessus un fichier contenant des octets illisibles en tant que texte (affichés comme U+FFFD, qui les remplacerait) ; refusé sans cette option</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>afficher la version et arrêter</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>ce qui suit est FICHIER, même s&apos;il commence par « - »</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, chacune aussi précédée de Ctrl+, Shift+ ou Ctrl+Shift+ ;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} raccourcis de variables, {Ctrl+B} effacer la mémoire, {Ctrl+M} rappeler la mémoire, {Ctrl++} ajouter à la mémoire, {Ctrl+-} soustraire de la mémoire, {Ctrl+Z} annuler, {Ctrl+Shift+Z} refaire, {Ctrl+A} tout sélectionner, {Ctrl+C} copier, {Ctrl+X} couper, {Ctrl+V} coller, {Ctrl+Shift+Backspace} tout effacer ;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>le pavé numérique {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9} ;</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>les boutons du clavier {AC} {CE} {MR} {MC} {M+} {M-} ;</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} et {DoubleClick L,O} à la ligne L, position O (comptées à partir de 0) ;</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} pour un « { » littéral. Une page fait 20 lignes.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Utilisation : tallix-cli [OPTIONS] [--] [FICHIER]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Crée un document bande comme le fait l&apos;application (ou ouvre FICHIER comme l&apos;application ouvre un document : « .tlx » avec son en-tête, « .nwd », « .ant », tout autre fichier en texte brut, en UTF-16, UTF-8 ou Windows-1252), y tape les touches données par le même chemin que la vue de la bande (chaque touche avec son étape d&apos;annulation) et affiche la bande, ligne par ligne, telle que son fichier la contiendrait.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>FICHIER « - » lit l&apos;entrée standard comme une bande (« .tlx ») : un en-tête au début est appliqué, tout autre texte est calculé comme les lignes d&apos;une bande. L&apos;entrée standard n&apos;est lue que si FICHIER vaut « - ». Les fichiers de plus de 64 Mio ou 4 000 000 lignes sont refusés.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Séparateurs et décimales : les options ci-dessous fixent ceux du document (par défaut « . » « , » et 2). L&apos;en-tête propre d&apos;un fichier (ou la ligne de configuration Numwise) sert seulement à lire ses nombres, qu&apos;un document calculé affiche ensuite avec les séparateurs et décimales du document ; un fichier texte brut, qui n&apos;est pas calculé, garde son texte tel quel.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Options (une valeur suit comme argument suivant ou après « = » : --decimals=3) :</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>TOUCHES : chaque caractère est tapé tel quel, sauf les noms entre accolades :</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>Avec --json, la sortie est un objet : lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Sinon, chaque ligne en erreur est aussi listée sur la sortie d&apos;erreur standard (« line 2: Division by zero », lignes comptées à partir de 1) ; la bande sur la sortie standard reste telle que le fichier la contiendrait.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Code de retour : 0 en cas de succès (même si des lignes ont des erreurs), 1 si FICHIER ne peut pas être ouvert, si l&apos;enregistrement échoue ou si la sortie ne peut pas être écrite (la raison sur la sortie d&apos;erreur standard), 2 pour des options ou touches incorrectes (nommées sur la sortie d&apos;erreur standard).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>Saisissez « tallix-cli --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 prend exactement un caractère, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 ne peut pas être « %2 » : chiffres, lettres, opérateurs (+ - * / ^), parenthèses, % = ; ? |, espaces et caractères de contrôle ont leur propre sens sur une bande</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 ne peut pas être « %2 » : chiffres, lettres, opérateurs (+ - * / ^), parenthèses, % = ; ? | et caractères de contrôle ont leur propre sens sur une bande</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 prend %2, pas « %3 »</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 prend un nombre entier de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>indiquez au plus un FICHIER</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>le séparateur décimal et celui des milliers sont tous deux « %1 » ; donnez-leur des caractères différents (par exemple --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save demande un chemin</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>un seul parmi --json, --html et --csv peut être donné</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom demande --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save et --in-place ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place demande un FICHIER dans lequel réenregistrer</translation>
    </message>
</context>
</TS>
