<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>ChartWindow</name>
    <message>
        <source>Kelvorn. Графічне представлення результатів</source>
        <translation>Kelvorn. Graphical presentation of results</translation>
    </message>
</context>
<context>
    <name>ControlChartArea</name>
    <message>
        <source>%1, верстат %2
x̄ = %3 мм, s = %4 мм, n = %5</source>
        <translation>%1, machine %2
x̄ = %3 mm, s = %4 mm, n = %5</translation>
    </message>
    <message>
        <source>
Початок нової фази</source>
        <translation>
Start of a new phase</translation>
    </message>
</context>
<context>
    <name>ControlChartView</name>
    <message>
        <source>X̄, правило %1: %2</source>
        <translation>X̄, rule %1: %2</translation>
    </message>
    <message>
        <source>S, правило %1: %2</source>
        <translation>S, rule %1: %2</translation>
    </message>
    <message>
        <source>Контрольна карта</source>
        <translation>Control chart</translation>
    </message>
    <message>
        <source>усі</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Почати нову фазу з вибраного</source>
        <translation>Start a new phase from the selected one</translation>
    </message>
    <message>
        <source>Зняти позначку фази</source>
        <translation>Remove the phase mark</translation>
    </message>
    <message>
        <source>Правила:</source>
        <translation>Rules:</translation>
    </message>
    <message>
        <source>База, налагоджень:</source>
        <translation>Baseline, set-ups:</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>x̄, мм</source>
        <translation>x̄, mm</translation>
    </message>
    <message>
        <source>s, мм</source>
        <translation>s, mm</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Прийнято, %</source>
        <translation>Accepted, %</translation>
    </message>
    <message>
        <source>Останнє позначене</source>
        <translation>Last flagged</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Спершу клацніть точку налагодження на карті.</source>
        <translation>First click a set-up point on the chart.</translation>
    </message>
    <message>
        <source>Позначку фази можна змінити, лише коли сервер журналу доступний.</source>
        <translation>The phase mark can be changed only while the journal server is reachable.</translation>
    </message>
    <message>
        <source>Контрольна карта будується для одного верстата й однієї деталі: оберіть їх у фільтрі журналу.</source>
        <translation>A control chart is drawn for one machine and one part: choose them in the journal filter.</translation>
    </message>
    <message>
        <source>Верстат «%1», деталь «%2»: налагоджень %3, фаз %4; база першої фази %5, x̿ = %6 мм, s̄ = %7 мм.</source>
        <translation>Machine “%1”, part “%2”: %3 set-ups, %4 phases; first phase baseline %5, x̿ = %6 mm, s̄ = %7 mm.</translation>
    </message>
    <message>
        <source>Правила: %1; база першої фази %2 налагоджень, x̿ = %3 мм, s̄ = %4 мм; фаз: %5.</source>
        <translation>Rules: %1; first phase baseline %2 set-ups, x̿ = %3 mm, s̄ = %4 mm; phases: %5.</translation>
    </message>
    <message>
        <source>%1: x̄ = %2 мм, s = %3 мм. %4</source>
        <translation>%1: x̄ = %2 mm, s = %3 mm. %4</translation>
    </message>
    <message>
        <source>Позначених налагоджень немає.</source>
        <translation>No flagged set-ups.</translation>
    </message>
    <message>
        <source>Контрольна карта X̄–S</source>
        <translation>X̄–S control chart</translation>
    </message>
    <message>
        <source>Позначені налагодження</source>
        <translation>Flagged set-ups</translation>
    </message>
</context>
<context>
    <name>InputFileSession</name>
    <message>
        <source>Вхідні дані Kelvorn (*%1);;Усі файли (*)</source>
        <translation>Kelvorn input data (*%1);;All files (*)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Зберегти зміни у «%1»?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не зберігати</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>налагодження</source>
        <translation>set-up</translation>
    </message>
    <message>
        <source>Зберегти як</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>InstrumentActions</name>
    <message>
        <source>Прилад…</source>
        <translation>Instrument…</translation>
    </message>
    <message>
        <source>Запит показу (F2)</source>
        <translation>Request reading (F2)</translation>
    </message>
    <message>
        <source>Попросити прилад надіслати показ (F2)</source>
        <translation>Ask the instrument to send a reading (F2)</translation>
    </message>
    <message>
        <source>Запит не надіслано: у налаштуваннях приладу немає тексту запиту</source>
        <translation>Request not sent: the instrument settings have no request text</translation>
    </message>
    <message>
        <source>Запит не надіслано: прилад не під&apos;єднано</source>
        <translation>Request not sent: the instrument is not connected</translation>
    </message>
    <message>
        <source>Показ не записано: %1</source>
        <translation>Reading not entered: %1</translation>
    </message>
    <message>
        <source>Показ %1 мм не записано: спершу закрийте вікно «%2»</source>
        <translation>Reading %1 mm not entered: first close the window “%2”</translation>
    </message>
    <message>
        <source>Показ %1 мм не записано: поля D1…D10 заповнені</source>
        <translation>Reading %1 mm not entered: fields D1…D10 are full</translation>
    </message>
    <message>
        <source>D%1 ← %2 мм</source>
        <translation>D%1 ← %2 mm</translation>
    </message>
</context>
<context>
    <name>InstrumentDialog</name>
    <message>
        <source>Прилад</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>немає приладу</source>
        <translation>no instrument</translation>
    </message>
    <message>
        <source>Порт зі списку або шлях, якого список не показує (наприклад, /dev/pts/5); порожньо — без приладу</source>
        <translation>A port from the list or a path the list does not show (for example /dev/pts/5); empty — no instrument</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>none</translation>
    </message>
    <message>
        <source>парна</source>
        <translation>even</translation>
    </message>
    <message>
        <source>непарна</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>порожньо — прилад надсилає покази сам</source>
        <translation>empty — the instrument sends readings itself</translation>
    </message>
    <message>
        <source>Текст, яким прилад просять надіслати показ (наприклад, ? або 1); надсилається з CR кнопкою «Запит» або клавішею F2</source>
        <translation>The text that asks the instrument for a reading (for example ? or 1); sent with CR by the “Request” button or the F2 key</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Швидкість, бод:</source>
        <translation>Speed, baud:</translation>
    </message>
    <message>
        <source>Біти даних:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Парність:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Стоп-біти:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Запит показу:</source>
        <translation>Reading request:</translation>
    </message>
    <message>
        <source>Перевірити</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>За %1 с прилад не надіслав жодного рядка</source>
        <translation>The instrument sent no line in %1 s</translation>
    </message>
    <message>
        <source>Швидкість має бути від %1 до %2 бод</source>
        <translation>The speed must be from %1 to %2 baud</translation>
    </message>
    <message>
        <source>Виберіть або введіть порт</source>
        <translation>Choose or type a port</translation>
    </message>
    <message>
        <source>Показ: %1 мм</source>
        <translation>Reading: %1 mm</translation>
    </message>
    <message>
        <source>Відмова: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <source>Чекаю на показ: натисніть кнопку передачі на приладі…</source>
        <translation>Waiting for a reading: press the send button on the instrument…</translation>
    </message>
    <message>
        <source>Запит надіслано, чекаю на показ…</source>
        <translation>Request sent, waiting for a reading…</translation>
    </message>
</context>
<context>
    <name>JournalActions</name>
    <message>
        <source>&amp;Журнал</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Записати налагодження</source>
        <translation>Record the set-up</translation>
    </message>
    <message>
        <source>Записувати кожен розрахунок</source>
        <translation>Record every calculation</translation>
    </message>
    <message>
        <source>Відкрити журнал…</source>
        <translation>Open the journal…</translation>
    </message>
    <message>
        <source>Розташування журналу…</source>
        <translation>Journal location…</translation>
    </message>
    <message>
        <source>Верстат:</source>
        <translation>Machine:</translation>
    </message>
    <message>
        <source>Деталь (креслення):</source>
        <translation>Part (drawing):</translation>
    </message>
    <message>
        <source>Примітка:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Записати</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Розрахунок не записано в журнал; «Записувати кожен розрахунок» вимкнено.
%1</source>
        <translation>The calculation was not recorded in the journal; “Record every calculation” is switched off.
%1</translation>
    </message>
</context>
<context>
    <name>JournalAmendments</name>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Запис від %1: верстат «%2», деталь «%3»</source>
        <translation>Record of %1: machine “%2”, part “%3”</translation>
    </message>
    <message>
        <source>Виправити запис</source>
        <translation>Correct the record</translation>
    </message>
    <message>
        <source>Верстат:</source>
        <translation>Machine:</translation>
    </message>
    <message>
        <source>Деталь (креслення):</source>
        <translation>Part (drawing):</translation>
    </message>
    <message>
        <source>Примітка:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Хто виправляє:</source>
        <translation>Corrected by:</translation>
    </message>
    <message>
        <source>Причина:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Виправити</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Відкликати запис</source>
        <translation>Withdraw the record</translation>
    </message>
    <message>
        <source>Відкликаний запис лишається в журналі, позначений, з причиною й історією.</source>
        <translation>A withdrawn record stays in the journal, marked, with its reason and history.</translation>
    </message>
    <message>
        <source>Хто відкликає:</source>
        <translation>Withdrawn by:</translation>
    </message>
    <message>
        <source>Відкликати</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Коли</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Хто</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Що</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>записано</source>
        <translation>recorded</translation>
    </message>
    <message>
        <source>Історія запису</source>
        <translation>Record history</translation>
    </message>
    <message>
        <source>
Відкликано: </source>
        <translation>
Withdrawn: </translation>
    </message>
    <message>
        <source>було: %1</source>
        <translation>was: %1</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>JournalLocationDialog</name>
    <message>
        <source>як вирішить libpq (PGSSLMODE, інакше prefer)</source>
        <translation>as libpq decides (PGSSLMODE, else prefer)</translation>
    </message>
    <message>
        <source>disable — без шифрування</source>
        <translation>disable — no encryption</translation>
    </message>
    <message>
        <source>allow — шифрування, якщо сервер вимагає</source>
        <translation>allow — encryption if the server demands it</translation>
    </message>
    <message>
        <source>prefer — шифрування, якщо сервер може</source>
        <translation>prefer — encryption if the server can</translation>
    </message>
    <message>
        <source>require — лише зашифроване; центр перевіряється, якщо є його файл</source>
        <translation>require — encrypted only; the authority is verified if its file is given</translation>
    </message>
    <message>
        <source>verify-ca — сертифікат виданий довіреним центром</source>
        <translation>verify-ca — certificate issued by a trusted authority</translation>
    </message>
    <message>
        <source>verify-full — сертифікат довіреного центру на ім&apos;я сервера</source>
        <translation>verify-full — trusted authority&apos;s certificate in the server&apos;s name</translation>
    </message>
    <message>
        <source>Розташування журналу</source>
        <translation>Journal location</translation>
    </message>
    <message>
        <source>на цьому комп&apos;ютері</source>
        <translation>on this computer</translation>
    </message>
    <message>
        <source>на сервері</source>
        <translation>on a server</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>База даних:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Користувач:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Пароль програма не зберігає: його дає PostgreSQL з ~/.pgpass або PGPASSWORD.</source>
        <translation>The program does not keep the password: PostgreSQL takes it from ~/.pgpass or PGPASSWORD.</translation>
    </message>
    <message>
        <source>Шифрування (sslmode):</source>
        <translation>Encryption (sslmode):</translation>
    </message>
    <message>
        <source>Вибрати…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Сертифікати центру (sslrootcert):</source>
        <translation>Authority certificates (sslrootcert):</translation>
    </message>
    <message>
        <source>Сертифікати центру сертифікації</source>
        <translation>Certificate authority certificates</translation>
    </message>
    <message>
        <source>Сертифікати (*.crt *.pem *.cer);;Усі файли (*)</source>
        <translation>Certificates (*.crt *.pem *.cer);;All files (*)</translation>
    </message>
    <message>
        <source>Перевірити з&apos;єднання</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Для журналу на сервері вкажіть сервер і базу даних.</source>
        <translation>For a journal on a server, give the server and the database.</translation>
    </message>
    <message>
        <source>Перевірка з&apos;єднання з сервером журналу…</source>
        <translation>Checking the connection to the journal server…</translation>
    </message>
    <message>
        <source>Перевірку з&apos;єднання перервано.</source>
        <translation>The connection check was interrupted.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Ще не надіслано на сервер</source>
        <translation>Not yet sent to the server</translation>
    </message>
    <message>
        <source>Відкликано: %1</source>
        <translation>Withdrawn: %1</translation>
    </message>
    <message>
        <source>Змін запису: %1 (кнопка «Історія…»)</source>
        <translation>Changes of the record: %1 (the “History…” button)</translation>
    </message>
    <message>
        <source>Якість</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Точність</source>
        <translation>Accuracy</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>усі</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Журнал налагоджень</source>
        <translation>Set-up journal</translation>
    </message>
    <message>
        <source>якісне і точне</source>
        <translation>good and accurate</translation>
    </message>
    <message>
        <source>не якісне</source>
        <translation>poor quality</translation>
    </message>
    <message>
        <source>точність не достатня</source>
        <translation>accuracy insufficient</translation>
    </message>
    <message>
        <source>з будь-якою вадою</source>
        <translation>with any fault</translation>
    </message>
    <message>
        <source>Від</source>
        <translation>From</translation>
    </message>
    <message>
        <source>До</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>чинні</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>відкликані</source>
        <translation>withdrawn</translation>
    </message>
    <message>
        <source>Стан</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Відкрити в головному вікні</source>
        <translation>Open in the main window</translation>
    </message>
    <message>
        <source>Протокол запису…</source>
        <translation>Record protocol…</translation>
    </message>
    <message>
        <source>Звіт за період…</source>
        <translation>Period report…</translation>
    </message>
    <message>
        <source>Вивантажити…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Виправити…</source>
        <translation>Correct…</translation>
    </message>
    <message>
        <source>Відкликати…</source>
        <translation>Withdraw…</translation>
    </message>
    <message>
        <source>Історія…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>Контрольна карта…</source>
        <translation>Control chart…</translation>
    </message>
    <message>
        <source>Запис не вдається прочитати з журналу.</source>
        <translation>The record cannot be read from the journal.</translation>
    </message>
    <message>
        <source>Протокол запису</source>
        <translation>Record protocol</translation>
    </message>
    <message>
        <source>особа «%1»</source>
        <translation>person “%1”</translation>
    </message>
    <message>
        <source>висновок: %1</source>
        <translation>verdict: %1</translation>
    </message>
    <message>
        <source>стан: %1</source>
        <translation>state: %1</translation>
    </message>
    <message>
        <source>без обмежень</source>
        <translation>no limits</translation>
    </message>
    <message>
        <source>від %1 до %2 включно</source>
        <translation>from %1 to %2 inclusive</translation>
    </message>
    <message>
        <source>від %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>до %1 включно</source>
        <translation>to %1 inclusive</translation>
    </message>
    <message>
        <source>усі записи</source>
        <translation>all records</translation>
    </message>
    <message>
        <source>усі записи (з %1 по %2)</source>
        <translation>all records (%1 to %2)</translation>
    </message>
    <message>
        <source>Звіт за період</source>
        <translation>Period report</translation>
    </message>
    <message>
        <source>звіт.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>Вивантажити записи</source>
        <translation>Export records</translation>
    </message>
    <message>
        <source>журнал.csv</source>
        <translation>journal.csv</translation>
    </message>
    <message>
        <source>Таблиця CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Запис уже відкликано: %1</source>
        <translation>The record is already withdrawn: %1</translation>
    </message>
</context>
<context>
    <name>LimitsDialog</name>
    <message>
        <source>Межі за позначенням</source>
        <translation>Limits from notation</translation>
    </message>
    <message>
        <source>Позначення з креслення</source>
        <translation>Notation from the drawing</translation>
    </message>
    <message>
        <source>Позначення з креслення:</source>
        <translation>Notation from the drawing:</translation>
    </message>
    <message>
        <source>Прочитано як:</source>
        <translation>Read as:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Квалітет, допуск:</source>
        <translation>Grade, tolerance:</translation>
    </message>
    <message>
        <source>Відхилення:</source>
        <translation>Deviations:</translation>
    </message>
    <message>
        <source>Межі:</source>
        <translation>Limits:</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&lt;p&gt;Ліцензія: GNU General Public License версії 3 або (на ваш вибір) будь-якої пізнішої версії (GPL-3.0-or-later). Це вільна програма: її можна поширювати та змінювати на цих умовах; вона поширюється без будь-яких гарантій. Повний текст ліцензії — у файлі LICENSE та на &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;gnu.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Вбудовані шрифти Liberation Sans — SIL Open Font License 1.1; бібліотека Qt — GNU LGPL 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Licence: GNU General Public License version 3 or (at your option) any later version (GPL-3.0-or-later). This is free software: you may redistribute and change it under these terms; it comes without any warranty. The full licence text is in the file LICENSE and at &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;gnu.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Embedded Liberation Sans fonts — SIL Open Font License 1.1; the Qt library — GNU LGPL 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Відкрити…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Недавні файли</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Зберегти…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Зберегти як…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Варіанти завдань…</source>
        <translation>Exercise variants…</translation>
    </message>
    <message>
        <source>Вийти</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Межі за позначенням…</source>
        <translation>Limits from notation…</translation>
    </message>
    <message>
        <source>&amp;Довідка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Як користуватися</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Як користуватися&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Виберіть вид поверхні й уведіть найменший і найбільший діаметри за кресленням (D нм, D нб).&lt;/li&gt;&lt;li&gt;Уведіть діаметри пробних деталей D1…D5; прапорцями ввімкніть D6…D10, якщо деталей більше.&lt;/li&gt;&lt;li&gt;Уведіть ціну поділки c вимірювального інструмента, виберіть спосіб регулювання положення різального інструмента і, де треба, ціну поділки.&lt;/li&gt;&lt;li&gt;Уведіть ім&apos;я виконавця (поле «Ідентифікаційні дані користувача програми») і натисніть «Розрахувати». Поля з помилкою зафарбовуються червоним; червоне поле пояснює, що в ньому не так, під вказівником миші (пояснення першого з них з&apos;являється одразу після розрахунку). Виправте їх і натисніть ще раз.&lt;/li&gt;&lt;li&gt;«Якість і точність налагоджування» показує дві умови, «Графічне представлення результатів» — налагодження на кресленні деталі.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Числа можна вводити з комою або крапкою. Будь-яка зміна вхідних даних скасовує показані результати.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Файли.&lt;/b&gt; «Файл → Зберегти…» записує вхідні дані (з помилковими текстами включно) у файл &lt;i&gt;.kelvorn.json&lt;/i&gt;; «Відкрити…» заповнює ними поля так, ніби їх уведено з клавіатури.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Межі за позначенням.&lt;/b&gt; «Правка → Межі за позначенням…» (Ctrl+L) читає межі так, як їх дає креслення: позначення поля допуску («40 h11», «25 H7», «40 H7») або відхилення («40 −0,16», «40 +0,021/−0,005», «40 ±0,05»). Під час уведення діалог показує вал чи отвір, квалітет, обидва відхилення й обидві межі або пояснює, чому текст не прочитано. «OK» записує D нм і D нб, ніби їх уведено з клавіатури, а для позначення ще й вибирає вид поверхні: вал — зовнішня, отвір — внутрішня.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Протокол.&lt;/b&gt; «Файл → Зберегти протокол (PDF)…» і «Друкувати протокол…» (Ctrl+P) дають протокол налагодження на аркушах A4: виконавця, верстат, деталь і примітку, вхідні дані, результати, хід розв&apos;язку, обидві умови, рекомендації, графік із легендою, Cp і Cpk та рядки для підписів оператора й того, хто перевірив. Протокол можна зберегти лише після розрахунку.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Журнал.&lt;/b&gt; «Журнал → Записати налагодження» (Ctrl+J) зберігає розрахунок разом із верстатом, деталлю (обидва обов&apos;язкові) і приміткою; «Записувати кожен розрахунок» робить це після кожного розрахунку. «Відкрити журнал…» показує записи, новіші зверху, з фільтрами за верстатом, деталлю, особою, датами, висновком і станом та графік зміни розмірів. Кнопки внизу вікна: «Відкрити в головному вікні», «Протокол запису…», «Звіт за період…» (PDF записів за фільтром), «Вивантажити…» (CSV або JSON Lines), «Виправити…» (верстат, деталь, примітка), «Відкликати…» (із причиною) та «Історія…» (хто, коли й що змінив). Нічого не видаляється: відкликаний запис лишається сірим і перекресленим. «Контрольна карта…» будує карти X̄ і S налагоджень одного верстата й однієї деталі. «Розташування журналу…»: на цьому комп&apos;ютері або на сервері.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Прилад.&lt;/b&gt; «Прилад…» задає послідовний порт цифрового штангенциркуля чи мікрометра, його швидкість і, якщо прилад відповідає лише на запит, текст запиту; «Перевірити» показує наступний показ. Кожен показ записується в наступне порожнє поле D1…D10, ніби його введено з клавіатури, а праворуч у рядку меню видно, куди він потрапив або чому його не прийнято; F2 просить прилад надіслати показ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Без вікон.&lt;/b&gt; &lt;code&gt;kelvorn --batch ФАЙЛ…&lt;/code&gt; розраховує файли й виводить результати; &lt;code&gt;--json&lt;/code&gt; виводить їх як JSON, &lt;code&gt;--chart ГРАФІК.png&lt;/code&gt; записує графік. Докладніше: &lt;code&gt;kelvorn --help&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How to use&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose the surface and type the smallest and largest diameters from the drawing (D min, D max).&lt;/li&gt;&lt;li&gt;Type the diameters of the test parts D1…D5; switch on D6…D10 with their check boxes if there are more parts.&lt;/li&gt;&lt;li&gt;Type the division value c of the measuring instrument, choose the cutting tool positioning method and, where needed, its division value.&lt;/li&gt;&lt;li&gt;Type the operator&apos;s name (the field “Program user identification”) and press “Calculate”. Fields with an error are painted red; a red field tells what is wrong with it under the mouse pointer (the first one&apos;s explanation appears right after the calculation). Correct them and press again.&lt;/li&gt;&lt;li&gt;“Set-up quality and accuracy” shows the two conditions, “Graphical presentation of results” the set-up on the part&apos;s drawing.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Numbers may be typed with a comma or a point. Any change of the inputs cancels the results shown.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Files.&lt;/b&gt; “File → Save…” writes the inputs (wrong texts included) to a &lt;i&gt;.kelvorn.json&lt;/i&gt; file; “Open…” fills the fields with them as if they were typed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Limits from notation.&lt;/b&gt; “Edit → Limits from notation…” (Ctrl+L) reads the limits as the drawing gives them: a tolerance zone (“40 h11”, “25 H7”, “40 H7”) or deviations (“40 −0,16”, “40 +0,021/−0,005”, “40 ±0,05”). While you type, the dialog shows shaft or hole, the grade, both deviations and both limits, or explains why the text was not read. “OK” writes D min and D max as if they were typed and, for a tolerance zone, also chooses the surface: shaft — external, hole — internal.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protocol.&lt;/b&gt; “File → Save protocol (PDF)…” and “Print protocol…” (Ctrl+P) give the set-up protocol on A4 sheets: operator, machine, part and note, inputs, results, worked solution, both conditions, advice, the chart with its legend, Cp and Cpk, and lines for the signatures of the operator and the inspector. The protocol can be saved only after a calculation.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Journal.&lt;/b&gt; “Journal → Record the set-up” (Ctrl+J) keeps the calculation with the machine, the part (both required) and a note; “Record every calculation” does so after every calculation. “Open the journal…” shows the records, newest first, with filters by machine, part, person, dates, verdict and state, and a chart of the sizes over time. The buttons at the bottom: “Open in the main window”, “Record protocol…”, “Period report…” (a PDF of the filtered records), “Export…” (CSV or JSON Lines), “Correct…” (machine, part, note), “Withdraw…” (with a reason) and “History…” (who changed what, and when). Nothing is deleted: a withdrawn record stays, grey and struck through. “Control chart…” draws the X̄ and S charts of the set-ups of one machine and one part. “Journal location…”: on this computer or on a server.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Instrument.&lt;/b&gt; “Instrument…” sets the serial port of a digital caliper or micrometer, its speed and, if the instrument answers only when asked, the request text; “Test” shows the next reading. Each reading goes into the next empty field D1…D10 as if it were typed, and the right of the menu bar shows where it went or why it was refused; F2 asks the instrument for a reading.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Without windows.&lt;/b&gt; &lt;code&gt;kelvorn --batch FILE…&lt;/code&gt; computes the files and prints the results; &lt;code&gt;--json&lt;/code&gt; prints them as JSON, &lt;code&gt;--chart CHART.png&lt;/code&gt; writes the chart. More: &lt;code&gt;kelvorn --help&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Налагодження токарного верстата за пробними деталями: допуск на налагодження, налагоджувальний розмір, перевірка якості й точності налагодження.&lt;/p&gt;%3&lt;p&gt;Qt %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Setting up a lathe by test parts: the set-up tolerance, the set-up size, the check of the set-up quality and accuracy.&lt;/p&gt;%3&lt;p&gt;Qt %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1. Як користуватися</source>
        <translation>%1. How to use</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Результати вимірювань</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Очистити поля</source>
        <translation>Clear fields</translation>
    </message>
    <message>
        <source>Спосіб регулювання положення різального інструмента</source>
        <translation>Cutting tool positioning method</translation>
    </message>
    <message>
        <source>Ціна поділки:</source>
        <translation>Division value:</translation>
    </message>
    <message>
        <source>Розрахунки</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>нб</source>
        <translation>max</translation>
    </message>
    <message>
        <source>нм</source>
        <translation>min</translation>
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
        <source>вим</source>
        <translation>meas</translation>
    </message>
    <message>
        <source>Похибка розрахунку</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>розр</source>
        <translation>calc</translation>
    </message>
    <message>
        <source>Допуск на налагодження</source>
        <translation>Set-up tolerance</translation>
    </message>
    <message>
        <source>налаг</source>
        <translation>set</translation>
    </message>
    <message>
        <source>рег</source>
        <translation>adj</translation>
    </message>
    <message>
        <source>Середній розмір пробних деталей</source>
        <translation>Mean size of the test parts</translation>
    </message>
    <message>
        <source>Налагоджувальний розмір</source>
        <translation>Set-up size</translation>
    </message>
    <message>
        <source>Якість і точність налагоджування</source>
        <translation>Set-up quality and accuracy</translation>
    </message>
    <message>
        <source>Графічне представлення результатів</source>
        <translation>Graphical presentation of results</translation>
    </message>
    <message>
        <source>Оброблювана поверхня</source>
        <translation>Machined surface</translation>
    </message>
    <message>
        <source>Вид поверхні:</source>
        <translation>Surface:</translation>
    </message>
    <message>
        <source>Найменший діаметр за кресленням</source>
        <translation>Smallest diameter on the drawing</translation>
    </message>
    <message>
        <source>Найбільший діаметр за кресленням</source>
        <translation>Largest diameter on the drawing</translation>
    </message>
    <message>
        <source>Ідентифікаційні дані користувача програми</source>
        <translation>Program user identification</translation>
    </message>
    <message>
        <source>Ціна поділки вимірювального інструмента</source>
        <translation>Instrument division value</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>D%1, мм</source>
        <translation>D%1, mm</translation>
    </message>
    <message>
        <source>Використовувати D%1</source>
        <translation>Use D%1</translation>
    </message>
    <message>
        <source>D нм, мм</source>
        <translation>D min, mm</translation>
    </message>
    <message>
        <source>D нб, мм</source>
        <translation>D max, mm</translation>
    </message>
    <message>
        <source>Ціна поділки c, мм</source>
        <translation>Division value c, mm</translation>
    </message>
    <message>
        <source>Виконавець</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Спосіб регулювання</source>
        <translation>Positioning method</translation>
    </message>
    <message>
        <source>Ціна поділки пристрою регулювання</source>
        <translation>Division value of the positioning device</translation>
    </message>
    <message>
        <source>Розраховано</source>
        <translation>Calculated</translation>
    </message>
</context>
<context>
    <name>ProtocolActions</name>
    <message>
        <source>Зберегти протокол (PDF)…</source>
        <translation>Save protocol (PDF)…</translation>
    </message>
    <message>
        <source>Друкувати протокол…</source>
        <translation>Print protocol…</translation>
    </message>
    <message>
        <source>Зберегти протокол (PDF)</source>
        <translation>Save protocol (PDF)</translation>
    </message>
    <message>
        <source>Протокол налагодження</source>
        <translation>Set-up protocol</translation>
    </message>
    <message>
        <source>Друкувати протокол</source>
        <translation>Print protocol</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Kelvorn. Якість і точність налагоджування</source>
        <translation>Kelvorn. Set-up quality and accuracy</translation>
    </message>
    <message>
        <source>Перевірка якості налагоджування</source>
        <translation>Set-up quality check</translation>
    </message>
    <message>
        <source>Якщо наступна умова виконується, то налагоджування якісне, 
     якщо не виконується - треба виконати підналагодження.</source>
        <translation>If the following condition is met, the set-up is of good quality; 
     if it is not met, a re-adjustment is needed.</translation>
    </message>
    <message>
        <source>налаг</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Унова виконується, отже налагоджування якісне!</source>
        <translation>The condition holds, so the set-up is of good quality!</translation>
    </message>
    <message>
        <source>Точність налагоджування</source>
        <translation>Set-up accuracy</translation>
    </message>
    <message>
        <source>Якщо наступна умова виконується, то точність налагодження достатня.</source>
        <translation>If the following condition is met, the set-up accuracy is sufficient.</translation>
    </message>
    <message>
        <source>факт</source>
        <translation>act</translation>
    </message>
    <message>
        <source>розрахункове значення критерію Стьюдента</source>
        <translation>calculated value of Student&apos;s t</translation>
    </message>
    <message>
        <source>теоретичне значення критерію Стьюдента</source>
        <translation>critical value of Student&apos;s t</translation>
    </message>
    <message>
        <source>Умова виконується, отже точність налагоджування достатня!</source>
        <translation>The condition holds, so the set-up accuracy is sufficient!</translation>
    </message>
    <message>
        <source>Рекомендації</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Хід розв&apos;язку…</source>
        <translation>Worked solution…</translation>
    </message>
</context>
<context>
    <name>SavePath</name>
    <message>
        <source>«%1» вже існує. Замінити його?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Замінити</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>протокол.pdf</source>
        <translation>protocol.pdf</translation>
    </message>
</context>
<context>
    <name>SolutionWindow</name>
    <message>
        <source>Kelvorn. Хід розв&apos;язку</source>
        <translation>Kelvorn. Worked solution</translation>
    </message>
    <message>
        <source>Хід розв&apos;язку</source>
        <translation>Worked solution</translation>
    </message>
</context>
<context>
    <name>TrendView</name>
    <message>
        <source>%1
Верстат: %2
Деталь: %3
D̄ = %4 мм, D налаг = %5 мм, D̄ − D налаг = %6 мм
Якість: %7; точність: %8</source>
        <translation>%1
Machine: %2
Part: %3
D̄ = %4 mm, D set = %5 mm, D̄ − D set = %6 mm
Quality: %7; accuracy: %8</translation>
    </message>
</context>
<context>
    <name>VariantsDialog</name>
    <message>
        <source>Варіанти завдань</source>
        <translation>Exercise variants</translation>
    </message>
    <message>
        <source>Кількість варіантів:</source>
        <translation>Number of variants:</translation>
    </message>
    <message>
        <source>Те саме насіння дає ті самі варіанти.</source>
        <translation>The same seed gives the same variants.</translation>
    </message>
    <message>
        <source>Насіння:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>поширені поля допусків від 10 до 120 мм</source>
        <translation>common tolerance zones from 10 to 120 mm</translation>
    </message>
    <message>
        <source>Позначення через кому, наприклад «40 h11, 25 H7». Без них: </source>
        <translation>Notations separated by commas, for example “40 h11, 25 H7”. Without them: </translation>
    </message>
    <message>
        <source>Позначення креслень:</source>
        <translation>Drawing notations:</translation>
    </message>
    <message>
        <source>від</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Пробних деталей:</source>
        <translation>Test parts:</translation>
    </message>
    <message>
        <source>Частка, де не виконується умова якості:</source>
        <translation>Share failing the quality condition:</translation>
    </message>
    <message>
        <source>Частка, де не виконується умова точності:</source>
        <translation>Share failing the accuracy condition:</translation>
    </message>
    <message>
        <source>Частка, де не виконуються обидві умови:</source>
        <translation>Share failing both conditions:</translation>
    </message>
    <message>
        <source>Частка, де обидві умови виконуються:</source>
        <translation>Share meeting both conditions:</translation>
    </message>
    <message>
        <source>Огляд…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Тека:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Тека для варіантів</source>
        <translation>Folder for the variants</translation>
    </message>
    <message>
        <source>Скласти</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Виберіть теку для варіантів.</source>
        <translation>Choose a folder for the variants.</translation>
    </message>
    <message>
        <source>Варіантів: %1, насіння: %2. У теці «%3» записано файли вхідних даних і завдання (variant-NN), відповіді (key.pdf, key.csv) і список групи (class.csv).</source>
        <translation>Variants: %1, seed: %2. The folder “%3” now holds the input files and tasks (variant-NN), the answers (key.pdf, key.csv) and the class list (class.csv).</translation>
    </message>
</context>
</TS>
