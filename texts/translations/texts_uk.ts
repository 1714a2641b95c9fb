<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>CoreTexts</name>
        <message>
            <source>± %1 мм</source>
            <translation>± %1 мм</translation>
        </message>
        <message>
            <source>= %1 мм</source>
            <translation>= %1 мм</translation>
        </message>
        <message>
            <source>= ± %1 мм</source>
            <translation>= ± %1 мм</translation>
        </message>
        <message>
            <source>Унова виконується, отже налагоджування якісне!</source>
            <translation>Унова виконується, отже налагоджування якісне!</translation>
        </message>
        <message>
            <source>Унова не виконується, тому треба виконати підналагоджування!</source>
            <translation>Унова не виконується, тому треба виконати підналагоджування!</translation>
        </message>
        <message>
            <source>Умова виконується, отже точність налагоджування достатня!</source>
            <translation>Умова виконується, отже точність налагоджування достатня!</translation>
        </message>
        <message>
            <source>Умова не виконується, тому точність налагоджування не достатня!</source>
            <translation>Умова не виконується, тому точність налагоджування не достатня!</translation>
        </message>
        <message>
            <source>Порожнє поле</source>
            <translation>Порожнє поле</translation>
        </message>
        <message>
            <source>Порожнє поле: уведіть ім'я виконавця</source>
            <translation>Порожнє поле: уведіть ім'я виконавця</translation>
        </message>
        <message>
            <source>D нб має бути більшим за D нм</source>
            <translation>D нб має бути більшим за D нм</translation>
        </message>
        <message>
            <source>Діаметр має бути більшим за нуль</source>
            <translation>Діаметр має бути більшим за нуль</translation>
        </message>
        <message>
            <source>Ціна поділки c не може бути від'ємною</source>
            <translation>Ціна поділки c не може бути від'ємною</translation>
        </message>
        <message>
            <source>Виберіть значення зі списку</source>
            <translation>Виберіть значення зі списку</translation>
        </message>
        <message>
            <source>Дані змінено: натисніть «Розрахувати»</source>
            <translation>Дані змінено: натисніть «Розрахувати»</translation>
        </message>
        <message>
            <source>Не число: неповний запис, бракує цифри в кінці</source>
            <translation>Не число: неповний запис, бракує цифри в кінці</translation>
        </message>
        <message>
            <source>Число завелике</source>
            <translation>Число завелике</translation>
        </message>
        <message>
            <source>Не число: зайвий символ «%1» у позиції %2</source>
            <translation>Не число: зайвий символ «%1» у позиції %2</translation>
        </message>
        <message>
            <source>Усі виміряні діаметри однакові, тому розкид розмірів пробних деталей оцінити неможливо. Виміряйте деталі точнішим інструментом або перевірте введені значення.</source>
            <translation>Усі виміряні діаметри однакові, тому розкид розмірів пробних деталей оцінити неможливо. Виміряйте деталі точнішим інструментом або перевірте введені значення.</translation>
        </message>
        <message>
            <source>Введені числа не придатні для розрахунку: результат виходить за межі чисел. Перевірте введені значення.</source>
            <translation>Введені числа не придатні для розрахунку: результат виходить за межі чисел. Перевірте введені значення.</translation>
        </message>
        <message>
            <source>T = D нб − D нм</source>
            <translation>T = D нб − D нм</translation>
        </message>
        <message>
            <source>S = %1·T</source>
            <translation>S = %1·T</translation>
        </message>
        <message>
            <source>ε вим = ± c</source>
            <translation>ε вим = ± c</translation>
        </message>
        <message>
            <source>ε рег</source>
            <translation>ε рег</translation>
        </message>
        <message>
            <source>ε розр = S / √n</source>
            <translation>ε розр = S / √n</translation>
        </message>
        <message>
            <source>T налаг = K·√(ε вим² + ε рег² + ε розр²)</source>
            <translation>T налаг = K·√(ε вим² + ε рег² + ε розр²)</translation>
        </message>
        <message>
            <source>D налаг = D нб − 3S − %1·T налаг</source>
            <translation>D налаг = D нб − 3S − %1·T налаг</translation>
        </message>
        <message>
            <source>D налаг = D нм + 3S + %1·T налаг</source>
            <translation>D налаг = D нм + 3S + %1·T налаг</translation>
        </message>
        <message>
            <source>D̄ = ΣDi / n</source>
            <translation>D̄ = ΣDi / n</translation>
        </message>
        <message>
            <source>D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг</source>
            <translation>D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг</translation>
        </message>
        <message>
            <source>S факт = √(Σ(Di − D̄)² / (n − 1))</source>
            <translation>S факт = √(Σ(Di − D̄)² / (n − 1))</translation>
        </message>
        <message>
            <source>t = (1 / S факт)·|D налаг − D̄|·√n</source>
            <translation>t = (1 / S факт)·|D налаг − D̄|·√n</translation>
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
            <translation>з таблиці: %1</translation>
        </message>
        <message>
            <source>з таблиці: %1, ціна поділки %2</source>
            <translation>з таблиці: %1, ціна поділки %2</translation>
        </message>
        <message>
            <source>K = %1</source>
            <translation>K = %1</translation>
        </message>
        <message>
            <source>з таблиці Стьюдента</source>
            <translation>з таблиці Стьюдента</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>Проміжні значення показано з тією ж кількістю знаків, що й у головному вікні; кожен результат обчислено з неокруглених значень. Умову точності записано так, як її перевіряє програма, t &lt; tα: за t = tα точність не вважається достатньою (у вікні результатів умову записано як t ≤ tα).</source>
            <translation>Проміжні значення показано з тією ж кількістю знаків, що й у головному вікні; кожен результат обчислено з неокруглених значень. Умову точності записано так, як її перевіряє програма, t &lt; tα: за t = tα точність не вважається достатньою (у вікні результатів умову записано як t ≤ tα).</translation>
        </message>
        <message>
            <source>D%1 = %2 мм</source>
            <translation>D%1 = %2 мм</translation>
        </message>
        <message>
            <source>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна.</source>
            <translation>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна.</translation>
        </message>
        <message>
            <source>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</source>
            <translation>Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</translation>
        </message>
        <message>
            <source>Перевірте введення: %1 лежать далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилки набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</source>
            <translation>Перевірте введення: %1 лежать далеко за межами креслення %2 (далі ніж на T = %3 мм від ближчої межі), найімовірніше, це помилки набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не визначено.</translation>
        </message>
        <message>
            <source>%1…%2 мм</source>
            <translation>%1…%2 мм</translation>
        </message>
        <message>
            <source>Виправте значення або підтвердьте його вимірюванням і виконайте розрахунок знову.</source>
            <translation>Виправте значення або підтвердьте його вимірюванням і виконайте розрахунок знову.</translation>
        </message>
        <message>
            <source>Налагодження прийнято: можна обробляти партію.</source>
            <translation>Налагодження прийнято: можна обробляти партію.</translation>
        </message>
        <message>
            <source>Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = %1, Cpk = %2) виведе за допуск близько %3 деталей партії: оцінка за нормальним розподілом з D̄ = %4 мм і S факт = %5 мм, за %6 пробними деталями лише приблизна.</source>
            <translation>Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = %1, Cpk = %2) виведе за допуск близько %3 деталей партії: оцінка за нормальним розподілом з D̄ = %4 мм і S факт = %5 мм, за %6 пробними деталями лише приблизна.</translation>
        </message>
        <message>
            <source>менше %1 %</source>
            <translation>менше %1 %</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу від осі деталі.</source>
            <translation>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу від осі деталі.</translation>
        </message>
        <message>
            <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу до осі деталі.</source>
            <translation>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу до осі деталі.</translation>
        </message>
        <message>
            <source>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу.</source>
            <translation>Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 мм по радіусу.</translation>
        </message>
        <message>
            <source>одна поділка лімба = %1 мм переміщення різця по радіусу</source>
            <translation>одна поділка лімба = %1 мм переміщення різця по радіусу</translation>
        </message>
        <message>
            <source>одна поділка індикатора = %1 мм переміщення різця по радіусу</source>
            <translation>одна поділка індикатора = %1 мм переміщення різця по радіусу</translation>
        </message>
        <message>
            <source>Це менше половини поділки лімба (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</source>
            <translation>Це менше половини поділки лімба (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</translation>
        </message>
        <message>
            <source>Це менше половини поділки індикатора (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</source>
            <translation>Це менше половини поділки індикатора (%1): цим способом таке переміщення не встановити, потрібен точніший спосіб налагодження.</translation>
        </message>
        <message numerus="yes">
            <source>Це %n поділок лімба (%1).</source>
            <translation>
                <numerusform>Це %n поділка лімба (%1).</numerusform>
                <numerusform>Це %n поділки лімба (%1).</numerusform>
                <numerusform>Це %n поділок лімба (%1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Це %n поділок індикатора (%1).</source>
            <translation>
                <numerusform>Це %n поділка індикатора (%1).</numerusform>
                <numerusform>Це %n поділки індикатора (%1).</numerusform>
                <numerusform>Це %n поділок індикатора (%1).</numerusform>
            </translation>
        </message>
        <message>
            <source>Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.</source>
            <translation>Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.</translation>
        </message>
        <message>
            <source>%1 далеко за межами креслення %2: перевірте введення.</source>
            <translation>%1 далеко за межами креслення %2: перевірте введення.</translation>
        </message>
        <message>
            <source>Поза межами креслення %1 — усі %2 пробних деталей: %3; ці деталі — брак.</source>
            <translation>Поза межами креслення %1 — усі %2 пробних деталей: %3; ці деталі — брак.</translation>
        </message>
        <message>
            <source>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ця деталь — брак.</source>
            <translation>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ця деталь — брак.</translation>
        </message>
        <message>
            <source>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ці деталі — брак.</source>
            <translation>Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ці деталі — брак.</translation>
        </message>
        <message>
            <source>Cp = T / (6·S факт) = %1</source>
            <translation>Cp = T / (6·S факт) = %1</translation>
        </message>
        <message>
            <source>Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = %1</source>
            <translation>Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = %1</translation>
        </message>
        <message>
            <source>Cp = T / (6·S факт) = %1, Cpk = %2: розкид пробних деталей 6·S факт = %3 мм ширший за допуск T = %4 мм, тож частина деталей партії вийде за допуск за будь-якого налагодження. За 5–10 деталями це лише приблизна оцінка.</source>
            <translation>Cp = T / (6·S факт) = %1, Cpk = %2: розкид пробних деталей 6·S факт = %3 мм ширший за допуск T = %4 мм, тож частина деталей партії вийде за допуск за будь-якого налагодження. За 5–10 деталями це лише приблизна оцінка.</translation>
        </message>
        <message>
            <source>Розмір налагодження D налаг = %1 мм лежить за межами креслення %2: деталі, налагоджені на нього, будуть браком.</source>
            <translation>Розмір налагодження D налаг = %1 мм лежить за межами креслення %2: деталі, налагоджені на нього, будуть браком.</translation>
        </message>
        <message>
            <source>Допуск налагодження не вміщується: T налаг = %1 мм &gt; T − 6S = %2 мм (смуга налагодження разом з очікуваним розкидом ширша за допуск). Оберіть точніший спосіб налагодження або точніший вимірювальний інструмент.</source>
            <translation>Допуск налагодження не вміщується: T налаг = %1 мм &gt; T − 6S = %2 мм (смуга налагодження разом з очікуваним розкидом ширша за допуск). Оберіть точніший спосіб налагодження або точніший вимірювальний інструмент.</translation>
        </message>
        <message>
            <source>Ціна поділки вимірювального інструмента c = %1 мм має бути більшою за нуль: перевірте введення.</source>
            <translation>Ціна поділки вимірювального інструмента c = %1 мм має бути більшою за нуль: перевірте введення.</translation>
        </message>
        <message>
            <source>Ціна поділки вимірювального інструмента c = %1 мм не менша за T налаг = %2 мм: інструмент не розрізняє розмірів у межах допуску налагодження; візьміть точніший.</source>
            <translation>Ціна поділки вимірювального інструмента c = %1 мм не менша за T налаг = %2 мм: інструмент не розрізняє розмірів у межах допуску налагодження; візьміть точніший.</translation>
        </message>
        <message>
            <source>червона точка — налагоджувальний розмір D налаг = %1 мм;</source>
            <translation>червона точка — налагоджувальний розмір D налаг = %1 мм;</translation>
        </message>
        <message>
            <source>чорні точки — діаметри пробних деталей D1…D%1, униз — більші;</source>
            <translation>чорні точки — діаметри пробних деталей D1…D%1, униз — більші;</translation>
        </message>
        <message>
            <source>темно-сіре поле — допуск T = %1 мм між D нм = %2 мм і D нб = %3 мм;</source>
            <translation>темно-сіре поле — допуск T = %1 мм між D нм = %2 мм і D нб = %3 мм;</translation>
        </message>
        <message>
            <source>заштрихована смуга — допуск на налагодження T налаг = %1 мм, навпіл по обидва боки від D налаг.</source>
            <translation>заштрихована смуга — допуск на налагодження T налаг = %1 мм, навпіл по обидва боки від D налаг.</translation>
        </message>
        <message>
            <source>Налагоджувальний розмір D налаг = %1 мм</source>
            <translation>Налагоджувальний розмір D налаг = %1 мм</translation>
        </message>
        <message>
            <source>Деталь %1: D = %2 мм</source>
            <translation>Деталь %1: D = %2 мм</translation>
        </message>
        <message>
            <source>Найменший граничний розмір D нм = %1 мм</source>
            <translation>Найменший граничний розмір D нм = %1 мм</translation>
        </message>
        <message>
            <source>Найбільший граничний розмір D нб = %1 мм</source>
            <translation>Найбільший граничний розмір D нб = %1 мм</translation>
        </message>
        <message>
            <source>Допуск на налагодження T налаг = %1 мм: від %2 до %3 мм</source>
            <translation>Допуск на налагодження T налаг = %1 мм: від %2 до %3 мм</translation>
        </message>
        <message>
            <source>Допуск T = %1 мм: від D нм = %2 до D нб = %3 мм</source>
            <translation>Допуск T = %1 мм: від D нм = %2 до D нб = %3 мм</translation>
        </message>
        <message>
            <source>точка за контрольною межею (далі ніж 3σ від центру)</source>
            <translation>точка за контрольною межею (далі ніж 3σ від центру)</translation>
        </message>
        <message>
            <source>2 з 3 точок поспіль далі ніж 2σ з одного боку</source>
            <translation>2 з 3 точок поспіль далі ніж 2σ з одного боку</translation>
        </message>
        <message>
            <source>4 з 5 точок поспіль далі ніж 1σ з одного боку</source>
            <translation>4 з 5 точок поспіль далі ніж 1σ з одного боку</translation>
        </message>
        <message>
            <source>8 точок поспіль з одного боку від центральної лінії</source>
            <translation>8 точок поспіль з одного боку від центральної лінії</translation>
        </message>
        <message>
            <source>9 точок поспіль з одного боку від центральної лінії</source>
            <translation>9 точок поспіль з одного боку від центральної лінії</translation>
        </message>
        <message>
            <source>6 точок поспіль неухильно зростають або спадають</source>
            <translation>6 точок поспіль неухильно зростають або спадають</translation>
        </message>
        <message>
            <source>14 точок поспіль почергово вгору й униз</source>
            <translation>14 точок поспіль почергово вгору й униз</translation>
        </message>
        <message>
            <source>15 точок поспіль ближче ніж 1σ до центральної лінії</source>
            <translation>15 точок поспіль ближче ніж 1σ до центральної лінії</translation>
        </message>
        <message>
            <source>8 точок поспіль далі ніж 1σ від центру, з обох боків</source>
            <translation>8 точок поспіль далі ніж 1σ від центру, з обох боків</translation>
        </message>
        <message>
            <source>розкид s за контрольною межею карти S</source>
            <translation>розкид s за контрольною межею карти S</translation>
        </message>
        <message>
            <source>Для контрольної карти потрібно щонайменше 2 налагодження у вибірці.</source>
            <translation>Для контрольної карти потрібно щонайменше 2 налагодження у вибірці.</translation>
        </message>
        <message>
            <source>Налагодження №%1 має менше двох виміряних деталей: його розкид не визначено.</source>
            <translation>Налагодження №%1 має менше двох виміряних деталей: його розкид не визначено.</translation>
        </message>
        <message>
            <source>База з %1 налагоджень довша за вибірку (або за першу фазу).</source>
            <translation>База з %1 налагоджень довша за вибірку (або за першу фазу).</translation>
        </message>
        <message>
            <source>База має містити щонайменше 2 налагодження.</source>
            <translation>База має містити щонайменше 2 налагодження.</translation>
        </message>
        <message>
            <source>У базі фази №%1 усі деталі кожного налагодження однакові: розкид 0, контрольних меж немає.</source>
            <translation>У базі фази №%1 усі деталі кожного налагодження однакові: розкид 0, контрольних меж немає.</translation>
        </message>
        <message>
            <source>Значення налагодження №%1 не є скінченним числом.</source>
            <translation>Значення налагодження №%1 не є скінченним числом.</translation>
        </message>
        <message>
            <source>%1 у позиції %2</source>
            <translation>%1 у позиції %2</translation>
        </message>
        <message>
            <source>Номінальний розмір має бути більшим за 0 і не більшим за 3150 мм</source>
            <translation>Номінальний розмір має бути більшим за 0 і не більшим за 3150 мм</translation>
        </message>
        <message>
            <source>Квалітети — від IT01 до IT18</source>
            <translation>Квалітети — від IT01 до IT18</translation>
        </message>
        <message>
            <source>Невідоме основне відхилення «%1»</source>
            <translation>Невідоме основне відхилення «%1»</translation>
        </message>
        <message>
            <source>%1 визначено лише для квалітетів IT%2–IT8</source>
            <translation>%1 визначено лише для квалітетів IT%2–IT8</translation>
        </message>
        <message>
            <source>%1 визначено лише для розмірів до %2 мм</source>
            <translation>%1 визначено лише для розмірів до %2 мм</translation>
        </message>
        <message>
            <source>%1 визначено лише для розмірів понад %2 мм</source>
            <translation>%1 визначено лише для розмірів понад %2 мм</translation>
        </message>
        <message>
            <source>%1 визначено лише для розмірів понад %2 мм і до %3 мм</source>
            <translation>%1 визначено лише для розмірів понад %2 мм і до %3 мм</translation>
        </message>
        <message>
            <source>%1 не застосовують для розмірів до %2 мм</source>
            <translation>%1 не застосовують для розмірів до %2 мм</translation>
        </message>
        <message>
            <source>Неповний запис: бракує продовження в кінці</source>
            <translation>Неповний запис: бракує продовження в кінці</translation>
        </message>
        <message>
            <source>Зайвий символ «%1»</source>
            <translation>Зайвий символ «%1»</translation>
        </message>
        <message>
            <source>Бракує числа</source>
            <translation>Бракує числа</translation>
        </message>
        <message>
            <source>Очікується число, а не «%1»</source>
            <translation>Очікується число, а не «%1»</translation>
        </message>
        <message>
            <source>Після коми бракує цифр</source>
            <translation>Після коми бракує цифр</translation>
        </message>
        <message>
            <source>Забагато знаків після коми: найменша частка — %1 мм</source>
            <translation>Забагато знаків після коми: найменша частка — %1 мм</translation>
        </message>
        <message>
            <source>Після «%1» бракує квалітету</source>
            <translation>Після «%1» бракує квалітету</translation>
        </message>
        <message>
            <source>Квалітету IT%1 немає: квалітети — від IT01 до IT18</source>
            <translation>Квалітету IT%1 немає: квалітети — від IT01 до IT18</translation>
        </message>
        <message>
            <source>Перед відхиленням потрібен знак + або −</source>
            <translation>Перед відхиленням потрібен знак + або −</translation>
        </message>
        <message>
            <source>Знак ± стоїть лише перед єдиним відхиленням</source>
            <translation>Знак ± стоїть лише перед єдиним відхиленням</translation>
        </message>
        <message>
            <source>Верхнє відхилення пишуть першим: друге має бути меншим</source>
            <translation>Верхнє відхилення пишуть першим: друге має бути меншим</translation>
        </message>
        <message>
            <source>Відхилення однакові: допуск дорівнює нулю</source>
            <translation>Відхилення однакові: допуск дорівнює нулю</translation>
        </message>
        <message>
            <source>Найменший граничний розмір має бути більшим за 0</source>
            <translation>Найменший граничний розмір має бути більшим за 0</translation>
        </message>
        <message>
            <source>Після розміру бракує поля допуску (h11, H7) або відхилень (-0,16)</source>
            <translation>Після розміру бракує поля допуску (h11, H7) або відхилень (-0,16)</translation>
        </message>
        <message>
            <source>вал</source>
            <translation>вал</translation>
        </message>
        <message>
            <source>отвір</source>
            <translation>отвір</translation>
        </message>
        <message>
            <source>%1 = %2 мкм</source>
            <translation>%1 = %2 мкм</translation>
        </message>
        <message>
            <source>es = %1 мкм, ei = %2 мкм</source>
            <translation>es = %1 мкм, ei = %2 мкм</translation>
        </message>
        <message>
            <source>ES = %1 мкм, EI = %2 мкм</source>
            <translation>ES = %1 мкм, EI = %2 мкм</translation>
        </message>
        <message>
            <source>T = %1 мм</source>
            <translation>T = %1 мм</translation>
        </message>
        <message>
            <source>верхнє %1 мм, нижнє %2 мм</source>
            <translation>верхнє %1 мм, нижнє %2 мм</translation>
        </message>
        <message>
            <source>не виконується умова якості</source>
            <translation>не виконується умова якості</translation>
        </message>
        <message>
            <source>не виконується умова точності</source>
            <translation>не виконується умова точності</translation>
        </message>
        <message>
            <source>не виконуються обидві умови</source>
            <translation>не виконуються обидві умови</translation>
        </message>
        <message>
            <source>обидві умови виконуються</source>
            <translation>обидві умови виконуються</translation>
        </message>
        <message>
            <source>Кількість варіантів має бути від 1 до %1.</source>
            <translation>Кількість варіантів має бути від 1 до %1.</translation>
        </message>
        <message>
            <source>Кількість пробних деталей має бути від %1 до %2, найменша не більша за найбільшу.</source>
            <translation>Кількість пробних деталей має бути від %1 до %2, найменша не більша за найбільшу.</translation>
        </message>
        <message>
            <source>Частки варіантів мають бути цілими числами від 0 до 1000.</source>
            <translation>Частки варіантів мають бути цілими числами від 0 до 1000.</translation>
        </message>
        <message>
            <source>Хоча б одна частка варіантів має бути більшою за нуль.</source>
            <translation>Хоча б одна частка варіантів має бути більшою за нуль.</translation>
        </message>
        <message>
            <source>«%1» не є позначенням поля допуску ISO 286 (наприклад, «40 h11» або «25 H7»).</source>
            <translation>«%1» не є позначенням поля допуску ISO 286 (наприклад, «40 h11» або «25 H7»).</translation>
        </message>
        <message>
            <source>З позначеннями %1 і %2–%3 деталями не вдається скласти варіант, у якому %4, без попереджень програми; додайте позначення з ширшим допуском або змініть частки.</source>
            <translation>З позначеннями %1 і %2–%3 деталями не вдається скласти варіант, у якому %4, без попереджень програми; додайте позначення з ширшим допуском або змініть частки.</translation>
        </message>
        <message>
            <source>«%1»: не число</source>
            <translation>«%1»: не число</translation>
        </message>
        <message>
            <source>«%1»: порожній рядок</source>
            <translation>«%1»: порожній рядок</translation>
        </message>
        <message>
            <source>«%1»: значення без жодної цифри</source>
            <translation>«%1»: значення без жодної цифри</translation>
        </message>
        <message>
            <source>«%1»: прилад повідомив про помилку</source>
            <translation>«%1»: прилад повідомив про помилку</translation>
        </message>
        <message>
            <source>«%1»: значення в дюймах; програма приймає лише міліметри — перемкніть прилад на мм</source>
            <translation>«%1»: значення в дюймах; програма приймає лише міліметри — перемкніть прилад на мм</translation>
        </message>
        <message>
            <source>«%1»: невідома одиниця «%2»; очікуються міліметри</source>
            <translation>«%1»: невідома одиниця «%2»; очікуються міліметри</translation>
        </message>
        <message>
            <source>«%1»: рядок довший за %2 байтів без кінця рядка</source>
            <translation>«%1»: рядок довший за %2 байтів без кінця рядка</translation>
        </message>
        <message>
            <source>зовнішня</source>
            <translation>зовнішня</translation>
        </message>
        <message>
            <source>внутрішня</source>
            <translation>внутрішня</translation>
        </message>
        <message>
            <source>за лімбом</source>
            <translation>за лімбом</translation>
        </message>
        <message>
            <source>за індикаторним упором</source>
            <translation>за індикаторним упором</translation>
        </message>
        <message>
            <source>за жорстким упором</source>
            <translation>за жорстким упором</translation>
        </message>
    </context>
    <context>
        <name>Terms</name>
        <message>
            <source>D нм</source>
            <translation>D нм</translation>
        </message>
        <message>
            <source>D нб</source>
            <translation>D нб</translation>
        </message>
        <message>
            <source>D налаг</source>
            <translation>D налаг</translation>
        </message>
        <message>
            <source>T налаг</source>
            <translation>T налаг</translation>
        </message>
        <message>
            <source>ε вим</source>
            <translation>ε вим</translation>
        </message>
        <message>
            <source>ε розр</source>
            <translation>ε розр</translation>
        </message>
        <message>
            <source>Допуск</source>
            <translation>Допуск</translation>
        </message>
        <message>
            <source>Допуск на налагодження</source>
            <translation>Допуск на налагодження</translation>
        </message>
        <message>
            <source>Налагоджувальний розмір</source>
            <translation>Налагоджувальний розмір</translation>
        </message>
        <message>
            <source>Середньоквадратичне відхилення</source>
            <translation>Середньоквадратичне відхилення</translation>
        </message>
        <message>
            <source>Похибка вимірювання</source>
            <translation>Похибка вимірювання</translation>
        </message>
        <message>
            <source>Похибка розрахунку</source>
            <translation>Похибка розрахунку</translation>
        </message>
        <message>
            <source>Середній розмір пробних деталей</source>
            <translation>Середній розмір пробних деталей</translation>
        </message>
        <message>
            <source>Вид поверхні</source>
            <translation>Вид поверхні</translation>
        </message>
        <message>
            <source>Поверхня</source>
            <translation>Поверхня</translation>
        </message>
        <message>
            <source>Спосіб регулювання положення різального інструмента</source>
            <translation>Спосіб регулювання положення різального інструмента</translation>
        </message>
        <message>
            <source>Ціна поділки вимірювального інструмента c</source>
            <translation>Ціна поділки вимірювального інструмента c</translation>
        </message>
        <message>
            <source>Перевірка якості налагоджування</source>
            <translation>Перевірка якості налагоджування</translation>
        </message>
        <message>
            <source>Точність налагоджування</source>
            <translation>Точність налагоджування</translation>
        </message>
        <message>
            <source>Верстат</source>
            <translation>Верстат</translation>
        </message>
        <message>
            <source>Деталь</source>
            <translation>Деталь</translation>
        </message>
        <message>
            <source>Примітка</source>
            <translation>Примітка</translation>
        </message>
        <message>
            <source>Дата і час</source>
            <translation>Дата і час</translation>
        </message>
        <message>
            <source>Особа</source>
            <translation>Особа</translation>
        </message>
        <message>
            <source>Налагоджень</source>
            <translation>Налагоджень</translation>
        </message>
        <message>
            <source>Медіана Cp</source>
            <translation>Медіана Cp</translation>
        </message>
        <message>
            <source>Медіана Cpk</source>
            <translation>Медіана Cpk</translation>
        </message>
        <message>
            <source>Нельсона 1–8</source>
            <translation>Нельсона 1–8</translation>
        </message>
        <message>
            <source>запис журналу</source>
            <translation>запис журналу</translation>
        </message>
        <message>
            <source>Записів: %1</source>
            <translation>Записів: %1</translation>
        </message>
        <message>
            <source>Сторінка %1 з %2</source>
            <translation>Сторінка %1 з %2</translation>
        </message>
        <message>
            <source>%1 мм</source>
            <translation>%1 мм</translation>
        </message>
        <message>
            <source>%1, ціна поділки %2 мм</source>
            <translation>%1, ціна поділки %2 мм</translation>
        </message>
        <message>
            <source>Не вдається записати файл «%1».</source>
            <translation>Не вдається записати файл «%1».</translation>
        </message>
        <message>
            <source>Графік не вдається побудувати: %1.</source>
            <translation>Графік не вдається побудувати: %1.</translation>
        </message>
        <message>
            <source>верстат «%1»</source>
            <translation>верстат «%1»</translation>
        </message>
        <message>
            <source>деталь «%1»</source>
            <translation>деталь «%1»</translation>
        </message>
        <message>
            <source>D нм = %1 мм, D нб = %2 мм</source>
            <translation>D нм = %1 мм, D нб = %2 мм</translation>
        </message>
    </context>
</TS>
