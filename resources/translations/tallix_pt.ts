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
    <message>
        <source>Opening %1 ...</source>
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Tutorial de variáveis</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Não foi possível abrir o documento.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Não foi possível salvar o documento.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>Não foi possível abrir o documento.
%1
O rascunho começa vazio; o arquivo fica como está.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>A atualização não foi instalada: não foi possível baixar a assinatura (%1), então nada prova que ela vem dos autores do Tallix.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>A atualização não foi instalada: a assinatura está danificada.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>Não foi possível salvar a atualização em %1: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Não foi possível salvar a atualização em %1.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>Não foi possível salvar a atualização: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>A atualização baixada não está assinada pelos autores do Tallix. Ela foi excluída e não será instalada.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>Não foi possível preparar a atualização: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>O Tallix não conseguiu criar uma pasta privada para o e-mail em %1. Verifique se a pasta existe e se você pode gravar nela.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta de recuperação %1.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>Não é possível usar a pasta de recuperação %1.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>As alterações não salvas não podem ser guardadas para recuperação em %1: %2. Você pode continuar; salve seus documentos.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>o servidor %1 não respondeu em %2 segundos</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>o endereço %1 não é permitido</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>o servidor redirecionou para %1, o que não é permitido</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>não foi possível guardar o download</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>o servidor respondeu %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>o download de %1 terminou após %2 de %3 bytes</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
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
        <translation>As margens esquerda e direita não deixam espaço neste papel: nenhum caractere da fita cabe entre elas. Reduza as margens em “Margens, cabeçalho e rodapé” ou escolha um papel mais largo.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>As margens superior e inferior, o cabeçalho e o rodapé não deixam espaço neste papel para uma linha da fita. Reduza as margens ou desative o cabeçalho ou o rodapé em “Margens, cabeçalho e rodapé”, ou escolha um papel maior.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>Não há documento para imprimir.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>Não é possível gravar o arquivo PDF %1. Escolha uma pasta em que você possa gravar.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>A impressora %1 não conseguiu começar a imprimir. Verifique se ela está ligada e conectada, ou escolha outra impressora.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>A impressão parou na página %1: a impressora %2 não a aceitou.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>A impressora %1 relatou um erro; talvez nem todas as páginas tenham sido impressas.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Acrescentar a tecla Enter</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Rótulo:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Dica:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Dê um rótulo ao botão.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Digite o texto que o botão insere.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Voltar à fita (Esc)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir em PDF</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propriedades da impressora</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>O arquivo PDF no qual as páginas são gravadas</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Escolher o arquivo PDF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimir todas as páginas</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimir página atual</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Imprimir intervalo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Agrupadas</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Desagrupadas</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Orientação retrato</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Orientação paisagem</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamanho da fonte:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>Nenhuma impressora necessária: as páginas vão para este arquivo PDF.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Uma nova versão do Tallix está pronta para ser instalada.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>O Tallix %1 está pronto para ser instalado.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Novidades:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>O Tallix fecha para instalar a atualização e antes pergunta sobre documentos não salvos.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Baixando a atualização...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Documentos do Tallix (*.tlx);;Arquivos de texto (*.txt);;Documentos do Numwise (*.nwd);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>A pasta %1 não pode ser usada para documentos.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Expandir a faixa de opções</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (novo)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>Não foi possível exportar a fita.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>Não foi possível abrir a página %1: nenhum navegador respondeu.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>Sobre o Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;A somadora com uma fita de papel editável.&lt;/p&gt;&lt;p&gt;Aritmética decimal exata com 34 dígitos.&lt;/p&gt;&lt;p&gt;Licenciado sob a GNU General Public License, versão 3 ou posterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Procurar atualização</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Procurando...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Ocultar automaticamente</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Cabeçalho:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Rodapé:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1: calculando</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Tamanho da fonte da fita</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>O Tallix não foi encerrado corretamente da última vez. Estes documentos tinham alterações não salvas:%1

Restaurá-los?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>As alterações não salvas ficam em %1 até o Tallix iniciar novamente.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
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
    e mais %1</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Todas as outras configurações foram mantidas; o arquivo como estava foi guardado como %3.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 O Tallix inicia com as configurações padrão; o arquivo antigo foi guardado como %2.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 continha caracteres que não puderam ser lidos e são mostrados como caracteres de substituição. Salvá-lo sobre o original os substitui para sempre.
Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 é uma pasta. Digite o nome do arquivo PDF a ser gravado.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 já existe.
Substituir?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>Não foi possível gravar na área de transferência.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>Não foi possível abrir a pasta %1: nenhum gerenciador de arquivos respondeu.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>As atualizações do Tallix vêm com os pacotes do seu sistema: esta versão não procura atualizações sozinha.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>foram deixadas onde estão, em %1</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>foram postas de lado em %1</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Algumas das alterações guardadas após o encerramento inesperado do Tallix não são confiáveis e %1:%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>Mostrar o &amp;tutorial</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Bem-vindo ao Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Bem-vindo ao Tallix%1&lt;/h2&gt;&lt;p&gt;O Tallix é uma máquina de somar cuja fita de papel você pode editar.&lt;/p&gt;&lt;p&gt;Digite um número com o seu operador, como &lt;b&gt;+ 12,50&lt;/b&gt;, e pressione Enter: cada entrada é uma linha da fita. Pressione Enter duas vezes, e um separador e o resultado encerram o cálculo; o resultado inicia o próximo.&lt;/p&gt;&lt;p&gt;Altere qualquer linha a qualquer momento: tudo o que depende dela é recalculado na hora.&lt;/p&gt;&lt;p&gt;O rascunho está sempre aberto e é salvo para você. As variáveis dão nome aos números; o tutorial mostra como.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>O Wayland não permite que um programa mantenha a sua janela acima das outras: use o menu da janela do seu ambiente de trabalho, se ele oferecer “Sempre visível”.</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>o arquivo não tem o nome da entrada</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>a entrada é ao mesmo tempo o rascunho e o tutorial</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>o separador decimal e o de milhares são iguais</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>não é uma entrada do registro</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>o seu formato é desconhecido</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>o seu texto está ausente ou danificado</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>Restaurar as cores padrão do teclado, dos botões personalizados e das variáveis?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Erro de entrada/saída.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>O sistema de arquivos é somente leitura.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>Não há mais espaço livre no disco.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>O arquivo de configurações %1 está danificado.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>O arquivo de configurações %1 tem linhas que não podem ser lidas; elas foram ignoradas.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Também não foi possível colocá-lo de lado: %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>O arquivo de configurações %1 não pode ser gravado: as alterações nas configurações não são mantidas.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>O Tallix travou! O relatório de falha foi salvo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>Seus documentos não salvos foram salvos ao lado; &quot;%1&quot; os lista. O Tallix oferecerá restaurá-los quando for iniciado novamente.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 não é um texto</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 é longo demais</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contém um caractere de controle</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 não é verdadeiro nem falso</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 não pode separar dígitos</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id não é um identificador do Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile não é um texto desta entrada</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path não é um caminho absoluto e normalizado</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator não é uma quebra de linha</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>ela não pode ser lida: %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Uso: tallix [OPÇÃO]... [ARQUIVO]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Uma máquina de somar cuja fita de papel é um documento de texto editável.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>ARQUIVO é aberto em uma aba; se o Tallix já estiver em execução, ele é entregue à janela aberta.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>As opções começam com &apos;-&apos; ou &apos;/&apos; e podem ser escritas em maiúsculas ou minúsculas:</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>mostrar o ícone na área de notificação</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>não mostrar o ícone na área de notificação</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>fechar o Tallix em execução</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>oferecer o modo de calculadora de mesa</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>esquecer o layout das janelas e a área de trabalho</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>gravar TallixLog.txt na pasta temporária</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>gravar um relatório de falha na pasta temporária quando o Tallix travar</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>registrar o tipo de arquivo, o lançador e os ícones no ambiente de trabalho
(para todos quando executado como root) e encerrar</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>remover esse registro e encerrar</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>encerrar imediatamente</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>mostrar esta ajuda e encerrar</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>mostrar a versão e encerrar</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Ambiente: TALLIX_CONFIG_DIR indica a pasta de settings.reg em vez de
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>separador decimal do documento (padrão &quot;.&quot;)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>separador de milhares (padrão &quot;,&quot;); deve ser diferente do separador decimal, e nenhum dos dois pode ser um dígito, uma letra, um operador, um parêntese ou um de % = ; ? | (o separador decimal também não um espaço)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>casas decimais, de 0 a 30 (padrão 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>largura da coluna de números, de 0 a 19 (padrão 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>o que é arredondado para as casas decimais (padrão results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>agrupamento de dígitos (padrão standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>mostrar os números sem agrupamento</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>ângulos em radianos (padrão graus)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>modo do novo documento (padrão calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>estilo de entrada do novo documento (padrão standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>teclas digitadas uma a uma (veja abaixo)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>o que a área de transferência contém no início</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>mostrar um objeto JSON em vez da fita</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>mostrar o documento como HTML em vez da fita</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>mostrar a fita como valores separados por vírgulas: uma linha por linha com seu número, tipo, operador, valor exato, valor exibido, variável e comentário</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>com --csv, omitir a marca de ordem de bytes UTF-8 no início</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>depois salvar o documento em PATH como faz &quot;Salvar como&quot; (tipo e codificação pela extensão, um novo identificador; um texto salvo como &quot;.tlx&quot; passa a ser calculado e é salvo formatado)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>depois salvar o documento de volta em ARQUIVO como faz &quot;Salvar&quot;</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>salvar mesmo sobre um arquivo com bytes que não puderam ser lidos como texto (mostrados como U+FFFD, que os substituiria); recusado sem esta opção</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>mostrar a versão e parar</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ajuda</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>o que segue é ARQUIVO, mesmo que comece com &quot;-&quot;</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, cada uma também precedida de Ctrl+, Shift+ ou Ctrl+Shift+;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} atalhos de variáveis, {Ctrl+B} limpar a memória, {Ctrl+M} recuperar a memória, {Ctrl++} somar à memória, {Ctrl+-} subtrair da memória, {Ctrl+Z} desfazer, {Ctrl+Shift+Z} refazer, {Ctrl+A} selecionar tudo, {Ctrl+C} copiar, {Ctrl+X} recortar, {Ctrl+V} colar, {Ctrl+Shift+Backspace} limpar tudo;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>o teclado numérico {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>os botões do teclado {AC} {CE} {MR} {MC} {M+} {M-};</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} e {DoubleClick L,O} na linha L, posição O (contadas a partir de 0);</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} para um &apos;{&apos; literal. Uma página tem 20 linhas.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Uso: tallix-cli [OPÇÕES] [--] [ARQUIVO]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Cria um documento de fita como o aplicativo faz (ou abre ARQUIVO como o aplicativo abre um documento: &quot;.tlx&quot; com seu cabeçalho, &quot;.nwd&quot;, &quot;.ant&quot;, qualquer outro arquivo como texto simples, em UTF-16, UTF-8 ou Windows-1252), digita nele as teclas indicadas pelo mesmo caminho que a visão da fita (cada tecla com seu passo de desfazer) e mostra a fita, linha por linha, como seu arquivo a guardaria.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>ARQUIVO &quot;-&quot; lê a entrada padrão como uma fita (&quot;.tlx&quot;): um cabeçalho no início é aplicado, qualquer outro texto é calculado como as linhas de uma fita. A entrada padrão só é lida quando ARQUIVO é &quot;-&quot;. Arquivos com mais de 64 MiB ou 4.000.000 de linhas são recusados.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Separadores e casas decimais: as opções abaixo definem os do documento (padrão &quot;.&quot; &quot;,&quot; e 2). O cabeçalho próprio de um arquivo (ou a linha de configuração do Numwise) só é usado para ler seus números, que um documento calculado então mostra com os separadores e casas decimais do documento; um arquivo de texto simples, que não é calculado, mantém seu texto como está.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Opções (um valor segue como o próximo argumento ou após &quot;=&quot;: --decimals=3):</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>TECLAS: cada caractere é digitado como ele mesmo, exceto os nomes entre chaves:</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>Com --json a saída é um objeto: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Caso contrário, cada linha com erro também é listada na saída de erro padrão (&quot;line 2: Division by zero&quot;, linhas contadas a partir de 1); a fita na saída padrão fica como o arquivo a guardaria.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Código de saída: 0 em caso de sucesso (também quando há linhas com erros), 1 quando ARQUIVO não pode ser aberto, o salvamento falha ou a saída não pode ser gravada (o motivo na saída de erro padrão), 2 para opções ou teclas inválidas (indicadas na saída de erro padrão).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>Tente &apos;tallix-cli --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 não é UTF-8 válido</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 aceita exatamente um caractere, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 não pode ser &quot;%2&quot;: dígitos, letras, operadores (+ - * / ^), parênteses, % = ; ? |, espaços e caracteres de controle têm significado próprio em uma fita</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 não pode ser &quot;%2&quot;: dígitos, letras, operadores (+ - * / ^), parênteses, % = ; ? | e caracteres de controle têm significado próprio em uma fita</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 aceita %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 aceita um número inteiro de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>informe no máximo um ARQUIVO</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>o separador decimal e o de milhares são ambos &quot;%1&quot;; informe caracteres diferentes (por exemplo --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save precisa de um caminho</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>só um de --json, --html e --csv pode ser informado</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom precisa de --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save e --in-place não podem ser combinados</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place precisa de um ARQUIVO no qual salvar de volta</translation>
    </message>
</context>
</TS>
