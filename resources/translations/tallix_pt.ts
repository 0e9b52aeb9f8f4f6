<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>O Tallix não conseguiu iniciar seus componentes.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>Não foi possível copiar o texto para a área de transferência.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>Não foi possível obter texto da área de transferência.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>O Tallix não conseguiu iniciar seus componentes de rede.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Botão personalizado</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Botão personalizado</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Redefinir &amp;layout das janelas</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Atualização do Tallix disponível</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Nome de variável inválido: os nomes não podem conter caracteres especiais e devem começar com uma letra normal.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Já existe uma variável com o nome “%s”.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>Digite um número válido!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Margens (polegadas)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Margens (centímetros)</translation>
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
        <translation>Marcadores no cabeçalho e no rodapé:<byte value="xd"/>
&amp;l  o texto seguinte fica alinhado à esquerda<byte value="xd"/>
&amp;c  o texto seguinte fica centralizado<byte value="xd"/>
&amp;r  o texto seguinte fica alinhado à direita<byte value="xd"/>
&amp;d  a data<byte value="xd"/>
&amp;t  a hora<byte value="xd"/>
&amp;p  o número da página<byte value="xd"/>
&amp;n  o número de páginas<byte value="xd"/>
&amp;f  o nome do arquivo<byte value="xd"/>
&amp;g  o caminho e o nome do arquivo<byte value="xd"/>
&amp;u  o nome do usuário<byte value="xd"/>
&amp;h  o nome do computador<byte value="xd"/>
&amp;&amp;  um e comercial (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cImpresso por &amp;u (computador: &amp;h) em &amp;d &amp;t&amp;rPágina &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>O documento contém erros. Imprimir mesmo assim?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>Texto não encontrado.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Clique para copiar o resultado atual para a área de transferência.<byte value="xd"/>
Dica: mantenha a tecla %s pressionada para copiar o resultado sem separador de milhares.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Tamanho da fonte: %d pt</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>O último botão não pode ser excluído.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>Excluir o botão personalizado “%s”?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Variáveis só podem ser inseridas abaixo da sua linha de definição.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+IMP</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Adicionar imposto</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+20%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-IMP</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Subtrair imposto</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.20</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>Não foi possível baixar as informações de atualização: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>Você está usando a versão mais recente do Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>Há uma atualização disponível.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Esta configuração exige reiniciar o Tallix. Reiniciar agora?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>%d KB baixados...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>Não é possível salvar o documento em “%s” porque o arquivo já está aberto em outra aba. Feche essa aba primeiro.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Clique para copiar o valor (%s) para a área de transferência.<byte value="xd"/>
Dica: mantenha a tecla %s pressionada para copiar o resultado sem separador de milhares.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Botões personalizados</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Casas decimais: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Recuo: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d caracteres</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Casas decimais: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Grupos de abas</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>Não arredondar</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Arredondar resultados</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Arredondar tudo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>Geral</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Dica: pressione F4 para ir ao rascunho</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>Esta janela lista todas as variáveis.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Clique aqui para abrir o tutorial de variáveis</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>Restaurar as cores de texto padrão?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>Não foi possível baixar as informações de atualização.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Cópia em conflito</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>“%s” foi modificado externamente. Para evitar perda de dados, o Tallix mudou o nome para “%s”.</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>Abrir “%s” em uma nova aba</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>OK, ocultar esta mensagem</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>“%s” foi excluído externamente.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>“%s” foi renomeado externamente para “%s”.</translation>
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
        <translation>Pasta padrão para documentos</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>Não reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>Não excluir</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Imprimir documento com erros</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>Não imprimir</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>Não restaurar</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>Não foi possível abrir um ou mais arquivos.
Os seguintes arquivos foram movidos, renomeados ou excluídos desde a última sessão do Tallix:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Casas decimais: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Recuo: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>Não arredondar</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Arredondar resultados</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Arredondar tudo</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Mostrar o Tallix</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Adicionar botão personalizado...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Excluir botão</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Editar botão...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Minimizar a faixa de opções</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 grupo de abas</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 grupos de abas</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 grupos de abas</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Restaurar padrão</translation>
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
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Margens, cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Copiar total geral</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Pasta padrão para documentos</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Padrão do sistema</translation>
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
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Procurar atualizações toda semana</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Restaurar área de trabalho</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Salvar alterações automaticamente</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Avisar sobre documentos ausentes ao iniciar</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Mostrar logotipo da empresa</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Iniciar com rascunho vazio</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Ativar recursos experimentais</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Branco</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Sem fundo de papel</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>LOCAIS</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Fixed Decimals</source>
        <comment>40201</comment>
        <translation>Decimais fixos</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Calculadora de mesa</translation>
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
        <translation>Agrupamento de dígitos</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Agrupamento de dígitos</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Separador de milhares: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Separador de milhares: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Clique para copiar o total geral para a área de transferência.<byte value="xd"/>
Dica: mantenha a tecla %s pressionada para copiar o resultado sem separador de milhares.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Total geral</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Teclas de memória</translation>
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
        <translation>Tecla Backspace</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Teclas padrão</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Botões personalizados</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Botões de variáveis</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Unidade angular: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Unidade angular: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Enviar documento do Tallix por &amp;e-mail</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Enviar documento e &amp;HTML por e-mail</translation>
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
        <translation>limpar a linha atual</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>não</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Restaurar cabeçalho e rodapé padrão</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Atalho (%s + %s + ):</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Botões personalizados</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Colunas separadas</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Coluna única</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>teclas extragrandes</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>teclas grandes</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>teclas médias</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>teclas pequenas</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Tutorial de variáveis</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Outros aplicativos</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Versão on-line</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Ajuda on-line</translation>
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
        <translation>Não restaurar</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>Mover para o próximo grupo de abas</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Fechar as outras abas</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Copiar o caminho completo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Abrir a pasta do arquivo</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Próxima aba</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Aba anterior</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Última aba usada</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Aba usada antes</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Outra janela do Tallix está aberta mas não responde. Para que nenhuma janela sobrescreva o trabalho da outra, o rascunho desta janela é salvo como “%s”, e as configurações e o espaço de trabalho ficam com a outra janela.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>O Tallix deveria abrir “%s”, mas esse arquivo não existe.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>O Tallix deveria abrir “%s”, mas é uma pasta, não um documento.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>O Tallix deveria abrir “%s”, mas não é um arquivo comum.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Salvar c&amp;omo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>Im&amp;pressão rápida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>Sai&amp;r</translation>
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
        <translation>Nenhum erro</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Erro de sintaxe</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Nome de variável inválido</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Cálculo inválido</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Função desconhecida</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Variável não definida</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>O valor da variável não está definido</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>O nome da variável já está em uso</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Definição de variável inválida</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Porcentagem usada sem um valor</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Operações de porcentagem só podem ser usadas com um único valor. O símbolo de porcentagem só pode vir depois de um número</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Operadores demais</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>Os cálculos devem começar com o operador + ou -</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Este tipo de definição de variável só pode ser usado em linhas de soma. Em todas as outras linhas, o nome da variável deve ficar à esquerda do sinal de igual.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Insira um resultado intermediário depois do valor percentual para corrigir este problema.
Motivo: o operador que segue um valor percentual não pode ter precedência maior que o operador do valor percentual.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Esta linha é longa demais para ser calculada (mais de 4.194.304 números, operadores, palavras e espaços). Ela é mantida como texto; divida-a em várias linhas para calculá-la.</translation>
    </message>
</context>
</TS>
