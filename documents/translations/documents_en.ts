<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>PeriodReport</name>
    <message>
        <source>Звіт про налагодження за період</source>
        <translation>Set-up report for a period</translation>
    </message>
    <message>
        <source>Період: %1.</source>
        <translation>Period: %1.</translation>
    </message>
    <message>
        <source>Відбір: %1.</source>
        <translation>Filter: %1.</translation>
    </message>
    <message>
        <source> (у звіті — найновіші %1)</source>
        <translation> (the report shows the newest %1)</translation>
    </message>
    <message>
        <source>; з них якісних і точних: %1 з %2.</source>
        <translation>; of them good and accurate: %1 of %2.</translation>
    </message>
    <message>
        <source>Складено: %1.</source>
        <translation>Prepared: %1.</translation>
    </message>
    <message>
        <source>Верстати</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Прийнято</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>(не названо)</source>
        <translation>(not named)</translation>
    </message>
    <message>
        <source>Тренд налагоджень</source>
        <translation>Set-up trend</translation>
    </message>
    <message>
        <source>Записи</source>
        <translation>Records</translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Вхідні дані&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Input data&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Виміряні діаметри пробних деталей, мм:&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot; style=&quot;border-collapse: collapse;&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;p&gt;Measured diameters of the test parts, mm:&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot; style=&quot;border-collapse: collapse;&quot;&gt;&lt;tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Хід розв&apos;язку&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Worked solution&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Якість і точність налагоджування&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Set-up quality and accuracy&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Рекомендації&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Advice&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;legend&quot;&gt;Умовні позначення:&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;legend&quot;&gt;Legend:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Придатність процесу&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Process capability&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Деталь (креслення)</source>
        <translation>Part (drawing)</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Підписи&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Signatures&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Перевірив</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td style=&quot;padding-right: 12px;&quot;&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;підпис&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;прізвище, ініціали&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%3&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;дата&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td style=&quot;padding-right: 12px;&quot;&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;signature&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;surname, initials&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%3&lt;br&gt;&lt;span style=&quot;font-size: 8pt;&quot;&gt;date&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;title&quot;&gt;Протокол налагодження верстата за пробними деталями&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;title&quot;&gt;Protocol of setting up a machine by test parts&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Виконавець</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Файл вхідних даних</source>
        <translation>Input file</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: %1; font-weight: bold;&quot;&gt;Запис відкликано: %2&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: %1; font-weight: bold;&quot;&gt;Record withdrawn: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;%1&gt;Графічне представлення результатів&lt;/p&gt;&lt;p&gt;&lt;img src=&quot;%2&quot; width=&quot;%3&quot;&gt;&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;%1&gt;Graphical presentation of results&lt;/p&gt;&lt;p&gt;&lt;img src=&quot;%2&quot; width=&quot;%3&quot;&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Графічне представлення результатів</source>
        <translation>Graphical presentation of results</translation>
    </message>
    <message>
        <source>Протокол можна зберегти лише після розрахунку.</source>
        <translation>The protocol can be saved only after a calculation.</translation>
    </message>
    <message>
        <source>Протокол налагодження верстата за пробними деталями</source>
        <translation>Protocol of setting up a machine by test parts</translation>
    </message>
</context>
<context>
    <name>VariantDocuments</name>
    <message>
        <source>Розмір за кресленням</source>
        <translation>Size on the drawing</translation>
    </message>
    <message>
        <source>&lt;p&gt;Виміряні діаметри пробних деталей (n = %1), мм:&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot; style=&quot;border-collapse: collapse;&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;p&gt;Measured diameters of the test parts (n = %1), mm:&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot; style=&quot;border-collapse: collapse;&quot;&gt;&lt;tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;title&quot;&gt;Завдання: налагодження верстата за пробними деталями&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;title&quot;&gt;Exercise: setting up a machine by test parts&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Варіант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>%1 з %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Насіння</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Вхідні дані&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Input data&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;section&quot;&gt;Обчисліть&lt;/p&gt;&lt;ol&gt;</source>
        <translation>&lt;p class=&quot;section&quot;&gt;Calculate&lt;/p&gt;&lt;ol&gt;</translation>
    </message>
    <message>
        <source>допуск T, мм (3 знаки після коми);</source>
        <translation>the tolerance T, mm (3 decimal places);</translation>
    </message>
    <message>
        <source>середньоквадратичне відхилення S = 0,1·T, мм (4 знаки);</source>
        <translation>the standard deviation S = 0,1·T, mm (4 places);</translation>
    </message>
    <message>
        <source>похибку вимірювання ε вим, мм (3 знаки);</source>
        <translation>the measurement error ε meas, mm (3 places);</translation>
    </message>
    <message>
        <source>похибку розрахунку ε розр = S / √n, мм (4 знаки);</source>
        <translation>the calculation error ε calc = S / √n, mm (4 places);</translation>
    </message>
    <message>
        <source>допуск на налагодження T налаг, мм (3 знаки);</source>
        <translation>the set-up tolerance T set, mm (3 places);</translation>
    </message>
    <message>
        <source>налагоджувальний розмір D налаг, мм (3 знаки);</source>
        <translation>the set-up size D set, mm (3 places);</translation>
    </message>
    <message>
        <source>середній розмір пробних деталей D̄, мм (3 знаки);</source>
        <translation>the mean size of the test parts D̄, mm (3 places);</translation>
    </message>
    <message>
        <source>перевірте якість налагоджування: D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг (так / ні);</source>
        <translation>check the set-up quality: D set − T set ≤ D̄ ≤ D set + T set (yes / no);</translation>
    </message>
    <message>
        <source>перевірте точність налагоджування за критерієм Стьюдента: t &lt; tα, t — 3 знаки (так / ні);</source>
        <translation>check the set-up accuracy by Student&apos;s t-test: t &lt; tα, t to 3 places (yes / no);</translation>
    </message>
    <message>
        <source>дайте рекомендацію: на скільки перемістити різець по радіусу, мм (3 знаки; «+» — від осі деталі, «−» — до осі), і на скільки поділок пристрою регулювання; коли обидві умови виконуються — що налагодження прийнято.</source>
        <translation>give the advice: by how much to move the cutter along the radius, mm (3 places; “+” away from the part&apos;s axis, “−” towards it), and by how many divisions of the adjusting device; when both conditions hold, that the set-up is accepted.</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;title&quot;%1&gt;Відповіді: варіант %2 з %3 (насіння %4)&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;title&quot;%1&gt;Answers: variant %2 of %3 (seed %4)&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>VariantSet</name>
    <message>
        <source>Список позначень порожній: дайте хоча б одне, наприклад «40 h11, 25 H7».</source>
        <translation>The list of notations is empty: give at least one, for example “40 h11, 25 H7”.</translation>
    </message>
    <message>
        <source>«%1»: кількість пробних деталей — число або проміжок від %2 до %3, наприклад «5-10»</source>
        <translation>“%1”: the number of test parts is a number or a range from %2 to %3, for example “5-10”</translation>
    </message>
    <message>
        <source>«%1»: частки — чотири цілі числа від 0 до 1000 через кому (якість, точність, обидві, жодна), не всі нулі, наприклад «1,1,1,1»</source>
        <translation>“%1”: the shares are four whole numbers from 0 to 1000 separated by commas (quality, accuracy, both, neither), not all zero, for example “1,1,1,1”</translation>
    </message>
    <message>
        <source>«%1»: насіння — ціле число від 0 до 18446744073709551615</source>
        <translation>“%1”: the seed is a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>«%1» — це файл, а не тека.</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>Не вдається створити теку «%1».</source>
        <translation>Cannot create the folder “%1”.</translation>
    </message>
    <message>
        <source>Варіант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Варіант %1 не розраховується.</source>
        <translation>Variant %1 cannot be calculated.</translation>
    </message>
    <message>
        <source>Завдання, варіант %1</source>
        <translation>Exercise, variant %1</translation>
    </message>
    <message>
        <source>Відповіді до варіантів завдань</source>
        <translation>Answers to the exercise variants</translation>
    </message>
</context>
</TS>
