<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>ControlSeries</name>
        <message>
            <source>Запису %1 у журналі немає.</source>
            <translation>Запису %1 у журналі немає.</translation>
        </message>
        <message>
            <source>Позначку фази не записано: %1</source>
            <translation>Позначку фази не записано: %1</translation>
        </message>
        <message>
            <source>Позначки фаз не прочитано: %1</source>
            <translation>Позначки фаз не прочитано: %1</translation>
        </message>
        <message>
            <source>Записи журналу не прочитано: %1</source>
            <translation>Записи журналу не прочитано: %1</translation>
        </message>
    </context>
    <context>
        <name>Journal</name>
        <message>
            <source>сервер не прийняв користувача або пароль (перевірте ~/.pgpass або PGPASSWORD)</source>
            <translation>сервер не прийняв користувача або пароль (перевірте ~/.pgpass або PGPASSWORD)</translation>
        </message>
        <message>
            <source>з'єднання не пройшло перевірку шифрування або сертифіката сервера</source>
            <translation>з'єднання не пройшло перевірку шифрування або сертифіката сервера</translation>
        </message>
        <message>
            <source>такого користувача на сервері немає</source>
            <translation>такого користувача на сервері немає</translation>
        </message>
        <message>
            <source>такої бази даних на сервері немає</source>
            <translation>такої бази даних на сервері немає</translation>
        </message>
        <message>
            <source>З'єднання не зашифроване.</source>
            <translation>З'єднання не зашифроване.</translation>
        </message>
        <message>
            <source>З'єднання зашифроване%1, сертифікат сервера перевірено.</source>
            <translation>З'єднання зашифроване%1, сертифікат сервера перевірено.</translation>
        </message>
        <message>
            <source>З'єднання зашифроване%1, сертифікат сервера не перевірено.</source>
            <translation>З'єднання зашифроване%1, сертифікат сервера не перевірено.</translation>
        </message>
        <message>
            <source>Журнал недоступний: немає драйвера SQLite для Qt (QSQLITE). Програма працює без журналу.</source>
            <translation>Журнал недоступний: немає драйвера SQLite для Qt (QSQLITE). Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал «%1» — не звичайний файл (тека, канал або пристрій); його не змінено. Програма працює без журналу.</source>
            <translation>Журнал «%1» — не звичайний файл (тека, канал або пристрій); його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал «%1» не вдається відкрити: %2. Програма працює без журналу.</source>
            <translation>Журнал «%1» не вдається відкрити: %2. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Файл журналу «%1» пошкоджений або не є журналом; його не змінено. Програма працює без журналу.</source>
            <translation>Файл журналу «%1» пошкоджений або не є журналом; його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Теку журналу «%1» не вдається створити. Програма працює без журналу.</source>
            <translation>Теку журналу «%1» не вдається створити. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>немає права запису у файл</source>
            <translation>немає права запису у файл</translation>
        </message>
        <message>
            <source>немає права запису в теку «%1»</source>
            <translation>немає права запису в теку «%1»</translation>
        </message>
        <message>
            <source>Файл журналу «%1» пошкоджений (%2); його не змінено. Програма працює без журналу.</source>
            <translation>Файл журналу «%1» пошкоджений (%2); його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Файл «%1» — база даних, але не журнал налагоджень; його не змінено. Програма працює без журналу.</source>
            <translation>Файл «%1» — база даних, але не журнал налагоджень; його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Файл журналу «%1» пошкоджений: немає версії схеми; його не змінено. Програма працює без журналу.</source>
            <translation>Файл журналу «%1» пошкоджений: немає версії схеми; його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал «%1» записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено. Програма працює без журналу.</source>
            <translation>Журнал «%1» записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал «%1» доступний лише для читання (%2), а його схему (версія %3) треба оновити, щоб його прочитати; відкрийте його один раз із правом запису. Програма працює без журналу.</source>
            <translation>Журнал «%1» доступний лише для читання (%2), а його схему (версія %3) треба оновити, щоб його прочитати; відкрийте його один раз із правом запису. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал «%1» відкрито лише для читання (%2): записи можна переглядати й вивантажувати, але не додавати.</source>
            <translation>Журнал «%1» відкрито лише для читання (%2): записи можна переглядати й вивантажувати, але не додавати.</translation>
        </message>
        <message>
            <source>Журнал «%1» не вдається відкрити для запису: %2. Програма працює без журналу.</source>
            <translation>Журнал «%1» не вдається відкрити для запису: %2. Програма працює без журналу.</translation>
        </message>
        <message>
            <source>Журнал на сервері недоступний: немає драйвера PostgreSQL для Qt (QPSQL).</source>
            <translation>Журнал на сервері недоступний: немає драйвера PostgreSQL для Qt (QPSQL).</translation>
        </message>
        <message>
            <source>Журнал %1: %2</source>
            <translation>Журнал %1: %2</translation>
        </message>
        <message>
            <source>Сервер журналу %1 не пройшов перевірку сертифіката (sslmode=%2): %3</source>
            <translation>Сервер журналу %1 не пройшов перевірку сертифіката (sslmode=%2): %3</translation>
        </message>
        <message>
            <source>Сервер журналу %1 відповів, але не приймає записів: %2 (%3).</source>
            <translation>Сервер журналу %1 відповів, але не приймає записів: %2 (%3).</translation>
        </message>
        <message>
            <source>Сервер журналу %1 не відповідає: %2</source>
            <translation>Сервер журналу %1 не відповідає: %2</translation>
        </message>
        <message>
            <source>Журнал %1 зайнятий або недоступний: %2</source>
            <translation>Журнал %1 зайнятий або недоступний: %2</translation>
        </message>
        <message>
            <source>Журнал %1 зайнятий: інший клієнт тримає його понад 10 с (%2)</source>
            <translation>Журнал %1 зайнятий: інший клієнт тримає його понад 10 с (%2)</translation>
        </message>
        <message>
            <source>Журнал %1 пошкоджений: немає версії схеми.</source>
            <translation>Журнал %1 пошкоджений: немає версії схеми.</translation>
        </message>
        <message>
            <source>Журнал %1 записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено.</source>
            <translation>Журнал %1 записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено.</translation>
        </message>
        <message>
            <source>Схему журналу %1 не вдається оновити до версії %2: %3</source>
            <translation>Схему журналу %1 не вдається оновити до версії %2: %3</translation>
        </message>
        <message>
            <source>Схему журналу %1 не вдається оновити: %2</source>
            <translation>Схему журналу %1 не вдається оновити: %2</translation>
        </message>
        <message>
            <source>Запис у журнал %1 не вдався: %2</source>
            <translation>Запис у журнал %1 не вдався: %2</translation>
        </message>
        <message>
            <source> Запис не зроблено.</source>
            <translation> Запис не зроблено.</translation>
        </message>
        <message>
            <source>Не вказано, хто змінює запис.</source>
            <translation>Не вказано, хто змінює запис.</translation>
        </message>
        <message>
            <source>Не вказано причину відкликання.</source>
            <translation>Не вказано причину відкликання.</translation>
        </message>
        <message>
            <source>Запис у журналі %1 не змінено: %2</source>
            <translation>Запис у журналі %1 не змінено: %2</translation>
        </message>
        <message>
            <source>Такого запису в журналі немає.</source>
            <translation>Такого запису в журналі немає.</translation>
        </message>
        <message>
            <source>Запис уже відкликано.</source>
            <translation>Запис уже відкликано.</translation>
        </message>
        <message>
            <source>Нічого не змінено: верстат, деталь і примітка ті самі.</source>
            <translation>Нічого не змінено: верстат, деталь і примітка ті самі.</translation>
        </message>
        <message>
            <source>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер відповість.</source>
            <translation>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер відповість.</translation>
        </message>
        <message>
            <source>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер прийматиме записи.</source>
            <translation>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер прийматиме записи.</translation>
        </message>
        <message>
            <source>Сервер не прийняв записів: %1; їх збережено лише на цьому комп'ютері. Причина останнього: %2</source>
            <translation>Сервер не прийняв записів: %1; їх збережено лише на цьому комп'ютері. Причина останнього: %2</translation>
        </message>
        <message>
            <source>Запис від %1 (верстат «%2», деталь «%3») сервер не прийняв; його збережено лише на цьому комп'ютері. %4</source>
            <translation>Запис від %1 (верстат «%2», деталь «%3») сервер не прийняв; його збережено лише на цьому комп'ютері. %4</translation>
        </message>
        <message>
            <source>Сервер журналу не відповідає: записи можна виправити чи відкликати, лише коли він доступний.</source>
            <translation>Сервер журналу не відповідає: записи можна виправити чи відкликати, лише коли він доступний.</translation>
        </message>
        <message>
            <source> Запис збережено на цьому комп'ютері; його буде надіслано, щойно сервер прийматиме записи.</source>
            <translation> Запис збережено на цьому комп'ютері; його буде надіслано, щойно сервер прийматиме записи.</translation>
        </message>
        <message>
            <source> Запис збережено лише на цьому комп'ютері.</source>
            <translation> Запис збережено лише на цьому комп'ютері.</translation>
        </message>
        <message>
            <source>Сервер журналу не відповідає; запис збережено на цьому комп'ютері й буде надіслано, щойно сервер відповість.</source>
            <translation>Сервер журналу не відповідає; запис збережено на цьому комп'ютері й буде надіслано, щойно сервер відповість.</translation>
        </message>
        <message>
            <source>Під'єднання до сервера журналу %1…</source>
            <translation>Під'єднання до сервера журналу %1…</translation>
        </message>
        <message>
            <source>Сервер журналу %1 не відповідає.</source>
            <translation>Сервер журналу %1 не відповідає.</translation>
        </message>
        <message>
            <source>Сервер журналу ще не відповів; запис збережено на цьому комп'ютері й буде надіслано, щойно сервер відповість.</source>
            <translation>Сервер журналу ще не відповів; запис збережено на цьому комп'ютері й буде надіслано, щойно сервер відповість.</translation>
        </message>
    </context>
    <context>
        <name>JournalExport</name>
        <message>
            <source>«%1»: вивантажити можна лише у .csv або .jsonl</source>
            <translation>«%1»: вивантажити можна лише у .csv або .jsonl</translation>
        </message>
    </context>
    <context>
        <name>JournalLocation</name>
        <message>
            <source>пароль у розташуванні журналу не приймається (його не показано): вкажіть postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА, а пароль — у ~/.pgpass або PGPASSWORD</source>
            <translation>пароль у розташуванні журналу не приймається (його не показано): вкажіть postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА, а пароль — у ~/.pgpass або PGPASSWORD</translation>
        </message>
        <message>
            <source>sslmode «%1» невідомий: можна %2</source>
            <translation>sslmode «%1» невідомий: можна %2</translation>
        </message>
        <message>
            <source>sslrootcert: ім'я файлу сертифікатів не може містити «;» чи керівні символи</source>
            <translation>sslrootcert: ім'я файлу сертифікатів не може містити «;» чи керівні символи</translation>
        </message>
        <message>
            <source>параметр «%1» у розташуванні журналу невідомий</source>
            <translation>параметр «%1» у розташуванні журналу невідомий</translation>
        </message>
        <message>
            <source>невідомий параметр у розташуванні журналу (його не показано)</source>
            <translation>невідомий параметр у розташуванні журналу (його не показано)</translation>
        </message>
        <message>
            <source>: можна лише sslmode і sslrootcert</source>
            <translation>: можна лише sslmode і sslrootcert</translation>
        </message>
        <message>
            <source>параметр %1 у розташуванні журналу: очікується одне непорожнє значення (%1=…)</source>
            <translation>параметр %1 у розташуванні журналу: очікується одне непорожнє значення (%1=…)</translation>
        </message>
        <message>
            <source>«%1»: очікується postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</source>
            <translation>«%1»: очікується postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</translation>
        </message>
        <message>
            <source>не вказано журнал</source>
            <translation>не вказано журнал</translation>
        </message>
        <message>
            <source>«%1»: очікується файл журналу або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</source>
            <translation>«%1»: очікується файл журналу або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</translation>
        </message>
    </context>
    <context>
        <name>JournalRecord</name>
        <message>
            <source>«%1»: половина сурогатної пари (U+%2) не є символом; журнал такого тексту не приймає. Нічого не записано.</source>
            <translation>«%1»: половина сурогатної пари (U+%2) не є символом; журнал такого тексту не приймає. Нічого не записано.</translation>
        </message>
        <message>
            <source>«%1» містить керівний символ U+%2 (позиція %3); журнал такого тексту не приймає. Нічого не записано.</source>
            <translation>«%1» містить керівний символ U+%2 (позиція %3); журнал такого тексту не приймає. Нічого не записано.</translation>
        </message>
        <message>
            <source>«%1»: %2 символів, а журнал приймає не більше %3. Нічого не записано.</source>
            <translation>«%1»: %2 символів, а журнал приймає не більше %3. Нічого не записано.</translation>
        </message>
        <message>
            <source>Користувач</source>
            <translation>Користувач</translation>
        </message>
        <message>
            <source>Не вказано верстат і деталь: без них запис у журналі не знайти.</source>
            <translation>Не вказано верстат і деталь: без них запис у журналі не знайти.</translation>
        </message>
        <message>
            <source>Не вказано верстат: без нього запис у журналі не знайти.</source>
            <translation>Не вказано верстат: без нього запис у журналі не знайти.</translation>
        </message>
        <message>
            <source>Не вказано деталь: без неї запис у журналі не знайти.</source>
            <translation>Не вказано деталь: без неї запис у журналі не знайти.</translation>
        </message>
        <message>
            <source>відкликано</source>
            <translation>відкликано</translation>
        </message>
        <message>
            <source>виправлено</source>
            <translation>виправлено</translation>
        </message>
        <message>
            <source>якісне</source>
            <translation>якісне</translation>
        </message>
        <message>
            <source>не якісне</source>
            <translation>не якісне</translation>
        </message>
        <message>
            <source>достатня</source>
            <translation>достатня</translation>
        </message>
        <message>
            <source>не достатня</source>
            <translation>не достатня</translation>
        </message>
        <message>
            <source>Вхідні дані запису не дають повного розрахунку.</source>
            <translation>Вхідні дані запису не дають повного розрахунку.</translation>
        </message>
    </context>
</TS>
