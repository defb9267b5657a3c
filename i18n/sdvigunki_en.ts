<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Application</name>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
</context>
<context>
    <name>Chasi</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>By time</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>By moves</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Name</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Date and time</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>End game</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Standard style</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Choose a picture file</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>JPEG files (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>All pictures (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>GIF files (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>WebP files (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>TIFF files (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>HEIF files (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>JPEG XL files (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>SVG drawings (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Shortest solution</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Enter your name</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>The value name &apos;%1&apos; holds a line break and cannot be written to a .reg file</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>The store has no key %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>The key name &apos;%1&apos; holds a line break and cannot be written to a .reg file</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>The key %1\%2 went away during the export</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>the value name has no closing quote</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>a backslash in a name must be written \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>an empty value name must be written @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>not a key, a value or a comment</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>&apos;=&apos; is missing after the value name</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>the file is neither UTF-16 nor UTF-8 nor a REGEDIT4 file</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>the first line must be &quot;%1&quot; or &quot;%2&quot;</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>a key line must end with &apos;]&apos;</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>the key lies more than %1 levels deep</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>a key name holds a line break</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>a key name is empty</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>a value name holds a line break</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>a value before any key</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>a value under a key that is being removed</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>the value&apos;s data cannot be read</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>the value is larger than %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>the file holds nothing of the game&apos;s tree %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>the file holds nothing of the game&apos;s tree %1, the first key outside it</translation>
    </message>
</context>
<context>
    <name>RegTool</name>
    <message>
        <source>Использование: sdvigunki-reg [--store ФАЙЛ] export [ФАЙЛ]
               sdvigunki-reg [--store ФАЙЛ] import ФАЙЛ
               sdvigunki-reg --help

Выгружает и загружает настройки и рекорды игры Сдвигунки, которые она держит
в своём хранилище, в виде файлов редактора реестра (.reg).

  export [ФАЙЛ]  Записывает всё дерево игры, HKEY_LOCAL_MACHINE\Software\
                 Vintrok\Сдвигунки, со всеми подключами и значениями, так, как
                 его выгружает редактор реестра Windows: «Windows Registry
                 Editor Version 5.00», UTF-16LE с меткой порядка байтов. Без
                 ФАЙЛА файл выводится на стандартный вывод.
  import ФАЙЛ    Читает такой файл или более старый «REGEDIT4» в кодировке
                 Windows-1251 и записывает в хранилище все ключи и значения,
                 которые в нём названы. Дерево игры может стоять и там, где
                 Windows хранит его для 32-битной программы: под
                 HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node или под
                 HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                 SOFTWARE (также с WOW6432Node). Ключи выше дерева игры, такие
                 как HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok в выгрузке всего
                 ключа поставщика, пропускаются, если в них нет значений.
                 Другие ключи вне дерева игры пропускаются вместе со
                 значениями, как и их удаления, и загрузка заканчивается
                 строкой на стандартном выводе ошибок, которая считает их и
                 называет первый. Файл, в котором нет ничего из дерева игры,
                 отвергается. Строки, которые не читаются, отвергаются с их
                 номерами; файл хотя бы с одной такой строкой не записывает
                 ничего. Удаления тоже выполняются: ключ, записанный как
                 [-КЛЮЧ], удаляется со всем, что под ним, значение, записанное
                 как &quot;имя&quot;=-, удаляется.
  --store ФАЙЛ   Работает с ФАЙЛОМ вместо хранилища игрока,
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (по умолчанию в
                 ~/.config).
  -h, --help     Показывает эту справку.

Код возврата 0 при успехе, 1, если работа не удалась, и 2 при неверной
командной строке.
</source>
        <extracomment>The whole of &quot;sdvigunki-reg --help&quot;: lines of at most 79 characters, the commands, options and key names as they are.</extracomment>
        <translation>Usage: sdvigunki-reg [--store FILE] export [FILE]
       sdvigunki-reg [--store FILE] import FILE
       sdvigunki-reg --help

Exports and imports the settings and records of the game Sdvigunki, kept in
its registry store, as registry editor (.reg) files.

  export [FILE]  Writes the game&apos;s whole tree, HKEY_LOCAL_MACHINE\Software\
                 Vintrok\Сдвигунки with every subkey and value, as the Windows
                 registry editor exports it: &quot;Windows Registry Editor Version
                 5.00&quot;, UTF-16LE with a byte-order mark. Without FILE the file
                 goes to standard output.
  import FILE    Reads such a file, or an older &quot;REGEDIT4&quot; one in Windows-1251,
                 and writes every key and value it names into the store. The
                 game&apos;s tree may also stand where Windows keeps it for a 32-bit
                 program: under HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node, or
                 under HKEY_CURRENT_USER\Software\Classes\VirtualStore\
                 MACHINE\SOFTWARE (also with WOW6432Node). Keys above the
                 game&apos;s tree, such as HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok in
                 an export of the vendor&apos;s whole key, are passed over when they
                 hold no values. Other keys outside the game&apos;s tree are skipped
                 with their values, removals of them too, and the import ends
                 with a line on standard error that counts them and names the
                 first. A file with nothing of the game&apos;s tree is refused.
                 Lines that cannot be read are refused with their line number;
                 a file with any such line writes nothing at all. Removals are
                 carried out too: a key written [-KEY] is removed with all
                 below it, a value written &quot;name&quot;=- is removed.
  --store FILE   Works on FILE instead of the player&apos;s store,
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (by default under
                 ~/.config).
  -h, --help     Shows this text.

The exit status is 0 on success, 1 when the work failed and 2 for a wrong
command line.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Try &apos;sdvigunki-reg --help&apos;.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>%1 was refused; nothing was imported</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; nothing was imported</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: skipped 1 key outside the game&apos;s tree, on line %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: skipped %2 keys outside the game&apos;s tree, the first on line %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store needs a file</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export takes at most one file</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import takes exactly one file</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>The settings and records file “%1” is damaged and cannot be opened. It has been kept as “%2”, and the game starts a new file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Cannot open the settings and records file “%1”: %2. The settings and records of this game will not be kept.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Shortest solution</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Moves in the shortest solution:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Moves in your game:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>searching</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>No game played yet.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Searching.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Search complete.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Search stopped after a minute.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Search stopped: the game ended.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Moves show after the game.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Showing move %1 of %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Showing the game&apos;s start.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences of the status line</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Every tile is in its place.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Picture / Desktop</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Lowered</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Outer edge</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Inner edge</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Gap between edges</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Border </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Border width </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Number font</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Highlighted number font</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Smooth tile movement</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>While the mouse pointer is over the tile</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>While the tile stands in its place</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>While pointed at, and while in its place</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Show the tile numbers</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Show the picture parts</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
