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
        <translation>Фикс. точка</translation>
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
        <translation>Ещё программы</translation>
    </message>
    <message>
        <source>Online Version</source>
        <comment>46003</comment>
        <translation>Онлайн-версия</translation>
    </message>
    <message>
        <source>Online Help</source>
        <comment>46004</comment>
        <translation>Справка</translation>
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
    <message>
        <source>Opening %1 ...</source>
        <translation>Открывается %1...</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>Variables Tutorial</source>
        <translation>Учебник по переменным</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Не удалось открыть документ.
%1</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Не удалось сохранить документ.
%1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Failed to open document.
%1
The scratchpad starts empty; the file is left as it is.</source>
        <translation>Не удалось открыть документ.
%1
Черновик начинается пустым; файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature could not be downloaded (%1), so nothing proves that it comes from the makers of Tallix.</source>
        <translation>Обновление не установлено: не удалось загрузить его подпись (%1), поэтому нельзя подтвердить, что оно от разработчиков Tallix.</translation>
    </message>
    <message>
        <source>The update was not installed: its signature is damaged.</source>
        <translation>Обновление не установлено: его подпись повреждена.</translation>
    </message>
    <message>
        <source>The update could not be saved in %1: %2</source>
        <translation>Не удалось сохранить обновление в %1: %2</translation>
    </message>
    <message>
        <source>The update could not be saved in %1.</source>
        <translation>Не удалось сохранить обновление в %1.</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
    <message>
        <source>The update could not be saved: %1</source>
        <translation>Не удалось сохранить обновление: %1</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the makers of Tallix. It was deleted and will not be installed.</source>
        <translation>Загруженное обновление не подписано разработчиками Tallix. Оно удалено и не будет установлено.</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1</source>
        <translation>Не удалось подготовить обновление: %1</translation>
    </message>
    <message>
        <source>Tallix could not make a private folder for the mail in %1. Check that the folder exists and that you may write to it.</source>
        <translation>Tallix не смог создать личную папку для письма в %1. Проверьте, что папка существует и доступна для записи.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку восстановления %1.</translation>
    </message>
    <message>
        <source>The recovery folder %1 cannot be used.</source>
        <translation>Не удаётся использовать папку восстановления %1.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2. Editing goes on; save your documents.</source>
        <translation>Несохранённые изменения нельзя сохранить для восстановления в %1: %2. Работу можно продолжать; сохраните документы.</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2 seconds</source>
        <translation>сервер %1 не ответил за %2 с</translation>
    </message>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>адрес %1 не разрешён</translation>
    </message>
    <message>
        <source>the server sent us on to %1, which is not allowed</source>
        <translation>сервер перенаправил на %1, что не разрешено</translation>
    </message>
    <message>
        <source>the download could not be kept</source>
        <translation>загруженные данные не удалось сохранить</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер ответил %1 %2</translation>
    </message>
    <message>
        <source>the download of %1 ended after %2 of %3 bytes</source>
        <translation>загрузка %1 прервалась после %2 из %3 байт</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <translation>Страница %1 из %2…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Результат %1</translation>
    </message>
    <message>
        <source>The left and right margins leave no room on this paper: not one character of the tape fits between them. Make the margins smaller in &quot;Margins, Header and Footer&quot;, or choose wider paper.</source>
        <translation>Левое и правое поля не оставляют места на этой бумаге: между ними не помещается ни один символ ленты. Уменьшите поля в «Поля и колонтитулы» или выберите более широкую бумагу.</translation>
    </message>
    <message>
        <source>The top and bottom margins, the header and the footer leave no room on this paper for one line of the tape. Make the margins smaller or switch the header or footer off in &quot;Margins, Header and Footer&quot;, or choose larger paper.</source>
        <translation>Верхнее и нижнее поля и колонтитулы не оставляют на этой бумаге места ни для одной строки ленты. Уменьшите поля или отключите колонтитулы в «Поля и колонтитулы» либо выберите бумагу большего размера.</translation>
    </message>
    <message>
        <source>There is no document to print.</source>
        <translation>Нет документа для печати.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written. Choose a folder you may write to.</source>
        <translation>Не удаётся записать PDF-файл %1. Выберите папку, доступную для записи.</translation>
    </message>
    <message>
        <source>The printer %1 could not start printing. Check that it is switched on and connected, or choose another printer.</source>
        <translation>Принтер %1 не смог начать печать. Проверьте, что он включён и подключён, или выберите другой принтер.</translation>
    </message>
    <message>
        <source>Printing stopped at page %1: the printer %2 did not take it.</source>
        <translation>Печать остановлена на странице %1: принтер %2 её не принял.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error; the pages may not all have been printed.</source>
        <translation>Принтер %1 сообщил об ошибке; возможно, напечатаны не все страницы.</translation>
    </message>
    <message>
        <source>Append ENTER keystroke</source>
        <translation>Добавить нажатие Enter</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Надпись:</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Подсказка:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Please give the button a caption.</source>
        <translation>Задайте надпись для кнопки.</translation>
    </message>
    <message>
        <source>Please enter the text the button types.</source>
        <translation>Введите текст, который набирает кнопка.</translation>
    </message>
    <message>
        <source>Back to the tape (Esc)</source>
        <translation>Назад к ленте (Esc)</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Свойства принтера</translation>
    </message>
    <message>
        <source>The PDF file the pages are written to</source>
        <translation>PDF-файл, в который записываются страницы</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Выбрать PDF-файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Печатать все страницы</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Печатать текущую страницу</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Печатать диапазон</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>С разбором по копиям</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Без разбора по копиям</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-файлы (*.pdf)</translation>
    </message>
    <message>
        <source>No printer needed: the pages go to this PDF file.</source>
        <translation>Принтер не нужен: страницы записываются в этот PDF-файл.</translation>
    </message>
    <message>
        <source>A new version of Tallix is ready to be installed.</source>
        <translation>Новая версия Tallix готова к установке.</translation>
    </message>
    <message>
        <source>Tallix %1 is ready to be installed.</source>
        <translation>Tallix %1 готов к установке.</translation>
    </message>
    <message>
        <source>What is new:</source>
        <translation>Что нового:</translation>
    </message>
    <message>
        <source>Tallix closes to install the update, and asks about unsaved documents first.</source>
        <translation>Tallix закроется для установки обновления, сначала спросив о несохранённых документах.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)</source>
        <translation>Документы Tallix (*.tlx);;Текстовые файлы (*.txt);;Документы Numwise (*.nwd);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for documents.</source>
        <translation>Папку %1 нельзя использовать для документов.</translation>
    </message>
    <message>
        <source>Expand the Ribbon</source>
        <translation>Развернуть ленту</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (новое)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-файлы (*.csv)</translation>
    </message>
    <message>
        <source>The tape could not be exported.
%1.</source>
        <translation>Не удалось экспортировать ленту.
%1.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser answered.</source>
        <translation>Не удалось открыть веб-страницу %1: ни один браузер не ответил.</translation>
    </message>
    <message>
        <source>About Tallix</source>
        <translation>О программе Tallix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;The adding machine with an editable paper tape.&lt;/p&gt;&lt;p&gt;Exact decimal arithmetic with 34 digits.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallix %1&lt;/h2&gt;&lt;p&gt;Суммирующая машина с редактируемой бумажной лентой.&lt;/p&gt;&lt;p&gt;Точная десятичная арифметика с 34 знаками.&lt;/p&gt;&lt;p&gt;Распространяется по лицензии GNU General Public License версии 3 или более поздней.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Автоматически скрывать</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Верхний колонтитул:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Нижний колонтитул:</translation>
    </message>
    <message>
        <source>%1: calculating</source>
        <translation>%1: вычисляется</translation>
    </message>
    <message>
        <source>Font size of the tape</source>
        <translation>Размер шрифта ленты</translation>
    </message>
    <message>
        <source>Tallix did not end properly the last time. These documents had changes that were not saved:%1

Restore them?</source>
        <translation>В прошлый раз Tallix завершился некорректно. В этих документах были несохранённые изменения:%1

Восстановить их?</translation>
    </message>
    <message>
        <source>The unsaved changes are kept in %1 until Tallix starts again.</source>
        <translation>Несохранённые изменения хранятся в %1 до следующего запуска Tallix.</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Левое:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Правое:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Верхнее:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Нижнее:</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    и ещё %1</translation>
    </message>
    <message>
        <source>%1%2
Every other setting was kept; the file as it was is kept as %3.</source>
        <translation>%1%2
Все остальные параметры сохранены; исходный файл сохранён как %3.</translation>
    </message>
    <message>
        <source>%1 Tallix starts with its default settings; the old file was kept as %2.</source>
        <translation>%1 Tallix запускается с параметрами по умолчанию; старый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>%1 contained characters that could not be read and are shown as replacement characters. Saving it over the original replaces them for good.
Save anyway?</source>
        <translation>%1 содержал символы, которые не удалось прочитать; они показаны как символы замены. Сохранение поверх оригинала заменит их навсегда.
Всё равно сохранить?</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter the name of the PDF file to write.</source>
        <translation>%1 — это папка. Введите имя PDF-файла для записи.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Напечатано в %1</translation>
    </message>
    <message>
        <source>The clipboard could not be written.</source>
        <translation>Не удалось записать в буфер обмена.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered.</source>
        <translation>Не удалось открыть папку %1: ни один файловый менеджер не ответил.</translation>
    </message>
    <message>
        <source>Updates of Tallix come with your system&apos;s packages: this build does not look for updates itself.</source>
        <translation>Обновления Tallix приходят с пакетами вашей системы: эта сборка сама не ищет обновлений.</translation>
    </message>
    <message>
        <source>were left where they are, in %1</source>
        <translation>оставлены на месте, в %1</translation>
    </message>
    <message>
        <source>were set aside in %1</source>
        <translation>отложены в %1</translation>
    </message>
    <message>
        <source>Some of the changes kept after Tallix ended unexpectedly cannot be trusted and %1:%2</source>
        <translation>Некоторым изменениям, сохранённым после неожиданного завершения Tallix, нельзя доверять, и они %1:%2</translation>
    </message>
    <message>
        <source>Show the &amp;Tutorial</source>
        <translation>Показать &amp;учебник</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Welcome to Tallix</source>
        <translation>Добро пожаловать в Tallix</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-top:0&apos;&gt;Welcome to Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix is an adding machine whose paper tape you can edit.&lt;/p&gt;&lt;p&gt;Type a number with its operator, such as &lt;b&gt;+ 12.50&lt;/b&gt;, and press Enter: every entry is a line of the tape. Press Enter twice, and a divider and the result end the calculation; the result starts the next one.&lt;/p&gt;&lt;p&gt;Change any line at any time: everything that depends on it is calculated again at once.&lt;/p&gt;&lt;p&gt;The scratchpad is always open and is saved for you. Variables give numbers a name; the tutorial shows how.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-top:0&apos;&gt;Добро пожаловать в Tallix%1&lt;/h2&gt;&lt;p&gt;Tallix — это арифмометр с бумажной лентой, которую можно править.&lt;/p&gt;&lt;p&gt;Введите число с его знаком операции, например &lt;b&gt;+ 12,50&lt;/b&gt;, и нажмите Enter: каждая запись — это строка ленты. Нажмите Enter дважды, и черта с результатом завершат расчёт; результат начинает следующий.&lt;/p&gt;&lt;p&gt;Меняйте любую строку в любой момент: всё, что от неё зависит, сразу пересчитывается.&lt;/p&gt;&lt;p&gt;Черновик всегда открыт и сохраняется за вас. Переменные дают числам имена; учебник покажет, как.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Wayland does not let a program keep its window above the others: use the window menu of your desktop, if it offers &quot;Always on Top&quot;.</source>
        <translation>Wayland не позволяет программе держать своё окно поверх остальных: воспользуйтесь меню окна вашего рабочего стола, если в нём есть «Поверх всех окон».</translation>
    </message>
    <message>
        <source>the file is not named after the entry</source>
        <translation>имя файла не совпадает с записью</translation>
    </message>
    <message>
        <source>the entry is both the scratchpad and the tutorial</source>
        <translation>запись одновременно и черновик, и учебник</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are the same</source>
        <translation>десятичный разделитель и разделитель тысяч совпадают</translation>
    </message>
    <message>
        <source>it is not a journal entry</source>
        <translation>это не запись журнала</translation>
    </message>
    <message>
        <source>its format is unknown</source>
        <translation>её формат неизвестен</translation>
    </message>
    <message>
        <source>its text is missing or damaged</source>
        <translation>её текст отсутствует или повреждён</translation>
    </message>
    <message>
        <source>Reset the colors of the keypad, the custom buttons and the variables to their defaults?</source>
        <translation>Сбросить цвета клавиатуры, своих кнопок и переменных к значениям по умолчанию?</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Отказано в доступе.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Ошибка ввода/вывода.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Файловая система доступна только для чтения.</translation>
    </message>
    <message>
        <source>No space is left on the disk.</source>
        <translation>На диске не осталось свободного места.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged.</source>
        <translation>Файл настроек %1 повреждён.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл настроек %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they were left out.</source>
        <translation>В файле настроек %1 есть строки, которые не удаётся прочитать; они пропущены.</translation>
    </message>
    <message>
        <source>It could not be moved aside either: %1</source>
        <translation>Отложить его в сторону тоже не удалось: %1</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not kept.</source>
        <translation>Не удаётся записать файл настроек %1: изменения настроек не сохраняются.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>Tallix crashed! MiniDump has been written to &quot;%1&quot;.</source>
        <translation>Tallix аварийно завершил работу! Отчёт о сбое записан в «%1».</translation>
    </message>
    <message>
        <source>Your unsaved documents were saved beside it; &quot;%1&quot; lists them. Tallix offers to restore them when it starts again.</source>
        <translation>Несохранённые документы сохранены рядом с ним; их список — в «%1». При следующем запуске Tallix предложит их восстановить.</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 не является текстом</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 слишком длинное</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 содержит управляющий символ</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 не является целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 не является значением «истина» или «ложь»</translation>
    </message>
    <message>
        <source>%1 cannot separate digits</source>
        <translation>%1 не может разделять цифры</translation>
    </message>
    <message>
        <source>id is not an identifier of Tallix</source>
        <translation>id не является идентификатором Tallix</translation>
    </message>
    <message>
        <source>textFile is not a text of this entry</source>
        <translation>textFile не является текстом этой записи</translation>
    </message>
    <message>
        <source>path is not an absolute, normalised path</source>
        <translation>path не является абсолютным нормализованным путём</translation>
    </message>
    <message>
        <source>lineSeparator is not a line break</source>
        <translation>lineSeparator не является разрывом строки</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>её не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>Usage: tallix [OPTION]... [FILE]</source>
        <translation>Использование: tallix [ПАРАМЕТР]... [ФАЙЛ]</translation>
    </message>
    <message>
        <source>An adding machine whose paper tape is an editable text document.</source>
        <translation>Суммирующая машина, чья бумажная лента — редактируемый текстовый документ.</translation>
    </message>
    <message>
        <source>FILE is opened in a tab; when Tallix already runs, it is handed to the running window.</source>
        <translation>ФАЙЛ открывается во вкладке; если Tallix уже запущен, он передаётся запущенному окну.</translation>
    </message>
    <message>
        <source>Options begin with &apos;-&apos; or &apos;/&apos; and may be written in any case:</source>
        <translation>Параметры начинаются с «-» или «/» и могут быть написаны в любом регистре:</translation>
    </message>
    <message>
        <source>show the icon in the notification area</source>
        <translation>показывать значок в области уведомлений</translation>
    </message>
    <message>
        <source>do not show the icon in the notification area</source>
        <translation>не показывать значок в области уведомлений</translation>
    </message>
    <message>
        <source>close the running Tallix</source>
        <translation>закрыть запущенный Tallix</translation>
    </message>
    <message>
        <source>offer the desktop calculator mode</source>
        <translation>предлагать режим настольного калькулятора</translation>
    </message>
    <message>
        <source>forget the window layout and the workspace</source>
        <translation>забыть расположение окон и рабочую область</translation>
    </message>
    <message>
        <source>write TallixLog.txt in the temporary folder</source>
        <translation>записывать TallixLog.txt во временную папку</translation>
    </message>
    <message>
        <source>write a crash report in the temporary folder when Tallix crashes</source>
        <translation>записывать отчёт о сбое во временную папку при аварийном завершении Tallix</translation>
    </message>
    <message>
        <source>register the file type, the launcher and the icons with the desktop
(for everybody when run as root), then end</source>
        <translation>зарегистрировать тип файла, ярлык запуска и значки в рабочей среде
(для всех при запуске от root), затем завершить работу</translation>
    </message>
    <message>
        <source>remove that registration, then end</source>
        <translation>удалить эту регистрацию, затем завершить работу</translation>
    </message>
    <message>
        <source>end at once</source>
        <translation>сразу завершить работу</translation>
    </message>
    <message>
        <source>print this help and end</source>
        <translation>вывести эту справку и завершить работу</translation>
    </message>
    <message>
        <source>print the version and end</source>
        <translation>вывести версию и завершить работу</translation>
    </message>
    <message>
        <source>Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of
~/.config/velmonte Software GmbH.</source>
        <translation>Окружение: TALLIX_CONFIG_DIR задаёт папку settings.reg вместо
~/.config/velmonte Software GmbH.</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 не является числом</translation>
    </message>
</context>
<context>
    <name>TallixCli</name>
    <message>
        <source>decimal separator of the document (default &quot;.&quot;)</source>
        <translation>десятичный разделитель документа (по умолчанию «.»)</translation>
    </message>
    <message>
        <source>thousands separator (default &quot;,&quot;); it must differ from the decimal separator, and neither may be a digit, a letter, an operator, a bracket or one of % = ; ? | (the decimal separator not a space either)</source>
        <translation>разделитель тысяч (по умолчанию «,»); он должен отличаться от десятичного разделителя, и ни один из них не может быть цифрой, буквой, оператором, скобкой или одним из % = ; ? | (десятичный разделитель также не пробелом)</translation>
    </message>
    <message>
        <source>decimals, 0 to 30 (default 2)</source>
        <translation>знаков после запятой, от 0 до 30 (по умолчанию 2)</translation>
    </message>
    <message>
        <source>width of the number column, 0 to 19 (default 10)</source>
        <translation>ширина столбца чисел, от 0 до 19 (по умолчанию 10)</translation>
    </message>
    <message>
        <source>what is rounded to the decimals (default results)</source>
        <translation>что округляется до заданного числа знаков (по умолчанию results)</translation>
    </message>
    <message>
        <source>digit grouping (default standard)</source>
        <translation>группировка цифр (по умолчанию standard)</translation>
    </message>
    <message>
        <source>show numbers without grouping</source>
        <translation>показывать числа без группировки</translation>
    </message>
    <message>
        <source>angles in radians (default degrees)</source>
        <translation>углы в радианах (по умолчанию в градусах)</translation>
    </message>
    <message>
        <source>mode of the new document (default calculator)</source>
        <translation>режим нового документа (по умолчанию calculator)</translation>
    </message>
    <message>
        <source>input style of the new document (default standard)</source>
        <translation>стиль ввода нового документа (по умолчанию standard)</translation>
    </message>
    <message>
        <source>keys typed one by one (see below)</source>
        <translation>клавиши, нажимаемые по одной (см. ниже)</translation>
    </message>
    <message>
        <source>what the clipboard holds at the start</source>
        <translation>содержимое буфера обмена в начале</translation>
    </message>
    <message>
        <source>print a JSON object instead of the tape</source>
        <translation>вывести объект JSON вместо ленты</translation>
    </message>
    <message>
        <source>print the document as HTML instead of the tape</source>
        <translation>вывести документ в HTML вместо ленты</translation>
    </message>
    <message>
        <source>print the tape as comma-separated values: one row per line with its number, kind, operator, exact value, shown value, variable and comment</source>
        <translation>вывести ленту как значения, разделённые запятыми: по строке на каждую строку с её номером, видом, оператором, точным значением, показанным значением, переменной и комментарием</translation>
    </message>
    <message>
        <source>with --csv, leave out the UTF-8 byte order mark in front</source>
        <translation>с --csv не записывать метку порядка байтов UTF-8 в начале</translation>
    </message>
    <message>
        <source>afterwards save the document to PATH as &quot;Save As&quot; does (kind and encoding from the extension, a new identifier; a text saved as &quot;.tlx&quot; is calculated from then on and saved laid out)</source>
        <translation>затем сохранить документ в PATH, как это делает «Сохранить как» (вид и кодировка по расширению, новый идентификатор; текст, сохранённый как «.tlx», с этого момента вычисляется и сохраняется размеченным)</translation>
    </message>
    <message>
        <source>afterwards save the document back to FILE as &quot;Save&quot; does</source>
        <translation>затем сохранить документ обратно в ФАЙЛ, как это делает «Сохранить»</translation>
    </message>
    <message>
        <source>save even over a file that had bytes which could not be read as text (shown as U+FFFD, which would replace them); refused without it</source>
        <translation>сохранять даже поверх файла, байты которого не удалось прочитать как текст (показаны как U+FFFD, который их заменит); без этого параметра отклоняется</translation>
    </message>
    <message>
        <source>print the version and stop</source>
        <translation>вывести версию и завершить работу</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>what follows is FILE, even when it begins with &quot;-&quot;</source>
        <translation>то, что следует далее, — ФАЙЛ, даже если начинается с «-»</translation>
    </message>
    <message>
        <source>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, each also with Ctrl+, Shift+ or Ctrl+Shift+ in front;</source>
        <translation>{Enter} {Backspace} {Delete} {Tab} {Esc} {Left} {Right} {Up} {Down} {Home} {End} {PageUp} {PageDown} {F5}, каждая также с Ctrl+, Shift+ или Ctrl+Shift+ впереди;</translation>
    </message>
    <message>
        <source>{Ctrl+1} .. {Ctrl+0} variable shortcuts, {Ctrl+B} memory clear, {Ctrl+M} memory recall, {Ctrl++} memory add, {Ctrl+-} memory subtract, {Ctrl+Z} undo, {Ctrl+Shift+Z} redo, {Ctrl+A} select all, {Ctrl+C} copy, {Ctrl+X} cut, {Ctrl+V} paste, {Ctrl+Shift+Backspace} clear all;</source>
        <translation>{Ctrl+1} .. {Ctrl+0} быстрый доступ к переменным, {Ctrl+B} очистить память, {Ctrl+M} вызвать из памяти, {Ctrl++} прибавить к памяти, {Ctrl+-} вычесть из памяти, {Ctrl+Z} отменить, {Ctrl+Shift+Z} повторить, {Ctrl+A} выделить всё, {Ctrl+C} копировать, {Ctrl+X} вырезать, {Ctrl+V} вставить, {Ctrl+Shift+Backspace} очистить всё;</translation>
    </message>
    <message>
        <source>the numeric keypad {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</source>
        <translation>цифровая клавиатура {KP+} {KP-} {KP*} {KP/} {KP.} {KP0} .. {KP9};</translation>
    </message>
    <message>
        <source>the keypad buttons {AC} {CE} {MR} {MC} {M+} {M-};</source>
        <translation>кнопки клавиатуры {AC} {CE} {MR} {MC} {M+} {M-};</translation>
    </message>
    <message>
        <source>{Click L,O} and {DoubleClick L,O} at line L, offset O (counted from 0);</source>
        <translation>{Click L,O} и {DoubleClick L,O} в строке L, позиции O (считая от 0);</translation>
    </message>
    <message>
        <source>{{} for a literal &apos;{&apos;. A page is 20 lines.</source>
        <translation>{{} — буквальная «{». Страница — 20 строк.</translation>
    </message>
    <message>
        <source>Usage: tallix-cli [OPTIONS] [--] [FILE]</source>
        <translation>Использование: tallix-cli [ПАРАМЕТРЫ] [--] [ФАЙЛ]</translation>
    </message>
    <message>
        <source>Creates a tape document as the application does (or opens FILE as the application opens a document: &quot;.tlx&quot; with its header, &quot;.nwd&quot;, &quot;.ant&quot;, any other file as plain text, in UTF-16, UTF-8 or Windows-1252), types the given keys into it through the same path as the tape view (each key with its undo step), and prints the tape, one line per line, as its file would hold it.</source>
        <translation>Создаёт документ-ленту так же, как приложение (или открывает ФАЙЛ так, как приложение открывает документ: «.tlx» с его заголовком, «.nwd», «.ant», любой другой файл как простой текст, в UTF-16, UTF-8 или Windows-1252), вводит в него заданные клавиши тем же путём, что и представление ленты (каждую клавишу со своим шагом отмены), и выводит ленту построчно так, как её содержал бы файл.</translation>
    </message>
    <message>
        <source>FILE &quot;-&quot; reads standard input as a tape (&quot;.tlx&quot;): a header it begins with is applied, any other text is calculated as the lines of a tape. Standard input is read only when FILE is &quot;-&quot;. Files of more than 64 MiB or 4,000,000 lines are refused.</source>
        <translation>ФАЙЛ «-» читает стандартный ввод как ленту («.tlx»): заголовок в начале применяется, любой другой текст вычисляется как строки ленты. Стандартный ввод читается, только если ФАЙЛ — «-». Файлы больше 64 МиБ или 4 000 000 строк отклоняются.</translation>
    </message>
    <message>
        <source>Separators and decimals: the options below set those of the document (default &quot;.&quot; &quot;,&quot; and 2). A file&apos;s own header (or Numwise config line) is used only to read its numbers, which a calculated document then shows with the document&apos;s separators and decimals; a plain text file, which is not calculated, keeps its text as it is.</source>
        <translation>Разделители и знаки после запятой: параметры ниже задают их для документа (по умолчанию «.» «,» и 2). Собственный заголовок файла (или строка настроек Numwise) служит только для чтения его чисел, которые вычисляемый документ затем показывает с разделителями и числом знаков документа; простой текстовый файл, который не вычисляется, сохраняет свой текст как есть.</translation>
    </message>
    <message>
        <source>Options (a value follows as the next argument or after &quot;=&quot;: --decimals=3):</source>
        <translation>Параметры (значение следует отдельным аргументом или после «=»: --decimals=3):</translation>
    </message>
    <message>
        <source>KEYS: every character is typed as that character, except names in braces:</source>
        <translation>КЛАВИШИ: каждый символ вводится как есть, кроме имён в фигурных скобках:</translation>
    </message>
    <message>
        <source>With --json the output is one object: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Otherwise every line with an error is also listed on standard error (&quot;line 2: Division by zero&quot;, lines counted from 1); the tape on standard output stays as the file would hold it.</source>
        <translation>С --json выводится один объект: lines (text, type, error, value), caret, selection, grandTotal, result, selectionSum, memory, modified, canUndo, canRedo, variables, clipboard. Иначе каждая строка с ошибкой также указывается в стандартном потоке ошибок («line 2: Division by zero», строки считаются от 1); лента в стандартном выводе остаётся такой, какой её содержал бы файл.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success (also when lines have errors), 1 when FILE cannot be opened, saving fails or the output cannot be written (the reason on standard error), 2 for bad options or keys (named on standard error).</source>
        <translation>Код возврата: 0 при успехе (также если в строках есть ошибки), 1, если ФАЙЛ не удаётся открыть, сохранение не удаётся или вывод не удаётся записать (причина — в стандартном потоке ошибок), 2 при неверных параметрах или клавишах (указываются в стандартном потоке ошибок).</translation>
    </message>
    <message>
        <source>Try &apos;tallix-cli --help&apos; for more information.</source>
        <translation>Попробуйте «tallix-cli --help» для получения более подробного описания.</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8</source>
        <translation>%1 — недопустимый UTF-8</translation>
    </message>
    <message>
        <source>%1 takes exactly one character, not &quot;%2&quot;</source>
        <translation>%1 принимает ровно один символ, а не «%2»</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? |, spaces and control characters have their own meaning on a tape</source>
        <translation>%1 не может быть «%2»: цифры, буквы, операторы (+ - * / ^), скобки, % = ; ? |, пробелы и управляющие символы имеют на ленте своё значение</translation>
    </message>
    <message>
        <source>%1 cannot be &quot;%2&quot;: digits, letters, operators (+ - * / ^), brackets, % = ; ? | and control characters have their own meaning on a tape</source>
        <translation>%1 не может быть «%2»: цифры, буквы, операторы (+ - * / ^), скобки, % = ; ? | и управляющие символы имеют на ленте своё значение</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 принимает %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает целое число от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>give at most one FILE</source>
        <translation>укажите не более одного ФАЙЛА</translation>
    </message>
    <message>
        <source>the decimal and the thousands separator are both &quot;%1&quot;; give them different characters (for example --decimal-separator , --thousands-separator .)</source>
        <translation>десятичный разделитель и разделитель тысяч оба равны «%1»; задайте разные символы (например --decimal-separator , --thousands-separator .)</translation>
    </message>
    <message>
        <source>--save needs a path</source>
        <translation>--save требует путь</translation>
    </message>
    <message>
        <source>only one of --json, --html and --csv can be given</source>
        <translation>можно указать только один из --json, --html и --csv</translation>
    </message>
    <message>
        <source>--csv-no-bom needs --csv</source>
        <translation>--csv-no-bom требует --csv</translation>
    </message>
    <message>
        <source>--save and --in-place cannot be combined</source>
        <translation>--save и --in-place нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--in-place needs a FILE to save back to</source>
        <translation>--in-place требует ФАЙЛ, в который сохранить</translation>
    </message>
</context>
</TS>
