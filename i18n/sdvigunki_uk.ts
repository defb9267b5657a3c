<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Application</name>
    <message>
        <source>Сдвигунки</source>
        <translation>Сдвигунки</translation>
    </message>
</context>
<context>
    <name>Chasi</name>
    <message>
        <source>Время</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Ходи</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Таблиці рекордів</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Рівень 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Рівень 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Рівень 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>За часом</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>За кількістю ходів</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Ім’я</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Дата і час</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Яскраво-зелений</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Перекреслений</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Інший…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>АаЇїYyZz</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Стиль шрифту</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Сдвигунки</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Чемпіони</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Стандартний стиль</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Стільниця</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Вкажіть файл із малюнком</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Усі файли малюнків (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>Файли JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Точкові малюнки (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>Файли PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>Файли GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>Файли WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>Файли TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>Файли HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>Файли JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Малюнки SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Найкоротший розв’язок</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Введіть своє ім’я</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Ім’я файлу:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>Перегляд</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Ім’я значення «%1» містить розрив рядка, і його не можна записати у файл .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>У сховищі немає ключа %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>Ім’я ключа «%1» містить розрив рядка, і його не можна записати у файл .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>Ключ %1\%2 зник під час експорту</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>в імені значення немає закривальної лапки</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>зворотна скісна риска в імені пишеться як \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>порожнє ім’я значення пишеться як @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>не ключ, не значення і не коментар</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>після імені значення немає «=»</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>файл більший за %1 МіБ</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>файл не в UTF-16, не в UTF-8 і не файл REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>перший рядок має бути «%1» або «%2»</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>рядок ключа має закінчуватися на «]»</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>ключ лежить глибше за %1 рівнів</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>ім’я ключа містить розрив рядка</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>ім’я ключа порожнє</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>ім’я значення містить розрив рядка</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>значення перед першим ключем</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>значення під ключем, який видаляється</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>не вдається прочитати дані значення</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>значення більше за %1 МіБ</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>у файлі немає нічого з дерева гри %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>у файлі немає нічого з дерева гри %1, перший ключ поза ним</translation>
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
        <translation>Використання: sdvigunki-reg [--store ФАЙЛ] export [ФАЙЛ]
              sdvigunki-reg [--store ФАЙЛ] import ФАЙЛ
              sdvigunki-reg --help

Експортує та імпортує налаштування й рекорди гри Сдвигунки, які вона тримає
у своєму сховищі, у вигляді файлів редактора реєстру (.reg).

  export [ФАЙЛ]  Записує все дерево гри, HKEY_LOCAL_MACHINE\Software\
                 Vintrok\Сдвигунки, з усіма підключами та значеннями так, як
                 його експортує редактор реєстру Windows: «Windows Registry
                 Editor Version 5.00», UTF-16LE з міткою порядку байтів. Без
                 ФАЙЛУ файл виводиться на стандартний вивід.
  import ФАЙЛ    Читає такий файл або старіший «REGEDIT4» у кодуванні
                 Windows-1251 і записує в сховище всі ключі та значення, які
                 в ньому названо. Дерево гри може стояти й там, де Windows
                 зберігає його для 32-бітної програми: під
                 HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node або під
                 HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                 SOFTWARE (також із WOW6432Node). Ключі над деревом гри, як-от
                 HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok в експорті всього ключа
                 постачальника, пропускаються, якщо в них немає значень.
                 Інші ключі поза деревом гри пропускаються разом зі
                 значеннями, як і їхні видалення, а імпорт закінчується
                 рядком у стандартному виводі помилок, який їх підраховує
                 і називає перший. Файл, у якому немає нічого з дерева гри,
                 відхиляється. Рядки, які не вдається прочитати, відхиляються
                 з їхніми номерами; файл хоча б з одним таким рядком не
                 записує нічого. Видалення теж виконуються: ключ, записаний як
                 [-КЛЮЧ], видаляється з усім, що під ним, значення, записане
                 як &quot;ім’я&quot;=-, видаляється.
  --store ФАЙЛ   Працює з ФАЙЛОМ замість сховища гравця,
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (типово
                 в ~/.config).
  -h, --help     Показує цю довідку.

Код повернення 0 у разі успіху, 1, якщо робота не вдалася, і 2 у разі
неправильного командного рядка.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Довідка: sdvigunki-reg --help
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>не вдається писати в стандартний вивід</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>файл %1 відхилено; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; нічого не імпортовано</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: пропущено 1 ключ поза деревом гри, у рядку %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: пропущено ключів поза деревом гри: %2, перший у рядку %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>після --store потрібен файл</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export приймає не більше одного файлу</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import приймає рівно один файл</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>не задано команду</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>невідома команда «%1»</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>Файл налаштувань і рекордів «%1» пошкоджено, і він не відкривається. Його збережено під назвою «%2», а гра починає новий файл.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Не вдалося відкрити файл налаштувань і рекордів «%1»: %2. Налаштування й рекорди цієї гри не збережуться.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Найкоротший розв’язок</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Ходів у найкоротшому розв’язку:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Ходів у вашій грі:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>шукається</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>не менше %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>гра триває</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Ще не було гри.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Пошук триває.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Пошук завершено.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Пошук перервано через хвилину.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Пошук перервано: гру завершено.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Ходи з’являться після гри.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Показ: початок гри.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Показ: хід %1 з %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Зупинити</translation>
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
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Рядок %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Усі фішки на своїх місцях.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Малюнок / Стільниця</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Вигляд фішок</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Опуклий</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Заглиблений</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Зовнішній край</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Внутрішній край</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Відстань між краями</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Рамка </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Ширина рамки </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Шрифт номерів</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Шрифт підсвічених номерів</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Плавне переміщення фішок</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Коли на фішку наведено вказівник миші</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Коли фішка стоїть на своєму місці</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Коли наведено вказівник миші і коли фішка на своєму місці</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Показувати номери фішок</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Показувати частини малюнка</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
</TS>
