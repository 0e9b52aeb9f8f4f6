<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Tallix</name>
    <message>
        <source>Tallix could not start its components.</source>
        <comment>100</comment>
        <translation>Tallix не удалось запустить свои компоненты.</translation>
    </message>
    <message>
        <source>Could not copy text to clipboard.</source>
        <comment>101</comment>
        <translation>Не удалось скопировать текст в буфер обмена.</translation>
    </message>
    <message>
        <source>Could not get text from clipboard.</source>
        <comment>102</comment>
        <translation>Не удалось получить текст из буфера обмена.</translation>
    </message>
    <message>
        <source>Tallix could not start its network components.</source>
        <comment>104</comment>
        <translation>Tallix не удалось запустить сетевые компоненты.</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>215</comment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>216</comment>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Silver</source>
        <comment>217</comment>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>219</comment>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>306</comment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>CustomButton</source>
        <comment>326</comment>
        <translation>Своя кнопка</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <comment>327</comment>
        <translation>Своя кнопка</translation>
    </message>
    <message>
        <source>&amp;Reset Window Layout</source>
        <comment>339</comment>
        <translation>Сбросить &amp;расположение окон</translation>
    </message>
    <message>
        <source>Tallix Update Available</source>
        <comment>342</comment>
        <translation>Доступно обновление Tallix</translation>
    </message>
    <message>
        <source>Invalid variable name: Names must not contain special signs and must begin with a normal letter.</source>
        <comment>1000</comment>
        <translation>Недопустимое имя переменной: имена не должны содержать специальных знаков и должны начинаться с обычной буквы.</translation>
    </message>
    <message>
        <source>A variable with the name »%s« already exists.</source>
        <comment>1001</comment>
        <translation>Переменная с именем «%s» уже существует.</translation>
    </message>
    <message>
        <source>Please enter a valid number!</source>
        <comment>1003</comment>
        <translation>Введите допустимое число!</translation>
    </message>
    <message>
        <source>Margins (inch)</source>
        <comment>1004</comment>
        <translation>Поля (дюймы)</translation>
    </message>
    <message>
        <source>Margins (centimeter)</source>
        <comment>1005</comment>
        <translation>Поля (сантиметры)</translation>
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
        <translation>Подстановки в колонтитулах:<byte value="xd"/>
&amp;l  следующий текст выравнивается по левому краю<byte value="xd"/>
&amp;c  следующий текст выравнивается по центру<byte value="xd"/>
&amp;r  следующий текст выравнивается по правому краю<byte value="xd"/>
&amp;d  дата<byte value="xd"/>
&amp;t  время<byte value="xd"/>
&amp;p  номер страницы<byte value="xd"/>
&amp;n  число страниц<byte value="xd"/>
&amp;f  имя файла<byte value="xd"/>
&amp;g  путь и имя файла<byte value="xd"/>
&amp;u  имя пользователя<byte value="xd"/>
&amp;h  имя компьютера<byte value="xd"/>
&amp;&amp;  амперсанд (&amp;)</translation>
    </message>
    <message>
        <source>&amp;cPrinted by &amp;u (Computer: &amp;h) on &amp;d &amp;t&amp;rPage &amp;p/&amp;n</source>
        <comment>1007</comment>
        <translation>&amp;cНапечатал &amp;u (компьютер: &amp;h) &amp;d &amp;t&amp;rСтраница &amp;p/&amp;n</translation>
    </message>
    <message>
        <source>&amp;g</source>
        <comment>1008</comment>
        <translation>&amp;g</translation>
    </message>
    <message>
        <source>The document contains errors. Print anyway?</source>
        <comment>1009</comment>
        <translation>Документ содержит ошибки. Всё равно напечатать?</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <comment>1010</comment>
        <translation>Текст не найден.</translation>
    </message>
    <message>
        <source>Click to copy the current result to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1018</comment>
        <translation>Щёлкните, чтобы скопировать текущий результат в буфер обмена.<byte value="xd"/>
Подсказка: удерживайте %s, чтобы скопировать результат без разделителей разрядов.</translation>
    </message>
    <message>
        <source>Font Size: %dpt</source>
        <comment>1019</comment>
        <translation>Размер шрифта: %d&#xa0;пт</translation>
    </message>
    <message>
        <source>The last button cannot be deleted.</source>
        <comment>1020</comment>
        <translation>Последнюю кнопку нельзя удалить.</translation>
    </message>
    <message>
        <source>Delete custom button »%s«?</source>
        <comment>1021</comment>
        <translation>Удалить свою кнопку «%s»?</translation>
    </message>
    <message>
        <source>Variables can only be inserted below the definition line.</source>
        <comment>1022</comment>
        <translation>Переменные можно вставлять только ниже строки, где они определены.</translation>
    </message>
    <message>
        <source>+TAX</source>
        <comment>1023</comment>
        <translation>+НДС</translation>
    </message>
    <message>
        <source>Add Sales Tax</source>
        <comment>1024</comment>
        <translation>Добавить НДС</translation>
    </message>
    <message>
        <source>+20%</source>
        <comment>1025</comment>
        <translation>+20%</translation>
    </message>
    <message>
        <source>-TAX</source>
        <comment>1026</comment>
        <translation>-НДС</translation>
    </message>
    <message>
        <source>Subtract Sales Tax</source>
        <comment>1027</comment>
        <translation>Вычесть НДС</translation>
    </message>
    <message>
        <source>/1.20</source>
        <comment>1028</comment>
        <translation>/1.20</translation>
    </message>
    <message>
        <source>Could not download update information: %s</source>
        <comment>1030</comment>
        <translation>Не удалось загрузить сведения об обновлении: %s</translation>
    </message>
    <message>
        <source>You are using the latest version of Tallix.</source>
        <comment>1044</comment>
        <translation>У вас последняя версия Tallix.</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <comment>1045</comment>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <comment>1046</comment>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>This setting requires a restart of Tallix. Restart now?</source>
        <comment>1047</comment>
        <translation>Для этого параметра нужен перезапуск Tallix. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Downloaded %d KByte...</source>
        <comment>1049</comment>
        <translation>Загружено %d&#xa0;КБ...</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <comment>1051</comment>
        <translation>Черновик</translation>
    </message>
    <message>
        <source>Cannot save the document to »%s«, because the file is already opened in another tab. Please close that tab first.</source>
        <comment>1052</comment>
        <translation>Невозможно сохранить документ в «%s»: файл уже открыт в другой вкладке. Сначала закройте эту вкладку.</translation>
    </message>
    <message>
        <source>Click to copy the value (%s) to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>1053</comment>
        <translation>Щёлкните, чтобы скопировать значение (%s) в буфер обмена.<byte value="xd"/>
Подсказка: удерживайте %s, чтобы скопировать результат без разделителей разрядов.</translation>
    </message>
    <message>
        <source>Num Pad</source>
        <comment>1057</comment>
        <translation>Цифровой блок</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>1058</comment>
        <translation>Свои кнопки</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>1059</comment>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>1060</comment>
        <translation>Дробных знаков: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>1061</comment>
        <translation>Отступ: %d</translation>
    </message>
    <message>
        <source>%d Characters</source>
        <comment>1062</comment>
        <translation>%d символов</translation>
    </message>
    <message>
        <source>%d Decimals</source>
        <comment>1063</comment>
        <translation>Дробных знаков: %d</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1064</comment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>1079</comment>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>1080</comment>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>1084</comment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Tab Groups</source>
        <comment>1088</comment>
        <translation>Группы вкладок</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>1092</comment>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>1095</comment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>1098</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>1099</comment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>1100</comment>
        <translation>Без округления</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>1101</comment>
        <translation>Округлять результаты</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>1102</comment>
        <translation>Округлять всё</translation>
    </message>
    <message>
        <source>General</source>
        <comment>1103</comment>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Style</source>
        <comment>1104</comment>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>1109</comment>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>1113</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Paper</source>
        <comment>1117</comment>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Hint: Press F4 to activate the Scratchpad</source>
        <comment>1123</comment>
        <translation>Подсказка: F4 переключает на черновик</translation>
    </message>
    <message>
        <source>This window lists all variables.</source>
        <comment>1124</comment>
        <translation>В этом окне перечислены все переменные.</translation>
    </message>
    <message>
        <source>Click here to open the variables tutorial</source>
        <comment>1125</comment>
        <translation>Щёлкните здесь, чтобы открыть учебник по переменным</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>1130</comment>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Reset to default text colors?</source>
        <comment>1139</comment>
        <translation>Вернуть стандартные цвета текста?</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>1141</comment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Could not download update information.</source>
        <comment>1145</comment>
        <translation>Не удалось загрузить сведения об обновлении.</translation>
    </message>
    <message>
        <source>Conflicted Copy</source>
        <comment>1148</comment>
        <translation>Конфликтующая копия</translation>
    </message>
    <message>
        <source>»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.</source>
        <comment>1149</comment>
        <translation>«%s» изменён извне. Чтобы избежать потери данных, Tallix изменил имя на «%s».</translation>
    </message>
    <message>
        <source>Open »%s« in a new tab</source>
        <comment>1150</comment>
        <translation>Открыть «%s» в новой вкладке</translation>
    </message>
    <message>
        <source>OK, hide this message</source>
        <comment>1151</comment>
        <translation>OK, скрыть это сообщение</translation>
    </message>
    <message>
        <source>»%s« was deleted externally.</source>
        <comment>1152</comment>
        <translation>«%s» удалён извне.</translation>
    </message>
    <message>
        <source>»%s« was renamed externally to »%s«.</source>
        <comment>1153</comment>
        <translation>«%s» переименован извне в «%s».</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>1154</comment>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Input Style</source>
        <comment>1161</comment>
        <translation>Стиль ввода</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>1166</comment>
        <translation>Папка документов по умолчанию</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>2000</comment>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Don&apos;t Restart</source>
        <comment>2001</comment>
        <translation>Не перезапускать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>2002</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>2003</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <comment>2004</comment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>2009</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <comment>2010</comment>
        <translation>Не удалять</translation>
    </message>
    <message>
        <source>Print flawed Document</source>
        <comment>2012</comment>
        <translation>Напечатать документ с ошибками</translation>
    </message>
    <message>
        <source>Don&apos;t Print</source>
        <comment>2013</comment>
        <translation>Не печатать</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>2016</comment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Don&apos;t Reset</source>
        <comment>2017</comment>
        <translation>Не сбрасывать</translation>
    </message>
    <message>
        <source>Could not open one or more Files.
Following Files were moved, renamed or deleted since the last Tallix session:</source>
        <comment>2601</comment>
        <translation>Не удалось открыть один или несколько файлов.
Следующие файлы были перемещены, переименованы или удалены после последнего сеанса Tallix:</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <comment>32785</comment>
        <translation>Найти на&amp;зад</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>32788</comment>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Decimals: %d</source>
        <comment>32800</comment>
        <translation>Дробных знаков: %d</translation>
    </message>
    <message>
        <source>Indentation: %d</source>
        <comment>32820</comment>
        <translation>Отступ: %d</translation>
    </message>
    <message>
        <source>Round Nothing</source>
        <comment>32841</comment>
        <translation>Без округления</translation>
    </message>
    <message>
        <source>Round Results</source>
        <comment>32842</comment>
        <translation>Округлять результаты</translation>
    </message>
    <message>
        <source>Round All</source>
        <comment>32843</comment>
        <translation>Округлять всё</translation>
    </message>
    <message>
        <source>Show Tallix</source>
        <comment>32904</comment>
        <translation>Показать Tallix</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>32905</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <comment>32908</comment>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <source>Add New Custom Button...</source>
        <comment>32912</comment>
        <translation>Добавить свою кнопку...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <comment>32913</comment>
        <translation>Удалить кнопку</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <comment>32914</comment>
        <translation>Изменить кнопку...</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <comment>32921</comment>
        <translation>Свернуть ленту</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <comment>32922</comment>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>1 Tab Group</source>
        <comment>32928</comment>
        <translation>1 группа вкладок</translation>
    </message>
    <message>
        <source>2 Tab Groups</source>
        <comment>32929</comment>
        <translation>2 группы вкладок</translation>
    </message>
    <message>
        <source>3 Tab Groups</source>
        <comment>32930</comment>
        <translation>3 группы вкладок</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>32935</comment>
        <translation>Вернуть стандартные</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>32940</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Positive Numbers</source>
        <comment>32941</comment>
        <translation>Положительные числа</translation>
    </message>
    <message>
        <source>Negative Numbers</source>
        <comment>32942</comment>
        <translation>Отрицательные числа</translation>
    </message>
    <message>
        <source>Comments</source>
        <comment>32943</comment>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Variables</source>
        <comment>32944</comment>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>32945</comment>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Symbols</source>
        <comment>32946</comment>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>32999</comment>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Printing</source>
        <comment>33000</comment>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>33001</comment>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>33002</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>33003</comment>
        <translation>Недоступен</translation>
    </message>
    <message>
        <source>Margins, Header and Footer</source>
        <comment>33026</comment>
        <translation>Поля и колонтитулы</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <comment>33038</comment>
        <translation>Р&amp;уководство</translation>
    </message>
    <message>
        <source>Copy Grand Total</source>
        <comment>33041</comment>
        <translation>Копировать общий итог</translation>
    </message>
    <message>
        <source>Default folder for documents</source>
        <comment>33042</comment>
        <translation>Папка документов по умолчанию</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>34000</comment>
        <translation>Как в системе</translation>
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
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Check for Updates every Week</source>
        <comment>35003</comment>
        <translation>Еженедельно проверять обновления</translation>
    </message>
    <message>
        <source>Restore Workspace</source>
        <comment>35004</comment>
        <translation>Восстанавливать рабочую область</translation>
    </message>
    <message>
        <source>Save Changes automatically</source>
        <comment>35005</comment>
        <translation>Сохранять изменения автоматически</translation>
    </message>
    <message>
        <source>Report missing documents at startup</source>
        <comment>35006</comment>
        <translation>Сообщать об отсутствующих документах при запуске</translation>
    </message>
    <message>
        <source>Show Company Logo</source>
        <comment>35007</comment>
        <translation>Показывать логотип компании</translation>
    </message>
    <message>
        <source>Start with empty Scratchpad</source>
        <comment>35008</comment>
        <translation>Начинать с пустого черновика</translation>
    </message>
    <message>
        <source>Enable Experimental Features</source>
        <comment>35009</comment>
        <translation>Включить экспериментальные функции</translation>
    </message>
    <message>
        <source>Gray</source>
        <comment>36030</comment>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>36031</comment>
        <translation>Жёлтая</translation>
    </message>
    <message>
        <source>White</source>
        <comment>36032</comment>
        <translation>Белая</translation>
    </message>
    <message>
        <source>No Paper Background</source>
        <comment>36033</comment>
        <translation>Без фона бумаги</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <comment>40001</comment>
        <translation>ЛОКАЛЬНЫЕ</translation>
    </message>
    <message>
        <source>EXTERNAL</source>
        <comment>40002</comment>
        <translation>ВНЕШНИЕ</translation>
    </message>
    <message>
        <source>MR = </source>
        <comment>40106</comment>
        <translation>MR = </translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40200</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Fixed Decimals</source>
        <comment>40201</comment>
        <translation>Фикс. запятая</translation>
    </message>
    <message>
        <source>Desktop Calculator</source>
        <comment>40210</comment>
        <translation>Настольный калькулятор</translation>
    </message>
    <message>
        <source>Calculator</source>
        <comment>40211</comment>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <comment>40212</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40301</comment>
        <translation>Группировка разрядов</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40302</comment>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40303</comment>
        <translation>Индийская</translation>
    </message>
    <message>
        <source>Digit Grouping</source>
        <comment>40304</comment>
        <translation>Группировка разрядов</translation>
    </message>
    <message>
        <source>Indian</source>
        <comment>40305</comment>
        <translation>Индийская</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>40306</comment>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40307</comment>
        <translation>Разделитель разрядов: </translation>
    </message>
    <message>
        <source>Thousandseparator: </source>
        <comment>40308</comment>
        <translation>Разделитель разрядов: </translation>
    </message>
    <message>
        <source>Click to copy the grand total to the clipboard.<byte value="xd"/>
Hint: Press and hold %s to copy the result without thousands separator.</source>
        <comment>40309</comment>
        <translation>Щёлкните, чтобы скопировать общий итог в буфер обмена.<byte value="xd"/>
Подсказка: удерживайте %s, чтобы скопировать результат без разделителей разрядов.</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <comment>40310</comment>
        <translation>Общий итог</translation>
    </message>
    <message>
        <source>Memory Buttons</source>
        <comment>40311</comment>
        <translation>Клавиши памяти</translation>
    </message>
    <message>
        <source>AC Button</source>
        <comment>40312</comment>
        <translation>Клавиша AC</translation>
    </message>
    <message>
        <source>Operator Buttons</source>
        <comment>40313</comment>
        <translation>Клавиши операций</translation>
    </message>
    <message>
        <source>Backspace Button</source>
        <comment>40314</comment>
        <translation>Клавиша Backspace</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <comment>40315</comment>
        <translation>Обычные клавиши</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40316</comment>
        <translation>Свои кнопки</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>40323</comment>
        <translation>Вернуть стандартные</translation>
    </message>
    <message>
        <source>Variable Buttons</source>
        <comment>40324</comment>
        <translation>Кнопки переменных</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40350</comment>
        <translation>Единица угла: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40351</comment>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40352</comment>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Angular Unit: </source>
        <comment>40353</comment>
        <translation>Единица угла: </translation>
    </message>
    <message>
        <source>Degree</source>
        <comment>40354</comment>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radian</source>
        <comment>40355</comment>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Send Tallix-document as &amp;email</source>
        <comment>40401</comment>
        <translation>Отправить документ Tallix по элек&amp;тронной почте</translation>
    </message>
    <message>
        <source>Send document and &amp;HTML as email</source>
        <comment>40403</comment>
        <translation>Отправить документ и HTML по эл&amp;ектронной почте</translation>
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
        <translation>очистить текущую строку</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>40601</comment>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <comment>40602</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Reset Header and Footer to default</source>
        <comment>40705</comment>
        <translation>Вернуть стандартные колонтитулы</translation>
    </message>
    <message>
        <source>Shortcut (%s + %s + ):</source>
        <comment>40708</comment>
        <translation>Сочетание клавиш (%s + %s + ):</translation>
    </message>
    <message>
        <source>Custom Buttons</source>
        <comment>40712</comment>
        <translation>Свои кнопки</translation>
    </message>
    <message>
        <source>Separate Columns</source>
        <comment>40715</comment>
        <translation>Отдельные столбцы</translation>
    </message>
    <message>
        <source>Single Column</source>
        <comment>40716</comment>
        <translation>Один столбец</translation>
    </message>
    <message>
        <source>Keypad</source>
        <comment>41008</comment>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>extra-large keys</source>
        <comment>41051</comment>
        <translation>очень крупные клавиши</translation>
    </message>
    <message>
        <source>large keys</source>
        <comment>41052</comment>
        <translation>крупные клавиши</translation>
    </message>
    <message>
        <source>medium keys</source>
        <comment>41053</comment>
        <translation>средние клавиши</translation>
    </message>
    <message>
        <source>small keys</source>
        <comment>41054</comment>
        <translation>мелкие клавиши</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>41060</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Variables &amp;Tutorial</source>
        <comment>46001</comment>
        <translation>&amp;Учебник по переменным</translation>
    </message>
    <message>
        <source>Other Applications</source>
        <comment>46002</comment>
        <translation>Другие программы</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Онлайн-версия</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <source>velmonte Software</source>
        <comment>46005</comment>
        <translation>velmonte Software</translation>
    </message>
    <message>
        <source>Export as &amp;CSV</source>
        <comment>46010</comment>
        <translation>&amp;Экспорт в CSV</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>46020</comment>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Don&apos;t Restore</source>
        <comment>46021</comment>
        <translation>Не восстанавливать</translation>
    </message>
    <message>
        <source>Move to Next Tab Group</source>
        <comment>46030</comment>
        <translation>Переместить в следующую группу вкладок</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>46031</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <comment>46032</comment>
        <translation>Закрыть другие вкладки</translation>
    </message>
    <message>
        <source>Copy Full Path</source>
        <comment>46033</comment>
        <translation>Копировать полный путь</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <comment>46034</comment>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <comment>46035</comment>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <comment>46036</comment>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>Last Used Tab</source>
        <comment>46037</comment>
        <translation>Последняя использованная вкладка</translation>
    </message>
    <message>
        <source>Earlier Used Tab</source>
        <comment>46038</comment>
        <translation>Ранее использованная вкладка</translation>
    </message>
    <message>
        <source>Another Tallix window is running but does not answer. So that neither window overwrites the other&apos;s work, this window&apos;s scratchpad is saved as »%s«, and the settings and the workspace are left to the other window.</source>
        <comment>46040</comment>
        <translation>Другое окно Tallix запущено, но не отвечает. Чтобы окна не перезаписали работу друг друга, черновик этого окна сохраняется как «%s», а настройки и рабочая область остаются за другим окном.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but there is no such file.</source>
        <comment>46041</comment>
        <translation>Tallix должен был открыть «%s», но такого файла нет.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is a folder, not a document.</source>
        <comment>46042</comment>
        <translation>Tallix должен был открыть «%s», но это папка, а не документ.</translation>
    </message>
    <message>
        <source>Tallix was asked to open »%s«, but it is not a regular file.</source>
        <comment>46043</comment>
        <translation>Tallix должен был открыть «%s», но это не обычный файл.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>57600</comment>
        <translation>Соз&amp;дать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>57601</comment>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>57602</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>57603</comment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <comment>57604</comment>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>57607</comment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Quick Print</source>
        <comment>57608</comment>
        <translation>&amp;Быстрая печать</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <comment>57609</comment>
        <translation>Пред&amp;варительный просмотр</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>57634</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>57635</comment>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>57636</comment>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>57637</comment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>57642</comment>
        <translation>&amp;Выделить всё</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>57643</comment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>57644</comment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <comment>57664</comment>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>57665</comment>
        <translation>В&amp;ыход</translation>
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
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>2100</comment>
        <translation>Нет ошибок</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <comment>2101</comment>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <comment>2102</comment>
        <translation>Недопустимое имя переменной</translation>
    </message>
    <message>
        <source>Invalid calculation</source>
        <comment>2103</comment>
        <translation>Недопустимое вычисление</translation>
    </message>
    <message>
        <source>Unknown function</source>
        <comment>2104</comment>
        <translation>Неизвестная функция</translation>
    </message>
    <message>
        <source>Variable undefined</source>
        <comment>2105</comment>
        <translation>Переменная не определена</translation>
    </message>
    <message>
        <source>Value of variable is undefined</source>
        <comment>2106</comment>
        <translation>Значение переменной не определено</translation>
    </message>
    <message>
        <source>Variable name is already in use</source>
        <comment>2107</comment>
        <translation>Имя переменной уже занято</translation>
    </message>
    <message>
        <source>Invalid variable definition</source>
        <comment>2108</comment>
        <translation>Недопустимое определение переменной</translation>
    </message>
    <message>
        <source>Percent used without a value</source>
        <comment>2109</comment>
        <translation>Процент без значения</translation>
    </message>
    <message>
        <source>Percent operations can only be used with a single value. The percentage symbol can only follow a number</source>
        <comment>2110</comment>
        <translation>Операции с процентами возможны только с одним значением. Знак процента может стоять только после числа</translation>
    </message>
    <message>
        <source>Too many operators</source>
        <comment>2111</comment>
        <translation>Слишком много операторов</translation>
    </message>
    <message>
        <source>Calculations must begin with + or - operator</source>
        <comment>2112</comment>
        <translation>Вычисление должно начинаться с оператора + или -</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <comment>2113</comment>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>This kind of variable definition can only be used in sum lines. In all other lines variable names must be on the left side of the equals sign.</source>
        <comment>2114</comment>
        <translation>Такое определение переменной возможно только в строках суммы. Во всех остальных строках имя переменной должно стоять слева от знака равенства.</translation>
    </message>
    <message>
        <source>Insert an intermediate result after the percent value to fix this problem.
Reason: The operator that follows a percent value may not have a higher precendence than the percent value operator.</source>
        <comment>2115</comment>
        <translation>Вставьте промежуточный итог после процентного значения, чтобы устранить проблему.
Причина: оператор после процентного значения не может иметь более высокий приоритет, чем оператор процентного значения.</translation>
    </message>
    <message>
        <source>This line is too long to calculate (more than 4,194,304 numbers, operators, words and spaces). It is kept as text; split it into several lines to calculate it.</source>
        <comment>2116</comment>
        <translation>Эта строка слишком длинна для вычисления (более 4&#xa0;194&#xa0;304 чисел, операторов, слов и пробелов). Она сохраняется как текст; разбейте её на несколько строк, чтобы вычислить.</translation>
    </message>
</context>
</TS>
