<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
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
        <translation>Czas</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Ruchy</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Tabele rekordów</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Poziom 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Poziom 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Poziom 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Według czasu</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Według liczby ruchów</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Imię</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Data i godzina</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Jasnozielony</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Inny…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaĄąŻżYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Przerwij grę</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Mistrzowie</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Styl standardowy</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Wybierz plik z obrazkiem</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Wszystkie obrazki (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>Pliki JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>Pliki GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>Pliki WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>Pliki TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>Pliki HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>Pliki JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Rysunki SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Najkrótsze rozwiązanie</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Wpisz swoje imię</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Nazwa wartości „%1” zawiera znak nowego wiersza i nie można jej zapisać w pliku .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>W magazynie nie ma klucza %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Nazwa klucza „%1” zawiera znak nowego wiersza i nie można jej zapisać w pliku .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>Klucz %1\%2 zniknął podczas eksportu</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>nazwa wartości nie ma zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>ukośnik odwrotny w nazwie zapisuje się jako \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>pustą nazwę wartości zapisuje się jako @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>ani klucz, ani wartość, ani komentarz</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>po nazwie wartości brak „=”</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>plik jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>plik nie jest ani w UTF-16, ani w UTF-8, ani plikiem REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>pierwszy wiersz musi brzmieć „%1” lub „%2”</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>wiersz klucza musi się kończyć znakiem „]”</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>klucz leży głębiej niż %1 poziomów</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>nazwa klucza zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>nazwa klucza jest pusta</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>nazwa wartości zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>wartość przed pierwszym kluczem</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>wartość pod usuwanym kluczem</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>nie można odczytać danych wartości</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>wartość jest większa niż %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>w pliku nie ma nic z drzewa gry %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>w pliku nie ma nic z drzewa gry %1, pierwszy klucz leży poza nim</translation>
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
        <translation>Użycie: sdvigunki-reg [--store PLIK] export [PLIK]
        sdvigunki-reg [--store PLIK] import PLIK
        sdvigunki-reg --help

Eksportuje i importuje ustawienia oraz rekordy gry Sdvigunki, przechowywane
w jej magazynie, jako pliki Edytora rejestru (.reg).

  export [PLIK]  Zapisuje całe drzewo gry, HKEY_LOCAL_MACHINE\Software\
                 Vintrok\Сдвигунки, ze wszystkimi podkluczami i wartościami,
                 tak jak eksportuje je Edytor rejestru systemu Windows:
                 „Windows Registry Editor Version 5.00”, UTF-16LE ze
                 znacznikiem kolejności bajtów. Bez PLIKU plik trafia na
                 standardowe wyjście.
  import PLIK    Czyta taki plik albo starszy plik „REGEDIT4” w kodowaniu
                 Windows-1251 i zapisuje w magazynie wszystkie klucze
                 i wartości, które w nim wymieniono. Drzewo gry może też
                 leżeć tam, gdzie Windows przechowuje je dla programu
                 32-bitowego: pod HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node
                 albo pod HKEY_CURRENT_USER\Software\Classes\VirtualStore\
                 MACHINE\SOFTWARE (także z WOW6432Node). Klucze powyżej
                 drzewa gry, takie jak HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok
                 w eksporcie całego klucza producenta, są pomijane, jeśli nie
                 mają wartości. Inne klucze spoza drzewa gry są pomijane
                 razem z wartościami, podobnie jak ich usunięcia, a import
                 kończy się wierszem na standardowym wyjściu błędów, który je
                 liczy i podaje pierwszy. Plik, w którym nie ma nic z drzewa
                 gry, jest odrzucany. Wiersze, których nie da się odczytać,
                 są odrzucane wraz z ich numerami; plik z choćby jednym takim
                 wierszem nie zapisuje niczego. Usunięcia też są wykonywane:
                 klucz zapisany jako [-KLUCZ] jest usuwany razem ze
                 wszystkim, co jest pod nim, a wartość zapisana jako
                 &quot;nazwa&quot;=- jest usuwana.
  --store PLIK   Działa na PLIKU zamiast na magazynie gracza,
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (domyślnie
                 w ~/.config).
  -h, --help     Wyświetla tę pomoc.

Kod wyjścia: 0 przy powodzeniu, 1, gdy operacja się nie powiodła, i 2 przy
błędnym wierszu poleceń.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Więcej informacji: sdvigunki-reg --help
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>plik %1 odrzucono; nic nie zaimportowano</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; nic nie zaimportowano</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: pominięto 1 klucz spoza drzewa gry, w wierszu %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: pominięto kluczy spoza drzewa gry: %2, pierwszy w wierszu %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>po --store potrzebny jest plik</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export przyjmuje najwyżej jeden plik</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import przyjmuje dokładnie jeden plik</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>Plik ustawień i rekordów „%1” jest uszkodzony i nie daje się otworzyć. Zachowano go pod nazwą „%2”, a gra zaczyna nowy plik.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Nie można otworzyć pliku ustawień i rekordów „%1”: %2. Ustawienia i rekordy tej gry nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Najkrótsze rozwiązanie</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Ruchów w najkrótszym rozwiązaniu:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Ruchów w twojej grze:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>trwa szukanie</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>co najmniej %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>gra trwa</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Nie było jeszcze gry.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Trwa szukanie.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Szukanie zakończone.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Szukanie przerwane po minucie.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Szukanie przerwane: gra zakończona.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Ruchy pojawią się po grze.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Pokaz: początek gry.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Pokaz: ruch %1 z %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Zatrzymaj</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Wszystkie klocki są na swoich miejscach.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Obrazek / Pulpit</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Wygląd klocków</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Wypukły</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Wklęsły</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Brzeg zewnętrzny</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Brzeg wewnętrzny</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Odstęp między brzegami</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Ramka </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Szerokość ramki </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Czcionka numerów</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Czcionka podświetlonych numerów</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Płynne przesuwanie klocków</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Gdy wskaźnik myszy jest nad klockiem</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Gdy klocek stoi na swoim miejscu</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Gdy wskaźnik jest nad klockiem i gdy klocek jest na miejscu</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Pokazuj numery klocków</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Pokazuj części obrazka</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
