<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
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
        <translation>Temps</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Coups</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Tableaux des records</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Au temps</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Au nombre de coups</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Nom</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Date et heure</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaBbÉéYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Couleur&#x202f;:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Police&#x202f;:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Style standard</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Toutes les images (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>Fichiers GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>Fichiers WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>Fichiers TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>Fichiers HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>Fichiers JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Dessins SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solution la plus courte</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Entrez votre nom</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Voir dans&#x202f;:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Nom de fichier&#x202f;:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Fichiers de type&#x202f;:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Le nom de valeur «&#xa0;%1&#xa0;» contient un saut de ligne et ne peut pas être écrit dans un fichier .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>La base ne contient pas de clé %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Le nom de clé «&#xa0;%1&#xa0;» contient un saut de ligne et ne peut pas être écrit dans un fichier .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>La clé %1\%2 a disparu pendant l’export</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>le nom de valeur n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>une barre oblique inverse dans un nom s’écrit \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>un nom de valeur vide s’écrit @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>ni une clé, ni une valeur, ni un commentaire</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>«&#xa0;=&#xa0;» manque après le nom de valeur</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>le fichier dépasse %1&#xa0;Mio</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>le fichier n’est ni en UTF-16, ni en UTF-8, ni un fichier REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>la première ligne doit être «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>une ligne de clé doit finir par «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>la clé est à plus de %1 niveaux de profondeur</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>le nom de clé contient un saut de ligne</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>le nom de clé est vide</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>le nom de valeur contient un saut de ligne</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>une valeur avant toute clé</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>une valeur sous une clé en cours de suppression</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>les données de la valeur sont illisibles</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>la valeur dépasse %1&#xa0;Mio</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>le fichier ne contient rien de l’arborescence du jeu %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>le fichier ne contient rien de l’arborescence du jeu %1, la première clé est hors de celle-ci</translation>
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
        <translation>Usage&#xa0;: sdvigunki-reg [--store FICHIER] export [FICHIER]
        sdvigunki-reg [--store FICHIER] import FICHIER
        sdvigunki-reg --help

Exporte et importe les paramètres et les records du jeu Sdvigunki, conservés
dans sa base de registre, sous forme de fichiers de l’Éditeur du Registre
(.reg).

  export [FICHIER]  Écrit toute l’arborescence du jeu,
                    HKEY_LOCAL_MACHINE\Software\Vintrok\Сдвигунки, avec
                    toutes ses sous-clés et valeurs, telle que l’Éditeur du
                    Registre de Windows l’exporte&#xa0;: «&#xa0;Windows Registry Editor
                    Version 5.00&#xa0;», en UTF-16LE avec indicateur d’ordre des
                    octets. Sans FICHIER, le fichier va sur la sortie
                    standard.
  import FICHIER    Lit un tel fichier, ou un ancien fichier «&#xa0;REGEDIT4&#xa0;» en
                    Windows-1251, et écrit dans la base toutes les clés et
                    valeurs qu’il nomme. L’arborescence du jeu peut aussi se
                    trouver là où Windows la range pour un programme
                    32&#xa0;bits&#xa0;: sous HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node
                    ou sous HKEY_CURRENT_USER\Software\Classes\VirtualStore\
                    MACHINE\SOFTWARE (aussi avec WOW6432Node). Les clés
                    au-dessus de l’arborescence du jeu, comme
                    HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok dans un export de
                    toute la clé du fournisseur, sont ignorées si elles n’ont
                    pas de valeurs. Les autres clés hors de l’arborescence du
                    jeu sont ignorées avec leurs valeurs, de même que leurs
                    suppressions, et l’import se termine par une ligne sur la
                    sortie d’erreur standard qui les compte et nomme la
                    première. Un fichier sans rien de l’arborescence du jeu
                    est refusé. Les lignes illisibles sont refusées avec leur
                    numéro&#xa0;; un fichier qui contient au moins une de ces lignes
                    n’écrit rien du tout. Les suppressions sont aussi
                    exécutées&#xa0;: une clé écrite [-CLÉ] est supprimée avec tout
                    ce qu’elle contient, une valeur écrite &quot;nom&quot;=- est
                    supprimée.
  --store FICHIER   Travaille sur FICHIER au lieu de la base du joueur,
                    $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (par défaut
                    sous ~/.config).
  -h, --help        Affiche cette aide.

Code de sortie&#xa0;: 0 en cas de succès, 1 en cas d’échec et 2 si la ligne de
commande est incorrecte.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Saisissez «&#xa0;sdvigunki-reg --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>le fichier %1 a été refusé&#xa0;; rien n’a été importé</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1&#xa0;; rien n’a été importé</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: 1 clé hors de l’arborescence du jeu ignorée, à la ligne %2&#xa0;: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: %2 clés hors de l’arborescence du jeu ignorées, la première à la ligne %3&#xa0;: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store demande un fichier</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export accepte au plus un fichier</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import accepte exactement un fichier</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>Le fichier des paramètres et des records «&#x202f;%1&#x202f;» est endommagé et ne peut pas être ouvert. Il a été conservé sous le nom «&#x202f;%2&#x202f;», et le jeu commence un nouveau fichier.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Impossible d’ouvrir le fichier des paramètres et des records «&#x202f;%1&#x202f;»&#x202f;: %2. Les paramètres et les records de cette session ne seront pas conservés.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solution la plus courte</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Coups de la solution la plus courte&#x202f;:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Coups de votre partie&#x202f;:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>recherche en cours</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>partie en cours</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Aucune partie jouée pour l’instant.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Recherche en cours.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Recherche limitée à une minute.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Recherche arrêtée&#x202f;: partie terminée.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Coups visibles après la partie.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Lecture&#x202f;: début de la partie.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Lecture&#x202f;: coup %1 sur %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Arrêter</translation>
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
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Ligne %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Toutes les pièces sont à leur place.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Image / Bureau</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Aspect des pièces</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>En relief</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>En creux</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Bord extérieur</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Bord intérieur</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Écart entre les bords</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Bordure </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Épaisseur </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Police des numéros</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Police des numéros en surbrillance</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Déplacement fluide des pièces</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Quand le pointeur de la souris est dessus</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Quand la pièce est à sa place</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Quand le pointeur est dessus et quand la pièce est à sa place</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Afficher les numéros des pièces</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Afficher les parties de l’image</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
