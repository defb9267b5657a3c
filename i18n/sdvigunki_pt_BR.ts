<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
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
        <translation>Jogadas</translation>
    </message>
</context>
<context>
    <name>Chempions</name>
    <message>
        <source>Таблицы рекордов</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Nível 2</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Nível 3</translation>
    </message>
    <message>
        <source>По времени</source>
        <translation>Por tempo</translation>
    </message>
    <message>
        <source>По количеству ходов</source>
        <translation>Por jogadas</translation>
    </message>
    <message>
        <source>    Имя</source>
        <translation>    Nome</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source> Дата и время</source>
        <translation> Data e hora</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Bordô</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Другой…</source>
        <translation>Outra…</translation>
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
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Outra</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Новая игра</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Encerrar jogo</translation>
    </message>
    <message>
        <source>Сдвигунки</source>
        <translation>Sdvigunki</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Чемпионы</source>
        <translation>Campeões</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Стандартный стиль</source>
        <translation>Estilo padrão</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Укажите файл, содержащий рисунок</source>
        <translation>Escolha um arquivo de imagem</translation>
    </message>
    <message>
        <source>Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</source>
        <translation>Todas as imagens (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG (*.jpg;*.jpeg)</source>
        <translation>Arquivos JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Точечные рисунки(*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Файлы в формате PNG (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Файлы в формате GIF (*.gif)</source>
        <translation>Arquivos GIF (*.gif)</translation>
    </message>
    <message>
        <source>Файлы в формате WebP (*.webp)</source>
        <translation>Arquivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>Файлы в формате TIFF (*.tif;*.tiff)</source>
        <translation>Arquivos TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>Файлы в формате HEIF (*.heic;*.heif;*.avif)</source>
        <translation>Arquivos HEIF (*.heic;*.heif;*.avif)</translation>
    </message>
    <message>
        <source>Файлы в формате JPEG XL (*.jxl)</source>
        <translation>Arquivos JPEG XL (*.jxl)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg;*.svgz)</source>
        <translation>Desenhos SVG (*.svg;*.svgz)</translation>
    </message>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solução mais curta</translation>
    </message>
</context>
<context>
    <name>InBox</name>
    <message>
        <source>Введите свое имя</source>
        <translation>Digite seu nome</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Папка:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Arquivos do tipo:</translation>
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
        <translation>Visualização</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>O nome de valor “%1” contém uma quebra de linha e não pode ser gravado em um arquivo .reg</translation>
    </message>
    <message>
        <source>В хранилище нет ключа %1%2</source>
        <translation>O armazenamento não tem a chave %1%2</translation>
    </message>
    <message>
        <source>Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg</source>
        <translation>O nome de chave “%1” contém uma quebra de linha e não pode ser gravado em um arquivo .reg</translation>
    </message>
    <message>
        <source>Ключ %1\%2 исчез во время выгрузки</source>
        <translation>A chave %1\%2 desapareceu durante a exportação</translation>
    </message>
    <message>
        <source>у имени значения нет закрывающей кавычки</source>
        <translation>o nome de valor não tem aspas de fechamento</translation>
    </message>
    <message>
        <source>обратная косая черта в имени пишется как \\</source>
        <translation>uma barra invertida em um nome se escreve \\</translation>
    </message>
    <message>
        <source>пустое имя значения пишется как @</source>
        <translation>um nome de valor vazio se escreve @</translation>
    </message>
    <message>
        <source>не ключ, не значение и не комментарий</source>
        <translation>não é uma chave, um valor nem um comentário</translation>
    </message>
    <message>
        <source>после имени значения нет «=»</source>
        <translation>falta “=” depois do nome de valor</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>o arquivo tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>файл не в UTF-16, не в UTF-8 и не файл REGEDIT4</source>
        <translation>o arquivo não está em UTF-16 nem em UTF-8 nem é um arquivo REGEDIT4</translation>
    </message>
    <message>
        <source>первая строка должна быть «%1» или «%2»</source>
        <translation>a primeira linha deve ser “%1” ou “%2”</translation>
    </message>
    <message>
        <source>строка ключа должна кончаться на «]»</source>
        <translation>uma linha de chave deve terminar com “]”</translation>
    </message>
    <message>
        <source>ключ лежит глубже %1 уровней</source>
        <translation>a chave está a mais de %1 níveis de profundidade</translation>
    </message>
    <message>
        <source>имя ключа содержит перевод строки</source>
        <translation>um nome de chave contém uma quebra de linha</translation>
    </message>
    <message>
        <source>имя ключа пустое</source>
        <translation>um nome de chave está vazio</translation>
    </message>
    <message>
        <source>имя значения содержит перевод строки</source>
        <translation>um nome de valor contém uma quebra de linha</translation>
    </message>
    <message>
        <source>значение до первого ключа</source>
        <translation>um valor antes de qualquer chave</translation>
    </message>
    <message>
        <source>значение под удаляемым ключом</source>
        <translation>um valor sob uma chave que está sendo removida</translation>
    </message>
    <message>
        <source>данные значения не читаются</source>
        <translation>os dados do valor não podem ser lidos</translation>
    </message>
    <message>
        <source>значение больше %1 МиБ</source>
        <translation>o valor tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1</source>
        <translation>o arquivo não contém nada da árvore do jogo %1</translation>
    </message>
    <message>
        <source>в файле нет ничего из дерева игры %1, первый ключ вне его</source>
        <translation>o arquivo não contém nada da árvore do jogo %1, a primeira chave está fora dela</translation>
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
        <translation>Uso: sdvigunki-reg [--store ARQUIVO] export [ARQUIVO]
     sdvigunki-reg [--store ARQUIVO] import ARQUIVO
     sdvigunki-reg --help

Exporta e importa as configurações e os recordes do jogo Sdvigunki, mantidos no
seu armazenamento de registro, como arquivos do editor de registro (.reg).

  export [ARQUIVO]  Grava toda a árvore do jogo, HKEY_LOCAL_MACHINE\Software\
                    Vintrok\Сдвигунки, com todas as subchaves e valores, do
                    jeito que o editor de registro do Windows a exporta:
                    “Windows Registry Editor Version 5.00”, UTF-16LE com marca
                    de ordem de bytes. Sem ARQUIVO, o arquivo vai para a saída
                    padrão.
  import ARQUIVO    Lê um arquivo assim, ou um “REGEDIT4” mais antigo em
                    Windows-1251, e grava no armazenamento todas as chaves e
                    valores que ele nomeia. A árvore do jogo também pode estar
                    onde o Windows a guarda para um programa de 32 bits: em
                    HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node ou em
                    HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\
                    SOFTWARE (também com WOW6432Node). Chaves acima da árvore
                    do jogo, como HKEY_LOCAL_MACHINE\SOFTWARE\Vintrok em uma
                    exportação de toda a chave do fornecedor, são deixadas de
                    lado quando não têm valores. Outras chaves fora da árvore
                    do jogo são ignoradas com seus valores, assim como as
                    remoções delas, e a importação termina com uma linha na
                    saída de erro padrão que as conta e nomeia a primeira. Um
                    arquivo sem nada da árvore do jogo é recusado. Linhas que
                    não podem ser lidas são recusadas com o número da linha; um
                    arquivo com qualquer linha assim não grava nada. As
                    remoções também são feitas: uma chave escrita [-CHAVE] é
                    removida com tudo o que há abaixo dela, e um valor escrito
                    &quot;nome&quot;=- é removido.
  --store ARQUIVO   Trabalha com ARQUIVO em vez do armazenamento do jogador,
                    $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (por padrão em
                    ~/.config).
  -h, --help        Mostra esta ajuda.

O código de saída é 0 em caso de sucesso, 1 quando a operação falha e 2 para
uma linha de comando errada.
</translation>
    </message>
    <message>
        <source>Справка: sdvigunki-reg --help
</source>
        <translation>Tente &apos;sdvigunki-reg --help&apos;.
</translation>
    </message>
    <message>
        <source>не удаётся писать в стандартный вывод</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>не удаётся записать %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>не удаётся прочитать %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>файл %1 отвергнут; ничего не загружено</source>
        <translation>%1 foi recusado; nada foi importado</translation>
    </message>
    <message>
        <source>%1; ничего не загружено</source>
        <translation>%1; nada foi importado</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3
</source>
        <translation>sdvigunki-reg: %1: 1 chave fora da árvore do jogo foi ignorada, na linha %2: %3
</translation>
    </message>
    <message>
        <source>sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4
</source>
        <translation>sdvigunki-reg: %1: %2 chaves fora da árvore do jogo foram ignoradas, a primeira na linha %3: %4
</translation>
    </message>
    <message>
        <source>после --store нужен файл</source>
        <translation>--store precisa de um arquivo</translation>
    </message>
    <message>
        <source>export принимает не больше одного файла</source>
        <translation>export aceita no máximo um arquivo</translation>
    </message>
    <message>
        <source>import принимает ровно один файл</source>
        <translation>import aceita exatamente um arquivo</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Файл настроек и рекордов «%1» повреждён и не открывается. Он сохранён под именем «%2», а игра начинает новый файл.</source>
        <translation>O arquivo de configurações e recordes “%1” está danificado e não pode ser aberto. Ele foi guardado como “%2”, e o jogo começa um arquivo novo.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек и рекордов «%1»: %2. Настройки и рекорды этой игры не сохранятся.</source>
        <translation>Não foi possível abrir o arquivo de configurações e recordes “%1”: %2. As configurações e os recordes desta sessão não serão salvos.</translation>
    </message>
</context>
<context>
    <name>Reshenie</name>
    <message>
        <source>Кратчайшее решение</source>
        <translation>Solução mais curta</translation>
    </message>
    <message>
        <source>Ходов в кратчайшем решении:</source>
        <translation>Jogadas da solução mais curta:</translation>
    </message>
    <message>
        <source>Ходов в вашей игре:</source>
        <translation>Jogadas do seu jogo:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>ищется</source>
        <translation>buscando</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>pelo menos %1</translation>
    </message>
    <message>
        <source>игра идёт</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>Ещё не было игры.</source>
        <translation>Nenhum jogo ainda.</translation>
    </message>
    <message>
        <source>Поиск идёт.</source>
        <translation>Busca em andamento.</translation>
    </message>
    <message>
        <source>Поиск закончен.</source>
        <translation>Busca concluída.</translation>
    </message>
    <message>
        <source>Поиск прерван через минуту.</source>
        <translation>Busca limitada a um minuto.</translation>
    </message>
    <message>
        <source>Поиск прерван: игра закончена.</source>
        <translation>Busca interrompida: o jogo terminou.</translation>
    </message>
    <message>
        <source>Ходы покажутся после игры.</source>
        <translation>Jogadas aparecem após o jogo.</translation>
    </message>
    <message>
        <source>Показ: начало игры.</source>
        <translation>Reprodução: início do jogo.</translation>
    </message>
    <message>
        <source>Показ: ход %1 из %2.</source>
        <translation>Reprodução: jogada %1 de %2.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Parar</translation>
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>Все костяшки на своих местах.</source>
        <translation>Todas as peças estão no lugar.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Рисунок / Рабочий стол</source>
        <translation>Imagem / Área de trabalho</translation>
    </message>
    <message>
        <source>Вид костяшек</source>
        <translation>Aparência das peças</translation>
    </message>
    <message>
        <source>Приподнятый</source>
        <translation>Elevada</translation>
    </message>
    <message>
        <source>Утопленный</source>
        <translation>Rebaixada</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Внешний край</source>
        <translation>Borda externa</translation>
    </message>
    <message>
        <source>Внутренний край</source>
        <translation>Borda interna</translation>
    </message>
    <message>
        <source>Расстояние между краями</source>
        <translation>Espaço entre bordas</translation>
    </message>
    <message>
        <source>Граница </source>
        <translation>Contorno </translation>
    </message>
    <message>
        <source>Ширина границы </source>
        <translation>Espessura </translation>
    </message>
    <message>
        <source>Шрифт номеров</source>
        <translation>Fonte dos números</translation>
    </message>
    <message>
        <source>Шрифт подсвеченных номеров</source>
        <translation>Fonte dos números destacados</translation>
    </message>
    <message>
        <source>Плавное перемещение костяшек</source>
        <translation>Movimento suave das peças</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>При наведении указателя мыши</source>
        <translation>Quando o ponteiro do mouse está sobre a peça</translation>
    </message>
    <message>
        <source>При установке на свое место</source>
        <translation>Quando a peça está no lugar</translation>
    </message>
    <message>
        <source>При наведении указателя мыши и при установке на свое место</source>
        <translation>Ao passar o mouse e quando está no lugar</translation>
    </message>
    <message>
        <source>Показывать номера костяшек</source>
        <translation>Mostrar os números das peças</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Показывать части рисунка</source>
        <translation>Mostrar as partes da imagem</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
