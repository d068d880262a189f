<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnalysisTables</name>
    <message>
        <source>Элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел или связь на путях между концами: то, что может отказать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов элемента: отказов в единицу времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бирнбаум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значимость по Бирнбауму: R(t), когда элемент никогда не отказывает, минус R(t), когда он отказал в момент 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Критичность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля разрывов связи к времени t, в которых отказ элемента решающий: Бирнбаум × вероятность его отказа к t / (1 − R(t)); 0, когда R(t) = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн без его отказов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи, когда элемент никогда не отказывает; INF, когда тогда остаётся путь, который не может разорваться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн при его отказе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи, когда элемент отказал в момент 0; 0, когда без него пути нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Элементы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальное сечение: элементы, совместный отказ которых разрывает связь, тогда как отказ любой их части оставляет путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число элементов в сечении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вероятность при t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вероятность того, что к времени t отказали все элементы сечения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля вероятности сечения в сумме вероятностей всех показанных сечений, в процентах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пара узлов без связи ни в одну сторону; связь добавляется в обе стороны с интенсивностью отказов связей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн с ней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи с добавленной связью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прирост, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На сколько процентов добавленная связь увеличивает точное среднее время до разрыва связи</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>Анализ сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало и конец пути из полей главного окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время &amp;t:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, при котором считается анализ: число не меньше 0, в единицах времени интенсивностей. Не меняет ни сеть, ни прогон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без восстановления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление включено, но анализ точный и без восстановления: отказавший элемент не возвращается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R(t) точно:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точная вероятность того, что при времени t между концами остаётся путь, без восстановления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R(t) по испытаниям:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля испытаний последнего прогона этой сети с этими концами, в которых связь цела при времени t, и её 95-процентный интервал Вильсона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точное среднее время до разрыва связи без восстановления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путей:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число простых путей между концами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Элементов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число узлов и связей на путях между концами, которые могут отказать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значимость элементов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жирным выделены единственные точки отказа: отказ одного такого элемента разрывает связь.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальные сечения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Порядок сечений до:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшее число элементов в показанных сечениях, от 1 до 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавляет выбранную связь в сеть в обе стороны, как её добавил бы диалог таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Добавить связь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записывает три таблицы анализа в файл CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экспорт анализа…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (95 %: %2 … %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, с восстановлением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ не сохранён</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>это папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символические ссылки на пути к нему образуют кольцо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одна из папок на пути к нему — это файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав доступа к папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не хватает ресурсов системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка системы (код %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неустранимая ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не хватает места на диске или других ресурсов системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удаётся открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>операция прервана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>истекло время ожидания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удаётся удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прежний файл не удаётся заменить новым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка позиционирования в файле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удаётся изменить размер файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удаётся скопировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не открыт: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла не задано.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не прочитан: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в пути нет имени файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет папки «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — это файл, а не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>NetworkCanvas</name>
    <message>
        <source>Узел %1, интенсивность отказов %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь %1–%2 в обе стороны: может отказать, интенсивность отказов %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дуга %1 → %2: связь, которая может отказать, интенсивность отказов %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дуга %1 → %2: сама не отказывает, пропадает только с отказом узла %1 или %2 (отказывает дуга от большего номера к меньшему)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkChange</name>
    <message>
        <source>связь %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkColouring</name>
    <message>
        <source>Цвет узла или связи — его критичность при времени t окна анализа: от зелёного (0) до красного (наибольшая, число у шкалы). Толстый контур — единственная точка отказа. Серое не лежит ни на одном пути между концами.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDocument</name>
    <message>
        <source>элемент «%1» должен быть %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>целым числом от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 или числом от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>числом от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» пуст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом сети Ирвенты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>массивом из 10 чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не в кодировке UTF-8: похоже, он записан в UTF-16 или UTF-32. Сохраните его в UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не в кодировке UTF-8. Сохраните его в UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в матрице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишняя строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишнее значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в массиве</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет элемента «version»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>целым положительным числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» записан более новой версией программы; эта версия не может его открыть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет элемента «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишний элемент «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 «%2» должно быть %3 %4, а их %5: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>массивом из 10 строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>массивом из 10 целых чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>объектом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>логическим значением true или false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>объект не закрыт скобкой «}» или в нём нет запятой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после имени нет двоеточия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>массив не закрыт скобкой «]»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>между значениями нет запятой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст обрывается на числе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверное число или значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный знак после «\» в строке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка не закрыта кавычкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после запятой нет элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишний текст после конца документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не читается как JSON: строка %2, столбец %3 — %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для файла сети: он больше 1 МБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkEditor</name>
    <message>
        <source>Редактор сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелчок по двум узлам связывает их в обе стороны или убирает связь между ними; с Shift — только дугу от первого ко второму. Двойной щелчок по узлу — его интенсивность отказов, правая кнопка — начало или конец пути. Пунктир — дуга, которая отказывает только вместе со своими узлами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивности отказов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел 9:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связи:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов связей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать началом пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать концом пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел %1 выбран: щёлкните второй узел (с Shift — только дуга от %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление дуги %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дуга %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление связи %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>связь %1–%2 в обе стороны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation type="unfinished">Node %1</translation>
    </message>
    <message>
        <source>начало пути %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конец пути %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (узел %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>интенсивность узла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>интенсивность связей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (интенсивность отказов связей)</source>
        <translation> (link failure rate)</translation>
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
    <name>OutdatedResults</name>
    <message>
        <source>Результаты для прежних настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспортировать устаревшие результаты?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть или настройки изменены после моделирования; результаты получены для прежних.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспортировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished">Cancel</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов должна быть 0 или от %1 до %2: «%3»%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Недавние файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не найден; он убран из недавних файлов.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Начало пути: номер узла должен быть от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец пути: номер узла должен быть от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmod: допускается от %1 до %2 испытаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество столбцов: допускается от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость восстановления: допускается от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало и конец пути совпадают</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов узла %1: допускается 0 или от %2 до %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов связей: допускается 0 или от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Между узлами %1 и %2 нет пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь не может разорваться: на одном из путей все интенсивности отказов равны 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов меньше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время t: допускается конечное число не меньше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порядок сечений: допускается от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliabilityChart</name>
    <message>
        <source>Кривая по независимым путям, взятая по разу на столбец; подпись столбца — его доля суммы высот всех столбцов, пересчитанная на Nmod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля испытаний, закончившихся в промежутке столбца (испытание длиной Tmax — в последнем); подпись — их число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистограмма испытаний</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ирвента</source>
        <translation type="unfinished">Irventa</translation>
    </message>
    <message>
        <source>Начало пути:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец пути:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество столбцов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время t:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tточн</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>восст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость восстановления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доверительный интервал Tc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт графика…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт результатов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точная кривая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая по испытаниям</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая по независимым путям и столбцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Столбцы: гистограмма испытаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Столбцы — доля испытаний, закончившихся в промежутке каждого столбца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ сети…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начало и конец пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начало пути %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конец пути %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График не сохранён в файл «%1»: изображение не удалось построить.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График не сохранён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты не сохранены</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Tform_about</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Авторы программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irventa</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Матрица связей:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенс. отк. связей:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Матрица связей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивности отказов узлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интенсивность отказов связей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished">Cancel</translation>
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
