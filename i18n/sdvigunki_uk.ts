<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Application</name>
    <message>
        <source>Сдвигунки</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chasi</name>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Игровое поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Граница </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
