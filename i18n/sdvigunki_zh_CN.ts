<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>步数</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>等级 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>等级 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>等级 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>按步数</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    名字</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> 日期和时间</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>褐红色</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>АаБбYyZz</source>
        <translation>AaBbYy中文</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>字体风格</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>结束游戏</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>标准样式</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>选择图片文件</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>所有图片 (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>JPEG 文件 (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>GIF 文件 (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>WebP 文件 (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>TIFF 文件 (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>HEIF 文件 (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>JPEG XL 文件 (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>SVG 图形 (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>最短解法</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>请输入您的名字</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>文件名称：</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Prev</name>
    <message>
        <source>Просмотр</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>值名称“%1”含有换行符，无法写入 .reg 文件</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>存储中没有键 %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>键名称“%1”含有换行符，无法写入 .reg 文件</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>键 %1\%2 在导出过程中消失了</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>值名称缺少右引号</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>名称中的反斜杠必须写作 \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>空的值名称必须写作 @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>既不是键，也不是值或注释</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>值名称后缺少“=”</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>文件大于 %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>文件既不是 UTF-16 或 UTF-8 编码，也不是 REGEDIT4 文件</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>第一行必须是“%1”或“%2”</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>键所在的行必须以“]”结尾</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>键的层级超过 %1 层</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>键名称含有换行符</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>键名称为空</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>值名称含有换行符</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>值出现在第一个键之前</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>值位于将被删除的键之下</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>无法读取值的数据</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>值大于 %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>文件中没有游戏树 %1 中的任何内容</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>文件中没有游戏树 %1 中的任何内容，第一个键就在树外</translation>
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
        <translation>用法：sdvigunki-reg [--store 文件] export [文件]
      sdvigunki-reg [--store 文件] import 文件
      sdvigunki-reg --help

将 Sdvigunki 游戏保存在其注册表存储中的设置和纪录导出为注册表编辑器文件
（.reg），或从这类文件导入。

  export [文件]  写出游戏的整个树 HKEY_LOCAL_MACHINE\Software\Vintrok\Сдвигунки
                 及其所有子键和值，格式与 Windows 注册表编辑器的导出相同：
                 “Windows Registry Editor Version 5.00”，带字节顺序标记的
                 UTF-16LE。未指定文件时输出到标准输出。
  import 文件    读取这样的文件，或较旧的 Windows-1251 编码“REGEDIT4”文件，并把
                 其中列出的所有键和值写入存储。游戏树也可以位于 Windows 为
                 32 位程序保存它的位置：HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node
                 下，或 HKEY_CURRENT_USER\Software\Classes\VirtualStore\
                 MACHINE\SOFTWARE 下（也可带 WOW6432Node）。游戏树之上的键，例
                 如导出厂商整个键时的 HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok，若其
                 中没有值则略过。游戏树之外的其他键连同其值一起跳过，对它们的删
                 除也同样跳过，导入结束时在标准错误输出上打印一行，给出跳过的数
                 目并指出第一个。不含游戏树任何内容的文件将被拒绝。无法读取的行
                 会连同行号一起被拒绝；只要有一行这样的行，文件就不会写入任何内
                 容。删除也会执行：写作 [-键] 的键连同其下的一切被删除，写作
                 &quot;名称&quot;=- 的值被删除。
  --store 文件   使用该文件代替玩家的存储
                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3（默认位于
                 ~/.config）。
  -h, --help     显示此帮助。

退出状态：成功为 0，操作失败为 1，命令行有误为 2。
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>请尝试执行 &apos;sdvigunki-reg --help&apos;。
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>%1 被拒绝；未导入任何内容</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1；未导入任何内容</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: 跳过了游戏树之外的 1 个键，位于第 %2 行：%3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: 跳过了游戏树之外的 %2 个键，第一个位于第 %3 行：%4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store 后面需要一个文件</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export 最多接受一个文件</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import 需要且只接受一个文件</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>未知命令“%1”</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>设置和纪录文件“%1”已损坏，无法打开。该文件已保存为“%2”，游戏将新建一个文件。</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>无法打开设置和纪录文件“%1”：%2。本次游戏的设置和纪录将不会保存。</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>最短解法</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>最短解法步数：</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>您的步数：</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>搜索中</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>游戏进行中</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>尚未进行过游戏。</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>正在搜索。</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>搜索完成。</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>搜索已在一分钟后中止。</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>搜索已中止：游戏已结束。</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>解法将在游戏结束后显示。</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>演示：初始局面。</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>演示：第 %1 步，共 %2 步。</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences of the status line</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Игровое поле</source>
        <translation>游戏棋盘</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>所有方块都已归位。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>图片 / 桌面</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>方块外观</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>凸起</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>凹陷</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>外边缘</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>内边缘</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>边缘间距</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>边框 </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>边框宽度 </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>数字字体</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>高亮数字字体</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>平滑移动方块</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>鼠标指针悬停在方块上时</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>方块位于正确位置时</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>鼠标悬停时以及方块归位时</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>显示方块数字</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>显示图片部分</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
