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
</context>
</TS>
