<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>PeriodReport</name>
        <message>
            <source>Звіт про налагодження за період</source>
            <translation>Звіт про налагодження за період</translation>
        </message>
        <message>
            <source>Період: %1.</source>
            <translation>Період: %1.</translation>
        </message>
        <message>
            <source>Відбір: %1.</source>
            <translation>Відбір: %1.</translation>
        </message>
        <message>
            <source> (у звіті — найновіші %1)</source>
            <translation> (у звіті — найновіші %1)</translation>
        </message>
        <message>
            <source>; з них якісних і точних: %1 з %2.</source>
            <translation>; з них якісних і точних: %1 з %2.</translation>
        </message>
        <message>
            <source>Складено: %1.</source>
            <translation>Складено: %1.</translation>
        </message>
        <message>
            <source>Верстати</source>
            <translation>Верстати</translation>
        </message>
        <message>
            <source>Прийнято</source>
            <translation>Прийнято</translation>
        </message>
        <message>
            <source>(не названо)</source>
            <translation>(не названо)</translation>
        </message>
        <message>
            <source>Тренд налагоджень</source>
            <translation>Тренд налагоджень</translation>
        </message>
        <message>
            <source>Записи</source>
            <translation>Записи</translation>
        </message>
    </context>
    <context>
        <name>Protocol</name>
        <message>
            <source>&lt;p class="section"&gt;Вхідні дані&lt;/p&gt;&lt;table cellspacing="0" cellpadding="2"&gt;</source>
            <translation>&lt;p class="section"&gt;Вхідні дані&lt;/p&gt;&lt;table cellspacing="0" cellpadding="2"&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Виміряні діаметри пробних деталей, мм:&lt;/p&gt;&lt;table border="1" cellspacing="0" cellpadding="4" style="border-collapse: collapse;"&gt;&lt;tr&gt;</source>
            <translation>&lt;p&gt;Виміряні діаметри пробних деталей, мм:&lt;/p&gt;&lt;table border="1" cellspacing="0" cellpadding="4" style="border-collapse: collapse;"&gt;&lt;tr&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Хід розв'язку&lt;/p&gt;</source>
            <translation>&lt;p class="section"&gt;Хід розв'язку&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Якість і точність налагоджування&lt;/p&gt;</source>
            <translation>&lt;p class="section"&gt;Якість і точність налагоджування&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Рекомендації&lt;/p&gt;</source>
            <translation>&lt;p class="section"&gt;Рекомендації&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="legend"&gt;Умовні позначення:&lt;/p&gt;</source>
            <translation>&lt;p class="legend"&gt;Умовні позначення:&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Придатність процесу&lt;/p&gt;</source>
            <translation>&lt;p class="section"&gt;Придатність процесу&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Деталь (креслення)</source>
            <translation>Деталь (креслення)</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Підписи&lt;/p&gt;&lt;table cellspacing="0" cellpadding="6"&gt;</source>
            <translation>&lt;p class="section"&gt;Підписи&lt;/p&gt;&lt;table cellspacing="0" cellpadding="6"&gt;</translation>
        </message>
        <message>
            <source>Оператор</source>
            <translation>Оператор</translation>
        </message>
        <message>
            <source>Перевірив</source>
            <translation>Перевірив</translation>
        </message>
        <message>
            <source>&lt;tr&gt;&lt;td style="padding-right: 12px;"&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;підпис&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;прізвище, ініціали&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%3&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;дата&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;</source>
            <translation>&lt;tr&gt;&lt;td style="padding-right: 12px;"&gt;%1&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;підпис&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%2&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;прізвище, ініціали&lt;/span&gt;&lt;/td&gt;&lt;td&gt;%3&lt;br&gt;&lt;span style="font-size: 8pt;"&gt;дата&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="title"&gt;Протокол налагодження верстата за пробними деталями&lt;/p&gt;</source>
            <translation>&lt;p class="title"&gt;Протокол налагодження верстата за пробними деталями&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Виконавець</source>
            <translation>Виконавець</translation>
        </message>
        <message>
            <source>Файл вхідних даних</source>
            <translation>Файл вхідних даних</translation>
        </message>
        <message>
            <source>&lt;p style="color: %1; font-weight: bold;"&gt;Запис відкликано: %2&lt;/p&gt;</source>
            <translation>&lt;p style="color: %1; font-weight: bold;"&gt;Запис відкликано: %2&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"%1&gt;Графічне представлення результатів&lt;/p&gt;&lt;p&gt;&lt;img src="%2" width="%3"&gt;&lt;/p&gt;</source>
            <translation>&lt;p class="section"%1&gt;Графічне представлення результатів&lt;/p&gt;&lt;p&gt;&lt;img src="%2" width="%3"&gt;&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Графічне представлення результатів</source>
            <translation>Графічне представлення результатів</translation>
        </message>
        <message>
            <source>Протокол можна зберегти лише після розрахунку.</source>
            <translation>Протокол можна зберегти лише після розрахунку.</translation>
        </message>
        <message>
            <source>Протокол налагодження верстата за пробними деталями</source>
            <translation>Протокол налагодження верстата за пробними деталями</translation>
        </message>
    </context>
    <context>
        <name>VariantDocuments</name>
        <message>
            <source>Розмір за кресленням</source>
            <translation>Розмір за кресленням</translation>
        </message>
        <message>
            <source>&lt;p&gt;Виміряні діаметри пробних деталей (n = %1), мм:&lt;/p&gt;&lt;table border="1" cellspacing="0" cellpadding="4" style="border-collapse: collapse;"&gt;&lt;tr&gt;</source>
            <translation>&lt;p&gt;Виміряні діаметри пробних деталей (n = %1), мм:&lt;/p&gt;&lt;table border="1" cellspacing="0" cellpadding="4" style="border-collapse: collapse;"&gt;&lt;tr&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="title"&gt;Завдання: налагодження верстата за пробними деталями&lt;/p&gt;</source>
            <translation>&lt;p class="title"&gt;Завдання: налагодження верстата за пробними деталями&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Варіант</source>
            <translation>Варіант</translation>
        </message>
        <message>
            <source>%1 з %2</source>
            <translation>%1 з %2</translation>
        </message>
        <message>
            <source>Насіння</source>
            <translation>Насіння</translation>
        </message>
        <message>
            <source>Студент</source>
            <translation>Студент</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Вхідні дані&lt;/p&gt;</source>
            <translation>&lt;p class="section"&gt;Вхідні дані&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p class="section"&gt;Обчисліть&lt;/p&gt;&lt;ol&gt;</source>
            <translation>&lt;p class="section"&gt;Обчисліть&lt;/p&gt;&lt;ol&gt;</translation>
        </message>
        <message>
            <source>допуск T, мм (3 знаки після коми);</source>
            <translation>допуск T, мм (3 знаки після коми);</translation>
        </message>
        <message>
            <source>середньоквадратичне відхилення S = 0,1·T, мм (4 знаки);</source>
            <translation>середньоквадратичне відхилення S = 0,1·T, мм (4 знаки);</translation>
        </message>
        <message>
            <source>похибку вимірювання ε вим, мм (3 знаки);</source>
            <translation>похибку вимірювання ε вим, мм (3 знаки);</translation>
        </message>
        <message>
            <source>похибку розрахунку ε розр = S / √n, мм (4 знаки);</source>
            <translation>похибку розрахунку ε розр = S / √n, мм (4 знаки);</translation>
        </message>
        <message>
            <source>допуск на налагодження T налаг, мм (3 знаки);</source>
            <translation>допуск на налагодження T налаг, мм (3 знаки);</translation>
        </message>
        <message>
            <source>налагоджувальний розмір D налаг, мм (3 знаки);</source>
            <translation>налагоджувальний розмір D налаг, мм (3 знаки);</translation>
        </message>
        <message>
            <source>середній розмір пробних деталей D̄, мм (3 знаки);</source>
            <translation>середній розмір пробних деталей D̄, мм (3 знаки);</translation>
        </message>
        <message>
            <source>перевірте якість налагоджування: D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг (так / ні);</source>
            <translation>перевірте якість налагоджування: D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг (так / ні);</translation>
        </message>
        <message>
            <source>перевірте точність налагоджування за критерієм Стьюдента: t &lt; tα, t — 3 знаки (так / ні);</source>
            <translation>перевірте точність налагоджування за критерієм Стьюдента: t &lt; tα, t — 3 знаки (так / ні);</translation>
        </message>
        <message>
            <source>дайте рекомендацію: на скільки перемістити різець по радіусу, мм (3 знаки; «+» — від осі деталі, «−» — до осі), і на скільки поділок пристрою регулювання; коли обидві умови виконуються — що налагодження прийнято.</source>
            <translation>дайте рекомендацію: на скільки перемістити різець по радіусу, мм (3 знаки; «+» — від осі деталі, «−» — до осі), і на скільки поділок пристрою регулювання; коли обидві умови виконуються — що налагодження прийнято.</translation>
        </message>
        <message>
            <source>&lt;p class="title"%1&gt;Відповіді: варіант %2 з %3 (насіння %4)&lt;/p&gt;</source>
            <translation>&lt;p class="title"%1&gt;Відповіді: варіант %2 з %3 (насіння %4)&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>VariantSet</name>
        <message>
            <source>Список позначень порожній: дайте хоча б одне, наприклад «40 h11, 25 H7».</source>
            <translation>Список позначень порожній: дайте хоча б одне, наприклад «40 h11, 25 H7».</translation>
        </message>
        <message>
            <source>«%1»: кількість пробних деталей — число або проміжок від %2 до %3, наприклад «5-10»</source>
            <translation>«%1»: кількість пробних деталей — число або проміжок від %2 до %3, наприклад «5-10»</translation>
        </message>
        <message>
            <source>«%1»: частки — чотири цілі числа від 0 до 1000 через кому (якість, точність, обидві, жодна), не всі нулі, наприклад «1,1,1,1»</source>
            <translation>«%1»: частки — чотири цілі числа від 0 до 1000 через кому (якість, точність, обидві, жодна), не всі нулі, наприклад «1,1,1,1»</translation>
        </message>
        <message>
            <source>«%1»: насіння — ціле число від 0 до 18446744073709551615</source>
            <translation>«%1»: насіння — ціле число від 0 до 18446744073709551615</translation>
        </message>
        <message>
            <source>«%1» — це файл, а не тека.</source>
            <translation>«%1» — це файл, а не тека.</translation>
        </message>
        <message>
            <source>Не вдається створити теку «%1».</source>
            <translation>Не вдається створити теку «%1».</translation>
        </message>
        <message>
            <source>Варіант %1</source>
            <translation>Варіант %1</translation>
        </message>
        <message>
            <source>Варіант %1 не розраховується.</source>
            <translation>Варіант %1 не розраховується.</translation>
        </message>
        <message>
            <source>Завдання, варіант %1</source>
            <translation>Завдання, варіант %1</translation>
        </message>
        <message>
            <source>Відповіді до варіантів завдань</source>
            <translation>Відповіді до варіантів завдань</translation>
        </message>
    </context>
</TS>
