<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnalysisTables</name>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Узел или связь на путях между концами: то, что может отказать</source>
        <translation>A node or link on the paths between the ends: something that can fail</translation>
    </message>
    <message>
        <source>Интенсивность</source>
        <translation>Failure rate</translation>
    </message>
    <message>
        <source>Интенсивность отказов элемента: отказов в единицу времени</source>
        <translation>Failure rate of the element: failures per unit of time</translation>
    </message>
    <message>
        <source>Бирнбаум</source>
        <translation>Birnbaum</translation>
    </message>
    <message>
        <source>Значимость по Бирнбауму: R(t), когда элемент никогда не отказывает, минус R(t), когда он отказал в момент 0</source>
        <translation>Birnbaum importance: R(t) when the element never fails minus R(t) when it has failed at time 0</translation>
    </message>
    <message>
        <source>Критичность</source>
        <translation>Criticality</translation>
    </message>
    <message>
        <source>Доля разрывов связи к времени t, в которых отказ элемента решающий: Бирнбаум × вероятность его отказа к t / (1 − R(t)); 0, когда R(t) = 1</source>
        <translation>Share of the disconnections by time t in which the failure of the element is decisive: Birnbaum × probability of its failure by t / (1 − R(t)); 0 when R(t) = 1</translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи, когда элемент никогда не отказывает; INF, когда тогда остаётся путь, который не может разорваться</source>
        <translation>Exact mean time to disconnection when the element never fails; INF when a path that cannot break is then left</translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи, когда элемент отказал в момент 0; 0, когда без него пути нет</source>
        <translation>Exact mean time to disconnection when the element has failed at time 0; 0 when no path is left without it</translation>
    </message>
    <message>
        <source>Элементы</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Минимальное сечение: элементы, совместный отказ которых разрывает связь, тогда как отказ любой их части оставляет путь</source>
        <translation>Minimal cut: elements whose joint failure breaks the connection, while the failure of any part of them leaves a path</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Число элементов в сечении</source>
        <translation>Number of elements in the cut</translation>
    </message>
    <message>
        <source>Вероятность при t</source>
        <translation>Probability at t</translation>
    </message>
    <message>
        <source>Вероятность того, что к времени t отказали все элементы сечения</source>
        <translation>Probability that all elements of the cut have failed by time t</translation>
    </message>
    <message>
        <source>Доля, %</source>
        <translation>Share, %</translation>
    </message>
    <message>
        <source>Доля вероятности сечения в сумме вероятностей всех показанных сечений, в процентах</source>
        <translation>Probability of the cut as a share of the summed probabilities of all cuts shown, in per cent</translation>
    </message>
    <message>
        <source>Связь</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Пара узлов без связи ни в одну сторону; связь добавляется в обе стороны с интенсивностью отказов связей</source>
        <translation>A pair of nodes with no link in either direction; the link is added in both directions with the link failure rate</translation>
    </message>
    <message>
        <source>Tточн с ней</source>
        <translation>New Texact</translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи с добавленной связью</source>
        <translation>Exact mean time to disconnection with the link added</translation>
    </message>
    <message>
        <source>Прирост, %</source>
        <translation>Gain, %</translation>
    </message>
    <message>
        <source>На сколько процентов добавленная связь увеличивает точное среднее время до разрыва связи</source>
        <translation>By how many per cent the added link increases the exact mean time to disconnection</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Связь %1–%2</source>
        <translation>Link %1–%2</translation>
    </message>
    <message>
        <source>Единственная точка отказа: отказ одного этого элемента разрывает связь</source>
        <translation>Single point of failure: the failure of this element alone causes disconnection</translation>
    </message>
    <message>
        <source>Вероятность того, что при времени t между концами остаётся путь, когда элемент никогда не отказывает</source>
        <translation>The chance that a path between the ends is left at time t when the element never fails</translation>
    </message>
    <message>
        <source>Вероятность того, что при времени t между концами остаётся путь, когда элемент отказал в момент 0; 0, когда без него пути нет</source>
        <translation>The chance that a path between the ends is left at time t when the element failed at time 0; 0 where no path is left without it</translation>
    </message>
    <message>
        <source>R(t) с ней</source>
        <translation>New R(t)</translation>
    </message>
    <message>
        <source>Вероятность того, что при времени t между концами остаётся путь, с добавленной связью</source>
        <translation>The chance that a path between the ends is left at time t with the link added</translation>
    </message>
    <message>
        <source>R(t) без
его отказов</source>
        <translation>R(t) if perfect</translation>
    </message>
    <message>
        <source>R(t) при
его отказе</source>
        <translation>R(t) if failed</translation>
    </message>
    <message>
        <source>Tточн без
его отказов</source>
        <translation>Texact if perfect</translation>
    </message>
    <message>
        <source>Tточн при
его отказе</source>
        <translation>Texact if failed</translation>
    </message>
    <message>
        <source>%1 (№ %2)</source>
        <translation>%1 (no. %2)</translation>
    </message>
</context>
<context>
    <name>AnalysisTerminals</name>
    <message>
        <source>Конечные узлы: в сети нет узла с именем «%1»</source>
        <translation>Terminals: the network has no node named “%1”</translation>
    </message>
    <message>
        <source>Конечные узлы: узла %1 нет, номера узлов от 0 до %2</source>
        <translation>Terminals: there is no node %1, the nodes are numbered from 0 to %2</translation>
    </message>
    <message>
        <source>Конечные узлы: «%1» — ни номер, ни имя узла сети</source>
        <translation>Terminals: “%1” is neither the number nor the name of a node of the network</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>Анализ сети</source>
        <translation>Network analysis</translation>
    </message>
    <message>
        <source>Связь:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Начало и конец пути из полей главного окна</source>
        <translation>Start and end nodes, from the fields of the main window</translation>
    </message>
    <message>
        <source>Время &amp;t:</source>
        <translation>Time &amp;t:</translation>
    </message>
    <message>
        <source>Время, при котором считается анализ: число не меньше 0, в единицах времени интенсивностей. Не меняет ни сеть, ни прогон</source>
        <translation>Time at which the analysis is computed: a number not less than 0, in the time units of the failure rates. Changes neither the network nor the run</translation>
    </message>
    <message>
        <source>без восстановления</source>
        <translation>without repair</translation>
    </message>
    <message>
        <source>Восстановление включено, но анализ точный и без восстановления: отказавший элемент не возвращается</source>
        <translation>Repair is on, but the analysis is exact and without repair: a failed element does not come back</translation>
    </message>
    <message>
        <source>R(t) точно:</source>
        <translation>R(t) exact:</translation>
    </message>
    <message>
        <source>Точная вероятность того, что при времени t между концами остаётся путь, без восстановления</source>
        <translation>Exact probability that a path between the ends is left at time t, without repair</translation>
    </message>
    <message>
        <source>R(t) по испытаниям:</source>
        <translation>R(t) by trials:</translation>
    </message>
    <message>
        <source>Доля испытаний последнего прогона этой сети с этими концами, в которых связь цела при времени t, и её 95-процентный интервал Вильсона</source>
        <translation>Share of the trials of the last run of this network with these ends in which the connection is intact at time t, with its 95 % Wilson interval</translation>
    </message>
    <message>
        <source>Tточн:</source>
        <translation>Texact:</translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи без восстановления</source>
        <translation>Exact mean time to disconnection without repair</translation>
    </message>
    <message>
        <source>Путей:</source>
        <translation>Paths:</translation>
    </message>
    <message>
        <source>Число простых путей между концами</source>
        <translation>Number of simple paths between the ends</translation>
    </message>
    <message>
        <source>Элементов:</source>
        <translation>Elements:</translation>
    </message>
    <message>
        <source>Число узлов и связей на путях между концами, которые могут отказать</source>
        <translation>Number of nodes and links on the paths between the ends that can fail</translation>
    </message>
    <message>
        <source>Значимость элементов</source>
        <translation>Element importance</translation>
    </message>
    <message>
        <source>Жирным выделены единственные точки отказа: отказ одного такого элемента разрывает связь.</source>
        <translation>Single points of failure are in bold: the failure of one such element alone breaks the connection.</translation>
    </message>
    <message>
        <source>Минимальные сечения</source>
        <translation>Minimal cuts</translation>
    </message>
    <message>
        <source>&amp;Порядок сечений до:</source>
        <translation>Cut &amp;order up to:</translation>
    </message>
    <message>
        <source>Наибольшее число элементов в показанных сечениях, от 1 до 4</source>
        <translation>Largest number of elements in the cuts shown, from 1 to 4</translation>
    </message>
    <message>
        <source>Новые связи</source>
        <translation>New links</translation>
    </message>
    <message>
        <source>&amp;Добавить связь</source>
        <translation>&amp;Add link</translation>
    </message>
    <message>
        <source>Записывает три таблицы анализа в файл CSV</source>
        <translation>Writes the three analysis tables to a CSV file</translation>
    </message>
    <message>
        <source>&amp;Экспорт анализа…</source>
        <translation>&amp;Export analysis…</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 (95 %: %2 … %3)</source>
        <translation>%1 (95 %: %2 … %3)</translation>
    </message>
    <message>
        <source>, с восстановлением</source>
        <translation>, with repair</translation>
    </message>
    <message>
        <source>Анализ не сохранён</source>
        <translation>Analysis not saved</translation>
    </message>
    <message>
        <source>Добавляет выбранную связь в сеть в обе стороны, как её добавил бы диалог таблиц; Ctrl+Z отменяет добавление</source>
        <translation>Adds the selected link to the network in both directions, as the tables dialog would; Ctrl+Z takes it back</translation>
    </message>
    <message>
        <source>&amp;Конечные узлы:</source>
        <translation>&amp;Terminals:</translation>
    </message>
    <message>
        <source>Какие узлы анализ держит связанными: начало и конец пути из полей главного окна, узлы из списка или все узлы сети. Выбор окна, а не документа</source>
        <translation>Which nodes the analysis keeps connected: the start and end nodes from the fields of the main window, the nodes of a list, or every node of the network. The window&apos;s choice, not the document&apos;s</translation>
    </message>
    <message>
        <source>Начало и конец пути</source>
        <translation>Start and end nodes</translation>
    </message>
    <message>
        <source>Узлы из списка</source>
        <translation>Nodes of a list</translation>
    </message>
    <message>
        <source>Все узлы</source>
        <translation>All nodes</translation>
    </message>
    <message>
        <source>Имена или номера узлов через запятую или точку с запятой; имя из одних цифр — после «=» (=101)</source>
        <translation>Names or numbers of nodes, separated by commas or semicolons; a name made of digits alone after “=” (=101)</translation>
    </message>
    <message>
        <source>имена или номера через запятую</source>
        <translation>names or numbers, comma-separated</translation>
    </message>
    <message>
        <source>&amp;Фильтр:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Оставляет в таблицах строки, в которых есть этот текст, в любом столбце, без различия регистра</source>
        <translation>Keeps the rows of the tables that hold this text in any column, case aside</translation>
    </message>
    <message>
        <source>текст в любом столбце</source>
        <translation>text in any column</translation>
    </message>
    <message>
        <source>Независимое восстановление</source>
        <translation>Independent repair</translation>
    </message>
    <message>
        <source>Интенсивность &amp;восстановления по умолчанию:</source>
        <translation>Default &amp;repair rate:</translation>
    </message>
    <message>
        <source>Восстановлений в единицу времени у каждого узла и связи, у которых нет своей интенсивности (свои задаются в таблицах редактора сети); 0 — не восстанавливаются. Меняет документ, Ctrl+Z отменяет</source>
        <translation>Repairs per unit of time of every node and link without a rate of its own (those are set in the tables of the network editor); 0: never repaired. Changes the document, Ctrl+Z takes it back</translation>
    </message>
    <message>
        <source>&amp;Единица времени:</source>
        <translation>Time &amp;unit:</translation>
    </message>
    <message>
        <source>В чём измерено время интенсивностей: для подписей и времени без связи за год. Меняет документ, Ctrl+Z отменяет</source>
        <translation>The unit the rates&apos; time is measured in: for the labels and the down time per year. Changes the document, Ctrl+Z takes it back</translation>
    </message>
    <message>
        <source>не задана</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>час</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>сутки</source>
        <translation>day</translation>
    </message>
    <message>
        <source>год</source>
        <translation>year</translation>
    </message>
    <message>
        <source>Готовность A:</source>
        <translation>Availability A:</translation>
    </message>
    <message>
        <source>Точная доля времени, когда связь цела, в установившемся режиме: каждый элемент отказывает со своей интенсивностью и восстанавливается со своей, независимо от других</source>
        <translation>Exact share of the time the connection is up, at the steady state: every element fails at its own rate and is repaired at its own, independently of the others</translation>
    </message>
    <message>
        <source>Неготовность U:</source>
        <translation>Unavailability U:</translation>
    </message>
    <message>
        <source>Точная доля времени без связи, 1 − A, как сумма положительных слагаемых: не теряет цифр у нуля</source>
        <translation>Exact share of the time without the connection, 1 − A, as a sum of positive terms: it keeps its digits near zero</translation>
    </message>
    <message>
        <source>Частота разрывов ν:</source>
        <translation>Failure frequency ν:</translation>
    </message>
    <message>
        <source>Сколько раз в единицу времени связь разрывается в установившемся режиме: сумма по элементам интенсивности отказа × готовности элемента × его значимости</source>
        <translation>How often per unit of time the connection breaks at the steady state: the sum over the elements of failure rate × the element&apos;s availability × its importance</translation>
    </message>
    <message>
        <source>Без связи за год:</source>
        <translation>Down time per year:</translation>
    </message>
    <message>
        <source>Ожидаемое время без связи за год, U × год в единицах времени; есть, когда задана единица времени</source>
        <translation>The expected time without the connection per year, U × a year in the time unit; shown when a time unit is set</translation>
    </message>
    <message>
        <source>Среднее время со связью:</source>
        <translation>Mean up time:</translation>
    </message>
    <message>
        <source>Средняя длительность промежутка, когда связь цела: A / ν</source>
        <translation>The mean length of a period with the connection up: A / ν</translation>
    </message>
    <message>
        <source>Среднее время без связи:</source>
        <translation>Mean down time:</translation>
    </message>
    <message>
        <source>Средняя длительность разрыва: U / ν</source>
        <translation>The mean length of a disconnection: U / ν</translation>
    </message>
    <message>
        <source>До первого разрыва (MTTFF):</source>
        <translation>Time to first failure (MTTFF):</translation>
    </message>
    <message>
        <source>Среднее время до первого разрыва связи, когда в момент 0 все элементы исправны: точно по цепи Маркова, когда значимых элементов не больше 14, иначе по испытаниям</source>
        <translation>The mean time to the first disconnection, every element working at time 0: exactly by the Markov chain where at most 14 elements matter, by trials otherwise</translation>
    </message>
    <message>
        <source>связь %1–%2</source>
        <translation>link %1–%2</translation>
    </message>
    <message>
        <source>больше %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>Анализ считается: в таблицах пока прежний.</source>
        <translation>The analysis is being worked out: the tables still show the previous one.</translation>
    </message>
    <message>
        <source>Анализ считается…</source>
        <translation>The analysis is being worked out…</translation>
    </message>
    <message>
        <source>Точно по диаграмме решений, ширина фронта %1.</source>
        <translation>Exact by a decision diagram, frontier width %1.</translation>
    </message>
    <message>
        <source>Точных значений нет: %1; сечения найдены.</source>
        <translation>No exact values: %1; the cuts stand.</translation>
    </message>
    <message>
        <source>Минимальных сечений %1, все до порядка %2.</source>
        <translation>Minimal cuts: %1, all of them up to order %2.</translation>
    </message>
    <message>
        <source>Поиск сечений остановлен своим пределом шагов.</source>
        <translation>The cut search stopped at its budget of steps.</translation>
    </message>
    <message>
        <source>Новые связи считаются.</source>
        <translation>The new links are being worked out.</translation>
    </message>
    <message>
        <source>Новые связи: из пар узлов не дальше двух связей друг от друга — 300 с самыми значимыми узлами.</source>
        <translation>New links: of the pairs of nodes at most two links apart, the 300 whose nodes weigh the most.</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>сут</source>
        <translation>d</translation>
    </message>
    <message>
        <source>г.</source>
        <translation>yr</translation>
    </message>
    <message>
        <source> в час</source>
        <translation> per hour</translation>
    </message>
    <message>
        <source> в сутки</source>
        <translation> per day</translation>
    </message>
    <message>
        <source> в год</source>
        <translation> per year</translation>
    </message>
    <message>
        <source> (по умолчанию)</source>
        <translation> (default)</translation>
    </message>
    <message>
        <source>интенсивность восстановления %1</source>
        <translation>repair rate %1</translation>
    </message>
    <message>
        <source>единица времени: %1</source>
        <translation>time unit: %1</translation>
    </message>
    <message>
        <source>Считается: показаны прежние значения.</source>
        <translation>Being worked out: the previous values are shown.</translation>
    </message>
    <message>
        <source>Считается…</source>
        <translation>Being worked out…</translation>
    </message>
    <message>
        <source>%1 в год</source>
        <translation>%1 per year</translation>
    </message>
    <message>
        <source> (точно, по цепи Маркова)</source>
        <translation> (exact, by the Markov chain)</translation>
    </message>
    <message>
        <source>по %1 испытаниям</source>
        <translation>by %1 trials</translation>
    </message>
    <message>
        <source>, 95 %: %1 … %2</source>
        <translation>, 95 %: %1 … %2</translation>
    </message>
    <message>
        <source>До первого разрыва — по испытаниям: %1.</source>
        <translation>The time to the first failure is by trials: %1.</translation>
    </message>
    <message>
        <source>Без разрыва до конца испытания: %1 из них.</source>
        <translation>Without a disconnection to the end of the trial: %1 of them.</translation>
    </message>
    <message>
        <source>Точных значений нет: %1.</source>
        <translation>No exact values: %1.</translation>
    </message>
    <message>
        <source>Связь не разрывается: то, что её держит, не отказывает.</source>
        <translation>The connection never breaks: what holds it never fails.</translation>
    </message>
    <message>
        <source>Связь рвётся навсегда: без элемента, который отказывает и не восстанавливается, её нет. Задайте интенсивность восстановления по умолчанию или свои в таблицах редактора сети.</source>
        <translation>The connection breaks for good: it needs an element that fails and is never repaired. Set the default repair rate, or rates of their own in the tables of the network editor.</translation>
    </message>
    <message>
        <source>Разрывы так редки, что их частота меньше наименьшего числа.</source>
        <translation>Disconnections are so rare that their frequency is below the smallest number.</translation>
    </message>
    <message>
        <source>Время — в единицах интенсивностей; задайте единицу, чтобы увидеть время без связи за год.</source>
        <translation>Times are in the rates&apos; unit; set a unit to see the down time per year.</translation>
    </message>
</context>
<context>
    <name>Availability</name>
    <message>
        <source>значимых элементов %1 — больше %2, которые принимает цепь их состояний</source>
        <translation>%1 elements matter, more than the %2 the chain over their states takes</translation>
    </message>
</context>
<context>
    <name>AvailabilityTables</name>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Узел или связь, от которых зависит связь конечных узлов и которые могут отказать</source>
        <translation>A node or link the connection of the terminals depends on and that can fail</translation>
    </message>
    <message>
        <source>Интенсивность
отказов</source>
        <translation>Failure
rate</translation>
    </message>
    <message>
        <source>Отказов в единицу времени</source>
        <translation>Failures per unit of time</translation>
    </message>
    <message>
        <source>Интенсивность
восстановления</source>
        <translation>Repair
rate</translation>
    </message>
    <message>
        <source>Восстановлений в единицу времени: своя у элемента или по умолчанию; 0 — не восстанавливается</source>
        <translation>Repairs per unit of time: the element&apos;s own or the default; 0: never repaired</translation>
    </message>
    <message>
        <source>Значимость
∂A/∂Aᵢ</source>
        <translation>Importance
∂A/∂Aᵢ</translation>
    </message>
    <message>
        <source>На сколько готовность связи A выше, когда элемент всегда исправен, чем когда он всегда в ремонте (значимость по Бирнбауму в установившемся режиме)</source>
        <translation>How much higher the availability A is with the element always working than with it always under repair (Birnbaum&apos;s importance at the steady state)</translation>
    </message>
    <message>
        <source>Доля времени
без связи, %</source>
        <translation>Down time
share, %</translation>
    </message>
    <message>
        <source>Доля времени без связи, в которую элемент в ремонте и его восстановление одно вернуло бы связь: значимость × Uᵢ / U; доли разных элементов могут в сумме не давать 100</source>
        <translation>The share of the down time in which the element is under repair and its repair alone would bring the connection back: importance × Uᵢ / U; the shares of several elements need not add up to 100</translation>
    </message>
    <message>
        <source>Доля
разрывов, %</source>
        <translation>Failure
share, %</translation>
    </message>
    <message>
        <source>Доля разрывов связи, которые вызывает отказ этого элемента; в сумме 100</source>
        <translation>The share of the disconnections that this element&apos;s failure causes; they add up to 100</translation>
    </message>
</context>
<context>
    <name>ChartExportDialog</name>
    <message>
        <source>Экспорт графика</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>&amp;Вид:</source>
        <translation>&amp;Look:</translation>
    </message>
    <message>
        <source>Как график в окне, или для печати: белый фон, тёмные линии, без градиента, те же ряды</source>
        <translation>As the chart in the window, or for print: a white background, dark lines, no gradient, the same series</translation>
    </message>
    <message>
        <source>Как в окне</source>
        <translation>As in the window</translation>
    </message>
    <message>
        <source>Для печати</source>
        <translation>For print</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&amp;Свой, в пикселях:</source>
        <translation>&amp;Own, in pixels:</translation>
    </message>
    <message>
        <source>Ширина в пикселях</source>
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Высота в пикселях</source>
        <translation>Height in pixels</translation>
    </message>
    <message>
        <source>&amp;Точек на дюйм (PDF):</source>
        <translation>&amp;Dots per inch (PDF):</translation>
    </message>
    <message>
        <source>Сколько пикселей своего размера приходится на дюйм страницы PDF</source>
        <translation>How many pixels of the own size go to an inch of the PDF page</translation>
    </message>
    <message>
        <source>Как в &amp;окне: %1 × %2</source>
        <translation>As in the &amp;window: %1 × %2</translation>
    </message>
</context>
<context>
    <name>ChartReadings</name>
    <message>
        <source>расчёт</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>между точками</source>
        <translation>between points</translation>
    </message>
    <message>
        <source>95 %: %1 … %2</source>
        <translation>95 %: %1 … %2</translation>
    </message>
    <message>
        <source>подпись %1</source>
        <translation>label %1</translation>
    </message>
</context>
<context>
    <name>ChartTitle</name>
    <message>
        <source>Сеть по умолчанию</source>
        <translation>Default network</translation>
    </message>
    <message>
        <source> (изменена)</source>
        <translation> (modified)</translation>
    </message>
    <message>
        <source>%1: %2 → %3, Nmod = %4</source>
        <translation>%1: %2 → %3, Nmod = %4</translation>
    </message>
    <message>
        <source>, восстановление %1</source>
        <translation>, repair %1</translation>
    </message>
    <message>
        <source>импортирована из %1</source>
        <translation>imported from %1</translation>
    </message>
    <message>
        <source>, t = %1</source>
        <translation>, t = %1</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>DesignComparisonDialog</name>
    <message>
        <source>Сравнение вариантов</source>
        <translation>Design comparison</translation>
    </message>
    <message>
        <source>Текущий вариант — сеть и концы главного окна; разности закреплённых — от него</source>
        <translation>The current design is the main window&apos;s network and ends; the kept designs&apos; differences are to it</translation>
    </message>
    <message>
        <source>Снять</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Убирает выбранный закреплённый вариант из графика и из сравнения</source>
        <translation>Takes the selected kept design off the chart and out of the comparison</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Концы</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Tточн</source>
        <translation>Texact</translation>
    </message>
    <message>
        <source>R(t)</source>
        <translation>R(t)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>ΔTточн</source>
        <translation>ΔTexact</translation>
    </message>
    <message>
        <source>ΔR(t)</source>
        <translation>ΔR(t)</translation>
    </message>
    <message>
        <source>ΔA</source>
        <translation>ΔA</translation>
    </message>
    <message>
        <source>Коэффициент готовности модели независимого восстановления, где у элементов варианта есть интенсивности восстановления</source>
        <translation>The availability in the model of independent repair, where the design&apos;s elements have repair rates</translation>
    </message>
    <message>
        <source>Текущий вариант</source>
        <translation>Current design</translation>
    </message>
    <message>
        <source>Точные значения без восстановления при t = %1, времени миссии окна анализа; разности закреплённых вариантов — от текущего.</source>
        <translation>Exact values without repair at t = %1, the analysis window&apos;s mission time; the kept designs&apos; differences are to the current one.</translation>
    </message>
</context>
<context>
    <name>DesignOverlays</name>
    <message>
        <source>%1: точная</source>
        <translation>%1: exact</translation>
    </message>
    <message>
        <source>%1: по испытаниям</source>
        <translation>%1: by trials</translation>
    </message>
    <message>
        <source>Закреплённый вариант %1: точная кривая штрихом, кривая испытаний точками</source>
        <translation>Kept design %1: the exact curve dashed, the trials&apos; curve dotted</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Редактор сети…</source>
        <translation>Network editor…</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>%1 в файл «%2»: %3.</source>
        <translation>%1 to the file “%2”: %3.</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>символические ссылки на пути к нему образуют кольцо</source>
        <translation>symbolic links on its path form a loop</translation>
    </message>
    <message>
        <source>одна из папок на пути к нему — это файл</source>
        <translation>one of the folders on its path is a file</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>нет прав доступа к папке</source>
        <translation>no permission to access the folder</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>не хватает ресурсов системы</source>
        <translation>not enough system resources</translation>
    </message>
    <message>
        <source>ошибка системы (код %1)</source>
        <translation>system error (code %1)</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>неустранимая ошибка</source>
        <translation>fatal error</translation>
    </message>
    <message>
        <source>не хватает места на диске или других ресурсов системы</source>
        <translation>not enough disk space or other system resources</translation>
    </message>
    <message>
        <source>файл не удаётся открыть</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>операция прервана</source>
        <translation>the operation was aborted</translation>
    </message>
    <message>
        <source>истекло время ожидания</source>
        <translation>the operation timed out</translation>
    </message>
    <message>
        <source>файл не удаётся удалить</source>
        <translation>the file cannot be removed</translation>
    </message>
    <message>
        <source>прежний файл не удаётся заменить новым</source>
        <translation>the old file cannot be replaced with the new one</translation>
    </message>
    <message>
        <source>ошибка позиционирования в файле</source>
        <translation>seek error in the file</translation>
    </message>
    <message>
        <source>не удаётся изменить размер файла</source>
        <translation>the file cannot be resized</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>no access permission</translation>
    </message>
    <message>
        <source>файл не удаётся скопировать</source>
        <translation>the file cannot be copied</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Файл «%1» не открыт: %2.</source>
        <translation>Could not open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Имя файла не задано.</source>
        <translation>No file name given.</translation>
    </message>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation>File “%1” not found.</translation>
    </message>
    <message>
        <source>Файл «%1» не прочитан: %2.</source>
        <translation>Could not read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>в пути нет имени файла</source>
        <translation>the path has no file name</translation>
    </message>
    <message>
        <source>нет папки «%1»</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>«%1» — это файл, а не папка</source>
        <translation>“%1” is a file, not a folder</translation>
    </message>
    <message>
        <source>нет прав на запись в папку</source>
        <translation>no permission to write to the folder</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>not enough space on the disk</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Сети Ирвенты (*.irventa.json);;Все файлы (*)</source>
        <translation>Irventa networks (*.irventa.json);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть сеть</source>
        <translation>Open network</translation>
    </message>
    <message>
        <source>Сохранить сеть</source>
        <translation>Save network</translation>
    </message>
    <message>
        <source>Экспорт графика</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Документ PDF (*.pdf)</source>
        <translation>PNG image (*.png);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Экспорт результатов</source>
        <translation>Export results</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Экспорт анализа</source>
        <translation>Export analysis</translation>
    </message>
    <message>
        <source>Все сети (*.irventa.json *.json *.graphml *.gml *.csv *.tsv *.txt);;Сети Ирвенты (*.irventa.json);;GraphML (*.graphml);;GML (*.gml);;Списки связей (*.csv *.tsv *.txt);;Все файлы (*)</source>
        <translation>All networks (*.irventa.json *.json *.graphml *.gml *.csv *.tsv *.txt);;Irventa networks (*.irventa.json);;GraphML (*.graphml);;GML (*.gml);;Edge lists (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>KeptDesigns</name>
    <message>
        <source>Вариант %1</source>
        <translation>Design %1</translation>
    </message>
</context>
<context>
    <name>LinkTable</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Откуда</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Куда</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Интенсивность отказов</source>
        <translation>Failure rate</translation>
    </message>
    <message>
        <source>В одну сторону</source>
        <translation>One way</translation>
    </message>
    <message>
        <source>Интенсивность восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source> (связь %1–%2)</source>
        <translation> (link %1–%2)</translation>
    </message>
</context>
<context>
    <name>MissionLine</name>
    <message>
        <source>%1 точно</source>
        <translation>%1 exact</translation>
    </message>
    <message>
        <source>%1 по испытаниям</source>
        <translation>%1 by trials</translation>
    </message>
    <message>
        <source> (95 %: %1 … %2)</source>
        <translation> (95 %: %1 … %2)</translation>
    </message>
</context>
<context>
    <name>NetworkCanvas</name>
    <message>
        <source>Узел %1, интенсивность отказов %2</source>
        <translation>Node %1, failure rate %2</translation>
    </message>
    <message>
        <source>Связь %1–%2 в обе стороны: может отказать, интенсивность отказов %3</source>
        <translation>Two-way link %1–%2: can fail, failure rate %3</translation>
    </message>
    <message>
        <source>Дуга %1 → %2: связь, которая может отказать, интенсивность отказов %3</source>
        <translation>Arc %1 → %2: a link that can fail, failure rate %3</translation>
    </message>
    <message>
        <source>Дуга %1 → %2: сама не отказывает, пропадает только с отказом узла %1 или %2 (отказывает дуга от большего номера к меньшему)</source>
        <translation>Arc %1 → %2: does not fail itself, lost only when node %1 or %2 fails (the arc that fails is the one from the higher number to the lower)</translation>
    </message>
</context>
<context>
    <name>NetworkChange</name>
    <message>
        <source>связь %1–%2</source>
        <translation>link %1–%2</translation>
    </message>
</context>
<context>
    <name>NetworkColouring</name>
    <message>
        <source>Цвет узла или связи — его критичность при времени t окна анализа: от зелёного (0) до красного (наибольшая, число у шкалы). Толстый контур — единственная точка отказа. Серое не лежит ни на одном пути между концами.</source>
        <translation>The colour of a node or link is its criticality at the time t of the analysis window: from green (0) to red (the greatest, the number by the scale). A thick outline marks a single point of failure. Grey lies on no path between the ends.</translation>
    </message>
</context>
<context>
    <name>NetworkDocument</name>
    <message>
        <source>элемент «%1» должен быть %2</source>
        <translation>member “%1” must be %2</translation>
    </message>
    <message>
        <source>целым числом от %1 до %2</source>
        <translation>an integer from %1 to %2</translation>
    </message>
    <message>
        <source>0 или числом от %1 до %2</source>
        <translation>0 or a number from %1 to %2</translation>
    </message>
    <message>
        <source>числом от %1 до %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>Файл «%1» пуст.</source>
        <translation>File “%1” is empty.</translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом сети Ирвенты.</source>
        <translation>File “%1” is not an Irventa network file.</translation>
    </message>
    <message>
        <source>массивом из 10 чисел</source>
        <translation>an array of 10 numbers</translation>
    </message>
    <message>
        <source>Файл «%1» не в кодировке UTF-8: похоже, он записан в UTF-16 или UTF-32. Сохраните его в UTF-8.</source>
        <translation>File “%1” is not in UTF-8 encoding: it seems to be written in UTF-16 or UTF-32. Save it in UTF-8.</translation>
    </message>
    <message>
        <source>Файл «%1» не в кодировке UTF-8. Сохраните его в UTF-8.</source>
        <translation>File “%1” is not in UTF-8 encoding. Save it in UTF-8.</translation>
    </message>
    <message>
        <source>в матрице</source>
        <translation>the matrix</translation>
    </message>
    <message>
        <source>строк</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>нет строки</source>
        <translation>missing row</translation>
    </message>
    <message>
        <source>лишняя строка</source>
        <translation>extra row</translation>
    </message>
    <message>
        <source>в строке</source>
        <translation>the row</translation>
    </message>
    <message>
        <source>значений</source>
        <translation>values</translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>missing value</translation>
    </message>
    <message>
        <source>лишнее значение</source>
        <translation>extra value</translation>
    </message>
    <message>
        <source>в массиве</source>
        <translation>the array</translation>
    </message>
    <message>
        <source>Файл «%1»: %2.</source>
        <translation>File “%1”: %2.</translation>
    </message>
    <message>
        <source>нет элемента «version»</source>
        <translation>missing member “version”</translation>
    </message>
    <message>
        <source>целым положительным числом</source>
        <translation>a positive integer</translation>
    </message>
    <message>
        <source>Файл «%1» записан более новой версией программы; эта версия не может его открыть.</source>
        <translation>File “%1” was written by a newer version of the program; this version cannot open it.</translation>
    </message>
    <message>
        <source>нет элемента «%1»</source>
        <translation>missing member “%1”</translation>
    </message>
    <message>
        <source>лишний элемент «%1»</source>
        <translation>extra member “%1”</translation>
    </message>
    <message>
        <source>%1 «%2» должно быть %3 %4, а их %5: %6</source>
        <translation>%1 “%2” must have %3 %4 but has %5: %6</translation>
    </message>
    <message>
        <source>массивом из 10 строк</source>
        <translation>an array of 10 rows</translation>
    </message>
    <message>
        <source>массивом из 10 целых чисел</source>
        <translation>an array of 10 integers</translation>
    </message>
    <message>
        <source>объектом</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>логическим значением true или false</source>
        <translation>a Boolean value true or false</translation>
    </message>
    <message>
        <source>объект не закрыт скобкой «}» или в нём нет запятой</source>
        <translation>an object is not closed with “}” or lacks a comma</translation>
    </message>
    <message>
        <source>после имени нет двоеточия</source>
        <translation>no colon after a name</translation>
    </message>
    <message>
        <source>массив не закрыт скобкой «]»</source>
        <translation>an array is not closed with “]”</translation>
    </message>
    <message>
        <source>между значениями нет запятой</source>
        <translation>no comma between values</translation>
    </message>
    <message>
        <source>неверное значение</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>текст обрывается на числе</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>неверное число или значение</source>
        <translation>invalid number or value</translation>
    </message>
    <message>
        <source>неверный знак после «\» в строке</source>
        <translation>invalid character after “\” in a string</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8 encoding</translation>
    </message>
    <message>
        <source>строка не закрыта кавычкой</source>
        <translation>a string is not closed with a quotation mark</translation>
    </message>
    <message>
        <source>после запятой нет элемента</source>
        <translation>no item after a comma</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>текст слишком велик</source>
        <translation>the text is too large</translation>
    </message>
    <message>
        <source>лишний текст после конца документа</source>
        <translation>extra text after the end of the document</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Файл «%1» не читается как JSON: строка %2, столбец %3 — %4.</source>
        <translation>File “%1” cannot be read as JSON: line %2, column %3 — %4.</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для файла сети: он больше 1 МБ.</source>
        <translation>File “%1” is too large for a network file: it is larger than 1 MB.</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>0 или 1 (строка %1, столбец %2 матрицы связей)</source>
        <translation>0 or 1 (row %1, column %2 of the link matrix)</translation>
    </message>
    <message>
        <source>нулевой байт, которого в тексте JSON быть не может</source>
        <translation>a NUL byte, which no JSON text may hold</translation>
    </message>
    <message>
        <source>элемент «%1» задан дважды, второй раз в строке %2, столбце %3</source>
        <translation>member “%1” is given twice, the second time at line %2, column %3</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для файла сети: он больше 256 МБ.</source>
        <translation>File “%1” is too large for a network file: it is larger than 256 MB.</translation>
    </message>
    <message>
        <source>конечным числом</source>
        <translation>a finite number</translation>
    </message>
    <message>
        <source>непустой строкой не длиннее %1 знаков</source>
        <translation>a non-empty string of at most %1 characters</translation>
    </message>
    <message>
        <source>имя «%1» узла «%2» уже носит узел «%3»; имена узлов должны различаться</source>
        <translation>the name “%1” of node “%2” is already the name of node “%3”; node names must differ</translation>
    </message>
    <message>
        <source>связь «%1» соединяет узел с самим собой</source>
        <translation>link “%1” joins a node to itself</translation>
    </message>
    <message>
        <source>массивом узлов</source>
        <translation>an array of nodes</translation>
    </message>
    <message>
        <source>в «nodes» должно быть от %1 до %2 узлов, а их %3</source>
        <translation>“nodes” must hold from %1 to %2 nodes, but it holds %3</translation>
    </message>
    <message>
        <source>у узла «%1» задано «%2» без «%3»: место узла — оба числа или ни одного</source>
        <translation>node “%1” has “%2” without “%3”: a node&apos;s place is both numbers or neither</translation>
    </message>
    <message>
        <source>массивом связей</source>
        <translation>an array of links</translation>
    </message>
    <message>
        <source>в «links» должно быть не больше %1 связей, а их %2</source>
        <translation>“links” must hold at most %1 links, but it holds %2</translation>
    </message>
    <message>
        <source>одной из строк &quot;hour&quot;, &quot;day&quot; или &quot;year&quot;</source>
        <translation>one of the strings &quot;hour&quot;, &quot;day&quot; or &quot;year&quot;</translation>
    </message>
    <message>
        <source>массивом от %1 до %2 узлов</source>
        <translation>an array of %1 to %2 nodes</translation>
    </message>
</context>
<context>
    <name>NetworkEdit</name>
    <message>
        <source>удаление дуги %1 → %2</source>
        <translation>remove arc %1 → %2</translation>
    </message>
    <message>
        <source>дуга %1 → %2</source>
        <translation>arc %1 → %2</translation>
    </message>
    <message>
        <source>удаление связи %1–%2</source>
        <translation>remove link %1–%2</translation>
    </message>
    <message>
        <source>связь %1–%2 в обе стороны</source>
        <translation>two-way link %1–%2</translation>
    </message>
    <message>
        <source>связь %1–%2</source>
        <translation>link %1–%2</translation>
    </message>
    <message>
        <source>узел %1</source>
        <translation>node %1</translation>
    </message>
    <message>
        <source>В сети должно остаться не меньше %1 узлов.</source>
        <translation>At least %1 nodes must stay in the network.</translation>
    </message>
    <message>
        <source>удаление узла %1</source>
        <translation>remove node %1</translation>
    </message>
    <message>
        <source>удаление: узлов %1, связей %2</source>
        <translation>remove %1 nodes, %2 links</translation>
    </message>
    <message>
        <source>перемещение узла %1</source>
        <translation>move node %1</translation>
    </message>
    <message>
        <source>Имя узла не длиннее %1 знаков: «%2…»</source>
        <translation>A node name is at most %1 characters long: “%2…”</translation>
    </message>
    <message>
        <source>Имя «%1» уже носит узел %2.</source>
        <translation>The name “%1” is node %2’s already.</translation>
    </message>
    <message>
        <source>имя узла %1</source>
        <translation>name of node %1</translation>
    </message>
    <message>
        <source>интенсивность узла %1</source>
        <translation>node %1 rate</translation>
    </message>
    <message>
        <source>восстановление узла %1</source>
        <translation>node %1 repair rate</translation>
    </message>
    <message>
        <source>положение узла %1</source>
        <translation>place of node %1</translation>
    </message>
    <message>
        <source>интенсивность: %1</source>
        <translation>rate: %1</translation>
    </message>
    <message>
        <source>восстановление: %1</source>
        <translation>repair rate: %1</translation>
    </message>
    <message>
        <source>в одну сторону: %1</source>
        <translation>one way: %1</translation>
    </message>
    <message>
        <source>в обе стороны: %1</source>
        <translation>both ways: %1</translation>
    </message>
    <message>
        <source>Связь не может соединять узел %1 с ним самим.</source>
        <translation>A link cannot join node %1 to itself.</translation>
    </message>
    <message>
        <source>концы связи %1</source>
        <translation>ends of link %1</translation>
    </message>
    <message>
        <source>Узла «%1» в сети нет.</source>
        <translation>The network has no node “%1”.</translation>
    </message>
</context>
<context>
    <name>NetworkEditor</name>
    <message>
        <source>Редактор сети</source>
        <translation>Network editor</translation>
    </message>
    <message>
        <source>Схема сети</source>
        <translation>Network diagram</translation>
    </message>
    <message>
        <source>Щелчок по двум узлам связывает их в обе стороны или убирает связь между ними; с Shift — только дугу от первого ко второму. Двойной щелчок по узлу — его интенсивность отказов, правая кнопка — начало или конец пути. Пунктир — дуга, которая отказывает только вместе со своими узлами.</source>
        <translation>Clicking two nodes links them in both directions or removes the link between them; with Shift, only the arc from the first to the second. Double-click a node for its failure rate, right-click it for the start or end node. A dashed line is an arc that fails only together with its nodes.</translation>
    </message>
    <message>
        <source>Интенсивности отказов</source>
        <translation>Failure rates</translation>
    </message>
    <message>
        <source>Узел 0:</source>
        <translation>Node 0:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 0</source>
        <translation>Failure rate of node 0</translation>
    </message>
    <message>
        <source>Узел 1:</source>
        <translation>Node 1:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 1</source>
        <translation>Failure rate of node 1</translation>
    </message>
    <message>
        <source>Узел 2:</source>
        <translation>Node 2:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 2</source>
        <translation>Failure rate of node 2</translation>
    </message>
    <message>
        <source>Узел 3:</source>
        <translation>Node 3:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 3</source>
        <translation>Failure rate of node 3</translation>
    </message>
    <message>
        <source>Узел 4:</source>
        <translation>Node 4:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 4</source>
        <translation>Failure rate of node 4</translation>
    </message>
    <message>
        <source>Узел 5:</source>
        <translation>Node 5:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 5</source>
        <translation>Failure rate of node 5</translation>
    </message>
    <message>
        <source>Узел 6:</source>
        <translation>Node 6:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 6</source>
        <translation>Failure rate of node 6</translation>
    </message>
    <message>
        <source>Узел 7:</source>
        <translation>Node 7:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 7</source>
        <translation>Failure rate of node 7</translation>
    </message>
    <message>
        <source>Узел 8:</source>
        <translation>Node 8:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 8</source>
        <translation>Failure rate of node 8</translation>
    </message>
    <message>
        <source>Узел 9:</source>
        <translation>Node 9:</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 9</source>
        <translation>Failure rate of node 9</translation>
    </message>
    <message>
        <source>Связи:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Интенсивность отказов связей</source>
        <translation>Link failure rate</translation>
    </message>
    <message>
        <source>Сделать началом пути</source>
        <translation>Set as start node</translation>
    </message>
    <message>
        <source>Сделать концом пути</source>
        <translation>Set as end node</translation>
    </message>
    <message>
        <source>Узел %1 выбран: щёлкните второй узел (с Shift — только дуга от %1)</source>
        <translation>Node %1 selected: click the second node (with Shift, only the arc from %1)</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>начало пути %1</source>
        <translation>start node %1</translation>
    </message>
    <message>
        <source>конец пути %1</source>
        <translation>end node %1</translation>
    </message>
    <message>
        <source> (узел %1)</source>
        <translation> (node %1)</translation>
    </message>
    <message>
        <source>интенсивность узла %1</source>
        <translation>node %1 rate</translation>
    </message>
    <message>
        <source>интенсивность связей</source>
        <translation>link rate</translation>
    </message>
    <message>
        <source> (интенсивность отказов связей)</source>
        <translation> (link failure rate)</translation>
    </message>
    <message>
        <source>Переименовать…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Удалить узел</source>
        <translation>Delete node</translation>
    </message>
    <message>
        <source>Имя узла</source>
        <translation>Node name</translation>
    </message>
    <message>
        <source>Имя узла:</source>
        <translation>Node name:</translation>
    </message>
    <message>
        <source>Найти в таблицах: имя, номер, число</source>
        <translation>Find in the tables: a name, a number, a value</translation>
    </message>
    <message>
        <source>Отбор строк таблиц</source>
        <translation>Filter of the table rows</translation>
    </message>
    <message>
        <source>Узлы</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Связи</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Удалить выбранное</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>Удалить связь</source>
        <translation>Delete link</translation>
    </message>
    <message>
        <source>Добавить узел здесь</source>
        <translation>Add a node here</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Щелчок по двум узлам связывает их или убирает связь, с Shift — дугу от первого ко второму; с Ctrl — выбор узлов и связей, Delete удаляет выбранное. Узел перетаскивается мышью, двойной щелчок по пустому месту добавляет узел, F2 переименовывает. Колесо — масштаб, перетаскивание фона — сдвиг, Ctrl+0 — вся сеть.</source>
        <translation>Clicking two nodes links them or removes their link, with Shift only the arc from the first to the second; Ctrl and a click selects nodes and links, Delete deletes the selection. Drag a node to move it; a double click on empty space adds a node, F2 renames. The wheel zooms, dragging the background pans, Ctrl+0 shows the whole network.</translation>
    </message>
</context>
<context>
    <name>NetworkImport</name>
    <message>
        <source>текст не в кодировке UTF-8: похоже, он записан в UTF-16 или UTF-32. Сохраните его в UTF-8</source>
        <translation>the text is not in UTF-8 encoding: it seems to be written in UTF-16 or UTF-32. Save it in UTF-8</translation>
    </message>
    <message>
        <source>кавычка, открытая в этой строке, не закрыта</source>
        <translation>the quotation mark opened on this line is not closed</translation>
    </message>
    <message>
        <source>после закрывающей кавычки должен быть разделитель полей или конец строки</source>
        <translation>a closing quotation mark must be followed by a field delimiter or the end of the line</translation>
    </message>
    <message>
        <source>полей в строке: %1, а столбцов в заголовке: %2</source>
        <translation>fields in the line: %1, but columns in the header: %2</translation>
    </message>
    <message>
        <source>пустое поле «%1»</source>
        <translation>the field “%1” is empty</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8. Сохраните файл в UTF-8</source>
        <translation>the text is not in UTF-8 encoding. Save the file in UTF-8</translation>
    </message>
    <message>
        <source>в первой строке нет столбца «name»</source>
        <translation>the first line has no column “name”</translation>
    </message>
    <message>
        <source>узел «%1» уже есть в строке %2</source>
        <translation>the node “%1” is already on line %2</translation>
    </message>
    <message>
        <source>узла «%1»</source>
        <translation>of the node “%1”</translation>
    </message>
    <message>
        <source>в первой строке нет столбцов «from» и «to»</source>
        <translation>the first line has no columns “from” and “to”</translation>
    </message>
    <message>
        <source>связи «%1» – «%2»</source>
        <translation>of the link “%1” – “%2”</translation>
    </message>
    <message>
        <source>узла «%1» нет в файле узлов «%2»</source>
        <translation>the node “%1” is not in the nodes file “%2”</translation>
    </message>
    <message>
        <source>в столбце «one_way» должно быть 1 или 0, true или false, а не «%1»</source>
        <translation>the column “one_way” must hold 1 or 0, true or false, not “%1”</translation>
    </message>
    <message>
        <source>в файле нет графа (списка «graph [ … ]»)</source>
        <translation>the file has no graph (no list “graph [ … ]”)</translation>
    </message>
    <message>
        <source>список, открытый в этой строке, не закрыт знаком «]»</source>
        <translation>the list opened on this line is not closed with “]”</translation>
    </message>
    <message>
        <source>лишний знак «]»</source>
        <translation>an extra “]”</translation>
    </message>
    <message>
        <source>ожидался ключ, а не «%1»</source>
        <translation>a key was expected, not “%1”</translation>
    </message>
    <message>
        <source>у ключа «%1» нет значения</source>
        <translation>the key “%1” has no value</translation>
    </message>
    <message>
        <source>значение ключа «%1» должно быть числом или строкой, а не списком</source>
        <translation>the value of the key “%1” must be a number or a string, not a list</translation>
    </message>
    <message>
        <source>значение ключа «directed» должно быть 0 или 1, а не «%1»</source>
        <translation>the value of the key “directed” must be 0 or 1, not “%1”</translation>
    </message>
    <message>
        <source>связь ведёт к узлу с id «%1», которого нет в графе</source>
        <translation>a link leads to the node with id “%1”, which is not in the graph</translation>
    </message>
    <message>
        <source>у узла нет ключа «id»</source>
        <translation>a node has no key “id”</translation>
    </message>
    <message>
        <source>узел с id «%1» уже есть в строке %2</source>
        <translation>the node with id “%1” is already on line %2</translation>
    </message>
    <message>
        <source>узла с id «%1»</source>
        <translation>of the node with id “%1”</translation>
    </message>
    <message>
        <source>у связи нет ключа «%1»</source>
        <translation>a link has no key “%1”</translation>
    </message>
    <message>
        <source>кавычка не закрыта</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>знак «%1» здесь не к месту</source>
        <translation>the character “%1” is out of place here</translation>
    </message>
    <message>
        <source>это не файл GraphML</source>
        <translation>it is not a GraphML file</translation>
    </message>
    <message>
        <source>ошибка XML: %1</source>
        <translation>XML error: %1</translation>
    </message>
    <message>
        <source>в файле нет графа</source>
        <translation>the file has no graph</translation>
    </message>
    <message>
        <source>связь ведёт к узлу «%1», которого нет в графе</source>
        <translation>a link leads to the node “%1”, which is not in the graph</translation>
    </message>
    <message>
        <source>атрибут «edgedefault» должен быть «directed» или «undirected», а не «%1»</source>
        <translation>the attribute “edgedefault” must be “directed” or “undirected”, not “%1”</translation>
    </message>
    <message>
        <source>гиперсвязь (hyperedge): такие связи не поддерживаются</source>
        <translation>a hyperedge: such links are not supported</translation>
    </message>
    <message>
        <source>граф внутри узла или связи: вложенные графы не поддерживаются</source>
        <translation>a graph inside a node or a link: nested graphs are not supported</translation>
    </message>
    <message>
        <source>у узла нет атрибута «id»</source>
        <translation>a node has no attribute “id”</translation>
    </message>
    <message>
        <source>у связи нет атрибута «%1»</source>
        <translation>a link has no attribute “%1”</translation>
    </message>
    <message>
        <source>атрибут «directed» должен быть «true» или «false», а не «%1»</source>
        <translation>the attribute “directed” must be “true” or “false”, not “%1”</translation>
    </message>
    <message>
        <source>Файл «%1», строка %2: %3.</source>
        <translation>File “%1”, line %2: %3.</translation>
    </message>
    <message>
        <source>Файл «%1»: %2.</source>
        <translation>File “%1”: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» пуст.</source>
        <translation>File “%1” is empty.</translation>
    </message>
    <message>
        <source>интенсивность отказов %1 должна быть 0 или числом от %2 до %3, а не «%4»</source>
        <translation>the failure rate %1 must be 0 or a number from %2 to %3, not “%4”</translation>
    </message>
    <message>
        <source>координата «%1» узла «%2» должна быть числом, а не «%3»</source>
        <translation>the coordinate “%1” of the node “%2” must be a number, not “%3”</translation>
    </message>
    <message>
        <source>широта узла «%1» должна быть числом от -90 до 90, а не «%2»</source>
        <translation>the latitude of the node “%1” must be a number from -90 to 90, not “%2”</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик: он больше 256 МБ.</source>
        <translation>File “%1” is too large: it is larger than 256 MB.</translation>
    </message>
    <message>
        <source>0 или от %1 до %2</source>
        <translation>0 or from %1 to %2</translation>
    </message>
    <message>
        <source>Интенсивность отказов по умолчанию для узла %1: %2, а допускается %3.</source>
        <translation>Default failure rate for node %1: %2, where %3 is allowed.</translation>
    </message>
    <message>
        <source>Интенсивность отказов связи %1 по её длине: %2 на км × %3 км = %4, а допускается %5.</source>
        <translation>Failure rate of link %1 by its length: %2 per km × %3 km = %4, where %5 is allowed.</translation>
    </message>
    <message>
        <source>Интенсивность отказов по умолчанию для связи %1: %2, а допускается %3.</source>
        <translation>Default failure rate for link %1: %2, where %3 is allowed.</translation>
    </message>
    <message>
        <source>Узлам без своей интенсивности отказов (%1 из %2) взята интенсивность по умолчанию %3.</source>
        <translation>Nodes without a failure rate of their own (%1 of %2) take the default rate %3.</translation>
    </message>
    <message>
        <source>Связям без своей интенсивности отказов (%1 из %2) взята интенсивность по длине: %3 на км.</source>
        <translation>Links without a failure rate of their own (%1 of %2) take a rate by their length: %3 per km.</translation>
    </message>
    <message>
        <source>Связей короче 1 км: %1; их интенсивность отказов взята как для 1 км.</source>
        <translation>Links shorter than 1 km: %1; their failure rate is taken as for 1 km.</translation>
    </message>
    <message>
        <source>Связям без своей интенсивности отказов (%1 из %2) взята интенсивность по умолчанию %3.</source>
        <translation>Links without a failure rate of their own (%1 of %2) take the default rate %3.</translation>
    </message>
    <message>
        <source>узлов больше %1</source>
        <translation>more than %1 nodes</translation>
    </message>
    <message>
        <source>связей больше %1</source>
        <translation>more than %1 links</translation>
    </message>
    <message>
        <source>В файле графов: %1; прочитан только первый.</source>
        <translation>Graphs in the file: %1; only the first is read.</translation>
    </message>
    <message>
        <source>узлов в графе: %1, а нужно не меньше %2</source>
        <translation>nodes in the graph: %1, but at least %2 are needed</translation>
    </message>
    <message>
        <source>Пропущено петель (связей узла с самим собой): %1; первая — в строке %2.</source>
        <translation>Self-loops (links of a node to itself) left out: %1; the first on line %2.</translation>
    </message>
    <message>
        <source>Имена длиннее %1 знаков укорочены до %1: %2.</source>
        <translation>Names longer than %1 characters cut to %1: %2.</translation>
    </message>
    <message>
        <source>Узлов с пустым именем: %1; вместо имени у них показан номер.</source>
        <translation>Nodes with an empty name: %1; their number is shown instead.</translation>
    </message>
    <message>
        <source>Повторяющиеся имена сделаны различными (переименовано узлов: %1), например «%2» → «%3».</source>
        <translation>Repeated names made unique (nodes renamed: %1), for example “%2” → “%3”.</translation>
    </message>
    <message>
        <source>Узлов без координат: %1 из %2; их место неизвестно.</source>
        <translation>Nodes without coordinates: %1 of %2; their place is unknown.</translation>
    </message>
    <message>
        <source>Связей без координат хотя бы одного конца: %1 из %2; им взята интенсивность по умолчанию %3.</source>
        <translation>Links with an end without coordinates: %1 of %2; they take the default rate %3.</translation>
    </message>
</context>
<context>
    <name>NetworkModel</name>
    <message>
        <source>начало и конец пути</source>
        <translation>start and end nodes</translation>
    </message>
    <message>
        <source>начало пути %1</source>
        <translation>start node %1</translation>
    </message>
    <message>
        <source>конец пути %1</source>
        <translation>end node %1</translation>
    </message>
</context>
<context>
    <name>NetworkPicture</name>
    <message>
        <source>Сеть: %1, %2</source>
        <translation>Network: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n узел</source>
        <translation>
            <numerusform>%n node</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n узла</source>
        <translation>
            <numerusform>%n node</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n узлов</source>
        <translation>
            <numerusform>%n node</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n связь</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n связи</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n связей</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkTables</name>
    <message>
        <source>Положение узла — два числа через точку с запятой, «x; y»: «%1»</source>
        <translation>A node&apos;s place is two numbers with a semicolon between them, “x; y”: “%1”</translation>
    </message>
</context>
<context>
    <name>NetworkView</name>
    <message>
        <source>Показать всё</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Узел %1
Интенсивность отказов: %2
Интенсивность восстановления: %3</source>
        <translation>Node %1
Failure rate: %2
Repair rate: %3</translation>
    </message>
    <message>
        <source>Связь %1 → %2 (№ %3), в одну сторону</source>
        <translation>Link %1 → %2 (no. %3), one way</translation>
    </message>
    <message>
        <source>Связь %1 – %2 (№ %3), в обе стороны</source>
        <translation>Link %1 – %2 (no. %3), both ways</translation>
    </message>
    <message>
        <source>Интенсивность отказов: 0, отказывает только с узлом %1 или %2</source>
        <translation>Failure rate: 0, fails only with node %1 or %2</translation>
    </message>
    <message>
        <source>Интенсивность отказов: %1</source>
        <translation>Failure rate: %1</translation>
    </message>
    <message>
        <source>Интенсивность восстановления: %1</source>
        <translation>Repair rate: %1</translation>
    </message>
</context>
<context>
    <name>NodeTable</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Интенсивность отказов</source>
        <translation>Failure rate</translation>
    </message>
    <message>
        <source>Долгота; широта</source>
        <translation>Longitude; latitude</translation>
    </message>
    <message>
        <source>Положение x; y</source>
        <translation>Place x; y</translation>
    </message>
    <message>
        <source>Интенсивность восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source> (узел %1)</source>
        <translation> (node %1)</translation>
    </message>
</context>
<context>
    <name>OutdatedResults</name>
    <message>
        <source>Результаты для прежних настроек</source>
        <translation>Results for earlier settings</translation>
    </message>
    <message>
        <source>Экспортировать устаревшие результаты?</source>
        <translation>Export out-of-date results?</translation>
    </message>
    <message>
        <source>Сеть или настройки изменены после моделирования; результаты получены для прежних.</source>
        <translation>The network or the settings have changed since the run; the results are for the earlier ones.</translation>
    </message>
    <message>
        <source>Экспортировать</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Ирвента</source>
        <translation>Irventa</translation>
    </message>
</context>
<context>
    <name>RateInput</name>
    <message>
        <source>Интенсивность отказов не может быть отрицательной: «%1»%2</source>
        <translation>A failure rate cannot be negative: “%1”%2</translation>
    </message>
    <message>
        <source>Интенсивность отказов должна быть 0 или от %1 до %2: «%3»%4</source>
        <translation>A failure rate must be 0 or from %1 to %2: “%3”%4</translation>
    </message>
    <message>
        <source>Интенсивность восстановления не может быть отрицательной: «%1»%2</source>
        <translation>A repair rate cannot be negative: “%1”%2</translation>
    </message>
    <message>
        <source>Интенсивность восстановления должна быть 0 или от %1 до %2: «%3»%4</source>
        <translation>A repair rate must be 0 or from %1 to %2: “%3”%4</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Файл «%1» не найден; он убран из недавних файлов.</source>
        <translation>File “%1” not found; it has been removed from the recent files.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Начало и конец пути совпадают</source>
        <translation>The start and end nodes are the same</translation>
    </message>
    <message>
        <source>Интенсивность отказов узла %1: допускается 0 или от %2 до %3</source>
        <translation>Failure rate of node %1: must be 0 or from %2 to %3</translation>
    </message>
    <message>
        <source>Интенсивность отказов связей: допускается 0 или от %1 до %2</source>
        <translation>Link failure rate: must be 0 or from %1 to %2</translation>
    </message>
    <message>
        <source>Между узлами %1 и %2 нет пути</source>
        <translation>There is no path between nodes %1 and %2</translation>
    </message>
    <message>
        <source>Связь не может разорваться: на одном из путей все интенсивности отказов равны 0</source>
        <translation>The connection cannot break: on one of the paths all failure rates are 0</translation>
    </message>
    <message>
        <source>Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов меньше %1</source>
        <translation>The connection can hardly break: on one of the paths the total failure rate is less than %1</translation>
    </message>
    <message>
        <source>Начало пути</source>
        <translation>Start node</translation>
    </message>
    <message>
        <source>Конец пути</source>
        <translation>End node</translation>
    </message>
    <message>
        <source>Nmod</source>
        <translation>Nmod</translation>
    </message>
    <message>
        <source>Количество столбцов</source>
        <translation>Number of bars</translation>
    </message>
    <message>
        <source>Скорость восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source>Время t</source>
        <translation>Time t</translation>
    </message>
    <message>
        <source>Порядок сечений</source>
        <translation>Cut order</translation>
    </message>
    <message>
        <source>%1: номер узла должен быть от %2 до %3</source>
        <translation>%1: the node number must be from %2 to %3</translation>
    </message>
    <message>
        <source>%1: допускается от %2 до %3 испытаний</source>
        <translation>%1: from %2 to %3 trials are allowed</translation>
    </message>
    <message>
        <source>%1: допускается от %2 до %3</source>
        <translation>%1: must be from %2 to %3</translation>
    </message>
    <message>
        <source>%1: допускается конечное число не меньше %2</source>
        <translation>%1: must be a finite number not less than %2</translation>
    </message>
    <message>
        <source>Интенсивность отказов связи %1: допускается 0 или от %2 до %3</source>
        <translation>Failure rate of link %1: must be 0 or from %2 to %3</translation>
    </message>
    <message>
        <source>Число узлов сети: допускается от %1 до %2</source>
        <translation>Number of nodes: must be from %1 to %2</translation>
    </message>
    <message>
        <source>Число связей сети: допускается не больше %1</source>
        <translation>Number of links: must be at most %1</translation>
    </message>
    <message>
        <source>Связь %1 ведёт к узлу, которого нет</source>
        <translation>Link %1 leads to a node the network does not have</translation>
    </message>
    <message>
        <source>Связь %1 соединяет узел с самим собой</source>
        <translation>Link %1 joins a node to itself</translation>
    </message>
    <message>
        <source>Положение узла %1: координаты должны быть числами</source>
        <translation>Position of node %1: the coordinates must be numbers</translation>
    </message>
    <message>
        <source>Положения узлов: они задаются для всех узлов или ни для одного</source>
        <translation>Node positions: they are given for every node or for none</translation>
    </message>
    <message>
        <source>Интенсивность восстановления узла %1: допускается 0 или от %2 до %3</source>
        <translation>Repair rate of node %1: must be 0 or from %2 to %3</translation>
    </message>
    <message>
        <source>Интенсивность восстановления связи %1: допускается 0 или от %2 до %3</source>
        <translation>Repair rate of link %1: must be 0 or from %2 to %3</translation>
    </message>
    <message>
        <source>Интенсивности восстановления узлов: они задаются для всех узлов или ни для одного</source>
        <translation>Node repair rates: they are given for every node or for none</translation>
    </message>
    <message>
        <source>Конечных узлов должно быть не меньше %1</source>
        <translation>There must be at least %1 terminals</translation>
    </message>
    <message>
        <source>Конечный узел %1: номер узла должен быть от %2 до %3</source>
        <translation>Terminal %1: the node number must be from %2 to %3</translation>
    </message>
    <message>
        <source>Узел %1 задан конечным дважды</source>
        <translation>Node %1 is given as a terminal twice</translation>
    </message>
    <message>
        <source>Сеть с односторонними связями допускает только два конечных узла: начало и конец</source>
        <translation>A network with one-way links allows only two terminals: a start and an end</translation>
    </message>
    <message>
        <source>Узел %1 не связан ни с одним другим: все узлы сети не могут быть связаны</source>
        <translation>Node %1 is linked to no other: all the nodes of the network cannot be connected</translation>
    </message>
    <message>
        <source>%1: нужно не меньше %2 конечных узлов</source>
        <translation>%1: at least %2 terminals are needed</translation>
    </message>
</context>
<context>
    <name>ReliabilityChart</name>
    <message>
        <source>Кривая по независимым путям, взятая по разу на столбец; подпись столбца — его доля суммы высот всех столбцов, пересчитанная на Nmod</source>
        <translation>The independent-paths curve, taken once per bar; the label of a bar is its share of the summed heights of all bars, scaled to Nmod</translation>
    </message>
    <message>
        <source>Доля испытаний, закончившихся в промежутке столбца (испытание длиной Tmax — в последнем); подпись — их число</source>
        <translation>Share of the trials that ended within the interval of the bar (a trial lasting Tmax, in the last one); the label is their number</translation>
    </message>
    <message>
        <source>Гистограмма испытаний</source>
        <translation>Trial histogram</translation>
    </message>
    <message>
        <source>Пути отказывают независимо, интенсивность пути — сумма интенсивностей его узлов и связей; общие узлы и связи завышают надёжность</source>
        <translation>Paths fail independently, a path&apos;s failure rate is the sum of the failure rates of its nodes and links; shared nodes and links overstate the reliability</translation>
    </message>
    <message>
        <source>Точная вероятность, что к моменту t от начала до конца остался путь (без восстановления; с ним не строится)</source>
        <translation>Exact probability that a path from start to end remains at time t (without repair; not drawn with it)</translation>
    </message>
    <message>
        <source>Доля испытаний Монте-Карло, в которых к моменту t начало и конец ещё связаны</source>
        <translation>Share of the Monte Carlo trials in which start and end are still connected at time t</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Вероятность</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Столбцы</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>По независимым путям</source>
        <translation>Independent paths</translation>
    </message>
    <message>
        <source>Точная</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>По испытаниям</source>
        <translation>From trials</translation>
    </message>
    <message>
        <source>Вероятность связи</source>
        <translation>Connection probability</translation>
    </message>
    <message>
        <source>Точная вероятность, что в момент t связь цела, когда каждый узел и связь восстанавливаются сами по себе (модель независимого восстановления окна анализа)</source>
        <translation>Exact probability that the connection is up at time t when every node and link is repaired on its own (the model of independent repair of the analysis window)</translation>
    </message>
    <message>
        <source>Готовность A(t)</source>
        <translation>Availability A(t)</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>сут</source>
        <translation>days</translation>
    </message>
    <message>
        <source>лет</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Время, %1</source>
        <translation>Time, %1</translation>
    </message>
    <message>
        <source>Вероятность разрыва связи, 1 − R</source>
        <translation>Probability of disconnection, 1 − R</translation>
    </message>
    <message>
        <source>Доверительный интервал 95 % (Уилсона) доли испытаний, в которых связь к моменту t разорвана</source>
        <translation>The 95 % (Wilson) confidence interval of the share of trials disconnected by time t</translation>
    </message>
    <message>
        <source>Интервал испытаний 95 %</source>
        <translation>Trials&apos; 95 % interval</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Значимость элементов: %1 наибольших по критичности из %2</source>
        <translation>Element importance: the %1 most critical of %2</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Интенсивность</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Бирнбаум</source>
        <translation>Birnbaum</translation>
    </message>
    <message>
        <source>Критичность</source>
        <translation>Criticality</translation>
    </message>
    <message>
        <source>R(t) без его отказов</source>
        <translation>R(t) if perfect</translation>
    </message>
    <message>
        <source>R(t) при его отказе</source>
        <translation>R(t) if failed</translation>
    </message>
    <message>
        <source>Tточн без его отказов</source>
        <translation>Texact if perfect</translation>
    </message>
    <message>
        <source>Tточн при его отказе</source>
        <translation>Texact if failed</translation>
    </message>
    <message>
        <source>* единственная точка отказа: отказ одного этого элемента разрывает связь</source>
        <translation>* a single point of failure: its failure alone disconnects</translation>
    </message>
    <message>
        <source>Минимальные сечения до %3 элементов: %1 самых вероятных из %2</source>
        <translation>Minimal cuts of up to %3 elements: the %1 most likely of %2</translation>
    </message>
    <message>
        <source>Сечений нет.</source>
        <translation>No cuts.</translation>
    </message>
    <message>
        <source>Элементы</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Вероятность при t</source>
        <translation>Probability at t</translation>
    </message>
    <message>
        <source>Доля</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Новые связи: %1 с наибольшим Tточн из %2</source>
        <translation>New links: the %1 with the longest Texact of %2</translation>
    </message>
    <message>
        <source>Новых связей нет: все пары узлов связаны.</source>
        <translation>No new links: every pair of nodes is joined.</translation>
    </message>
    <message>
        <source>Связь</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>R(t) с ней</source>
        <translation>New R(t)</translation>
    </message>
    <message>
        <source>Tточн с ней</source>
        <translation>New Texact</translation>
    </message>
    <message>
        <source>Прирост Tточн</source>
        <translation>Texact gain</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Анализ сетей вне десятиузловой формы в отчёт пока не входит.</source>
        <translation>The analysis of networks beyond the ten-node form is not in the report yet.</translation>
    </message>
    <message>
        <source>Анализ связи набора узлов в отчёт пока не входит.</source>
        <translation>The analysis of a connection among a set of nodes is not in the report yet.</translation>
    </message>
    <message>
        <source>Анализ при t = %1</source>
        <translation>Analysis at t = %1</translation>
    </message>
    <message>
        <source>Точно и без восстановления, от узла %1 до узла %2: R(t) = %3, Tточн = %4.</source>
        <translation>Exact and without repair, from node %1 to node %2: R(t) = %3, Texact = %4.</translation>
    </message>
    <message>
        <source>Готовность A</source>
        <translation>Availability A</translation>
    </message>
    <message>
        <source>Неготовность U</source>
        <translation>Unavailability U</translation>
    </message>
    <message>
        <source>Частота разрывов связи ν</source>
        <translation>Disconnection frequency ν</translation>
    </message>
    <message>
        <source>Среднее время работы</source>
        <translation>Mean up time</translation>
    </message>
    <message>
        <source>Среднее время простоя</source>
        <translation>Mean down time</translation>
    </message>
    <message>
        <source>Среднее время до первого разрыва</source>
        <translation>Mean time to the first disconnection</translation>
    </message>
    <message>
        <source>Время простоя за год</source>
        <translation>Down time per year</translation>
    </message>
    <message>
        <source>Готовность при независимом восстановлении</source>
        <translation>Availability with independent repair</translation>
    </message>
    <message>
        <source>Каждый узел и каждая связь отказывают и восстанавливаются независимо, каждый со своими интенсивностями.</source>
        <translation>Every node and every link fails and is repaired on its own, each at its own rates.</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>наборы элементов</source>
        <translation>element sets</translation>
    </message>
    <message>
        <source>диаграмма решений</source>
        <translation>decision diagram</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Сравнение вариантов при t = %1</source>
        <translation>Designs compared at t = %1</translation>
    </message>
    <message>
        <source>Точно и без восстановления, каждый вариант между своими концами; разности — от первого.</source>
        <translation>Exact and without repair, each design between its own ends; the differences are from the first.</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Концы</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Точный метод</source>
        <translation>Exact method</translation>
    </message>
    <message>
        <source>Tточн</source>
        <translation>Texact</translation>
    </message>
    <message>
        <source>R(t)</source>
        <translation>R(t)</translation>
    </message>
    <message>
        <source>Разность Tточн</source>
        <translation>Texact difference</translation>
    </message>
    <message>
        <source>Разность R(t)</source>
        <translation>R(t) difference</translation>
    </message>
    <message>
        <source>Узлы, которые должны оставаться связанными, обведены жирно: %1.</source>
        <translation>The nodes that must stay connected are outlined thick: %1.</translation>
    </message>
    <message>
        <source>Начало пути — узел %1 (залит серым), конец — узел %2; оба обведены жирно.</source>
        <translation>The start is node %1 (filled grey), the end node %2; both are outlined thick.</translation>
    </message>
    <message>
        <source>(первые %1 из %2)</source>
        <translation>(the first %1 of %2)</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Интенсивность отказов</source>
        <translation>Failure rate</translation>
    </message>
    <message>
        <source>Интенсивность восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source>Узлы</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Из</source>
        <translation>From</translation>
    </message>
    <message>
        <source>В</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Односторонняя</source>
        <translation>One-way</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Связи</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Связей нет.</source>
        <translation>No links.</translation>
    </message>
    <message>
        <source>Сеть</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Узлов: %1, связей: %2. </source>
        <translation>Nodes: %1, links: %2. </translation>
    </message>
    <message>
        <source>Пунктиром — связи, которые отказывают только вместе со своими узлами.</source>
        <translation>Dashed: links that fail only with their nodes.</translation>
    </message>
    <message>
        <source>Стрелкой — односторонние связи.</source>
        <translation>Arrows: one-way links.</translation>
    </message>
    <message>
        <source>Интенсивность восстановления элементов без своей: %1.</source>
        <translation>The repair rate of the elements without one of their own: %1.</translation>
    </message>
    <message>
        <source>Сеть по умолчанию</source>
        <translation>Default network</translation>
    </message>
    <message>
        <source>Надёжность связи: %1</source>
        <translation>Connection reliability: %1</translation>
    </message>
    <message>
        <source>%1 · Ирвента, версия %2</source>
        <translation>%1 · Irventa, version %2</translation>
    </message>
    <message>
        <source>отчёт не удалось нарисовать</source>
        <translation>the report could not be drawn</translation>
    </message>
    <message>
        <source>точный подсчёт по наборам элементов десятиузловой сети</source>
        <translation>counted exactly over the element sets of the ten-node network</translation>
    </message>
    <message>
        <source>диаграмма решений: ширина фронта %1, узлов %2 (%3)</source>
        <translation>decision diagram: frontier width %1, %2 nodes (%3)</translation>
    </message>
    <message>
        <source>точный метод</source>
        <translation>an exact method</translation>
    </message>
    <message>
        <source>вкл.</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выкл.</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Начало пути</source>
        <translation>Start node</translation>
    </message>
    <message>
        <source>Конец пути</source>
        <translation>End node</translation>
    </message>
    <message>
        <source>Узлы, которые должны оставаться связанными</source>
        <translation>Nodes that must stay connected</translation>
    </message>
    <message>
        <source>Число испытаний (Nmod)</source>
        <translation>Trials (Nmod)</translation>
    </message>
    <message>
        <source>Количество столбцов</source>
        <translation>Number of bars</translation>
    </message>
    <message>
        <source>Восстановление (восст.)</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Скорость восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source>Начальное значение генератора</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Точные значения</source>
        <translation>Exact values</translation>
    </message>
    <message>
        <source>Пути</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>самое короткое время до разрыва связи в испытаниях</source>
        <translation>the shortest time to disconnection in the trials</translation>
    </message>
    <message>
        <source>самое долгое время до разрыва связи в испытаниях</source>
        <translation>the longest time to disconnection in the trials</translation>
    </message>
    <message>
        <source>среднее по испытаниям время до разрыва связи с его 95-процентным доверительным интервалом</source>
        <translation>the mean time to disconnection over the trials, with its 95 % confidence interval</translation>
    </message>
    <message>
        <source>точное среднее время до разрыва связи без восстановления; «—», когда его нет</source>
        <translation>the exact mean time to disconnection without repair; “—” where there is none</translation>
    </message>
    <message>
        <source>среднее наибольшее время восстановления; 0 без восстановления</source>
        <translation>the mean longest repair time; 0 without repair</translation>
    </message>
    <message>
        <source>коэффициент готовности в циклах отказ–восстановление; 0 без восстановления</source>
        <translation>the availability coefficient over failure–repair cycles; 0 without repair</translation>
    </message>
    <message>
        <source>Число путей</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>простых путей между концами</source>
        <translation>simple paths between the ends</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Что это</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Прогон</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Вероятность того, что связь ещё цела к моменту t: точная, по испытаниям и по независимым путям, со столбцами кривой независимых путей.</source>
        <translation>The probability that the connection still holds at time t: exact, by the trials and by independent paths, with the bars of the independent-paths curve.</translation>
    </message>
    <message>
        <source>Точно и без восстановления, между конечными узлами %1: R(t) = %2, Tточн = %3.</source>
        <translation>Exact and without repair, among the terminals %1: R(t) = %2, Texact = %3.</translation>
    </message>
    <message>
        <source>Точных значений нет: %1.</source>
        <translation>No exact values: %1.</translation>
    </message>
    <message>
        <source>связь не разрывается</source>
        <translation>the connection is never lost</translation>
    </message>
    <message>
        <source>связь рвётся навсегда</source>
        <translation>the connection is lost for good</translation>
    </message>
    <message>
        <source>разрывы слишком редки</source>
        <translation>losses are too rare</translation>
    </message>
    <message>
        <source>точно, по цепи Маркова</source>
        <translation>exactly, by the Markov chain</translation>
    </message>
    <message>
        <source>по %1 испытаниям</source>
        <translation>by %1 trials</translation>
    </message>
    <message>
        <source>, 95 %: %1 … %2</source>
        <translation>, 95 %: %1 … %2</translation>
    </message>
    <message>
        <source>A — готовность при независимом восстановлении, где у элементов варианта есть интенсивности восстановления.</source>
        <translation>A is the availability with independent repair, where the design&apos;s elements have repair rates.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Разность A</source>
        <translation>A difference</translation>
    </message>
</context>
<context>
    <name>RunMethod</name>
    <message>
        <source>простых путей больше %1: кривой независимых путей и столбцов нет</source>
        <translation>more than %1 simple paths: no curve of independent paths and no bars</translation>
    </message>
    <message>
        <source>простых путей так много, что их подсчёт прерван: кривой независимых путей и столбцов нет</source>
        <translation>so many simple paths that their count was given up: no curve of independent paths and no bars</translation>
    </message>
    <message>
        <source>%1 ГБ</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>узлов: %1, памяти: %2</source>
        <translation>%1 nodes, %2 of memory</translation>
    </message>
    <message>
        <source>точного метода для этой сети нет</source>
        <translation>there is no exact method for this network</translation>
    </message>
    <message>
        <source>точные значения бывают только без восстановления</source>
        <translation>exact values exist only without repair</translation>
    </message>
    <message>
        <source>точный метод выключен</source>
        <translation>the exact method is switched off</translation>
    </message>
    <message>
        <source>диаграмма решений не поместилась в %1 памяти: ширина фронта %2, построено узлов: %3 (%4)</source>
        <translation>the decision diagram did not fit into %1 of memory: frontier width %2, %3 nodes built (%4)</translation>
    </message>
    <message>
        <source>диаграмма решений вышла за предел числа узлов: ширина фронта %1, построено узлов: %2 (%3)</source>
        <translation>the decision diagram went past its limit of nodes: frontier width %1, %2 nodes built (%3)</translation>
    </message>
    <message>
        <source>фронт диаграммы решений слишком широк: %1</source>
        <translation>the frontier of the decision diagram is too wide: %1</translation>
    </message>
    <message>
        <source>односторонних связей при трёх и более конечных узлах диаграмма решений не принимает</source>
        <translation>the decision diagram does not take one-way links with three or more terminals</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>кривая независимых путей и столбцы бывают только между двумя узлами</source>
        <translation>the curve of independent paths and the bars exist only between two nodes</translation>
    </message>
</context>
<context>
    <name>RunProgressDialog</name>
    <message>
        <source>Моделирование: испытания…</source>
        <translation>Simulation: trials…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ход моделирования</source>
        <translation>Simulation progress</translation>
    </message>
    <message>
        <source>Моделирование: точная кривая…</source>
        <translation>Simulation: exact curve…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ирвента</source>
        <translation>Irventa</translation>
    </message>
    <message>
        <source>Начало пути:</source>
        <translation>Start node:</translation>
    </message>
    <message>
        <source>Начало пути</source>
        <translation>Start node</translation>
    </message>
    <message>
        <source>Конец пути:</source>
        <translation>End node:</translation>
    </message>
    <message>
        <source>Конец пути</source>
        <translation>End node</translation>
    </message>
    <message>
        <source>Nmod:</source>
        <translation>Nmod:</translation>
    </message>
    <message>
        <source>Nmod</source>
        <translation>Nmod</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Number of bars:</translation>
    </message>
    <message>
        <source>Количество столбцов</source>
        <translation>Number of bars</translation>
    </message>
    <message>
        <source>Время t:</source>
        <translation>Time t:</translation>
    </message>
    <message>
        <source>Время t</source>
        <translation>Time t</translation>
    </message>
    <message>
        <source>Tmin:</source>
        <translation>Tmin:</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>Tmax:</source>
        <translation>Tmax:</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Tc:</source>
        <translation>Tc:</translation>
    </message>
    <message>
        <source>Tc</source>
        <translation>Tc</translation>
    </message>
    <message>
        <source>Pc:</source>
        <translation>Pc:</translation>
    </message>
    <message>
        <source>Pc</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Tточн:</source>
        <translation>Texact:</translation>
    </message>
    <message>
        <source>Tточн</source>
        <translation>Texact</translation>
    </message>
    <message>
        <source>Trep:</source>
        <translation>Trep:</translation>
    </message>
    <message>
        <source>Trep</source>
        <translation>Trep</translation>
    </message>
    <message>
        <source>Kr:</source>
        <translation>Kr:</translation>
    </message>
    <message>
        <source>Kr</source>
        <translation>Kr</translation>
    </message>
    <message>
        <source>восст.</source>
        <translation>repair</translation>
    </message>
    <message>
        <source>Скорость восстановления</source>
        <translation>Repair rate</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>Доверительный интервал Tc</source>
        <translation>Confidence interval of Tc</translation>
    </message>
    <message>
        <source>Схема сети</source>
        <translation>Network diagram</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Экспорт графика…</source>
        <translation>Export chart…</translation>
    </message>
    <message>
        <source>Экспорт результатов…</source>
        <translation>Export results…</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Точная кривая</source>
        <translation>Exact curve</translation>
    </message>
    <message>
        <source>Кривая по испытаниям</source>
        <translation>Trials curve</translation>
    </message>
    <message>
        <source>Кривая по независимым путям и столбцы</source>
        <translation>Independent-paths curve and bars</translation>
    </message>
    <message>
        <source>Столбцы: гистограмма испытаний</source>
        <translation>Bars: trial histogram</translation>
    </message>
    <message>
        <source>Столбцы — доля испытаний, закончившихся в промежутке каждого столбца</source>
        <translation>Bars: the share of the trials that ended within the interval of each bar</translation>
    </message>
    <message>
        <source>Анализ сети…</source>
        <translation>Network analysis…</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>таблицы</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>График не сохранён в файл «%1»: изображение не удалось построить.</source>
        <translation>Chart not saved to the file “%1”: the image could not be rendered.</translation>
    </message>
    <message>
        <source>График не сохранён</source>
        <translation>Chart not saved</translation>
    </message>
    <message>
        <source>Результаты не сохранены</source>
        <translation>Results not saved</translation>
    </message>
    <message>
        <source>Tmin: самое короткое время до разрыва связи среди испытаний</source>
        <translation>Tmin: the shortest time to disconnection among the trials</translation>
    </message>
    <message>
        <source>Tmax: самое долгое время до разрыва связи среди испытаний; правый край оси времени</source>
        <translation>Tmax: the longest time to disconnection among the trials; the right end of the time axis</translation>
    </message>
    <message>
        <source>Tc: среднее по испытаниям время до разрыва связи, в единицах времени интенсивностей</source>
        <translation>Tc: the mean time to disconnection over the trials, in the time units of the failure rates</translation>
    </message>
    <message>
        <source>Погрешность Tc: истинное среднее лежит в пределах Tc ± это число с вероятностью 95 %</source>
        <translation>Error of Tc: the true mean lies within Tc ± this number with a probability of 95 %</translation>
    </message>
    <message>
        <source>Tточн: точное среднее время до разрыва связи без восстановления; «—», когда его нет</source>
        <translation>Texact: the exact mean time to disconnection without repair; “—” when there is none</translation>
    </message>
    <message>
        <source>Trep: среднее по испытаниям наибольшее время восстановления; 0 без восстановления</source>
        <translation>Trep: the mean over the trials of the longest repair time; 0 without repair</translation>
    </message>
    <message>
        <source>Kr: коэффициент готовности, доля времени работы в циклах отказ–восстановление; 0 без восстановления</source>
        <translation>Kr: availability, the share of up time in the failure–repair cycles; 0 without repair</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сеть «%1» изменена после сохранения.</source>
        <translation>The network “%1” has changed since it was saved.</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сеть изменена и ещё не сохранена в файл.</source>
        <translation>The network has changed and has not been saved to a file yet.</translation>
    </message>
    <message>
        <source>Начальное значение генератора прогона: %1; irventa-cli --seed %1 с той же сетью и настройками повторяет его</source>
        <translation>The run&apos;s seed: %1; irventa-cli --seed %1 with the same network and settings repeats it</translation>
    </message>
    <message>
        <source>Сеть прочитана из файла «%1»:</source>
        <translation>The network was read from the file “%1”:</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Сделать началом пути: %1</source>
        <translation>Set as start node: %1</translation>
    </message>
    <message>
        <source>Сделать концом пути: %1</source>
        <translation>Set as end node: %1</translation>
    </message>
    <message>
        <source>начало пути %1</source>
        <translation>start node %1</translation>
    </message>
    <message>
        <source>конец пути %1</source>
        <translation>end node %1</translation>
    </message>
    <message>
        <source>Колесо — масштаб, перетаскивание — сдвиг, двойной щелчок — редактор сети</source>
        <translation>The wheel zooms, dragging pans, a double click opens the network editor</translation>
    </message>
    <message>
        <source>Таблицы (F4) — только для сети из десяти узлов; эту сеть правьте в редакторе сети (Ctrl+R)</source>
        <translation>The tables (F4) hold networks of ten nodes only; edit this one in the network editor (Ctrl+R)</translation>
    </message>
    <message>
        <source>Таблицы (F4) — только для сети из десяти узлов с одной интенсивностью отказов связей; эту сеть правьте в редакторе сети (Правка → Редактор сети…, Ctrl+R)</source>
        <translation>The tables (F4) hold networks of ten nodes with one link failure rate only; edit this network in the network editor (Edit → Network editor…, Ctrl+R)</translation>
    </message>
    <message>
        <source>Модель восстановления исходной программы: в каждом шаге испытания розыгрыш восстановления может отменить отказ этого шага, со скоростью восстановления из поля ниже; Trep и Kr — её результаты. Готовность сети, когда каждый узел и связь восстанавливаются сами по себе, со своими интенсивностями, — в окне анализа (Анализ → Независимое восстановление): приводить следует её значения</source>
        <translation>The original program&apos;s model of repair: in each step of a trial a repair draw, at the repair rate in the field below, can spare that step&apos;s failure; Trep and Kr are its results. The availability of the network with every node and link repaired on its own, at its own rates, is in the analysis window (Analysis → Independent repair): its values are the ones to quote</translation>
    </message>
    <message>
        <source>Независимое восстановление</source>
        <translation>Independent repair</translation>
    </message>
    <message>
        <source>Часть окна анализа и кривая A(t) на графике: каждый узел и связь отказывают и восстанавливаются сами по себе, со своими интенсивностями; готовность, частота разрывов, время со связью и без неё, время до первого разрыва</source>
        <translation>A part of the analysis window and the curve A(t) in the chart: every node and link fails and is repaired on its own, at its own rates; the availability, the failure frequency, the up and down times, the time to the first failure</translation>
    </message>
    <message>
        <source>Весь график</source>
        <translation>Whole chart</translation>
    </message>
    <message>
        <source>Вся ось времени прогона; колесо мыши над графиком меняет масштаб, перетаскивание сдвигает, двойной щелчок — то же</source>
        <translation>The run&apos;s whole time axis; the mouse wheel over the chart zooms, dragging pans, a double click does the same as this</translation>
    </message>
    <message>
        <source>Время миссии</source>
        <translation>Mission time</translation>
    </message>
    <message>
        <source>Линия на времени t окна анализа с R(t) точно и по испытаниям; при открытом окне анализа она видна всегда</source>
        <translation>A line at the analysis window&apos;s time t with R(t) exact and by trials; always shown while the analysis window is open</translation>
    </message>
    <message>
        <source>Ненадёжность в логарифмическом масштабе</source>
        <translation>Unreliability on a logarithmic scale</translation>
    </message>
    <message>
        <source>1 − R на логарифмической оси от 10⁻¹² до 1, где видны малые ненадёжности; кривая испытаний — где у неё есть данные, с интервалом 95 %</source>
        <translation>1 − R on a logarithmic axis from 10⁻¹² to 1, where small unreliabilities show; the trials&apos; curve where it has data, with its 95 % interval</translation>
    </message>
    <message>
        <source>&amp;Сравнение</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>Закрепить результат</source>
        <translation>Keep result</translation>
    </message>
    <message>
        <source>Оставляет точную кривую и кривую испытаний последнего прогона на графике штрихом, до пяти вариантов, пока их не снимут в сравнении вариантов</source>
        <translation>Keeps the last run&apos;s exact and trials&apos; curves on the chart, dashed, up to five designs, until they are removed in the design comparison</translation>
    </message>
    <message>
        <source>Сравнение вариантов…</source>
        <translation>Compare designs…</translation>
    </message>
    <message>
        <source>Tточн, R(t) при времени миссии и коэффициент готовности закреплённых вариантов рядом с текущим, с разностями</source>
        <translation>Texact, R(t) at the mission time and the availability of the kept designs beside the current one, with the differences</translation>
    </message>
    <message>
        <source> (изменена)</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>PDF последнего прогона: сеть, результаты, график, анализ при времени миссии, готовность при восстановлении и сравнение закреплённых вариантов</source>
        <translation>A PDF of the last run: the network, the results, the chart, the analysis at the mission time, the availability with repair and the comparison of kept designs</translation>
    </message>
    <message>
        <source>Отчёт: анализ сети…</source>
        <translation>Report: analysing the network…</translation>
    </message>
    <message>
        <source>Отчёт не сохранён в файл «%1»: его не удалось нарисовать.</source>
        <translation>Report not saved to the file “%1”: it could not be drawn.</translation>
    </message>
    <message>
        <source>Отчёт не сохранён</source>
        <translation>Report not saved</translation>
    </message>
</context>
<context>
    <name>Tform_about</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© Авторы программы</source>
        <translation>© The authors of</translation>
    </message>
    <message>
        <source>Irventa</source>
        <translation>Irventa</translation>
    </message>
    <message>
        <source>Ирвента, версия %1</source>
        <translation>Irventa, version %1</translation>
    </message>
</context>
<context>
    <name>Tform_add_prop</name>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Матрица связей:</source>
        <translation>Link matrix:</translation>
    </message>
    <message>
        <source>Интенс. отк. связей:</source>
        <translation>Link failure rate:</translation>
    </message>
    <message>
        <source>Матрица связей</source>
        <translation>Link matrix</translation>
    </message>
    <message>
        <source>Интенсивности отказов узлов</source>
        <translation>Node failure rates</translation>
    </message>
    <message>
        <source>Интенсивность отказов связей</source>
        <translation>Link failure rate</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> в строке %1, столбце %2 (узел %3)</source>
        <translation> in row %1, column %2 (node %3)</translation>
    </message>
    <message>
        <source> (интенсивность отказов связей)</source>
        <translation> (link failure rate)</translation>
    </message>
</context>
<context>
    <name>TimeUnit</name>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>сут</source>
        <translation>d</translation>
    </message>
    <message>
        <source>год</source>
        <translation>yr</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске</source>
        <translation>The language changes at the next start</translation>
    </message>
</context>
</TS>
