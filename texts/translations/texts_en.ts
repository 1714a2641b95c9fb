<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>CoreTexts</name>
    <message>
        <source>± %1 мм</source>
        <translation>± %1 mm</translation>
    </message>
    <message>
        <source>= %1 мм</source>
        <translation>= %1 mm</translation>
    </message>
    <message>
        <source>= ± %1 мм</source>
        <translation>= ± %1 mm</translation>
    </message>
    <message>
        <source>Унова виконується, отже налагоджування якісне!</source>
        <translation>The condition holds, so the set-up is of good quality!</translation>
    </message>
    <message>
        <source>Унова не виконується, тому треба виконати підналагоджування!</source>
        <translation>The condition does not hold, so a re-adjustment is needed!</translation>
    </message>
    <message>
        <source>Умова виконується, отже точність налагоджування достатня!</source>
        <translation>The condition holds, so the set-up accuracy is sufficient!</translation>
    </message>
    <message>
        <source>Умова не виконується, тому точність налагоджування не достатня!</source>
        <translation>The condition does not hold, so the set-up accuracy is not sufficient!</translation>
    </message>
    <message>
        <source>Порожнє поле</source>
        <translation>Empty field</translation>
    </message>
    <message>
        <source>Порожнє поле: уведіть ім&apos;я виконавця</source>
        <translation>Empty field: enter the operator&apos;s name</translation>
    </message>
    <message>
        <source>D нб має бути більшим за D нм</source>
        <translation>D max must be greater than D min</translation>
    </message>
    <message>
        <source>Діаметр має бути більшим за нуль</source>
        <translation>The diameter must be greater than zero</translation>
    </message>
    <message>
        <source>Ціна поділки c не може бути від&apos;ємною</source>
        <translation>The division value c cannot be negative</translation>
    </message>
    <message>
        <source>Виберіть значення зі списку</source>
        <translation>Select a value from the list</translation>
    </message>
    <message>
        <source>Дані змінено: натисніть «Розрахувати»</source>
        <translation>Data changed: press “Calculate”</translation>
    </message>
    <message>
        <source>Не число: неповний запис, бракує цифри в кінці</source>
        <translation>Not a number: incomplete entry, a digit is missing at the end</translation>
    </message>
    <message>
        <source>Число завелике</source>
        <translation>The number is too large</translation>
    </message>
    <message>
        <source>Не число: зайвий символ «%1» у позиції %2</source>
        <translation>Not a number: unexpected character “%1” at position %2</translation>
    </message>
    <message>
        <source>Усі виміряні діаметри однакові, тому розкид розмірів пробних деталей оцінити неможливо. Виміряйте деталі точнішим інструментом або перевірте введені значення.</source>
        <translation>All measured diameters are equal, so the spread of the test part sizes cannot be estimated. Measure the parts with a finer instrument or check the values entered.</translation>
    </message>
    <message>
        <source>Введені числа не придатні для розрахунку: результат виходить за межі чисел. Перевірте введені значення.</source>
        <translation>The numbers entered cannot be used for the calculation: the result is beyond the range of numbers. Check the values entered.</translation>
    </message>
    <message>
        <source>T = D нб − D нм</source>
        <translation>T = D max − D min</translation>
    </message>
    <message>
        <source>S = %1·T</source>
        <translation>S = %1·T</translation>
    </message>
    <message>
        <source>ε вим = ± c</source>
        <translation>ε meas = ± c</translation>
    </message>
    <message>
        <source>ε рег</source>
        <translation>ε pos</translation>
    </message>
    <message>
        <source>ε розр = S / √n</source>
        <translation>ε calc = S / √n</translation>
    </message>
    <message>
        <source>T налаг = K·√(ε вим² + ε рег² + ε розр²)</source>
        <translation>T set = K·√(ε meas² + ε pos² + ε calc²)</translation>
    </message>
    <message>
        <source>D налаг = D нб − 3S − %1·T налаг</source>
        <translation>D set = D max − 3S − %1·T set</translation>
    </message>
    <message>
        <source>D налаг = D нм + 3S + %1·T налаг</source>
        <translation>D set = D min + 3S + %1·T set</translation>
    </message>
    <message>
        <source>D̄ = ΣDi / n</source>
        <translation>D̄ = ΣDi / n</translation>
    </message>
    <message>
        <source>D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг</source>
        <translation>D set − T set ≤ D̄ ≤ D set + T set</translation>
    </message>
    <message>
        <source>S факт = √(Σ(Di − D̄)² / (n − 1))</source>
        <translation>S act = √(Σ(Di − D̄)² / (n − 1))</translation>
    </message>
    <message>
        <source>t = (1 / S факт)·|D налаг − D̄|·√n</source>
        <translation>t = (1 / S act)·|D set − D̄|·√n</translation>
    </message>
    <message>
        <source>tα(n = %1)</source>
        <translation>tα(n = %1)</translation>
    </message>
    <message>
        <source>t &lt; tα</source>
        <translation>t &lt; tα</translation>
    </message>
    <message>
        <source>з таблиці: %1</source>
        <translation>from the table: %1</translation>
    </message>
    <message>
        <source>з таблиці: %1, ціна поділки %2</source>
        <translation>from the table: %1, division value %2</translation>
    </message>
    <message>
        <source>K = %1</source>
        <translation>K = %1</translation>
    </message>
    <message>
        <source>з таблиці Стьюдента</source>
        <translation>from the table of Student&apos;s t</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Проміжні значення показано з тією ж кількістю знаків, що й у головному вікні; кожен результат обчислено з неокруглених значень. Умову точності записано так, як її перевіряє програма, t &lt; tα: за t = tα точність не вважається достатньою (у вікні результатів умову записано як t ≤ tα).</source>
        <translation>Intermediate values are shown with the same number of digits as in the main window; every result is computed from unrounded values. The accuracy condition is written as the program checks it, t &lt; tα: at t = tα the accuracy is not considered sufficient (the results window writes the condition as t ≤ tα).</translation>
    </message>
    <message>
        <source>D%1 = %2 мм</source>
        <translation>D%1 = %2 mm</translation>
    </message>
    <message>
        <source>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна.</source>
        <translation>Check the input: %1 lies far outside the drawing limits %2 (farther than T = %3 mm from the nearer limit); most likely it is a typing error. Until the value is checked, the set-up cannot be assessed.</translation>
    </message>
    <message>
        <source>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</source>
        <translation>Check the input: %1 lies far outside the drawing limits %2 (farther than T = %3 mm from the nearer limit); most likely it is a typing error. Until the value is checked, the set-up cannot be assessed: the cutter move is not determined.</translation>
    </message>
    <message>
        <source>Перевірте введення: %1 лежать далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилки набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</source>
        <translation>Check the input: %1 lie far outside the drawing limits %2 (farther than T = %3 mm from the nearer limit); most likely they are typing errors. Until the values are checked, the set-up cannot be assessed: the cutter move is not determined.</translation>
    </message>
    <message>
        <source>%1…%2 мм</source>
        <translation>%1…%2 mm</translation>
    </message>
    <message>
        <source>Виправте значення або підтвердьте його вимірюванням і виконайте розрахунок знову.</source>
        <translation>Correct the value or confirm it by measuring, and run the calculation again.</translation>
    </message>
    <message>
        <source>Налагодження прийнято: можна обробляти партію.</source>
        <translation>Set-up accepted: the batch can be machined.</translation>
    </message>
    <message>
        <source>Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = %1, Cpk = %2) виведе за допуск близько %3 деталей партії: оцінка за нормальним розподілом з D̄ = %4 мм і S факт = %5 мм, за %6 пробними деталями лише приблизна.</source>
        <translation>Set-up accepted: the batch can be machined. But the machine&apos;s spread (Cp = %1, Cpk = %2) will put about %3 of the batch out of tolerance: an estimate from a normal distribution with D̄ = %4 mm and S act = %5 mm, only approximate with %6 test parts.</translation>
    </message>
    <message>
        <source>менше %1 %</source>
        <translation>less than %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу від осі деталі.</source>
        <translation>Δ = D set − D̄ = %1 mm on the diameter: move the cutter by |Δ| / 2 = %2 mm radially, away from the part axis.</translation>
    </message>
    <message>
        <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу до осі деталі.</source>
        <translation>Δ = D set − D̄ = %1 mm on the diameter: move the cutter by |Δ| / 2 = %2 mm radially, towards the part axis.</translation>
    </message>
    <message>
        <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу.</source>
        <translation>Δ = D set − D̄ = %1 mm on the diameter: move the cutter by |Δ| / 2 = %2 mm radially.</translation>
    </message>
    <message>
        <source>одна поділка лімба = %1 мм переміщення різця по радіусу</source>
        <translation>one dial division = %1 mm of radial cutter travel</translation>
    </message>
    <message>
        <source>одна поділка індикатора = %1 мм переміщення різця по радіусу</source>
        <translation>one indicator division = %1 mm of radial cutter travel</translation>
    </message>
    <message>
        <source>Це менше половини поділки лімба (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</source>
        <translation>This is less than half a dial division (%1): this method cannot set such a move; a more precise set-up method is needed.</translation>
    </message>
    <message>
        <source>Це менше половини поділки індикатора (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</source>
        <translation>This is less than half an indicator division (%1): this method cannot set such a move; a more precise set-up method is needed.</translation>
    </message>
    <message numerus="yes">
        <source>Це %n поділок лімба (%1).</source>
        <translation>
            <numerusform>This is %n dial division (%1).</numerusform>
            <numerusform>This is %n dial divisions (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Це %n поділок індикатора (%1).</source>
        <translation>
            <numerusform>This is %n indicator division (%1).</numerusform>
            <numerusform>This is %n indicator divisions (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.</source>
        <translation>Then turn a new set of test parts and run the calculation again.</translation>
    </message>
    <message>
        <source>%1 далеко за межами креслення %2: перевірте введення.</source>
        <translation>%1: far outside the drawing limits %2; check the input.</translation>
    </message>
    <message>
        <source>Поза межами креслення %1 — усі %2 пробних деталей: %3; ці деталі — брак.</source>
        <translation>Outside the drawing limits %1: all %2 test parts: %3; these parts are scrap.</translation>
    </message>
    <message>
        <source>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ця деталь — брак.</source>
        <translation>Outside the drawing limits %1: %2 of %3 test parts: %4; this part is scrap.</translation>
    </message>
    <message>
        <source>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ці деталі — брак.</source>
        <translation>Outside the drawing limits %1: %2 of %3 test parts: %4; these parts are scrap.</translation>
    </message>
    <message>
        <source>Cp = T / (6·S факт) = %1</source>
        <translation>Cp = T / (6·S act) = %1</translation>
    </message>
    <message>
        <source>Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = %1</source>
        <translation>Cpk = min(D̄ − D min, D max − D̄) / (3·S act) = %1</translation>
    </message>
    <message>
        <source>Cp = T / (6·S факт) = %1, Cpk = %2: розкид пробних деталей 6·S факт = %3 мм ширший за допуск T = %4 мм, тож частина деталей партії вийде за допуск за будь-якого налагодження. За 5–10 деталями це лише приблизна оцінка.</source>
        <translation>Cp = T / (6·S act) = %1, Cpk = %2: the spread of the test parts 6·S act = %3 mm is wider than the tolerance T = %4 mm, so part of the batch will be out of tolerance whatever the set-up. With 5–10 parts this is only a rough estimate.</translation>
    </message>
    <message>
        <source>Розмір налагодження D налаг = %1 мм лежить за межами креслення %2: деталі, налагоджені на нього, будуть браком.</source>
        <translation>The set-up size D set = %1 mm lies outside the drawing limits %2: parts machined to it will be scrap.</translation>
    </message>
    <message>
        <source>Допуск налагодження не вміщується: T налаг = %1 мм &gt; T − 6S = %2 мм (смуга налагодження разом з очікуваним розкидом ширша за допуск). Оберіть точніший спосіб налагодження або точніший вимірювальний інструмент.</source>
        <translation>The set-up tolerance does not fit: T set = %1 mm &gt; T − 6S = %2 mm (the set-up band together with the expected spread is wider than the tolerance). Choose a more precise set-up method or a more precise measuring instrument.</translation>
    </message>
    <message>
        <source>Ціна поділки вимірювального інструмента c = %1 мм має бути більшою за нуль: перевірте введення.</source>
        <translation>The measuring instrument&apos;s division value c = %1 mm must be greater than zero: check the input.</translation>
    </message>
    <message>
        <source>Ціна поділки вимірювального інструмента c = %1 мм не менша за T налаг = %2 мм: інструмент не розрізняє розмірів у межах допуску налагодження; візьміть точніший.</source>
        <translation>The measuring instrument&apos;s division value c = %1 mm is not less than T set = %2 mm: the instrument cannot tell sizes apart within the set-up tolerance; use a finer one.</translation>
    </message>
    <message>
        <source>червона точка — налагоджувальний розмір D налаг = %1 мм;</source>
        <translation>red dot — set-up size D set = %1 mm;</translation>
    </message>
    <message>
        <source>чорні точки — діаметри пробних деталей D1…D%1, униз — більші;</source>
        <translation>black dots — diameters of the test parts D1…D%1, larger ones lower;</translation>
    </message>
    <message>
        <source>темно-сіре поле — допуск T = %1 мм між D нм = %2 мм і D нб = %3 мм;</source>
        <translation>dark grey field — tolerance T = %1 mm between D min = %2 mm and D max = %3 mm;</translation>
    </message>
    <message>
        <source>заштрихована смуга — допуск на налагодження T налаг = %1 мм, навпіл по обидва боки від D налаг.</source>
        <translation>hatched band — set-up tolerance T set = %1 mm, half on each side of D set.</translation>
    </message>
    <message>
        <source>Налагоджувальний розмір D налаг = %1 мм</source>
        <translation>Set-up size D set = %1 mm</translation>
    </message>
    <message>
        <source>Деталь %1: D = %2 мм</source>
        <translation>Part %1: D = %2 mm</translation>
    </message>
    <message>
        <source>Найменший граничний розмір D нм = %1 мм</source>
        <translation>Lower limit D min = %1 mm</translation>
    </message>
    <message>
        <source>Найбільший граничний розмір D нб = %1 мм</source>
        <translation>Upper limit D max = %1 mm</translation>
    </message>
    <message>
        <source>Допуск на налагодження T налаг = %1 мм: від %2 до %3 мм</source>
        <translation>Set-up tolerance T set = %1 mm: from %2 to %3 mm</translation>
    </message>
    <message>
        <source>Допуск T = %1 мм: від D нм = %2 до D нб = %3 мм</source>
        <translation>Tolerance T = %1 mm: from D min = %2 to D max = %3 mm</translation>
    </message>
    <message>
        <source>точка за контрольною межею (далі ніж 3σ від центру)</source>
        <translation>a point beyond a control limit (farther than 3σ from the centre)</translation>
    </message>
    <message>
        <source>2 з 3 точок поспіль далі ніж 2σ з одного боку</source>
        <translation>2 of 3 points in a row farther than 2σ on one side</translation>
    </message>
    <message>
        <source>4 з 5 точок поспіль далі ніж 1σ з одного боку</source>
        <translation>4 of 5 points in a row farther than 1σ on one side</translation>
    </message>
    <message>
        <source>8 точок поспіль з одного боку від центральної лінії</source>
        <translation>8 points in a row on one side of the centre line</translation>
    </message>
    <message>
        <source>9 точок поспіль з одного боку від центральної лінії</source>
        <translation>9 points in a row on one side of the centre line</translation>
    </message>
    <message>
        <source>6 точок поспіль неухильно зростають або спадають</source>
        <translation>6 points in a row steadily increasing or decreasing</translation>
    </message>
    <message>
        <source>14 точок поспіль почергово вгору й униз</source>
        <translation>14 points in a row alternating up and down</translation>
    </message>
    <message>
        <source>15 точок поспіль ближче ніж 1σ до центральної лінії</source>
        <translation>15 points in a row within 1σ of the centre line</translation>
    </message>
    <message>
        <source>8 точок поспіль далі ніж 1σ від центру, з обох боків</source>
        <translation>8 points in a row farther than 1σ from the centre, on both sides</translation>
    </message>
    <message>
        <source>розкид s за контрольною межею карти S</source>
        <translation>spread s beyond a control limit of the S chart</translation>
    </message>
    <message>
        <source>Для контрольної карти потрібно щонайменше 2 налагодження у вибірці.</source>
        <translation>A control chart needs at least 2 set-ups in the selection.</translation>
    </message>
    <message>
        <source>Налагодження №%1 має менше двох виміряних деталей: його розкид не визначено.</source>
        <translation>Set-up No. %1 has fewer than two measured parts: its spread is not defined.</translation>
    </message>
    <message>
        <source>База з %1 налагоджень довша за вибірку (або за першу фазу).</source>
        <translation>The baseline of %1 set-ups is longer than the selection (or the first phase).</translation>
    </message>
    <message>
        <source>База має містити щонайменше 2 налагодження.</source>
        <translation>The baseline must hold at least 2 set-ups.</translation>
    </message>
    <message>
        <source>У базі фази №%1 усі деталі кожного налагодження однакові: розкид 0, контрольних меж немає.</source>
        <translation>In the baseline of phase No. %1 all parts of every set-up are equal: spread 0, no control limits.</translation>
    </message>
    <message>
        <source>Значення налагодження №%1 не є скінченним числом.</source>
        <translation>A value of set-up No. %1 is not a finite number.</translation>
    </message>
    <message>
        <source>%1 у позиції %2</source>
        <translation>%1 at position %2</translation>
    </message>
    <message>
        <source>Номінальний розмір має бути більшим за 0 і не більшим за 3150 мм</source>
        <translation>The nominal size must be greater than 0 and not greater than 3150 mm</translation>
    </message>
    <message>
        <source>Квалітети — від IT01 до IT18</source>
        <translation>Grades run from IT01 to IT18</translation>
    </message>
    <message>
        <source>Невідоме основне відхилення «%1»</source>
        <translation>Unknown fundamental deviation “%1”</translation>
    </message>
    <message>
        <source>%1 визначено лише для квалітетів IT%2–IT8</source>
        <translation>%1 is defined only for grades IT%2–IT8</translation>
    </message>
    <message>
        <source>%1 визначено лише для розмірів до %2 мм</source>
        <translation>%1 is defined only for sizes up to %2 mm</translation>
    </message>
    <message>
        <source>%1 визначено лише для розмірів понад %2 мм</source>
        <translation>%1 is defined only for sizes above %2 mm</translation>
    </message>
    <message>
        <source>%1 визначено лише для розмірів понад %2 мм і до %3 мм</source>
        <translation>%1 is defined only for sizes above %2 mm and up to %3 mm</translation>
    </message>
    <message>
        <source>%1 не застосовують для розмірів до %2 мм</source>
        <translation>%1 is not used for sizes up to %2 mm</translation>
    </message>
    <message>
        <source>Неповний запис: бракує продовження в кінці</source>
        <translation>Incomplete notation: something is missing at the end</translation>
    </message>
    <message>
        <source>Зайвий символ «%1»</source>
        <translation>Unexpected character “%1”</translation>
    </message>
    <message>
        <source>Бракує числа</source>
        <translation>A number is missing</translation>
    </message>
    <message>
        <source>Очікується число, а не «%1»</source>
        <translation>A number is expected, not “%1”</translation>
    </message>
    <message>
        <source>Після коми бракує цифр</source>
        <translation>Digits are missing after the decimal separator</translation>
    </message>
    <message>
        <source>Забагато знаків після коми: найменша частка — %1 мм</source>
        <translation>Too many decimals: the smallest step is %1 mm</translation>
    </message>
    <message>
        <source>Після «%1» бракує квалітету</source>
        <translation>The grade is missing after “%1”</translation>
    </message>
    <message>
        <source>Квалітету IT%1 немає: квалітети — від IT01 до IT18</source>
        <translation>There is no grade IT%1: grades run from IT01 to IT18</translation>
    </message>
    <message>
        <source>Перед відхиленням потрібен знак + або −</source>
        <translation>A deviation needs a + or − sign before it</translation>
    </message>
    <message>
        <source>Знак ± стоїть лише перед єдиним відхиленням</source>
        <translation>The ± sign stands only before a single deviation</translation>
    </message>
    <message>
        <source>Верхнє відхилення пишуть першим: друге має бути меншим</source>
        <translation>The upper deviation is written first: the second must be smaller</translation>
    </message>
    <message>
        <source>Відхилення однакові: допуск дорівнює нулю</source>
        <translation>The deviations are equal: the tolerance is zero</translation>
    </message>
    <message>
        <source>Найменший граничний розмір має бути більшим за 0</source>
        <translation>The smallest limit of size must be greater than 0</translation>
    </message>
    <message>
        <source>Після розміру бракує поля допуску (h11, H7) або відхилень (-0,16)</source>
        <translation>The size needs a tolerance zone (h11, H7) or deviations (-0,16) after it</translation>
    </message>
    <message>
        <source>вал</source>
        <translation>shaft</translation>
    </message>
    <message>
        <source>отвір</source>
        <translation>hole</translation>
    </message>
    <message>
        <source>%1 = %2 мкм</source>
        <translation>%1 = %2 µm</translation>
    </message>
    <message>
        <source>es = %1 мкм, ei = %2 мкм</source>
        <translation>es = %1 µm, ei = %2 µm</translation>
    </message>
    <message>
        <source>ES = %1 мкм, EI = %2 мкм</source>
        <translation>ES = %1 µm, EI = %2 µm</translation>
    </message>
    <message>
        <source>T = %1 мм</source>
        <translation>T = %1 mm</translation>
    </message>
    <message>
        <source>верхнє %1 мм, нижнє %2 мм</source>
        <translation>upper %1 mm, lower %2 mm</translation>
    </message>
    <message>
        <source>не виконується умова якості</source>
        <translation>the quality condition is not met</translation>
    </message>
    <message>
        <source>не виконується умова точності</source>
        <translation>the accuracy condition is not met</translation>
    </message>
    <message>
        <source>не виконуються обидві умови</source>
        <translation>neither condition is met</translation>
    </message>
    <message>
        <source>обидві умови виконуються</source>
        <translation>both conditions are met</translation>
    </message>
    <message>
        <source>Кількість варіантів має бути від 1 до %1.</source>
        <translation>The number of variants must be from 1 to %1.</translation>
    </message>
    <message>
        <source>Кількість пробних деталей має бути від %1 до %2, найменша не більша за найбільшу.</source>
        <translation>The number of test parts must be from %1 to %2, the smallest not greater than the largest.</translation>
    </message>
    <message>
        <source>Частки варіантів мають бути цілими числами від 0 до 1000.</source>
        <translation>The shares of variants must be whole numbers from 0 to 1000.</translation>
    </message>
    <message>
        <source>Хоча б одна частка варіантів має бути більшою за нуль.</source>
        <translation>At least one share of variants must be greater than zero.</translation>
    </message>
    <message>
        <source>«%1» не є позначенням поля допуску ISO 286 (наприклад, «40 h11» або «25 H7»).</source>
        <translation>“%1” is not an ISO 286 tolerance zone (for example “40 h11” or “25 H7”).</translation>
    </message>
    <message>
        <source>З позначеннями %1 і %2–%3 деталями не вдається скласти варіант, у якому %4, без попереджень програми; додайте позначення з ширшим допуском або змініть частки.</source>
        <translation>With the tolerance zones %1 and %2–%3 parts no variant can be made in which %4 without warnings from the program; add a tolerance zone with a wider tolerance or change the shares.</translation>
    </message>
    <message>
        <source>«%1»: не число</source>
        <translation>“%1”: not a number</translation>
    </message>
    <message>
        <source>«%1»: порожній рядок</source>
        <translation>“%1”: an empty line</translation>
    </message>
    <message>
        <source>«%1»: значення без жодної цифри</source>
        <translation>“%1”: a value without a single digit</translation>
    </message>
    <message>
        <source>«%1»: прилад повідомив про помилку</source>
        <translation>“%1”: the instrument reported an error</translation>
    </message>
    <message>
        <source>«%1»: значення в дюймах; програма приймає лише міліметри — перемкніть прилад на мм</source>
        <translation>“%1”: a value in inches; the program accepts millimetres only — switch the instrument to mm</translation>
    </message>
    <message>
        <source>«%1»: невідома одиниця «%2»; очікуються міліметри</source>
        <translation>“%1”: unknown unit “%2”; millimetres are expected</translation>
    </message>
    <message>
        <source>«%1»: рядок довший за %2 байтів без кінця рядка</source>
        <translation>“%1”: a line longer than %2 bytes without a line end</translation>
    </message>
    <message>
        <source>зовнішня</source>
        <translation>external</translation>
    </message>
    <message>
        <source>внутрішня</source>
        <translation>internal</translation>
    </message>
    <message>
        <source>за лімбом</source>
        <translation>by the dial</translation>
    </message>
    <message>
        <source>за індикаторним упором</source>
        <translation>against a dial-indicator stop</translation>
    </message>
    <message>
        <source>за жорстким упором</source>
        <translation>against a rigid stop</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>D нм</source>
        <translation>D min</translation>
    </message>
    <message>
        <source>D нб</source>
        <translation>D max</translation>
    </message>
    <message>
        <source>D налаг</source>
        <translation>D set</translation>
    </message>
    <message>
        <source>T налаг</source>
        <translation>T set</translation>
    </message>
    <message>
        <source>ε вим</source>
        <translation>ε meas</translation>
    </message>
    <message>
        <source>ε розр</source>
        <translation>ε calc</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Допуск на налагодження</source>
        <translation>Set-up tolerance</translation>
    </message>
    <message>
        <source>Налагоджувальний розмір</source>
        <translation>Set-up size</translation>
    </message>
    <message>
        <source>Середньоквадратичне відхилення</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Похибка вимірювання</source>
        <translation>Measurement error</translation>
    </message>
    <message>
        <source>Похибка розрахунку</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Середній розмір пробних деталей</source>
        <translation>Mean size of the test parts</translation>
    </message>
    <message>
        <source>Вид поверхні</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Поверхня</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Спосіб регулювання положення різального інструмента</source>
        <translation>Cutting tool positioning method</translation>
    </message>
    <message>
        <source>Ціна поділки вимірювального інструмента c</source>
        <translation>Instrument division value c</translation>
    </message>
    <message>
        <source>Перевірка якості налагоджування</source>
        <translation>Set-up quality check</translation>
    </message>
    <message>
        <source>Точність налагоджування</source>
        <translation>Set-up accuracy</translation>
    </message>
    <message>
        <source>Верстат</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Деталь</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Дата і час</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Особа</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Налагоджень</source>
        <translation>Set-ups</translation>
    </message>
    <message>
        <source>Медіана Cp</source>
        <translation>Median Cp</translation>
    </message>
    <message>
        <source>Медіана Cpk</source>
        <translation>Median Cpk</translation>
    </message>
    <message>
        <source>Нельсона 1–8</source>
        <translation>Nelson 1–8</translation>
    </message>
    <message>
        <source>запис журналу</source>
        <translation>journal record</translation>
    </message>
    <message>
        <source>Записів: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>Сторінка %1 з %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1, ціна поділки %2 мм</source>
        <translation>%1, division value %2 mm</translation>
    </message>
    <message>
        <source>Не вдається записати файл «%1».</source>
        <translation>Cannot write the file “%1”.</translation>
    </message>
    <message>
        <source>Графік не вдається побудувати: %1.</source>
        <translation>The chart cannot be drawn: %1.</translation>
    </message>
    <message>
        <source>верстат «%1»</source>
        <translation>machine “%1”</translation>
    </message>
    <message>
        <source>деталь «%1»</source>
        <translation>part “%1”</translation>
    </message>
    <message>
        <source>D нм = %1 мм, D нб = %2 мм</source>
        <translation>D min = %1 mm, D max = %2 mm</translation>
    </message>
</context>
</TS>
