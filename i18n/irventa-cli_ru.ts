<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AllPairs</name>
    <message>
        <source>from\to</source>
        <translation>из\в</translation>
    </message>
    <message>
        <source>Exact mean time to disconnection, from the row&apos;s node to the column&apos;s:</source>
        <translation>Точное среднее время до разрыва связи от узла строки до узла столбца:</translation>
    </message>
    <message>
        <source>Weakest pair (*): from %1 to %2, exact mean %3</source>
        <translation>Самая слабая пара (*): от %1 до %2, точное среднее %3</translation>
    </message>
    <message>
        <source>No two nodes are joined by a path.</source>
        <translation>Ни одна пара узлов не соединена путём.</translation>
    </message>
    <message>
        <source>Tc of %1 trials with repair at %2, seed %3, from the row&apos;s node to the column&apos;s:</source>
        <translation>Tc по испытаниям (%1) с интенсивностью восстановления %2, начальное значение генератора %3, от узла строки до узла столбца:</translation>
    </message>
    <message>
        <source>Tc of %1 trials, seed %2, from the row&apos;s node to the column&apos;s:</source>
        <translation>Tc по испытаниям (%1), начальное значение генератора %2, от узла строки до узла столбца:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>откуда</translation>
    </message>
    <message>
        <source>to</source>
        <translation>куда</translation>
    </message>
    <message>
        <source>The %1 weakest of %2 ordered pairs, by their exact mean time to disconnection:</source>
        <translation>%1 самых слабых из %2 упорядоченных пар по точному среднему времени до разрыва связи:</translation>
    </message>
</context>
<context>
    <name>AnalysisText</name>
    <message>
        <source>link %1-%2</source>
        <translation>связь %1-%2</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>узел %1</translation>
    </message>
    <message>
        <source>element</source>
        <translation>элемент</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>интенсивность</translation>
    </message>
    <message>
        <source>Birnbaum</source>
        <translation>Бирнбаум</translation>
    </message>
    <message>
        <source>criticality</source>
        <translation>критичность</translation>
    </message>
    <message>
        <source>R if perfect</source>
        <translation>R без его отказов</translation>
    </message>
    <message>
        <source>R if failed</source>
        <translation>R при его отказе</translation>
    </message>
    <message>
        <source>Texact if perfect</source>
        <translation>Texact без его отказов</translation>
    </message>
    <message>
        <source>Texact if failed</source>
        <translation>Texact при его отказе</translation>
    </message>
    <message>
        <source>Element importance at t:</source>
        <translation>Значимость элементов при t:</translation>
    </message>
    <message>
        <source>* a single point of failure: its failure alone disconnects</source>
        <translation>* единственная точка отказа: отказ одного этого элемента разрывает связь</translation>
    </message>
    <message>
        <source>Minimal cuts of up to %1 elements, failed by t:</source>
        <translation>Минимальные сечения порядка до %1, отказавшие к t:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>elements</source>
        <translation>элементы</translation>
    </message>
    <message>
        <source>order</source>
        <translation>порядок</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>вероятность</translation>
    </message>
    <message>
        <source>share</source>
        <translation>доля</translation>
    </message>
    <message>
        <source>New links, the longest mean first:</source>
        <translation>Новые связи, по убыванию среднего времени до разрыва связи:</translation>
    </message>
    <message>
        <source>none: every pair of nodes is joined</source>
        <translation>нет: все пары узлов уже связаны</translation>
    </message>
    <message>
        <source>link</source>
        <translation>связь</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>прирост</translation>
    </message>
    <message>
        <source>Reliability analysis from %1 to %2, exact and without repair</source>
        <translation>Анализ надёжности от %1 до %2, точный, без восстановления</translation>
    </message>
    <message>
        <source>Exact by a decision diagram, frontier width %1.</source>
        <translation>Точно по диаграмме решений, ширина фронта %1.</translation>
    </message>
    <message>
        <source>No exact values: %1; the cuts stand.</source>
        <translation>Точных значений нет: %1; сечения найдены.</translation>
    </message>
    <message>
        <source>Minimal cuts: %1 found, all of them up to order %2.</source>
        <translation>Минимальные сечения: найдено %1, все — до порядка %2.</translation>
    </message>
    <message>
        <source>The search stopped at its budget.</source>
        <translation>Поиск остановился, исчерпав свой бюджет.</translation>
    </message>
    <message>
        <source>New links: every pair of nodes without one</source>
        <translation>Новые связи: каждая пара узлов без связи</translation>
    </message>
    <message>
        <source>New links: the pairs asked for</source>
        <translation>Новые связи: заданные пары</translation>
    </message>
    <message>
        <source>New links: of the pairs of nodes at most two links apart, the 300 whose nodes weigh the most</source>
        <translation>Новые связи: из пар узлов не дальше двух связей друг от друга — 300 с самыми значимыми узлами</translation>
    </message>
    <message>
        <source>, two-way at the rate %1.</source>
        <translation>, двусторонние с интенсивностью отказов %1.</translation>
    </message>
    <message>
        <source>%1 left out: their diagram passed its limit.</source>
        <translation>Пропущено %1: их диаграмма вышла за предел.</translation>
    </message>
    <message>
        <source>Reliability analysis among %1, exact and without repair</source>
        <translation>Анализ надёжности связи между %1, точный и без восстановления</translation>
    </message>
</context>
<context>
    <name>AvailabilityText</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>days</source>
        <translation>сут</translation>
    </message>
    <message>
        <source>years</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>link %1-%2</source>
        <translation>связь %1-%2</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>узел %1</translation>
    </message>
    <message>
        <source>Availability with every element repaired on its own, exactly</source>
        <translation>Коэффициент готовности при независимом восстановлении каждого элемента, точно</translation>
    </message>
    <message>
        <source>, among %1</source>
        <translation>, между %1</translation>
    </message>
    <message>
        <source>No exact values: %1.</source>
        <translation>Точных значений нет: %1.</translation>
    </message>
    <message>
        <source>Markov chain</source>
        <translation>марковская цепь</translation>
    </message>
    <message>
        <source>trials: %1</source>
        <translation>испытания: %1</translation>
    </message>
    <message>
        <source>repair rate of the others</source>
        <translation>интенсивность восстановления остальных</translation>
    </message>
    <message>
        <source>failure frequency</source>
        <translation>частота отказов</translation>
    </message>
    <message>
        <source>mean up time</source>
        <translation>средняя наработка</translation>
    </message>
    <message>
        <source>mean down time</source>
        <translation>среднее время простоя</translation>
    </message>
    <message>
        <source>down time per year</source>
        <translation>простой за год</translation>
    </message>
    <message>
        <source>Elements, the largest share of the down time first (%1 of %2):</source>
        <translation>Элементы, начиная с наибольшей доли простоя (%1 из %2):</translation>
    </message>
    <message>
        <source>element</source>
        <translation>элемент</translation>
    </message>
    <message>
        <source>failure rate</source>
        <translation>инт. отказов</translation>
    </message>
    <message>
        <source>repair rate</source>
        <translation>инт. восстановления</translation>
    </message>
    <message>
        <source>importance</source>
        <translation>значимость</translation>
    </message>
    <message>
        <source>down time share</source>
        <translation>доля простоя</translation>
    </message>
    <message>
        <source>failure share</source>
        <translation>доля отказов</translation>
    </message>
    <message>
        <source>Trials: %1 histories over %2, with 95 % intervals:</source>
        <translation>Испытания: %1 историй длиной %2, с 95-процентными интервалами:</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>low</source>
        <translation>от</translation>
    </message>
    <message>
        <source>high</source>
        <translation>до</translation>
    </message>
    <message>
        <source>%1 histories never parted within the horizon; the MTTFF by trials leaves them out.</source>
        <translation>%1 историй не разорвались в пределах горизонта; MTTFF по испытаниям их не учитывает.</translation>
    </message>
    <message>
        <source>A(t): %1 points</source>
        <translation>A(t): %1 точек</translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>начальное значение генератора</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is not a valid seed: a seed is a whole number from 0 to %2</source>
        <translation>«%1» — недопустимое начальное значение генератора: это целое число от 0 до %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid format: text, json or csv</source>
        <translation>«%1» — недопустимый формат: text, json или csv</translation>
    </message>
    <message>
        <source>The number of Monte-Carlo trials, 1 to 1000000 (6000 by default).</source>
        <translation>Число испытаний методом Монте-Карло, от 1 до 1000000 (по умолчанию 6000).</translation>
    </message>
    <message>
        <source>The number of chart bars, 1 to 999 (30 by default).</source>
        <translation>Число столбцов графика, от 1 до 999 (по умолчанию 30).</translation>
    </message>
    <message>
        <source>Switch repair on at RATE, 0.0001 to 0.005 (off by default).</source>
        <translation>Включить восстановление с интенсивностью RATE, от 0.0001 до 0.005 (по умолчанию выключено).</translation>
    </message>
    <message>
        <source>Switch repair off, whatever FILE says (the rate stays as it is).</source>
        <translation>Выключить восстановление, что бы ни было задано в FILE (интенсивность восстановления остаётся прежней).</translation>
    </message>
    <message>
        <source>Seed the generator with N, 0 to 4294967295, so that the run repeats exactly; without it the seed is the calendar time. The seed a run used is printed with its results.</source>
        <translation>Задать начальное значение генератора N, от 0 до 4294967295, чтобы прогон повторялся в точности; без него начальным значением служит календарное время. Начальное значение прогона выводится вместе с его результатами.</translation>
    </message>
    <message>
        <source>The output: text (the default), json or csv.</source>
        <translation>Вид вывода: text (по умолчанию), json или csv.</translation>
    </message>
    <message>
        <source>Add the chart&apos;s series (bars, curve, exact, trials) to the output.</source>
        <translation>Добавить к выводу ряды графика (bars, curve, exact, trials).</translation>
    </message>
    <message>
        <source>What matters in the connection, exactly and without repair: the importance of every node and link, the minimal cuts and the new links that would help most, at --time with cuts of up to --cut-order elements. Ignores --trials, --bars, --repair, --seed and --curve.</source>
        <translation>Что определяет надёжность связи, точно и без восстановления: значимость каждого узла и каждой связи, минимальные сечения и новые связи, которые помогли бы больше всего, при времени --time и с сечениями порядка до --cut-order. Параметры --trials, --bars, --repair, --seed и --curve не учитываются.</translation>
    </message>
    <message>
        <source>The language of the output: ru or en (by default the system&apos;s: Russian for a Russian system, English otherwise).</source>
        <translation>Язык вывода: ru или en (по умолчанию язык системы: русский для русской системы, английский для остальных).</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: only one FILE can be read</source>
        <translation>«%1»: можно прочитать только один FILE</translation>
    </message>
    <message>
        <source>--repair and --no-repair cannot be given together</source>
        <translation>--repair и --no-repair нельзя задавать вместе</translation>
    </message>
    <message>
        <source>--threads must be 1 or more</source>
        <translation>значение --threads должно быть 1 или больше</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid language: ru or en</source>
        <translation>«%1» — недопустимый язык: ru или en</translation>
    </message>
    <message>
        <source>modelling failed for an unknown reason</source>
        <translation>моделирование не удалось по неизвестной причине</translation>
    </message>
    <message>
        <source>the results could not be written</source>
        <translation>не удалось записать результаты</translation>
    </message>
    <message>
        <source>not enough memory for this run</source>
        <translation>не хватает памяти для этого запуска</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the network has no node named &apos;%2&apos;</source>
        <translation>«%1»: в сети нет узла с именем «%2»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither the index nor the name of a node of the network</source>
        <translation>«%1» — не номер и не имя узла сети</translation>
    </message>
    <message>
        <source>The threads --all-pairs, --analysis and the trials of a network beyond ten nodes and one link rate work on, 1 or more, and no more than the cores (one for each core by default); the output is the same for any number.</source>
        <translation>Число потоков для --all-pairs, --analysis и испытаний сети больше десяти узлов или с разными интенсивностями отказов связей: 1 или больше, но не больше числа ядер (по умолчанию по одному на ядро); результат не зависит от их числа.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid input format: graphml, gml or csv</source>
        <translation>«%1» — недопустимый формат входного файла: graphml, gml или csv</translation>
    </message>
    <message>
        <source>--nodes belongs to an edge list (csv)</source>
        <translation>--nodes относится к списку связей (csv)</translation>
    </message>
    <message>
        <source>--nodes, --node-rate, --link-rate and --link-rate-per-km belong to a file of another program: a network document gives every rate itself</source>
        <translation>--nodes, --node-rate, --link-rate и --link-rate-per-km относятся к файлу другой программы: файл сети сам задаёт все интенсивности</translation>
    </message>
    <message>
        <source>How FILE is read: graphml, gml or csv (an edge list); by default its extension says (.graphml, .gml, .csv, .tsv, .txt), and any other file is a network document.</source>
        <translation>Как читать FILE: graphml, gml или csv (список связей); по умолчанию по расширению (.graphml, .gml, .csv, .tsv, .txt), а любой другой файл — файл сети.</translation>
    </message>
    <message>
        <source>The failure rate of every node an imported file gives none (by default the default network&apos;s mean node rate).</source>
        <translation>Интенсивность отказов каждого узла, которой нет во входном файле (по умолчанию — средняя интенсивность отказов узлов сети по умолчанию).</translation>
    </message>
    <message>
        <source>The failure rate of every link an imported file gives none (by default the default network&apos;s link rate).</source>
        <translation>Интенсивность отказов каждой связи, которой нет во входном файле (по умолчанию — интенсивность отказов связей сети по умолчанию).</translation>
    </message>
    <message>
        <source>A link of an imported file without a rate whose ends have geographic places fails at R times its great-circle length in km (at least 1 km); the others take --link-rate.</source>
        <translation>Связь входного файла без интенсивности, у обоих концов которой есть географические координаты, отказывает с интенсивностью R, умноженной на её длину по большому кругу в км (не меньше 1 км); остальные берут --link-rate.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid --exact-memory: a whole number of bytes of at least %2</source>
        <translation>«%1» — недопустимое значение --exact-memory: нужно целое число байтов не меньше %2</translation>
    </message>
    <message>
        <source>on (the default) or off: whether a network beyond ten nodes and one link rate gets its exact values by a decision diagram.</source>
        <translation>on (по умолчанию) или off: искать ли точные значения сети больше десяти узлов или с разными интенсивностями отказов связей по диаграмме решений.</translation>
    </message>
    <message>
        <source>The most memory the decision diagram may take, in bytes (2 GiB by default); past it the run goes on without exact values and says why.</source>
        <translation>Наибольший объём памяти для диаграммы решений, в байтах (по умолчанию 2 ГиБ); сверх него моделирование идёт дальше без точных значений и сообщает почему.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid --exact: on or off</source>
        <translation>«%1» — недопустимое значение --exact: on или off</translation>
    </message>
    <message>
        <source>Designs side by side: the exact mean time to disconnection and R at --time of every FILE, each between its own ends, and how far each lies from the first.</source>
        <translation>Проекты рядом: точное среднее время до разрыва связи и R при --time для каждого FILE, каждый между своими концами, и насколько каждый отличается от первого.</translation>
    </message>
    <message>
        <source>A network file; without it, the default network and settings. Options override the file&apos;s settings. --compare takes several.</source>
        <translation>Файл сети; без него — сеть и настройки по умолчанию. Параметры заменяют настройки из файла. --compare принимает несколько файлов.</translation>
    </message>
    <message>
        <source>--compare takes two FILEs or more</source>
        <translation>--compare принимает два файла FILE или больше</translation>
    </message>
    <message>
        <source>A node that must stay connected with the others given so, by index or name; give it for each of them, at least two. Instead of --from and --to.</source>
        <translation>Узел, который должен оставаться связанным с остальными, заданными так же, — по номеру или имени; задаётся для каждого из них, не меньше двух. Вместо --from и --to.</translation>
    </message>
    <message>
        <source>Every node of the network must stay connected with every other.</source>
        <translation>Каждый узел сети должен оставаться связанным с каждым другим.</translation>
    </message>
    <message>
        <source>--terminal and --all-terminal take the place of --from and --to, and go with neither --all-pairs nor --compare</source>
        <translation>--terminal и --all-terminal заменяют --from и --to и не сочетаются ни с --all-pairs, ни с --compare</translation>
    </message>
    <message>
        <source>--terminal and --all-terminal cannot be combined</source>
        <translation>--terminal и --all-terminal нельзя сочетать</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid --candidate-link: two node indexes as I-J</source>
        <translation>«%1» — недопустимое значение --candidate-link: нужны два номера узлов в виде I-J</translation>
    </message>
    <message>
        <source>--candidate-link %1: two different nodes from 0 to %2</source>
        <translation>--candidate-link %1: нужны два разных узла от 0 до %2</translation>
    </message>
    <message>
        <source>--candidate-link is an option of --analysis</source>
        <translation>--candidate-link — параметр --analysis</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid --time-unit: hour, day or year</source>
        <translation>«%1» — недопустимое значение --time-unit: hour, day или year</translation>
    </message>
    <message>
        <source>--horizon must be a finite time above 0</source>
        <translation>--horizon должен быть конечным временем больше 0</translation>
    </message>
    <message>
        <source>The model of independent repair, in which every node and link fails at its rate and is repaired at its own: the availability in the steady state, the failure frequency, the mean up and down times, the mean time to the first disconnection and what each element weighs, exactly; with --trials, the model&apos;s trials; with --curve, A(t).</source>
        <translation>Модель независимого восстановления, в которой каждый узел и каждая связь отказывают со своей интенсивностью и восстанавливаются со своей: коэффициент готовности в установившемся режиме, частота отказов, средние наработка и время простоя, среднее время до первого разрыва связи и значимость каждого элемента, точно; с --trials — испытания модели; с --curve — A(t).</translation>
    </message>
    <message>
        <source>The repair rate of every element of --availability without one of its own (by default the network file&apos;s, else none: never repaired).</source>
        <translation>Интенсивность восстановления каждого элемента --availability, у которого нет своей (по умолчанию из файла сети, иначе никакой: не восстанавливается).</translation>
    </message>
    <message>
        <source>The unit of the model&apos;s times, hour, day or year, for the down time per year of --availability (by default the network file&apos;s).</source>
        <translation>Единица времени модели, hour, day или year, для простоя за год в --availability (по умолчанию из файла сети).</translation>
    </message>
    <message>
        <source>The length of each history of the trials of --availability (by default 100 times the longest mean up time of an element, at most 1e12).</source>
        <translation>Длина каждой истории испытаний --availability (по умолчанию 100 наибольших средних наработок элемента, не больше 1e12).</translation>
    </message>
    <message>
        <source>--element-repair-rate, --time-unit and --horizon are options of --availability</source>
        <translation>--element-repair-rate, --time-unit и --horizon — параметры --availability</translation>
    </message>
    <message>
        <source>--analysis, --all-pairs, --compare and --availability cannot be combined</source>
        <translation>--analysis, --all-pairs, --compare и --availability нельзя сочетать</translation>
    </message>
    <message>
        <source>--threads is an option of --all-pairs, --analysis, --report and the runs of networks beyond ten nodes and one link rate</source>
        <translation>--threads — параметр --all-pairs, --analysis, --report и моделирования сетей больше десяти узлов или с разными интенсивностями отказов связей</translation>
    </message>
    <message>
        <source>The mission time of --analysis, --compare, --availability and --report, at least 0 (20000 by default).</source>
        <translation>Время миссии для --analysis, --compare, --availability и --report, не меньше 0 (по умолчанию 20000).</translation>
    </message>
    <message>
        <source>The most elements in a cut --analysis and --report list, %1 to %2 (%3 by default).</source>
        <translation>Наибольший порядок сечений, которые выводят --analysis и --report, от %1 до %2 (по умолчанию %3).</translation>
    </message>
    <message>
        <source>--time is an option of --analysis, --compare, --availability and --report</source>
        <translation>--time — параметр --analysis, --compare, --availability и --report</translation>
    </message>
    <message>
        <source>--cut-order is an option of --analysis and --report</source>
        <translation>--cut-order — параметр --analysis и --report</translation>
    </message>
    <message>
        <source>--report is the report of one run: it goes with none of --analysis, --all-pairs, --compare, --availability, --format and --curve</source>
        <translation>--report — отчёт об одном моделировании: он не сочетается ни с --analysis, ни с --all-pairs, ни с --compare, ни с --availability, ни с --format, ни с --curve</translation>
    </message>
    <message>
        <source>Write the run&apos;s report to OUT as a PDF instead of printing the results: the network&apos;s picture and elements, the settings, the results, the chart and the analysis at --time. Needs no display.</source>
        <translation>Записать отчёт о моделировании в файл OUT в формате PDF вместо вывода результатов: рисунок и элементы сети, настройки, результаты, график и анализ при --time. Экран не нужен.</translation>
    </message>
    <message>
        <source>Models how reliably two nodes, or a set of them, of a communication network stay connected while its nodes and links fail at random, and prints the results.</source>
        <translation>Моделирует, насколько надёжно сохраняется связь между двумя узлами сети связи или между узлами их набора, когда её узлы и связи случайно отказывают, и выводит результаты.</translation>
    </message>
    <message>
        <source>The start node, by its number from 0 or by its name (by default the file&apos;s start, the first node of another program&apos;s file, else 0).</source>
        <translation>Узел начала пути, его номер от 0 или имя (по умолчанию начало из файла, первый узел файла другой программы, иначе 0).</translation>
    </message>
    <message>
        <source>The end node, by its number from 0 or by its name (by default the file&apos;s end, the last node of another program&apos;s file, else 5).</source>
        <translation>Узел конца пути, его номер от 0 или имя (по умолчанию конец из файла, последний узел файла другой программы, иначе 5).</translation>
    </message>
    <message>
        <source>For every ordered pair of nodes, the exact mean time to disconnection, and Tc when --trials is given, as a table of start and end nodes with the weakest pair marked (beyond 20 nodes the 20 weakest pairs); a network of at most 200 nodes. Ignores --from, --to and --curve.</source>
        <translation>Для каждой упорядоченной пары узлов — точное среднее время до разрыва связи, а при заданном --trials и Tc, в виде таблицы узлов начала и конца с отмеченной самой слабой парой (в сети больше 20 узлов — 20 самых слабых пар); сеть не больше чем из 200 узлов. Параметры --from, --to и --curve не учитываются.</translation>
    </message>
    <message>
        <source>The nodes of an edge list: a CSV file with the column name and optionally rate, and x and y or longitude and latitude.</source>
        <translation>Узлы списка связей: файл CSV со столбцом name и, по желанию, rate, а также x и y или longitude и latitude.</translation>
    </message>
    <message>
        <source>Also write the network read, with the rates and settings the run takes, as a network document to FILE; not with --compare.</source>
        <translation>Записать прочитанную сеть с интенсивностями и настройками моделирования ещё и в файл сети FILE; не с --compare.</translation>
    </message>
    <message>
        <source>--save-as writes the one network read, and does not go with --compare</source>
        <translation>--save-as записывает одну прочитанную сеть и не сочетается с --compare</translation>
    </message>
    <message>
        <source>A new link for --analysis to try, as I-J with node indexes; give it for each. Without it every pair without a link is tried, on a network beyond ten nodes and one link rate while there are at most 300, else the 300 pairs two links apart whose nodes weigh the most.</source>
        <translation>Новая связь, которую пробует --analysis, в виде I-J с номерами узлов; задаётся для каждой. Без него пробуется каждая пара без связи, а в сети больше десяти узлов или с разными интенсивностями отказов связей — пока таких не больше 300, иначе 300 пар через две связи с самыми значимыми узлами.</translation>
    </message>
    <message>
        <source>--exact and --exact-memory apply to networks beyond ten nodes and one link rate: the ten-node network is analysed by its own exact method</source>
        <translation>--exact и --exact-memory относятся к сетям больше десяти узлов или с разными интенсивностями отказов связей: сеть из десяти узлов анализируется своим точным методом</translation>
    </message>
    <message>
        <source>--candidate-link %1-%2: these nodes are joined already, and the ten-node network holds one link between two nodes</source>
        <translation>--candidate-link %1-%2: эти узлы уже соединены, а в сети из десяти узлов между двумя узлами бывает только одна связь</translation>
    </message>
    <message>
        <source>--all-pairs takes networks of at most %1 nodes; this one has %2</source>
        <translation>--all-pairs принимает сети не больше чем из %1 узлов, а в этой их %2</translation>
    </message>
</context>
<context>
    <name>ComparisonText</name>
    <message>
        <source>Designs compared at t = %1, exact and without repair, against the first:</source>
        <translation>Сравнение проектов при t = %1, точно и без восстановления, с первым:</translation>
    </message>
    <message>
        <source>design</source>
        <translation>проект</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>концы</translation>
    </message>
    <message>
        <source>%1: no exact values: %2.</source>
        <translation>%1: точных значений нет: %2.</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым вещественным числом</translation>
    </message>
</context>
<context>
    <name>RunText</name>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>испытаний</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>столбцов</translation>
    </message>
    <message>
        <source>repair</source>
        <translation>восстановление</translation>
    </message>
    <message>
        <source>repair_rate</source>
        <translation>интенсивность восстановления</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>начальное значение генератора</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>путей</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>bars</source>
        <comment>series</comment>
        <translation>столбцы</translation>
    </message>
    <message>
        <source>curve</source>
        <comment>series</comment>
        <translation>кривая по независимым путям</translation>
    </message>
    <message>
        <source>exact</source>
        <comment>series</comment>
        <translation>точная кривая</translation>
    </message>
    <message>
        <source>trials</source>
        <comment>series</comment>
        <translation>кривая по испытаниям</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: точек — %2</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точный метод</translation>
    </message>
    <message>
        <source>frontier_width</source>
        <translation>ширина фронта</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>diagram</source>
        <translation>диаграмма решений</translation>
    </message>
    <message>
        <source>terminals</source>
        <translation>конечные узлы</translation>
    </message>
</context>
</TS>
