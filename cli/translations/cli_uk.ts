<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>AnswerCheck</name>
        <message>
            <source>«%1» не є ключем відповідей: його перший рядок має бути рядком назв стовпців, який записує --variants.</source>
            <translation>«%1» не є ключем відповідей: його перший рядок має бути рядком назв стовпців, який записує --variants.</translation>
        </message>
        <message>
            <source>«%1», рядок %2: це не рядок ключа відповідей.</source>
            <translation>«%1», рядок %2: це не рядок ключа відповідей.</translation>
        </message>
        <message>
            <source>«%1»: у першому рядку мають бути назви стовпців, серед них «Студент» і «Варіант».</source>
            <translation>«%1»: у першому рядку мають бути назви стовпців, серед них «Студент» і «Варіант».</translation>
        </message>
        <message>
            <source>полів %1, а в рядку назв %2</source>
            <translation>полів %1, а в рядку назв %2</translation>
        </message>
        <message>
            <source>не вказано студента</source>
            <translation>не вказано студента</translation>
        </message>
        <message>
            <source>варіанта «%1» немає в ключі</source>
            <translation>варіанта «%1» немає в ключі</translation>
        </message>
        <message>
            <source>%1, варіант %2 (рядок %3): правильно %4, неправильно %5, без відповіді %6
</source>
            <translation>%1, варіант %2 (рядок %3): правильно %4, неправильно %5, без відповіді %6
</translation>
        </message>
        <message>
            <source>  %1: немає відповіді (правильно %2)
</source>
            <translation>  %1: немає відповіді (правильно %2)
</translation>
        </message>
        <message>
            <source>  %1: %2 — неправильно, правильно %3, різниця %4
</source>
            <translation>  %1: %2 — неправильно, правильно %3, різниця %4
</translation>
        </message>
        <message>
            <source>  %1: «%2» — неправильно, правильно %3
</source>
            <translation>  %1: «%2» — неправильно, правильно %3
</translation>
        </message>
        <message>
            <source>Рядок %1 не перевірено: %2
</source>
            <translation>Рядок %1 не перевірено: %2
</translation>
        </message>
        <message>
            <source>файл завеликий</source>
            <translation>файл завеликий</translation>
        </message>
        <message>
            <source>Не вдається прочитати файл «%1»: %2</source>
            <translation>Не вдається прочитати файл «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>Batch</name>
        <message>
            <source>Ідентифікаційні дані користувача</source>
            <translation>Ідентифікаційні дані користувача</translation>
        </message>
        <message>
            <source>Ціна поділки</source>
            <translation>Ціна поділки</translation>
        </message>
        <message>
            <source>примітка «%1»</source>
            <translation>примітка «%1»</translation>
        </message>
        <message>
            <source>Сервер журналу недоступний: запис збережено в «%1» до надсилання (%2)
</source>
            <translation>Сервер журналу недоступний: запис збережено в «%1» до надсилання (%2)
</translation>
        </message>
        <message>
            <source>Записано в журнал «%1»: %2
</source>
            <translation>Записано в журнал «%1»: %2
</translation>
        </message>
        <message>
            <source>Файл: %1
</source>
            <translation>Файл: %1
</translation>
        </message>
        <message>
            <source>Помилки введення:
</source>
            <translation>Помилки введення:
</translation>
        </message>
        <message>
            <source>Перевірка якості налагоджування: %1
  %2
</source>
            <translation>Перевірка якості налагоджування: %1
  %2
</translation>
        </message>
        <message>
            <source>Точність налагоджування: %1
  %2
</source>
            <translation>Точність налагоджування: %1
  %2
</translation>
        </message>
        <message>
            <source>
Хід розв'язку:
</source>
            <translation>
Хід розв'язку:
</translation>
        </message>
        <message>
            <source>
Рекомендації:
</source>
            <translation>
Рекомендації:
</translation>
        </message>
        <message>
            <source>%1 «%2»: це файл вхідних даних; виберіть інше ім'я</source>
            <translation>%1 «%2»: це файл вхідних даних; виберіть інше ім'я</translation>
        </message>
        <message>
            <source>--chart і --protocol називають один файл «%1»; виберіть різні імена</source>
            <translation>--chart і --protocol називають один файл «%1»; виберіть різні імена</translation>
        </message>
        <message>
            <source>--chart потребує рівно одного файлу вхідних даних
</source>
            <translation>--chart потребує рівно одного файлу вхідних даних
</translation>
        </message>
        <message>
            <source>--protocol потребує рівно одного файлу вхідних даних
</source>
            <translation>--protocol потребує рівно одного файлу вхідних даних
</translation>
        </message>
        <message>
            <source>«%1»: не вдається побудувати малюнок
</source>
            <translation>«%1»: не вдається побудувати малюнок
</translation>
        </message>
        <message>
            <source>Розрахунок не завершено: «%1» не записано
</source>
            <translation>Розрахунок не завершено: «%1» не записано
</translation>
        </message>
        <message>
            <source>Не вдається записати результати у стандартний вивід (%1)
</source>
            <translation>Не вдається записати результати у стандартний вивід (%1)
</translation>
        </message>
        <message>
            <source>у січні</source>
            <translation>у січні</translation>
        </message>
        <message>
            <source>у лютому</source>
            <translation>у лютому</translation>
        </message>
        <message>
            <source>у березні</source>
            <translation>у березні</translation>
        </message>
        <message>
            <source>у квітні</source>
            <translation>у квітні</translation>
        </message>
        <message>
            <source>у травні</source>
            <translation>у травні</translation>
        </message>
        <message>
            <source>у червні</source>
            <translation>у червні</translation>
        </message>
        <message>
            <source>у липні</source>
            <translation>у липні</translation>
        </message>
        <message>
            <source>у серпні</source>
            <translation>у серпні</translation>
        </message>
        <message>
            <source>у вересні</source>
            <translation>у вересні</translation>
        </message>
        <message>
            <source>у жовтні</source>
            <translation>у жовтні</translation>
        </message>
        <message>
            <source>у листопаді</source>
            <translation>у листопаді</translation>
        </message>
        <message>
            <source>у грудні</source>
            <translation>у грудні</translation>
        </message>
        <message>
            <source>дата має бути у вигляді РРРР-ММ-ДД або ДД.ММ.РРРР</source>
            <translation>дата має бути у вигляді РРРР-ММ-ДД або ДД.ММ.РРРР</translation>
        </message>
        <message>
            <source>року %1 немає</source>
            <translation>року %1 немає</translation>
        </message>
        <message>
            <source>місяця %1 немає</source>
            <translation>місяця %1 немає</translation>
        </message>
        <message>
            <source>дня %1 %2 %3 року немає: у ньому %4 %5</source>
            <translation>дня %1 %2 %3 року немає: у ньому %4 %5</translation>
        </message>
        <message>
            <source>день</source>
            <translation>день</translation>
        </message>
        <message>
            <source>днів</source>
            <translation>днів</translation>
        </message>
        <message>
            <source>Вивантажено записів: 0: %1
</source>
            <translation>Вивантажено записів: 0: %1
</translation>
        </message>
        <message>
            <source>журнал порожній</source>
            <translation>журнал порожній</translation>
        </message>
        <message>
            <source>жоден запис журналу не відповідає відбору</source>
            <translation>жоден запис журналу не відповідає відбору</translation>
        </message>
        <message>
            <source>Вивантажено записів: %1
</source>
            <translation>Вивантажено записів: %1
</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Показати цю довідку.</source>
            <translation>Показати цю довідку.</translation>
        </message>
        <message>
            <source>Показати версію програми.</source>
            <translation>Показати версію програми.</translation>
        </message>
        <message>
            <source>Розрахувати файли без вікон і вивести результати.</source>
            <translation>Розрахувати файли без вікон і вивести результати.</translation>
        </message>
        <message>
            <source>Виводити результати як JSON (з --batch або --limits).</source>
            <translation>Виводити результати як JSON (з --batch або --limits).</translation>
        </message>
        <message>
            <source>Вивести межі за позначеннями креслення ("40 h11", "Ø25 H7", "40 -0,16") без вікон; позначення замість файлів.</source>
            <translation>Вивести межі за позначеннями креслення ("40 h11", "Ø25 H7", "40 -0,16") без вікон; позначення замість файлів.</translation>
        </message>
        <message>
            <source>Записати графік розрахунку одного файлу в PNG.</source>
            <translation>Записати графік розрахунку одного файлу в PNG.</translation>
        </message>
        <message>
            <source>ФАЙЛ.png</source>
            <translation>ФАЙЛ.png</translation>
        </message>
        <message>
            <source>Лише з одним файлом, з --batch або без: записати протокол налагодження в PDF, коли розрахунок завершено (зупинений розрахунок нічого не записує і каже про це). Дисплей і встановлені шрифти не потрібні: шрифт програма має з собою і вбудовує в PDF. Результати виводяться так, як їх виводить --batch.</source>
            <translation>Лише з одним файлом, з --batch або без: записати протокол налагодження в PDF, коли розрахунок завершено (зупинений розрахунок нічого не записує і каже про це). Дисплей і встановлені шрифти не потрібні: шрифт програма має з собою і вбудовує в PDF. Результати виводяться так, як їх виводить --batch.</translation>
        </message>
        <message>
            <source>ФАЙЛ.pdf</source>
            <translation>ФАЙЛ.pdf</translation>
        </message>
        <message>
            <source>Записати кожен повний розрахунок у журнал налагоджень (з --batch).</source>
            <translation>Записати кожен повний розрахунок у журнал налагоджень (з --batch).</translation>
        </message>
        <message>
            <source>Верстат: для запису в журнал і для вивантаження.</source>
            <translation>Верстат: для запису в журнал і для вивантаження.</translation>
        </message>
        <message>
            <source>ВЕРСТАТ</source>
            <translation>ВЕРСТАТ</translation>
        </message>
        <message>
            <source>Деталь: для запису в журнал і для вивантаження.</source>
            <translation>Деталь: для запису в журнал і для вивантаження.</translation>
        </message>
        <message>
            <source>ДЕТАЛЬ</source>
            <translation>ДЕТАЛЬ</translation>
        </message>
        <message>
            <source>Примітка до записів у журнал (з --record).</source>
            <translation>Примітка до записів у журнал (з --record).</translation>
        </message>
        <message>
            <source>ТЕКСТ</source>
            <translation>ТЕКСТ</translation>
        </message>
        <message>
            <source>Вивантажити записи журналу у ФАЙЛ.csv або ФАЙЛ.jsonl.</source>
            <translation>Вивантажити записи журналу у ФАЙЛ.csv або ФАЙЛ.jsonl.</translation>
        </message>
        <message>
            <source>ФАЙЛ</source>
            <translation>ФАЙЛ</translation>
        </message>
        <message>
            <source>Вивантажити записи від цього дня (РРРР-ММ-ДД або ДД.ММ.РРРР).</source>
            <translation>Вивантажити записи від цього дня (РРРР-ММ-ДД або ДД.ММ.РРРР).</translation>
        </message>
        <message>
            <source>ДАТА</source>
            <translation>ДАТА</translation>
        </message>
        <message>
            <source>Вивантажити записи до цього дня включно (РРРР-ММ-ДД або ДД.ММ.РРРР).</source>
            <translation>Вивантажити записи до цього дня включно (РРРР-ММ-ДД або ДД.ММ.РРРР).</translation>
        </message>
        <message>
            <source>Журнал: файл SQLite або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА [?sslmode=verify-full&amp;sslrootcert=ФАЙЛ] (без цього — збережене налаштування).</source>
            <translation>Журнал: файл SQLite або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА [?sslmode=verify-full&amp;sslrootcert=ФАЙЛ] (без цього — збережене налаштування).</translation>
        </message>
        <message>
            <source>ЖУРНАЛ</source>
            <translation>ЖУРНАЛ</translation>
        </message>
        <message>
            <source>Відкрити вікна, під'єднані до вимірювального приладу на цьому порту (ttyUSB0, COM3 або шлях), із запам'ятованими налаштуваннями.</source>
            <translation>Відкрити вікна, під'єднані до вимірювального приладу на цьому порту (ttyUSB0, COM3 або шлях), із запам'ятованими налаштуваннями.</translation>
        </message>
        <message>
            <source>ПОРТ</source>
            <translation>ПОРТ</translation>
        </message>
        <message>
            <source>Швидкість порту приладу, бод (з --instrument або --instrument-test).</source>
            <translation>Швидкість порту приладу, бод (з --instrument або --instrument-test).</translation>
        </message>
        <message>
            <source>ЧИСЛО</source>
            <translation>ЧИСЛО</translation>
        </message>
        <message>
            <source>Текст запиту показу, що надсилається приладу з CR (з --instrument або --instrument-test).</source>
            <translation>Текст запиту показу, що надсилається приладу з CR (з --instrument або --instrument-test).</translation>
        </message>
        <message>
            <source>Без вікон: виводити кожен показ приладу на цьому порту (або чому його відхилено) окремим рядком.</source>
            <translation>Без вікон: виводити кожен показ приладу на цьому порту (або чому його відхилено) окремим рядком.</translation>
        </message>
        <message>
            <source>Завершити --instrument-test після стількох рядків.</source>
            <translation>Завершити --instrument-test після стількох рядків.</translation>
        </message>
        <message>
            <source>Вивести контрольні карти X̄ і S налагоджень одного верстата й однієї деталі з журналу та позначені правилами налагодження (з --machine, --part, --from, --to, --rules, --baseline, --json).</source>
            <translation>Вивести контрольні карти X̄ і S налагоджень одного верстата й однієї деталі з журналу та позначені правилами налагодження (з --machine, --part, --from, --to, --rules, --baseline, --json).</translation>
        </message>
        <message>
            <source>Правила серій для --control-chart: western-electric (типово) або nelson.</source>
            <translation>Правила серій для --control-chart: western-electric (типово) або nelson.</translation>
        </message>
        <message>
            <source>ПРАВИЛА</source>
            <translation>ПРАВИЛА</translation>
        </message>
        <message>
            <source>База контрольної карти: перші ЧИСЛО налагоджень (типово — усі).</source>
            <translation>База контрольної карти: перші ЧИСЛО налагоджень (типово — усі).</translation>
        </message>
        <message>
            <source>Скласти КІЛЬКІСТЬ варіантів завдань у теку --out: файли вхідних даних, завдання (PDF), відповіді (key.pdf, key.csv) і список групи (class.csv).</source>
            <translation>Скласти КІЛЬКІСТЬ варіантів завдань у теку --out: файли вхідних даних, завдання (PDF), відповіді (key.pdf, key.csv) і список групи (class.csv).</translation>
        </message>
        <message>
            <source>КІЛЬКІСТЬ</source>
            <translation>КІЛЬКІСТЬ</translation>
        </message>
        <message>
            <source>Насіння варіантів (ціле число): те саме насіння дає ті самі варіанти.</source>
            <translation>Насіння варіантів (ціле число): те саме насіння дає ті самі варіанти.</translation>
        </message>
        <message>
            <source>НАСІННЯ</source>
            <translation>НАСІННЯ</translation>
        </message>
        <message>
            <source>Тека для варіантів (з --variants).</source>
            <translation>Тека для варіантів (з --variants).</translation>
        </message>
        <message>
            <source>ТЕКА</source>
            <translation>ТЕКА</translation>
        </message>
        <message>
            <source>Позначення креслень для варіантів через кому: "40 h11, 25 H7" (без цього — поширені поля допусків валів і отворів від 10 до 120 мм).</source>
            <translation>Позначення креслень для варіантів через кому: "40 h11, 25 H7" (без цього — поширені поля допусків валів і отворів від 10 до 120 мм).</translation>
        </message>
        <message>
            <source>ПОЗНАЧЕННЯ</source>
            <translation>ПОЗНАЧЕННЯ</translation>
        </message>
        <message>
            <source>Кількість пробних деталей у варіантах: "5-10" (типово) або одне число.</source>
            <translation>Кількість пробних деталей у варіантах: "5-10" (типово) або одне число.</translation>
        </message>
        <message>
            <source>ВІД-ДО</source>
            <translation>ВІД-ДО</translation>
        </message>
        <message>
            <source>Частки варіантів, де не виконується умова якості, точності, обидві, жодна: "1,1,1,1" (типово).</source>
            <translation>Частки варіантів, де не виконується умова якості, точності, обидві, жодна: "1,1,1,1" (типово).</translation>
        </message>
        <message>
            <source>Я,Т,ОБИДВІ,ЖОДНА</source>
            <translation>Я,Т,ОБИДВІ,ЖОДНА</translation>
        </message>
        <message>
            <source>Перевірити відповіді студентів (ВІДПОВІДІ.csv, позиційний аргумент) за ключем КЛЮЧ.csv, складеним --variants.</source>
            <translation>Перевірити відповіді студентів (ВІДПОВІДІ.csv, позиційний аргумент) за ключем КЛЮЧ.csv, складеним --variants.</translation>
        </message>
        <message>
            <source>КЛЮЧ.csv</source>
            <translation>КЛЮЧ.csv</translation>
        </message>
        <message>
            <source>Налагодження токарного верстата за пробними деталями.</source>
            <translation>Налагодження токарного верстата за пробними деталями.</translation>
        </message>
        <message>
            <source>Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька.</source>
            <translation>Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька.</translation>
        </message>
        <message>
            <source>[ФАЙЛ…]</source>
            <translation>[ФАЙЛ…]</translation>
        </message>
        <message>
            <source> або </source>
            <translation> або </translation>
        </message>
        <message>
            <source>--%1 діє лише з %2</source>
            <translation>--%1 діє лише з %2</translation>
        </message>
        <message>
            <source>порт приладу не може бути порожнім</source>
            <translation>порт приладу не може бути порожнім</translation>
        </message>
        <message>
            <source>«%1»: швидкість має бути цілим числом бод від %2 до %3</source>
            <translation>«%1»: швидкість має бути цілим числом бод від %2 до %3</translation>
        </message>
        <message>
            <source>--instrument не поєднується з --instrument-test</source>
            <translation>--instrument не поєднується з --instrument-test</translation>
        </message>
        <message>
            <source>--instrument-speed і --instrument-request діють лише з --instrument або --instrument-test</source>
            <translation>--instrument-speed і --instrument-request діють лише з --instrument або --instrument-test</translation>
        </message>
        <message>
            <source>--count діє лише з --instrument-test</source>
            <translation>--count діє лише з --instrument-test</translation>
        </message>
        <message>
            <source>без --batch відкривається лише один файл</source>
            <translation>без --batch відкривається лише один файл</translation>
        </message>
        <message>
            <source>Kelvorn: для вікон програми потрібен графічний дисплей, а підключитися до нього не вдається.
Без вікон програма розраховує файли так: kelvorn --batch ФАЙЛ... (докладніше: kelvorn --help);
вікна без дисплея відкриваються на віртуальному: xvfb-run -a kelvorn
</source>
            <translation>Kelvorn: для вікон програми потрібен графічний дисплей, а підключитися до нього не вдається.
Без вікон програма розраховує файли так: kelvorn --batch ФАЙЛ... (докладніше: kelvorn --help);
вікна без дисплея відкриваються на віртуальному: xvfb-run -a kelvorn
</translation>
        </message>
        <message>
            <source>--variants і --check-answers не поєднуються з іншими командами</source>
            <translation>--variants і --check-answers не поєднуються з іншими командами</translation>
        </message>
        <message>
            <source>--variants і --check-answers — окремі команди</source>
            <translation>--variants і --check-answers — окремі команди</translation>
        </message>
        <message>
            <source>--check-answers КЛЮЧ.csv потребує одного файлу відповідей ВІДПОВІДІ.csv</source>
            <translation>--check-answers КЛЮЧ.csv потребує одного файлу відповідей ВІДПОВІДІ.csv</translation>
        </message>
        <message>
            <source>--variants не бере файлів вхідних даних і --json</source>
            <translation>--variants не бере файлів вхідних даних і --json</translation>
        </message>
        <message>
            <source>--variants: кількість варіантів — ціле число від 1 до %1</source>
            <translation>--variants: кількість варіантів — ціле число від 1 до %1</translation>
        </message>
        <message>
            <source>--variants потребує теки: --out DIR</source>
            <translation>--variants потребує теки: --out DIR</translation>
        </message>
        <message>
            <source>--instrument діє лише з вікнами (без --batch, --limits і --journal-export)</source>
            <translation>--instrument діє лише з вікнами (без --batch, --limits і --journal-export)</translation>
        </message>
        <message>
            <source>--instrument-test не поєднується з іншими діями і файлами вхідних даних</source>
            <translation>--instrument-test не поєднується з іншими діями і файлами вхідних даних</translation>
        </message>
        <message>
            <source>«%1»: --count має бути цілим числом від 1</source>
            <translation>«%1»: --count має бути цілим числом від 1</translation>
        </message>
        <message>
            <source>--limits не поєднується з --batch, --chart і --protocol</source>
            <translation>--limits не поєднується з --batch, --chart і --protocol</translation>
        </message>
        <message>
            <source>--limits потребує хоча б одного позначення, наприклад "40 h11"</source>
            <translation>--limits потребує хоча б одного позначення, наприклад "40 h11"</translation>
        </message>
        <message>
            <source>--seed, --out, --codes, --parts і --mix діють лише з --variants</source>
            <translation>--seed, --out, --codes, --parts і --mix діють лише з --variants</translation>
        </message>
        <message>
            <source>--control-chart не поєднується з --batch, --record, --journal-export і файлами вхідних даних</source>
            <translation>--control-chart не поєднується з --batch, --record, --journal-export і файлами вхідних даних</translation>
        </message>
        <message>
            <source>«%1»: дата має бути у вигляді РРРР-ММ-ДД</source>
            <translation>«%1»: дата має бути у вигляді РРРР-ММ-ДД</translation>
        </message>
        <message>
            <source>«%1»: правила серій — western-electric або nelson</source>
            <translation>«%1»: правила серій — western-electric або nelson</translation>
        </message>
        <message>
            <source>«%1»: база — ціле число налагоджень, не менше 2</source>
            <translation>«%1»: база — ціле число налагоджень, не менше 2</translation>
        </message>
        <message>
            <source>--rules і --baseline діють лише з --control-chart</source>
            <translation>--rules і --baseline діють лише з --control-chart</translation>
        </message>
        <message>
            <source>--journal-export не поєднується з --batch, --record і файлами вхідних даних</source>
            <translation>--journal-export не поєднується з --batch, --record і файлами вхідних даних</translation>
        </message>
        <message>
            <source>--from і --to діють лише з --journal-export або --control-chart</source>
            <translation>--from і --to діють лише з --journal-export або --control-chart</translation>
        </message>
        <message>
            <source>--record діє лише з --batch</source>
            <translation>--record діє лише з --batch</translation>
        </message>
        <message>
            <source>%1 Для --record вкажіть верстат (--machine) і деталь (--part).</source>
            <translation>%1 Для --record вкажіть верстат (--machine) і деталь (--part).</translation>
        </message>
        <message>
            <source>--json діє лише з --batch або --limits</source>
            <translation>--json діє лише з --batch або --limits</translation>
        </message>
        <message>
            <source>--batch потребує хоча б одного файлу вхідних даних</source>
            <translation>--batch потребує хоча б одного файлу вхідних даних</translation>
        </message>
        <message>
            <source>Стандартний вивід закрито: результати не виведено</source>
            <translation>Стандартний вивід закрито: результати не виведено</translation>
        </message>
        <message>
            <source>--lang: мова «%1» невідома (uk або en)</source>
            <translation>--lang: мова «%1» невідома (uk або en)</translation>
        </message>
        <message>
            <source>Мова текстів програми: uk або en (лише для цього запуску).</source>
            <translation>Мова текстів програми: uk або en (лише для цього запуску).</translation>
        </message>
        <message>
            <source>МОВА</source>
            <translation>МОВА</translation>
        </message>
    </context>
    <context>
        <name>ControlChartCommand</name>
        <message>
            <source>Вибірка охоплює кілька верстатів (%1): контрольна карта будується для одного, назвіть його: --machine M</source>
            <translation>Вибірка охоплює кілька верстатів (%1): контрольна карта будується для одного, назвіть його: --machine M</translation>
        </message>
        <message>
            <source>Вибірка охоплює кілька деталей (%1): контрольна карта будується для однієї, назвіть її: --part P</source>
            <translation>Вибірка охоплює кілька деталей (%1): контрольна карта будується для однієї, назвіть її: --part P</translation>
        </message>
        <message>
            <source> У вибірці налагоджень: %1.</source>
            <translation> У вибірці налагоджень: %1.</translation>
        </message>
        <message>
            <source>Контрольна карта X̄–S: верстат «%1», деталь «%2»
</source>
            <translation>Контрольна карта X̄–S: верстат «%1», деталь «%2»
</translation>
        </message>
        <message>
            <source>Правила: %1
</source>
            <translation>Правила: %1
</translation>
        </message>
        <message>
            <source>Налагоджень: %1; фаз: %2
</source>
            <translation>Налагоджень: %1; фаз: %2
</translation>
        </message>
        <message>
            <source>Фаза %1 від %2: база %3 налагоджень, x̿ = %4 мм, s̄ = %5 мм
</source>
            <translation>Фаза %1 від %2: база %3 налагоджень, x̿ = %4 мм, s̄ = %5 мм
</translation>
        </message>
        <message>
            <source>Позначених налагоджень немає: жодне правило не порушено.
</source>
            <translation>Позначених налагоджень немає: жодне правило не порушено.
</translation>
        </message>
        <message>
            <source>Позначені налагодження: %1
</source>
            <translation>Позначені налагодження: %1
</translation>
        </message>
        <message>
            <source>     №  Дата                  x̄, мм     s, мм  Правила
</source>
            <translation>     №  Дата                  x̄, мм     s, мм  Правила
</translation>
        </message>
    </context>
    <context>
        <name>InstrumentCommand</name>
        <message>
            <source>відмова: %1</source>
            <translation>відмова: %1</translation>
        </message>
    </context>
    <context>
        <name>VariantsCommand</name>
        <message>
            <source>Варіантів: %1, насіння: %2, записано файлів: %3</source>
            <translation>Варіантів: %1, насіння: %2, записано файлів: %3</translation>
        </message>
    </context>
</TS>
