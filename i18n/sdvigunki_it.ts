<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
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
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Mosse</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Classifiche</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Livello 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Livello 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Livello 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Per tempo</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Per mosse</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Nome</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Data e ora</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Bordeaux</translation>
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
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Termina partita</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Stile standard</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Scegli un file di immagine</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Tutte le immagini (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>File JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>File GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>File WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>File TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>File HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>File JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Disegni SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Soluzione più breve</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Il nome di valore «%1» contiene un a capo e non può essere scritto in un file .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>L&apos;archivio non contiene la chiave %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Il nome di chiave «%1» contiene un a capo e non può essere scritto in un file .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>La chiave %1\%2 è scomparsa durante l&apos;esportazione</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>al nome di valore manca la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>una barra rovesciata in un nome si scrive \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>un nome di valore vuoto si scrive @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>non è né una chiave, né un valore, né un commento</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>manca «=» dopo il nome di valore</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>il file supera %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>il file non è né in UTF-16, né in UTF-8, né un file REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>la prima riga deve essere «%1» o «%2»</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>una riga di chiave deve terminare con «]»</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>la chiave si trova a più di %1 livelli di profondità</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>un nome di chiave contiene un a capo</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>un nome di chiave è vuoto</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>un nome di valore contiene un a capo</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>un valore prima di qualsiasi chiave</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>un valore sotto una chiave che viene rimossa</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>i dati del valore non sono leggibili</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>il valore supera %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>il file non contiene nulla dell&apos;albero del gioco %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>il file non contiene nulla dell&apos;albero del gioco %1, la prima chiave ne è fuori</translation>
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
        <translation>Uso: sdvigunki-reg [--store FILE] export [FILE]
     sdvigunki-reg [--store FILE] import FILE
     sdvigunki-reg --help

Esporta e importa le impostazioni e i record del gioco Sdvigunki, conservati
nel suo archivio del registro, come file dell&apos;editor del registro (.reg).

  export [FILE]  Scrive l&apos;intero albero del gioco, HKEY_LOCAL_MACHINE\Software\
                 Vintrok\Сдвигунки, con tutte le sottochiavi e i valori, così
                 come lo esporta l&apos;editor del registro di Windows: «Windows
                 Registry Editor Version 5.00», UTF-16LE con indicatore
                 dell&apos;ordine dei byte. Senza FILE il file va sullo standard
                 output.
  import FILE    Legge un file di questo tipo, o uno «REGEDIT4» più vecchio in
                 Windows-1251, e scrive nell&apos;archivio tutte le chiavi e i
                 valori che vi sono nominati. L&apos;albero del gioco può trovarsi
                 anche dove Windows lo conserva per un programma a 32 bit:
                 sotto HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node o sotto
                 HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                 SOFTWARE (anche con WOW6432Node). Le chiavi sopra l&apos;albero del
                 gioco, come HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok in
                 un&apos;esportazione dell&apos;intera chiave del produttore, vengono
                 ignorate se non contengono valori. Le altre chiavi fuori
                 dall&apos;albero del gioco vengono saltate con i loro valori, come
                 pure le loro rimozioni, e l&apos;importazione termina con una riga
                 sullo standard error che le conta e nomina la prima. Un file
                 senza nulla dell&apos;albero del gioco viene rifiutato. Le righe
                 illeggibili vengono rifiutate con il loro numero; un file con
                 anche una sola di queste righe non scrive nulla. Anche le
                 rimozioni vengono eseguite: una chiave scritta [-CHIAVE] viene
                 rimossa con tutto ciò che sta sotto di essa, un valore scritto
                 &quot;nome&quot;=- viene rimosso.
  --store FILE   Lavora su FILE invece che sull&apos;archivio del giocatore,
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (per impostazione
                 predefinita in ~/.config).
  -h, --help     Mostra questo aiuto.

Il codice di uscita è 0 in caso di successo, 1 se l&apos;operazione non riesce e 2
per una riga di comando errata.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Prova &apos;sdvigunki-reg --help&apos;.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>%1 rifiutato; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; non è stato importato nulla</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: saltata 1 chiave fuori dall&apos;albero del gioco, alla riga %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: saltate %2 chiavi fuori dall&apos;albero del gioco, la prima alla riga %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store richiede un file</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export accetta al massimo un file</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import accetta esattamente un file</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>nessun comando specificato</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>Il file delle impostazioni e dei record «%1» è danneggiato e non si può aprire. È stato conservato come «%2» e il gioco inizia un nuovo file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Impossibile aprire il file delle impostazioni e dei record «%1»: %2. Le impostazioni e i record di questa sessione non verranno salvati.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Soluzione più breve</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Mosse della soluzione più breve:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Mosse della tua partita:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>ricerca in corso</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>partita in corso</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Ancora nessuna partita giocata.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Ricerca in corso.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Ricerca completata.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Ricerca interrotta dopo un minuto.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Ricerca interrotta: partita terminata.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Mosse visibili a fine partita.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Riproduzione: inizio della partita.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Riproduzione: mossa %1 di %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Ferma</translation>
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
        <translation>Tavola di gioco</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Tutte le tessere sono al loro posto.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Immagine / Scrivania</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Aspetto delle tessere</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Rialzato</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Incassato</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Bordo esterno</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Bordo interno</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Distanza tra i bordi</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Cornice </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Spessore </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Carattere dei numeri</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Carattere dei numeri evidenziati</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Movimento fluido delle tessere</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Quando il puntatore del mouse è sulla tessera</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Quando la tessera è al suo posto</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Al passaggio del mouse e quando è al suo posto</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Mostra i numeri delle tessere</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Mostra le parti dell&apos;immagine</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
