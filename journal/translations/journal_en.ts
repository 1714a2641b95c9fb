<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>ControlSeries</name>
    <message>
        <source>Запису %1 у журналі немає.</source>
        <translation>Record %1 is not in the journal.</translation>
    </message>
    <message>
        <source>Позначку фази не записано: %1</source>
        <translation>The phase mark was not written: %1</translation>
    </message>
    <message>
        <source>Позначки фаз не прочитано: %1</source>
        <translation>The phase marks were not read: %1</translation>
    </message>
    <message>
        <source>Записи журналу не прочитано: %1</source>
        <translation>The journal&apos;s records were not read: %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>сервер не прийняв користувача або пароль (перевірте ~/.pgpass або PGPASSWORD)</source>
        <translation>the server did not accept the user or the password (check ~/.pgpass or PGPASSWORD)</translation>
    </message>
    <message>
        <source>з&apos;єднання не пройшло перевірку шифрування або сертифіката сервера</source>
        <translation>the connection failed the check of its encryption or of the server&apos;s certificate</translation>
    </message>
    <message>
        <source>такого користувача на сервері немає</source>
        <translation>the server has no such user</translation>
    </message>
    <message>
        <source>такої бази даних на сервері немає</source>
        <translation>the server has no such database</translation>
    </message>
    <message>
        <source>З&apos;єднання не зашифроване.</source>
        <translation>The connection is not encrypted.</translation>
    </message>
    <message>
        <source>З&apos;єднання зашифроване%1, сертифікат сервера перевірено.</source>
        <translation>The connection is encrypted%1, the server&apos;s certificate is verified.</translation>
    </message>
    <message>
        <source>З&apos;єднання зашифроване%1, сертифікат сервера не перевірено.</source>
        <translation>The connection is encrypted%1, the server&apos;s certificate is not verified.</translation>
    </message>
    <message>
        <source>Журнал недоступний: немає драйвера SQLite для Qt (QSQLITE). Програма працює без журналу.</source>
        <translation>The journal is unavailable: there is no SQLite driver for Qt (QSQLITE). The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал «%1» — не звичайний файл (тека, канал або пристрій); його не змінено. Програма працює без журналу.</source>
        <translation>The journal “%1” is not a regular file (a folder, a pipe or a device); it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал «%1» не вдається відкрити: %2. Програма працює без журналу.</source>
        <translation>The journal “%1” cannot be opened: %2. The program works without the journal.</translation>
    </message>
    <message>
        <source>Файл журналу «%1» пошкоджений або не є журналом; його не змінено. Програма працює без журналу.</source>
        <translation>The journal file “%1” is damaged or is not a journal; it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Теку журналу «%1» не вдається створити. Програма працює без журналу.</source>
        <translation>The journal&apos;s folder “%1” cannot be created. The program works without the journal.</translation>
    </message>
    <message>
        <source>немає права запису у файл</source>
        <translation>no permission to write to the file</translation>
    </message>
    <message>
        <source>немає права запису в теку «%1»</source>
        <translation>no permission to write to the folder “%1”</translation>
    </message>
    <message>
        <source>Файл журналу «%1» пошкоджений (%2); його не змінено. Програма працює без журналу.</source>
        <translation>The journal file “%1” is damaged (%2); it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Файл «%1» — база даних, але не журнал налагоджень; його не змінено. Програма працює без журналу.</source>
        <translation>The file “%1” is a database but not a set-up journal; it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Файл журналу «%1» пошкоджений: немає версії схеми; його не змінено. Програма працює без журналу.</source>
        <translation>The journal file “%1” is damaged: it has no schema version; it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал «%1» записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено. Програма працює без журналу.</source>
        <translation>The journal “%1” was written by a newer version of the program (schema %2, this program knows up to %3); it was not changed. The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал «%1» доступний лише для читання (%2), а його схему (версія %3) треба оновити, щоб його прочитати; відкрийте його один раз із правом запису. Програма працює без журналу.</source>
        <translation>The journal “%1” is read-only (%2), and its schema (version %3) must be updated before it can be read; open it once with write permission. The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал «%1» відкрито лише для читання (%2): записи можна переглядати й вивантажувати, але не додавати.</source>
        <translation>The journal “%1” is open read-only (%2): its records can be viewed and exported, but not added.</translation>
    </message>
    <message>
        <source>Журнал «%1» не вдається відкрити для запису: %2. Програма працює без журналу.</source>
        <translation>The journal “%1” cannot be opened for writing: %2. The program works without the journal.</translation>
    </message>
    <message>
        <source>Журнал на сервері недоступний: немає драйвера PostgreSQL для Qt (QPSQL).</source>
        <translation>The journal on the server is unavailable: there is no PostgreSQL driver for Qt (QPSQL).</translation>
    </message>
    <message>
        <source>Журнал %1: %2</source>
        <translation>Journal %1: %2</translation>
    </message>
    <message>
        <source>Сервер журналу %1 не пройшов перевірку сертифіката (sslmode=%2): %3</source>
        <translation>The journal server %1 failed the certificate check (sslmode=%2): %3</translation>
    </message>
    <message>
        <source>Сервер журналу %1 відповів, але не приймає записів: %2 (%3).</source>
        <translation>The journal server %1 answered but does not accept records: %2 (%3).</translation>
    </message>
    <message>
        <source>Сервер журналу %1 не відповідає: %2</source>
        <translation>The journal server %1 does not answer: %2</translation>
    </message>
    <message>
        <source>Журнал %1 зайнятий або недоступний: %2</source>
        <translation>The journal %1 is busy or unavailable: %2</translation>
    </message>
    <message>
        <source>Журнал %1 зайнятий: інший клієнт тримає його понад 10 с (%2)</source>
        <translation>The journal %1 is busy: another client has held it for over 10 s (%2)</translation>
    </message>
    <message>
        <source>Журнал %1 пошкоджений: немає версії схеми.</source>
        <translation>The journal %1 is damaged: it has no schema version.</translation>
    </message>
    <message>
        <source>Журнал %1 записано новішою версією програми (схема %2, ця програма знає до %3); його не змінено.</source>
        <translation>The journal %1 was written by a newer version of the program (schema %2, this program knows up to %3); it was not changed.</translation>
    </message>
    <message>
        <source>Схему журналу %1 не вдається оновити до версії %2: %3</source>
        <translation>The journal %1&apos;s schema cannot be updated to version %2: %3</translation>
    </message>
    <message>
        <source>Схему журналу %1 не вдається оновити: %2</source>
        <translation>The journal %1&apos;s schema cannot be updated: %2</translation>
    </message>
    <message>
        <source>Запис у журнал %1 не вдався: %2</source>
        <translation>Writing to the journal %1 failed: %2</translation>
    </message>
    <message>
        <source> Запис не зроблено.</source>
        <translation> Nothing was recorded.</translation>
    </message>
    <message>
        <source>Не вказано, хто змінює запис.</source>
        <translation>Who changes the record is not given.</translation>
    </message>
    <message>
        <source>Не вказано причину відкликання.</source>
        <translation>The reason for the withdrawal is not given.</translation>
    </message>
    <message>
        <source>Запис у журналі %1 не змінено: %2</source>
        <translation>The record in the journal %1 was not changed: %2</translation>
    </message>
    <message>
        <source>Такого запису в журналі немає.</source>
        <translation>The journal has no such record.</translation>
    </message>
    <message>
        <source>Запис уже відкликано.</source>
        <translation>The record is already withdrawn.</translation>
    </message>
    <message>
        <source>Нічого не змінено: верстат, деталь і примітка ті самі.</source>
        <translation>Nothing was changed: the machine, the part and the note are the same.</translation>
    </message>
    <message>
        <source>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер відповість.</source>
        <translation>Not sent to the server: %1 records; they will be sent as soon as the server answers.</translation>
    </message>
    <message>
        <source>Не надіслано на сервер: %1 записів; їх буде надіслано, щойно сервер прийматиме записи.</source>
        <translation>Not sent to the server: %1 records; they will be sent as soon as the server accepts records.</translation>
    </message>
    <message>
        <source>Сервер не прийняв записів: %1; їх збережено лише на цьому комп&apos;ютері. Причина останнього: %2</source>
        <translation>Records the server did not accept: %1; they are kept on this computer only. The reason for the last one: %2</translation>
    </message>
    <message>
        <source>Запис від %1 (верстат «%2», деталь «%3») сервер не прийняв; його збережено лише на цьому комп&apos;ютері. %4</source>
        <translation>The server did not accept the record of %1 (machine “%2”, part “%3”); it is kept on this computer only. %4</translation>
    </message>
    <message>
        <source>Сервер журналу не відповідає: записи можна виправити чи відкликати, лише коли він доступний.</source>
        <translation>The journal server does not answer: records can be corrected or withdrawn only while it is reachable.</translation>
    </message>
    <message>
        <source> Запис збережено на цьому комп&apos;ютері; його буде надіслано, щойно сервер прийматиме записи.</source>
        <translation> The record is kept on this computer; it will be sent as soon as the server accepts records.</translation>
    </message>
    <message>
        <source> Запис збережено лише на цьому комп&apos;ютері.</source>
        <translation> The record is kept on this computer only.</translation>
    </message>
    <message>
        <source>Сервер журналу не відповідає; запис збережено на цьому комп&apos;ютері й буде надіслано, щойно сервер відповість.</source>
        <translation>The journal server does not answer; the record is kept on this computer and will be sent as soon as the server answers.</translation>
    </message>
    <message>
        <source>Під&apos;єднання до сервера журналу %1…</source>
        <translation>Connecting to the journal server %1…</translation>
    </message>
    <message>
        <source>Сервер журналу %1 не відповідає.</source>
        <translation>The journal server %1 does not answer.</translation>
    </message>
    <message>
        <source>Сервер журналу ще не відповів; запис збережено на цьому комп&apos;ютері й буде надіслано, щойно сервер відповість.</source>
        <translation>The journal server has not answered yet; the record is kept on this computer and will be sent as soon as the server answers.</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>«%1»: вивантажити можна лише у .csv або .jsonl</source>
        <translation>“%1”: records can be exported only to .csv or .jsonl</translation>
    </message>
</context>
<context>
    <name>JournalLocation</name>
    <message>
        <source>пароль у розташуванні журналу не приймається (його не показано): вкажіть postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА, а пароль — у ~/.pgpass або PGPASSWORD</source>
        <translation>a password in the journal&apos;s location is not accepted (it is not shown): give postgresql://USER@SERVER:PORT/DATABASE, and the password in ~/.pgpass or PGPASSWORD</translation>
    </message>
    <message>
        <source>sslmode «%1» невідомий: можна %2</source>
        <translation>sslmode “%1” is unknown: allowed are %2</translation>
    </message>
    <message>
        <source>sslrootcert: ім&apos;я файлу сертифікатів не може містити «;» чи керівні символи</source>
        <translation>sslrootcert: the certificate file&apos;s name cannot contain “;” or control characters</translation>
    </message>
    <message>
        <source>параметр «%1» у розташуванні журналу невідомий</source>
        <translation>the parameter “%1” in the journal&apos;s location is unknown</translation>
    </message>
    <message>
        <source>невідомий параметр у розташуванні журналу (його не показано)</source>
        <translation>an unknown parameter in the journal&apos;s location (it is not shown)</translation>
    </message>
    <message>
        <source>: можна лише sslmode і sslrootcert</source>
        <translation>: only sslmode and sslrootcert are allowed</translation>
    </message>
    <message>
        <source>параметр %1 у розташуванні журналу: очікується одне непорожнє значення (%1=…)</source>
        <translation>the parameter %1 in the journal&apos;s location: one non-empty value is expected (%1=…)</translation>
    </message>
    <message>
        <source>«%1»: очікується postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</source>
        <translation>“%1”: postgresql://USER@SERVER:PORT/DATABASE is expected</translation>
    </message>
    <message>
        <source>не вказано журнал</source>
        <translation>no journal given</translation>
    </message>
    <message>
        <source>«%1»: очікується файл журналу або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА</source>
        <translation>“%1”: a journal file or postgresql://USER@SERVER:PORT/DATABASE is expected</translation>
    </message>
</context>
<context>
    <name>JournalRecord</name>
    <message>
        <source>«%1»: половина сурогатної пари (U+%2) не є символом; журнал такого тексту не приймає. Нічого не записано.</source>
        <translation>“%1”: half of a surrogate pair (U+%2) is not a character; the journal does not accept such text. Nothing was recorded.</translation>
    </message>
    <message>
        <source>«%1» містить керівний символ U+%2 (позиція %3); журнал такого тексту не приймає. Нічого не записано.</source>
        <translation>“%1” contains the control character U+%2 (position %3); the journal does not accept such text. Nothing was recorded.</translation>
    </message>
    <message>
        <source>«%1»: %2 символів, а журнал приймає не більше %3. Нічого не записано.</source>
        <translation>“%1”: %2 characters, and the journal accepts at most %3. Nothing was recorded.</translation>
    </message>
    <message>
        <source>Користувач</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Не вказано верстат і деталь: без них запис у журналі не знайти.</source>
        <translation>No machine and no part given: without them the record cannot be found in the journal.</translation>
    </message>
    <message>
        <source>Не вказано верстат: без нього запис у журналі не знайти.</source>
        <translation>No machine given: without it the record cannot be found in the journal.</translation>
    </message>
    <message>
        <source>Не вказано деталь: без неї запис у журналі не знайти.</source>
        <translation>No part given: without it the record cannot be found in the journal.</translation>
    </message>
    <message>
        <source>відкликано</source>
        <translation>withdrawn</translation>
    </message>
    <message>
        <source>виправлено</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>якісне</source>
        <translation>good</translation>
    </message>
    <message>
        <source>не якісне</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>достатня</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>не достатня</source>
        <translation>insufficient</translation>
    </message>
    <message>
        <source>Вхідні дані запису не дають повного розрахунку.</source>
        <translation>The record&apos;s input data do not give a complete calculation.</translation>
    </message>
</context>
</TS>
