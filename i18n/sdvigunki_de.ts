<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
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
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Züge</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Bestenlisten</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Nach Zeit</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Nach Zügen</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Name</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaÄäBbYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Spiel abbrechen</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Bestenlisten</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Standardstil</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Alle Bilddateien (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>TIFF-Dateien (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>HEIF-Dateien (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>JPEG-XL-Dateien (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>SVG-Grafiken (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Kürzeste Lösung</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Geben Sie Ihren Namen ein</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Der Wertname „%1“ enthält einen Zeilenumbruch und kann nicht in eine .reg-Datei geschrieben werden</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>Im Speicher gibt es keinen Schlüssel %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Der Schlüsselname „%1“ enthält einen Zeilenumbruch und kann nicht in eine .reg-Datei geschrieben werden</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>Der Schlüssel %1\%2 ist während des Exports verschwunden</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>dem Wertnamen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>ein Backslash im Namen wird als \\ geschrieben</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>ein leerer Wertname wird als @ geschrieben</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>weder Schlüssel noch Wert noch Kommentar</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>nach dem Wertnamen fehlt „=“</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>die Datei ist weder in UTF-16 noch in UTF-8 noch eine REGEDIT4-Datei</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>die erste Zeile muss „%1“ oder „%2“ lauten</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>eine Schlüsselzeile muss mit „]“ enden</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>der Schlüssel liegt mehr als %1 Ebenen tief</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>der Schlüsselname enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>der Schlüsselname ist leer</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>der Wertname enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>ein Wert vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>ein Wert unter einem Schlüssel, der entfernt wird</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>die Daten des Werts lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>der Wert ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>die Datei enthält nichts aus dem Baum des Spiels %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>die Datei enthält nichts aus dem Baum des Spiels %1, der erste Schlüssel liegt außerhalb</translation>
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
        <translation>Aufruf: sdvigunki-reg [--store DATEI] export [DATEI]
        sdvigunki-reg [--store DATEI] import DATEI
        sdvigunki-reg --help

Exportiert und importiert die Einstellungen und Bestenlisten des Spiels
Sdvigunki, die es in seinem Speicher hält, als Dateien des Registrierungs-
Editors (.reg).

  export [DATEI]  Schreibt den ganzen Baum des Spiels,
                  HKEY_LOCAL_MACHINE\Software\Vintrok\Сдвигунки, mit allen
                  Unterschlüsseln und Werten so, wie der Registrierungs-Editor
                  von Windows ihn exportiert: „Windows Registry Editor Version
                  5.00“, UTF-16LE mit Byte-Order-Mark. Ohne DATEI wird auf
                  die Standardausgabe geschrieben.
  import DATEI    Liest eine solche Datei oder eine ältere „REGEDIT4“-Datei in
                  Windows-1251 und schreibt alle Schlüssel und Werte, die sie
                  nennt, in den Speicher. Der Baum des Spiels darf auch dort
                  stehen, wo Windows ihn für ein 32-Bit-Programm ablegt: unter
                  HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node oder unter
                  HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                  SOFTWARE (auch mit WOW6432Node). Schlüssel über dem Baum des
                  Spiels, etwa HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok in einem
                  Export des ganzen Herstellerschlüssels, werden übergangen,
                  wenn sie keine Werte enthalten. Andere Schlüssel außerhalb
                  des Spielbaums werden samt ihren Werten übersprungen, ihre
                  Löschungen ebenso, und der Import endet mit einer Zeile auf
                  der Standardfehlerausgabe, die sie zählt und den ersten
                  nennt. Eine Datei ohne etwas aus dem Baum des Spiels wird
                  abgewiesen. Zeilen, die sich nicht lesen lassen, werden mit
                  ihrer Zeilennummer abgewiesen; eine Datei mit auch nur einer
                  solchen Zeile schreibt gar nichts. Auch Löschungen werden
                  ausgeführt: ein als [-SCHLÜSSEL] geschriebener Schlüssel
                  wird mit allem darunter entfernt, ein als &quot;Name&quot;=-
                  geschriebener Wert wird entfernt.
  --store DATEI   Arbeitet mit DATEI statt mit dem Speicher des Spielers,
                  $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (standardmäßig
                  unter ~/.config).
  -h, --help      Zeigt diese Hilfe.

Der Rückgabewert ist 0 bei Erfolg, 1, wenn die Arbeit fehlschlug, und 2 bei
einer falschen Befehlszeile.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>„sdvigunki-reg --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>die Datei %1 wurde abgewiesen; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; nichts wurde importiert</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: 1 Schlüssel außerhalb des Spielbaums übersprungen, in Zeile %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: %2 Schlüssel außerhalb des Spielbaums übersprungen, der erste in Zeile %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store braucht eine Datei</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export nimmt höchstens eine Datei</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import nimmt genau eine Datei</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>Die Datei mit den Einstellungen und Bestenlisten „%1“ ist beschädigt und lässt sich nicht öffnen. Sie wurde als „%2“ aufbewahrt, und das Spiel beginnt eine neue Datei.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Die Datei mit den Einstellungen und Bestenlisten „%1“ lässt sich nicht öffnen: %2. Einstellungen und Bestenlisten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Kürzeste Lösung</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Züge der kürzesten Lösung:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Züge in Ihrem Spiel:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>wird gesucht</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Suche läuft.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Suche abgeschlossen.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Suche auf eine Minute begrenzt.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Suche abgebrochen: Spiel beendet.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Züge folgen nach dem Spiel.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Wiedergabe: Spielbeginn.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Wiedergabe: Zug %1 von %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Anhalten</translation>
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Alle Steine sind an ihrem Platz.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Bild / Desktop</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Aussehen der Steine</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Äußere Kante</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Innere Kante</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Abstand der Kanten</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Rahmen </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Rahmenbreite </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Schrift der Nummern</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Schrift hervorgehobener Nummern</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Steine gleitend bewegen</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Wenn der Mauszeiger über dem Stein ist</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Wenn der Stein an seinem Platz steht</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Unter dem Mauszeiger und an seinem Platz</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Nummern der Steine anzeigen</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Bildteile anzeigen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
