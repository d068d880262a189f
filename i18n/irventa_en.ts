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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ирвента</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
