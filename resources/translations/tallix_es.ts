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
</context>
</TS>
