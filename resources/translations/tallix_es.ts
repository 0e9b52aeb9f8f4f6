<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>Tallix no pudo iniciar sus componentes.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>No se pudo copiar el texto al portapapeles.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>No se pudo obtener texto del portapapeles.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>Tallix no pudo iniciar sus componentes de red.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Botón personalizado</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Botón personalizado</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Restablecer &amp;disposición de ventanas</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Actualización de Tallix disponible</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Nombre de variable no válido: los nombres no deben contener caracteres especiales y deben empezar por una letra normal.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Ya existe una variable con el nombre «%s».</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>¡Introduzca un número válido!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Márgenes (pulgadas)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Márgenes (centímetros)</translation>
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
        <translation>Marcadores del encabezado y el pie de página:<byte value="xd"/>
&amp;l  el texto siguiente se alinea a la izquierda<byte value="xd"/>
&amp;c  el texto siguiente se centra<byte value="xd"/>
&amp;r  el texto siguiente se alinea a la derecha<byte value="xd"/>
&amp;d  la fecha<byte value="xd"/>
&amp;t  la hora<byte value="xd"/>
&amp;p  el número de página<byte value="xd"/>
&amp;n  el número de páginas<byte value="xd"/>
&amp;f  el nombre del archivo<byte value="xd"/>
&amp;g  la ruta y el nombre del archivo<byte value="xd"/>
&amp;u  el nombre de usuario<byte value="xd"/>
&amp;h  el nombre del equipo<byte value="xd"/>
&amp;&amp;  un signo et (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cImpreso por &amp;u (equipo: &amp;h) el &amp;d &amp;t&amp;rPágina &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>El documento contiene errores. ¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>No se encontró el texto.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Pulse para copiar el resultado actual al portapapeles.<byte value="xd"/>
Consejo: mantenga pulsada la tecla %s para copiar el resultado sin separador de miles.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Tamaño de letra: %d pt</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>No se puede eliminar el último botón.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>¿Eliminar el botón personalizado «%s»?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Las variables solo se pueden insertar debajo de su línea de definición.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+IVA</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Añadir IVA</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+21%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-IVA</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Quitar IVA</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.21</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>No se pudo descargar la información de actualización: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>Está usando la versión más reciente de Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>Hay una actualización disponible.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Este ajuste requiere reiniciar Tallix. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>%d KB descargados...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>No se puede guardar el documento en «%s» porque el archivo ya está abierto en otra pestaña. Cierre primero esa pestaña.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Pulse para copiar el valor (%s) al portapapeles.<byte value="xd"/>
Consejo: mantenga pulsada la tecla %s para copiar el resultado sin separador de miles.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Botones personalizados</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Decimales: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Sangría: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d caracteres</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Decimales: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Grupos de pestañas</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>No redondear</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Redondear resultados</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Redondear todo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>1104</comment>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>1109</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>1113</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Consejo: pulse F4 para ir al borrador</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>Esta ventana muestra todas las variables.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Pulse aquí para abrir el tutorial de variables</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>¿Restablecer los colores de texto predeterminados?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>No se pudo descargar la información de actualización.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Copia en conflicto</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>«%s» se modificó externamente. Para evitar la pérdida de datos, Tallix cambió el nombre a «%s».</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>Abrir «%s» en una pestaña nueva</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>Aceptar, ocultar este mensaje</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>«%s» se eliminó externamente.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>«%s» se renombró externamente a «%s».</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>1154</comment>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Input Style</source>
        <comment>1161</comment>
        <translation>Estilo de entrada</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>1166</comment>
        <translation>Carpeta predeterminada de documentos</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>No reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Imprimir documento con errores</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>No imprimir</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>No restablecer</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>No se pudieron abrir uno o más archivos.
Los siguientes archivos se movieron, renombraron o eliminaron desde la última sesión de Tallix:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>Buscar a&amp;nterior</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>Buscar si&amp;guiente</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Decimales: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Sangría: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>No redondear</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Redondear resultados</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Redondear todo</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Mostrar Tallix</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Añadir botón personalizado...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Eliminar botón</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Editar botón...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Minimizar la cinta de opciones</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 grupo de pestañas</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 grupos de pestañas</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 grupos de pestañas</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Restablecer predeterminados</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>32940</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Positive Numbers</source>
        <comment>32941</comment>
        <translation>Números positivos</translation>
    </message>
    <message>
        <source>Negative Numbers</source>
        <comment>32942</comment>
        <translation>Números negativos</translation>
    </message>
    <message>
        <source>Comments</source>
        <comment>32943</comment>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Interrumpida</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Márgenes, encabezado y pie de página</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Copiar total general</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Carpeta predeterminada de documentos</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Buscar actualizaciones cada semana</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Restaurar espacio de trabajo</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Guardar cambios automáticamente</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Avisar de documentos que faltan al iniciar</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Mostrar logotipo de la empresa</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Iniciar con borrador vacío</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Activar funciones experimentales</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Sin fondo de papel</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>LOCALES</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <comment>40002</comment>
        <translation>EXTERNOS</translation>
    </message>
    <message>
        <source>MR = </source>
        <comment>40106</comment>
        <translation>MR = </translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40200</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Fixed Decimals</source>
        <comment>40201</comment>
        <translation>Decimales fijos</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Calculadora de escritorio</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>40211</comment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <comment>40212</comment>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40301</comment>
        <translation>Agrupación de dígitos</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>India</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Agrupación de dígitos</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>India</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Separador de miles: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Separador de miles: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Pulse para copiar el total general al portapapeles.<byte value="xd"/>
Consejo: mantenga pulsada la tecla %s para copiar el resultado sin separador de miles.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Teclas de memoria</translation>
    </message>
    <message>
        <source>AC Button</source>
        <comment>40312</comment>
        <translation>Tecla AC</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <comment>40313</comment>
        <translation>Teclas de operador</translation>
    </message>
    <message>
        <source>Backspace Button</source>
        <comment>40314</comment>
        <translation>Tecla Retroceso</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Teclas estándar</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Botones personalizados</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Restablecer predeterminados</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Botones de variables</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Unidad angular: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Unidad angular: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Enviar documento de Tallix por corr&amp;eo</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Enviar documento y &amp;HTML por correo</translation>
    </message>
    <message>
        <source>ctrl-shift-</source>
        <comment>40501</comment>
        <translation>Control-Mayúsculas-</translation>
    </message>
    <message>
        <source>ctrl M</source>
        <comment>40502</comment>
        <translation>Control M</translation>
    </message>
    <message>
        <source>ctrl +</source>
        <comment>40503</comment>
        <translation>Control +</translation>
    </message>
    <message>
        <source>ctrl -</source>
        <comment>40504</comment>
        <translation>Control -</translation>
    </message>
    <message>
        <source>ctrl B</source>
        <comment>40505</comment>
        <translation>Control B</translation>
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
        <translation>borrar la línea actual</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Restablecer encabezado y pie de página predeterminados</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Atajo (%s + %s + ):</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Botones personalizados</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Columnas separadas</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Una columna</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>teclas muy grandes</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>teclas grandes</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>teclas medianas</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>teclas pequeñas</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Tutorial de variables</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Versión en línea</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>velmonte Software</source>
        <comment>46005</comment>
        <translation>velmonte Software</translation>
    </message>
    <message>
        <source>Export as &amp;CSV</source>
        <comment>46010</comment>
        <translation>E&amp;xportar como CSV</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>46020</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Don&apos;t Restore</source>
        <comment>46021</comment>
        <translation>No restaurar</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>Mover al siguiente grupo de pestañas</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Copiar la ruta completa</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Última pestaña usada</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Pestaña usada antes</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Otra ventana de Tallix está abierta pero no responde. Para que ninguna ventana sobrescriba el trabajo de la otra, el borrador de esta ventana se guarda como «%s», y la configuración y el espacio de trabajo quedan a cargo de la otra ventana.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>Se pidió a Tallix abrir «%s», pero ese archivo no existe.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>Se pidió a Tallix abrir «%s», pero es una carpeta, no un documento.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>Se pidió a Tallix abrir «%s», pero no es un archivo normal.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>Impresión rá&amp;pida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>&amp;Salir</translation>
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
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>2100</comment>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Error de sintaxis</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Nombre de variable no válido</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Cálculo no válido</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Función desconocida</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Variable no definida</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>El valor de la variable no está definido</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>El nombre de la variable ya está en uso</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Definición de variable no válida</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Porcentaje usado sin un valor</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Las operaciones de porcentaje solo se pueden usar con un único valor. El símbolo de porcentaje solo puede seguir a un número</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Demasiados operadores</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>Los cálculos deben empezar con el operador + o -</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Este tipo de definición de variable solo se puede usar en líneas de suma. En todas las demás líneas el nombre de la variable debe estar a la izquierda del signo igual.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Inserte un resultado intermedio después del valor porcentual para corregir este problema.
Motivo: el operador que sigue a un valor porcentual no puede tener una precedencia mayor que el operador del valor porcentual.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Esta línea es demasiado larga para calcularla (más de 4.194.304 números, operadores, palabras y espacios). Se conserva como texto; divídala en varias líneas para calcularla.</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Tutorial de variables</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>No se pudo abrir el documento.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>No se pudo guardar el documento.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>No se pudo abrir el documento.
%1
El borrador empieza vacío; el archivo no se modifica.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>La actualización no se instaló: no se pudo descargar su firma (%1), así que nada prueba que proceda de los autores de Tallix.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>La actualización no se instaló: su firma está dañada.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>No se pudo guardar la actualización en %1: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>No se pudo guardar la actualización en %1.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>No se pudo guardar la actualización: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>La actualización descargada no está firmada por los autores de Tallix. Se eliminó y no se instalará.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>No se pudo preparar la actualización: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>Tallix no pudo crear una carpeta privada para el correo en %1. Compruebe que la carpeta existe y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de recuperación %1.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>No se puede usar la carpeta de recuperación %1.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>Los cambios sin guardar no se pueden conservar para la recuperación en %1: %2. Puede seguir trabajando; guarde sus documentos.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>el servidor %1 no respondió en %2 segundos</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>la dirección %1 no está permitida</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>el servidor redirigió a %1, que no está permitido</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>no se pudo conservar la descarga</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>la descarga de %1 terminó tras %2 de %3 bytes</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <translation>Página %1 de %2…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on this paper: not one character of the tape fits between them. Make the margins smaller in &quot;Margins, Header and Footer&quot;, or choose wider paper.</source>
        <translation>Los márgenes izquierdo y derecho no dejan espacio en este papel: no cabe ni un carácter de la cinta. Reduzca los márgenes en «Márgenes, encabezado y pie de página» o elija un papel más ancho.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>Los márgenes superior e inferior, el encabezado y el pie de página no dejan espacio en este papel para una línea de la cinta. Reduzca los márgenes o desactive el encabezado o el pie en «Márgenes, encabezado y pie de página», o elija un papel más grande.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>No hay ningún documento que imprimir.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>No se puede escribir el archivo PDF %1. Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>La impresora %1 no pudo empezar a imprimir. Compruebe que está encendida y conectada, o elija otra impresora.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>La impresión se detuvo en la página %1: la impresora %2 no la aceptó.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>La impresora %1 informó de un error; puede que no se hayan impreso todas las páginas.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Añadir la tecla Intro</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Sugerencia:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Indique un título para el botón.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Escriba el texto que introduce el botón.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Volver a la cinta (Esc)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propiedades de impresora</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>El archivo PDF en el que se escriben las páginas</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Elegir el archivo PDF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimir todas las páginas</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimir página actual</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Imprimir intervalo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Intercaladas</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Sin intercalar</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Orientación vertical</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Orientación horizontal</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamaño de letra:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>No hace falta impresora: las páginas van a este archivo PDF.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Una nueva versión de Tallix está lista para instalarse.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>Tallix %1 está listo para instalarse.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Novedades:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>Tallix se cierra para instalar la actualización y antes pregunta por los documentos sin guardar.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Documentos de Tallix (*.tlx);;Archivos de texto (*.txt);;Documentos de Numwise (*.nwd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>La carpeta %1 no se puede usar para documentos.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Expandir la cinta de opciones</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (nuevo)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>No se pudo exportar la cinta.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>No se pudo abrir la página web %1: ningún navegador respondió.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>Acerca de Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;La sumadora con una cinta de papel editable.&lt;/p&gt;&lt;p&gt;Aritmética decimal exacta con 34 dígitos.&lt;/p&gt;&lt;p&gt;Con licencia GNU General Public License, versión 3 o posterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Ocultar automáticamente</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1: calculando</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Tamaño de letra de la cinta</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>Tallix no se cerró correctamente la última vez. Estos documentos tenían cambios sin guardar:%1

¿Restaurarlos?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>Los cambios sin guardar se conservan en %1 hasta que Tallix vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    y %1 más</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Se conservaron todos los demás ajustes; el archivo tal como estaba se conserva como %3.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 Tallix se inicia con los ajustes predeterminados; el archivo anterior se conservó como %2.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 contenía caracteres que no se pudieron leer y se muestran como caracteres de sustitución. Guardarlo sobre el original los reemplaza para siempre.
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 es una carpeta. Introduzca el nombre del archivo PDF que se escribirá.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 ya existe.
¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>No se pudo escribir en el portapapeles.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>No se pudo abrir la carpeta %1: ningún gestor de archivos respondió.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>Las actualizaciones de Tallix llegan con los paquetes de su sistema: esta versión no busca actualizaciones por sí misma.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>se dejaron donde están, en %1</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>se apartaron en %1</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Algunos de los cambios conservados tras el cierre inesperado de Tallix no son fiables y %1:%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>Mostrar el &amp;tutorial</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Bienvenido a Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Bienvenido a Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix es una sumadora cuya cinta de papel puede editar.&lt;/p&gt;&lt;p&gt;Escriba un número con su operador, como &lt;b&gt;+ 12,50&lt;/b&gt;, y pulse Intro: cada entrada es una línea de la cinta. Pulse Intro dos veces y un separador y el resultado cierran el cálculo; el resultado inicia el siguiente.&lt;/p&gt;&lt;p&gt;Cambie cualquier línea en cualquier momento: todo lo que depende de ella se recalcula al instante.&lt;/p&gt;&lt;p&gt;El borrador está siempre abierto y se guarda por usted. Las variables dan nombre a los números; el tutorial muestra cómo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>Wayland no permite que un programa mantenga su ventana sobre las demás: use el menú de ventana de su escritorio, si ofrece «Siempre visible».</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>el archivo no lleva el nombre de la entrada</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>la entrada es a la vez el borrador y el tutorial</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>el separador decimal y el de miles son iguales</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>no es una entrada del registro</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>su formato es desconocido</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>su texto falta o está dañado</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>¿Restablecer los colores predeterminados del teclado, los botones personalizados y las variables?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Error de entrada/salida.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>El sistema de archivos es de solo lectura.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>No queda espacio libre en el disco.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>El archivo de configuración %1 está dañado.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>El archivo de configuración %1 tiene líneas que no se pueden leer; se han omitido.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Tampoco se pudo apartar: %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>No se puede escribir el archivo de configuración %1: los cambios en la configuración no se conservan.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>¡Tallix se ha bloqueado! El informe del fallo se ha guardado en «%1».</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>Los documentos sin guardar se han guardado junto a él; «%1» los enumera. Tallix ofrecerá restaurarlos la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 no es un texto</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 es demasiado largo</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 no es verdadero ni falso</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 no puede separar dígitos</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id no es un identificador de Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile no es un texto de esta entrada</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path no es una ruta absoluta y normalizada</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator no es un salto de línea</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Uso: tallix [OPCIÓN]... [ARCHIVO]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Una sumadora cuya cinta de papel es un documento de texto editable.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>ARCHIVO se abre en una pestaña; si Tallix ya está en ejecución, se entrega a la ventana abierta.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>Las opciones empiezan por «-» o «/» y pueden escribirse en mayúsculas o minúsculas:</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>mostrar el icono en el área de notificación</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>no mostrar el icono en el área de notificación</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>cerrar el Tallix en ejecución</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>ofrecer el modo de calculadora de escritorio</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>olvidar la disposición de las ventanas y el área de trabajo</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>escribir TallixLog.txt en la carpeta temporal</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>escribir un informe de fallo en la carpeta temporal si Tallix se bloquea</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>registrar el tipo de archivo, el lanzador y los iconos en el escritorio
(para todos si se ejecuta como root) y terminar</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>eliminar ese registro y terminar</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>terminar de inmediato</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Entorno: TALLIX_CONFIG_DIR indica la carpeta de settings.reg en lugar de
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>separador decimal del documento (predeterminado «.»)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>separador de miles (predeterminado «,»); debe ser distinto del separador decimal, y ninguno de los dos puede ser un dígito, una letra, un operador, un paréntesis ni uno de % = ; ? | (el separador decimal tampoco un espacio)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>decimales, de 0 a 30 (predeterminado 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>ancho de la columna de números, de 0 a 19 (predeterminado 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>qué se redondea a los decimales (predeterminado results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>agrupación de dígitos (predeterminado standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>mostrar los números sin agrupación</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>ángulos en radianes (predeterminado grados)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>modo del nuevo documento (predeterminado calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>estilo de entrada del nuevo documento (predeterminado standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>teclas pulsadas una a una (ver abajo)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>lo que contiene el portapapeles al principio</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>mostrar un objeto JSON en lugar de la cinta</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>mostrar el documento como HTML en lugar de la cinta</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>mostrar la cinta como valores separados por comas: una fila por línea con su número, tipo, operador, valor exacto, valor mostrado, variable y comentario</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>con --csv, omitir la marca de orden de bytes UTF-8 al principio</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>después guardar el documento en PATH como hace «Guardar como» (tipo y codificación según la extensión, un identificador nuevo; un texto guardado como «.tlx» se calcula desde entonces y se guarda maquetado)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>después guardar el documento de nuevo en ARCHIVO como hace «Guardar»</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>guardar incluso sobre un archivo con bytes que no se pudieron leer como texto (mostrados como U+FFFD, que los reemplazaría); se rechaza sin esta opción</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>lo que sigue es ARCHIVO, aunque empiece por «-»</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, cada una también precedida de Ctrl+, Shift+ o Ctrl+Shift+;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} atajos de variables, {Ctrl+B} borrar la memoria, {Ctrl+M} recuperar la memoria, {Ctrl++} sumar a la memoria, {Ctrl+-} restar de la memoria, {Ctrl+Z} deshacer, {Ctrl+Shift+Z} rehacer, {Ctrl+A} seleccionar todo, {Ctrl+C} copiar, {Ctrl+X} cortar, {Ctrl+V} pegar, {Ctrl+Shift+Backspace} borrar todo;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>el teclado numérico {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>los botones del teclado {AC} {CE} {MR} {MC} {M+} {M-};</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} y {DoubleClick L,O} en la línea L, posición O (contadas desde 0);</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} para una «{» literal. Una página son 20 líneas.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Uso: tallix-cli [OPCIONES] [--] [ARCHIVO]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Crea un documento de cinta como lo hace la aplicación (o abre ARCHIVO como la aplicación abre un documento: «.tlx» con su encabezado, «.nwd», «.ant», cualquier otro archivo como texto sin formato, en UTF-16, UTF-8 o Windows-1252), teclea en él las teclas indicadas por el mismo camino que la vista de la cinta (cada tecla con su paso de deshacer) y muestra la cinta, línea a línea, tal como la guardaría su archivo.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>ARCHIVO «-» lee la entrada estándar como una cinta («.tlx»): un encabezado al principio se aplica, cualquier otro texto se calcula como las líneas de una cinta. La entrada estándar solo se lee cuando ARCHIVO es «-». Se rechazan los archivos de más de 64 MiB o 4.000.000 líneas.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Separadores y decimales: las opciones de abajo fijan los del documento (predeterminados «.» «,» y 2). El encabezado propio de un archivo (o la línea de configuración de Numwise) solo se usa para leer sus números, que un documento calculado muestra luego con los separadores y decimales del documento; un archivo de texto sin formato, que no se calcula, conserva su texto tal cual.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Opciones (un valor sigue como el siguiente argumento o tras «=»: --decimals=3):</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>TECLAS: cada carácter se teclea como tal, salvo los nombres entre llaves:</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>Con --json la salida es un objeto: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Si no, cada línea con un error se indica también en la salida de error estándar («line 2: Division by zero», líneas contadas desde 1); la cinta en la salida estándar queda tal como la guardaría el archivo.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Estado de salida: 0 si todo va bien (también cuando hay líneas con errores), 1 si no se puede abrir ARCHIVO, falla el guardado o no se puede escribir la salida (el motivo en la salida de error estándar), 2 para opciones o teclas incorrectas (indicadas en la salida de error estándar).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>Pruebe «tallix-cli --help» para más información.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 no es UTF-8 válido</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 admite exactamente un carácter, no «%2»</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 no puede ser «%2»: los dígitos, letras, operadores (+ - * / ^), paréntesis, % = ; ? |, espacios y caracteres de control tienen su propio significado en una cinta</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 no puede ser «%2»: los dígitos, letras, operadores (+ - * / ^), paréntesis, % = ; ? | y caracteres de control tienen su propio significado en una cinta</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 admite %2, no «%3»</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 admite un número entero de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>indique como mucho un ARCHIVO</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>el separador decimal y el de miles son ambos «%1»; indique caracteres distintos (por ejemplo --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save necesita una ruta</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>solo se puede indicar uno de --json, --html y --csv</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom necesita --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save y --in-place no se pueden combinar</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place necesita un ARCHIVO en el que volver a guardar</translation>
    </message>
</context>
</TS>
