<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Jugadas</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Tablas de récords</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Por tiempo</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Por jugadas</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Nombre</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Fecha y hora</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Otro…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Terminar partida</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Campeones</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Estilo estándar</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Elija un archivo de imagen</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Todas las imágenes (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>Archivos JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>Archivos GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>Archivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>Archivos TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>Archivos HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>Archivos JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Dibujos SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solución más corta</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Escriba su nombre</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>El nombre de valor «%1» contiene un salto de línea y no se puede escribir en un archivo .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>El almacén no tiene la clave %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>El nombre de clave «%1» contiene un salto de línea y no se puede escribir en un archivo .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>La clave %1\%2 desapareció durante la exportación</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>al nombre de valor le falta la comilla de cierre</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>una barra invertida en un nombre se escribe \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>un nombre de valor vacío se escribe @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>no es una clave, ni un valor, ni un comentario</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>falta «=» tras el nombre de valor</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>el archivo ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>el archivo no está en UTF-16 ni en UTF-8 ni es un archivo REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>la primera línea debe ser «%1» o «%2»</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>una línea de clave debe terminar en «]»</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>la clave está a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>un nombre de clave contiene un salto de línea</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>un nombre de clave está vacío</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>un nombre de valor contiene un salto de línea</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>un valor antes de cualquier clave</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>un valor bajo una clave que se está eliminando</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>los datos del valor no se pueden leer</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>el valor ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>el archivo no contiene nada del árbol del juego %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>el archivo no contiene nada del árbol del juego %1, la primera clave queda fuera de él</translation>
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
        <translation>Uso: sdvigunki-reg [--store ARCHIVO] export [ARCHIVO]
     sdvigunki-reg [--store ARCHIVO] import ARCHIVO
     sdvigunki-reg --help

Exporta e importa los ajustes y récords del juego Sdvigunki, que este guarda en
su almacén de registro, como archivos del editor del registro (.reg).

  export [ARCHIVO]  Escribe todo el árbol del juego, HKEY_LOCAL_MACHINE\
                    Software\Vintrok\Сдвигунки, con todas sus subclaves y
                    valores, tal como lo exporta el editor del registro de
                    Windows: «Windows Registry Editor Version 5.00», UTF-16LE
                    con marca de orden de bytes. Sin ARCHIVO, el archivo sale
                    por la salida estándar.
  import ARCHIVO    Lee un archivo así, o uno «REGEDIT4» más antiguo en
                    Windows-1251, y escribe en el almacén todas las claves y
                    valores que nombra. El árbol del juego también puede estar
                    donde Windows lo guarda para un programa de 32 bits: bajo
                    HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node o bajo
                    HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                    SOFTWARE (también con WOW6432Node). Las claves por encima
                    del árbol del juego, como HKEY_LOCAL_MACHINE\SOFTWARE\
                    Vintrok en una exportación de toda la clave del fabricante,
                    se pasan por alto si no tienen valores. Las demás claves
                    fuera del árbol del juego se omiten con sus valores, igual
                    que sus eliminaciones, y la importación termina con una
                    línea en la salida de errores estándar que las cuenta y
                    nombra la primera. Un archivo sin nada del árbol del juego
                    se rechaza. Las líneas que no se pueden leer se rechazan
                    con su número de línea; un archivo con alguna de ellas no
                    escribe nada. Las eliminaciones también se llevan a cabo:
                    una clave escrita [-CLAVE] se elimina con todo lo que hay
                    debajo, y un valor escrito &quot;nombre&quot;=- se elimina.
  --store ARCHIVO   Trabaja con ARCHIVO en lugar del almacén del jugador,
                    $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (por omisión en
                    ~/.config).
  -h, --help        Muestra esta ayuda.

El código de salida es 0 si todo va bien, 1 si el trabajo falla y 2 si la línea
de órdenes es incorrecta.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Pruebe &apos;sdvigunki-reg --help&apos;.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>se rechazó %1; no se importó nada</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; no se importó nada</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: se omitió 1 clave fuera del árbol del juego, en la línea %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: se omitieron %2 claves fuera del árbol del juego, la primera en la línea %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store necesita un archivo</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export admite como máximo un archivo</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import admite exactamente un archivo</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>orden desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>El archivo de ajustes y récords «%1» está dañado y no se puede abrir. Se ha guardado como «%2» y el juego empieza un archivo nuevo.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>No se puede abrir el archivo de ajustes y récords «%1»: %2. Los ajustes y récords de esta sesión no se guardarán.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solución más corta</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Jugadas de la solución más corta:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Jugadas de su partida:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>buscando</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Aún no se ha jugado ninguna partida.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Búsqueda en curso.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Búsqueda terminada.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Búsqueda detenida tras un minuto.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Búsqueda detenida: la partida terminó.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Jugadas visibles al final.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Reproducción: inicio de la partida.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Reproducción: jugada %1 de %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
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
        <translation>Tablero de juego</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Todas las fichas están en su sitio.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Imagen / Escritorio</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Aspecto de las fichas</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>En relieve</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Hundido</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Borde exterior</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Borde interior</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Espacio entre bordes</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Contorno </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Grosor </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Letra de los números</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Letra de los números resaltados</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Movimiento suave de las fichas</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Cuando el puntero del ratón está sobre la ficha</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Cuando la ficha está en su sitio</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Al pasar el ratón y cuando está en su sitio</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Mostrar los números de las fichas</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Mostrar las partes de la imagen</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
