<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>ChartWindow</name>
        <message>
            <source>Kelvorn. Графічне представлення результатів</source>
            <translation>Kelvorn. Графічне представлення результатів</translation>
        </message>
    </context>
    <context>
        <name>ControlChartArea</name>
        <message>
            <source>%1, верстат %2
x̄ = %3 мм, s = %4 мм, n = %5</source>
            <translation>%1, верстат %2
x̄ = %3 мм, s = %4 мм, n = %5</translation>
        </message>
        <message>
            <source>
Початок нової фази</source>
            <translation>
Початок нової фази</translation>
        </message>
    </context>
    <context>
        <name>ControlChartView</name>
        <message>
            <source>X̄, правило %1: %2</source>
            <translation>X̄, правило %1: %2</translation>
        </message>
        <message>
            <source>S, правило %1: %2</source>
            <translation>S, правило %1: %2</translation>
        </message>
        <message>
            <source>Контрольна карта</source>
            <translation>Контрольна карта</translation>
        </message>
        <message>
            <source>усі</source>
            <translation>усі</translation>
        </message>
        <message>
            <source>Почати нову фазу з вибраного</source>
            <translation>Почати нову фазу з вибраного</translation>
        </message>
        <message>
            <source>Зняти позначку фази</source>
            <translation>Зняти позначку фази</translation>
        </message>
        <message>
            <source>Правила:</source>
            <translation>Правила:</translation>
        </message>
        <message>
            <source>База, налагоджень:</source>
            <translation>База, налагоджень:</translation>
        </message>
        <message>
            <source>Дата</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>x̄, мм</source>
            <translation>x̄, мм</translation>
        </message>
        <message>
            <source>s, мм</source>
            <translation>s, мм</translation>
        </message>
        <message>
            <source>Правила</source>
            <translation>Правила</translation>
        </message>
        <message>
            <source>Прийнято, %</source>
            <translation>Прийнято, %</translation>
        </message>
        <message>
            <source>Останнє позначене</source>
            <translation>Останнє позначене</translation>
        </message>
        <message>
            <source>Правило</source>
            <translation>Правило</translation>
        </message>
        <message>
            <source>Спершу клацніть точку налагодження на карті.</source>
            <translation>Спершу клацніть точку налагодження на карті.</translation>
        </message>
        <message>
            <source>Позначку фази можна змінити, лише коли сервер журналу доступний.</source>
            <translation>Позначку фази можна змінити, лише коли сервер журналу доступний.</translation>
        </message>
        <message>
            <source>Контрольна карта будується для одного верстата й однієї деталі: оберіть їх у фільтрі журналу.</source>
            <translation>Контрольна карта будується для одного верстата й однієї деталі: оберіть їх у фільтрі журналу.</translation>
        </message>
        <message>
            <source>Верстат «%1», деталь «%2»: налагоджень %3, фаз %4; база першої фази %5, x̿ = %6 мм, s̄ = %7 мм.</source>
            <translation>Верстат «%1», деталь «%2»: налагоджень %3, фаз %4; база першої фази %5, x̿ = %6 мм, s̄ = %7 мм.</translation>
        </message>
        <message>
            <source>Правила: %1; база першої фази %2 налагоджень, x̿ = %3 мм, s̄ = %4 мм; фаз: %5.</source>
            <translation>Правила: %1; база першої фази %2 налагоджень, x̿ = %3 мм, s̄ = %4 мм; фаз: %5.</translation>
        </message>
        <message>
            <source>%1: x̄ = %2 мм, s = %3 мм. %4</source>
            <translation>%1: x̄ = %2 мм, s = %3 мм. %4</translation>
        </message>
        <message>
            <source>Позначених налагоджень немає.</source>
            <translation>Позначених налагоджень немає.</translation>
        </message>
        <message>
            <source>Контрольна карта X̄–S</source>
            <translation>Контрольна карта X̄–S</translation>
        </message>
        <message>
            <source>Позначені налагодження</source>
            <translation>Позначені налагодження</translation>
        </message>
    </context>
    <context>
        <name>InputFileSession</name>
        <message>
            <source>Вхідні дані Kelvorn (*%1);;Усі файли (*)</source>
            <translation>Вхідні дані Kelvorn (*%1);;Усі файли (*)</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Зберегти зміни у «%1»?</source>
            <translation>Зберегти зміни у «%1»?</translation>
        </message>
        <message>
            <source>Зберегти</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <source>Не зберігати</source>
            <translation>Не зберігати</translation>
        </message>
        <message>
            <source>Відкрити</source>
            <translation>Відкрити</translation>
        </message>
        <message>
            <source>налагодження</source>
            <translation>налагодження</translation>
        </message>
        <message>
            <source>Зберегти як</source>
            <translation>Зберегти як</translation>
        </message>
    </context>
    <context>
        <name>InstrumentActions</name>
        <message>
            <source>Прилад…</source>
            <translation>Прилад…</translation>
        </message>
        <message>
            <source>Запит показу (F2)</source>
            <translation>Запит показу (F2)</translation>
        </message>
        <message>
            <source>Попросити прилад надіслати показ (F2)</source>
            <translation>Попросити прилад надіслати показ (F2)</translation>
        </message>
        <message>
            <source>Запит не надіслано: у налаштуваннях приладу немає тексту запиту</source>
            <translation>Запит не надіслано: у налаштуваннях приладу немає тексту запиту</translation>
        </message>
        <message>
            <source>Запит не надіслано: прилад не під'єднано</source>
            <translation>Запит не надіслано: прилад не під'єднано</translation>
        </message>
        <message>
            <source>Показ не записано: %1</source>
            <translation>Показ не записано: %1</translation>
        </message>
        <message>
            <source>Показ %1 мм не записано: спершу закрийте вікно «%2»</source>
            <translation>Показ %1 мм не записано: спершу закрийте вікно «%2»</translation>
        </message>
        <message>
            <source>Показ %1 мм не записано: поля D1…D10 заповнені</source>
            <translation>Показ %1 мм не записано: поля D1…D10 заповнені</translation>
        </message>
        <message>
            <source>D%1 ← %2 мм</source>
            <translation>D%1 ← %2 мм</translation>
        </message>
    </context>
    <context>
        <name>InstrumentDialog</name>
        <message>
            <source>Прилад</source>
            <translation>Прилад</translation>
        </message>
        <message>
            <source>немає приладу</source>
            <translation>немає приладу</translation>
        </message>
        <message>
            <source>Порт зі списку або шлях, якого список не показує (наприклад, /dev/pts/5); порожньо — без приладу</source>
            <translation>Порт зі списку або шлях, якого список не показує (наприклад, /dev/pts/5); порожньо — без приладу</translation>
        </message>
        <message>
            <source>немає</source>
            <translation>немає</translation>
        </message>
        <message>
            <source>парна</source>
            <translation>парна</translation>
        </message>
        <message>
            <source>непарна</source>
            <translation>непарна</translation>
        </message>
        <message>
            <source>порожньо — прилад надсилає покази сам</source>
            <translation>порожньо — прилад надсилає покази сам</translation>
        </message>
        <message>
            <source>Текст, яким прилад просять надіслати показ (наприклад, ? або 1); надсилається з CR кнопкою «Запит» або клавішею F2</source>
            <translation>Текст, яким прилад просять надіслати показ (наприклад, ? або 1); надсилається з CR кнопкою «Запит» або клавішею F2</translation>
        </message>
        <message>
            <source>Порт:</source>
            <translation>Порт:</translation>
        </message>
        <message>
            <source>Швидкість, бод:</source>
            <translation>Швидкість, бод:</translation>
        </message>
        <message>
            <source>Біти даних:</source>
            <translation>Біти даних:</translation>
        </message>
        <message>
            <source>Парність:</source>
            <translation>Парність:</translation>
        </message>
        <message>
            <source>Стоп-біти:</source>
            <translation>Стоп-біти:</translation>
        </message>
        <message>
            <source>Запит показу:</source>
            <translation>Запит показу:</translation>
        </message>
        <message>
            <source>Перевірити</source>
            <translation>Перевірити</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>За %1 с прилад не надіслав жодного рядка</source>
            <translation>За %1 с прилад не надіслав жодного рядка</translation>
        </message>
        <message>
            <source>Швидкість має бути від %1 до %2 бод</source>
            <translation>Швидкість має бути від %1 до %2 бод</translation>
        </message>
        <message>
            <source>Виберіть або введіть порт</source>
            <translation>Виберіть або введіть порт</translation>
        </message>
        <message>
            <source>Показ: %1 мм</source>
            <translation>Показ: %1 мм</translation>
        </message>
        <message>
            <source>Відмова: %1</source>
            <translation>Відмова: %1</translation>
        </message>
        <message>
            <source>Чекаю на показ: натисніть кнопку передачі на приладі…</source>
            <translation>Чекаю на показ: натисніть кнопку передачі на приладі…</translation>
        </message>
        <message>
            <source>Запит надіслано, чекаю на показ…</source>
            <translation>Запит надіслано, чекаю на показ…</translation>
        </message>
    </context>
    <context>
        <name>JournalActions</name>
        <message>
            <source>&amp;Журнал</source>
            <translation>&amp;Журнал</translation>
        </message>
        <message>
            <source>Записати налагодження</source>
            <translation>Записати налагодження</translation>
        </message>
        <message>
            <source>Записувати кожен розрахунок</source>
            <translation>Записувати кожен розрахунок</translation>
        </message>
        <message>
            <source>Відкрити журнал…</source>
            <translation>Відкрити журнал…</translation>
        </message>
        <message>
            <source>Розташування журналу…</source>
            <translation>Розташування журналу…</translation>
        </message>
        <message>
            <source>Верстат:</source>
            <translation>Верстат:</translation>
        </message>
        <message>
            <source>Деталь (креслення):</source>
            <translation>Деталь (креслення):</translation>
        </message>
        <message>
            <source>Примітка:</source>
            <translation>Примітка:</translation>
        </message>
        <message>
            <source>Записати</source>
            <translation>Записати</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Розрахунок не записано в журнал; «Записувати кожен розрахунок» вимкнено.
%1</source>
            <translation>Розрахунок не записано в журнал; «Записувати кожен розрахунок» вимкнено.
%1</translation>
        </message>
    </context>
    <context>
        <name>JournalAmendments</name>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Запис від %1: верстат «%2», деталь «%3»</source>
            <translation>Запис від %1: верстат «%2», деталь «%3»</translation>
        </message>
        <message>
            <source>Виправити запис</source>
            <translation>Виправити запис</translation>
        </message>
        <message>
            <source>Верстат:</source>
            <translation>Верстат:</translation>
        </message>
        <message>
            <source>Деталь (креслення):</source>
            <translation>Деталь (креслення):</translation>
        </message>
        <message>
            <source>Примітка:</source>
            <translation>Примітка:</translation>
        </message>
        <message>
            <source>Хто виправляє:</source>
            <translation>Хто виправляє:</translation>
        </message>
        <message>
            <source>Причина:</source>
            <translation>Причина:</translation>
        </message>
        <message>
            <source>Виправити</source>
            <translation>Виправити</translation>
        </message>
        <message>
            <source>Відкликати запис</source>
            <translation>Відкликати запис</translation>
        </message>
        <message>
            <source>Відкликаний запис лишається в журналі, позначений, з причиною й історією.</source>
            <translation>Відкликаний запис лишається в журналі, позначений, з причиною й історією.</translation>
        </message>
        <message>
            <source>Хто відкликає:</source>
            <translation>Хто відкликає:</translation>
        </message>
        <message>
            <source>Відкликати</source>
            <translation>Відкликати</translation>
        </message>
        <message>
            <source>Коли</source>
            <translation>Коли</translation>
        </message>
        <message>
            <source>Хто</source>
            <translation>Хто</translation>
        </message>
        <message>
            <source>Що</source>
            <translation>Що</translation>
        </message>
        <message>
            <source>Причина</source>
            <translation>Причина</translation>
        </message>
        <message>
            <source>записано</source>
            <translation>записано</translation>
        </message>
        <message>
            <source>Історія запису</source>
            <translation>Історія запису</translation>
        </message>
        <message>
            <source>
Відкликано: </source>
            <translation>
Відкликано: </translation>
        </message>
        <message>
            <source>було: %1</source>
            <translation>було: %1</translation>
        </message>
        <message>
            <source>Закрити</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>JournalLocationDialog</name>
        <message>
            <source>як вирішить libpq (PGSSLMODE, інакше prefer)</source>
            <translation>як вирішить libpq (PGSSLMODE, інакше prefer)</translation>
        </message>
        <message>
            <source>disable — без шифрування</source>
            <translation>disable — без шифрування</translation>
        </message>
        <message>
            <source>allow — шифрування, якщо сервер вимагає</source>
            <translation>allow — шифрування, якщо сервер вимагає</translation>
        </message>
        <message>
            <source>prefer — шифрування, якщо сервер може</source>
            <translation>prefer — шифрування, якщо сервер може</translation>
        </message>
        <message>
            <source>require — лише зашифроване; центр перевіряється, якщо є його файл</source>
            <translation>require — лише зашифроване; центр перевіряється, якщо є його файл</translation>
        </message>
        <message>
            <source>verify-ca — сертифікат виданий довіреним центром</source>
            <translation>verify-ca — сертифікат виданий довіреним центром</translation>
        </message>
        <message>
            <source>verify-full — сертифікат довіреного центру на ім'я сервера</source>
            <translation>verify-full — сертифікат довіреного центру на ім'я сервера</translation>
        </message>
        <message>
            <source>Розташування журналу</source>
            <translation>Розташування журналу</translation>
        </message>
        <message>
            <source>на цьому комп'ютері</source>
            <translation>на цьому комп'ютері</translation>
        </message>
        <message>
            <source>на сервері</source>
            <translation>на сервері</translation>
        </message>
        <message>
            <source>Сервер:</source>
            <translation>Сервер:</translation>
        </message>
        <message>
            <source>Порт:</source>
            <translation>Порт:</translation>
        </message>
        <message>
            <source>База даних:</source>
            <translation>База даних:</translation>
        </message>
        <message>
            <source>Користувач:</source>
            <translation>Користувач:</translation>
        </message>
        <message>
            <source>Пароль програма не зберігає: його дає PostgreSQL з ~/.pgpass або PGPASSWORD.</source>
            <translation>Пароль програма не зберігає: його дає PostgreSQL з ~/.pgpass або PGPASSWORD.</translation>
        </message>
        <message>
            <source>Шифрування (sslmode):</source>
            <translation>Шифрування (sslmode):</translation>
        </message>
        <message>
            <source>Вибрати…</source>
            <translation>Вибрати…</translation>
        </message>
        <message>
            <source>Сертифікати центру (sslrootcert):</source>
            <translation>Сертифікати центру (sslrootcert):</translation>
        </message>
        <message>
            <source>Сертифікати центру сертифікації</source>
            <translation>Сертифікати центру сертифікації</translation>
        </message>
        <message>
            <source>Сертифікати (*.crt *.pem *.cer);;Усі файли (*)</source>
            <translation>Сертифікати (*.crt *.pem *.cer);;Усі файли (*)</translation>
        </message>
        <message>
            <source>Перевірити з'єднання</source>
            <translation>Перевірити з'єднання</translation>
        </message>
        <message>
            <source>Зберегти</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Для журналу на сервері вкажіть сервер і базу даних.</source>
            <translation>Для журналу на сервері вкажіть сервер і базу даних.</translation>
        </message>
        <message>
            <source>Перевірка з'єднання з сервером журналу…</source>
            <translation>Перевірка з'єднання з сервером журналу…</translation>
        </message>
        <message>
            <source>Перевірку з'єднання перервано.</source>
            <translation>Перевірку з'єднання перервано.</translation>
        </message>
    </context>
    <context>
        <name>JournalModel</name>
        <message>
            <source>Ще не надіслано на сервер</source>
            <translation>Ще не надіслано на сервер</translation>
        </message>
        <message>
            <source>Відкликано: %1</source>
            <translation>Відкликано: %1</translation>
        </message>
        <message>
            <source>Змін запису: %1 (кнопка «Історія…»)</source>
            <translation>Змін запису: %1 (кнопка «Історія…»)</translation>
        </message>
        <message>
            <source>Якість</source>
            <translation>Якість</translation>
        </message>
        <message>
            <source>Точність</source>
            <translation>Точність</translation>
        </message>
    </context>
    <context>
        <name>JournalWindow</name>
        <message>
            <source>усі</source>
            <translation>усі</translation>
        </message>
        <message>
            <source>Журнал налагоджень</source>
            <translation>Журнал налагоджень</translation>
        </message>
        <message>
            <source>якісне і точне</source>
            <translation>якісне і точне</translation>
        </message>
        <message>
            <source>не якісне</source>
            <translation>не якісне</translation>
        </message>
        <message>
            <source>точність не достатня</source>
            <translation>точність не достатня</translation>
        </message>
        <message>
            <source>з будь-якою вадою</source>
            <translation>з будь-якою вадою</translation>
        </message>
        <message>
            <source>Від</source>
            <translation>Від</translation>
        </message>
        <message>
            <source>До</source>
            <translation>До</translation>
        </message>
        <message>
            <source>Висновок</source>
            <translation>Висновок</translation>
        </message>
        <message>
            <source>чинні</source>
            <translation>чинні</translation>
        </message>
        <message>
            <source>відкликані</source>
            <translation>відкликані</translation>
        </message>
        <message>
            <source>Стан</source>
            <translation>Стан</translation>
        </message>
        <message>
            <source>Відкрити в головному вікні</source>
            <translation>Відкрити в головному вікні</translation>
        </message>
        <message>
            <source>Протокол запису…</source>
            <translation>Протокол запису…</translation>
        </message>
        <message>
            <source>Звіт за період…</source>
            <translation>Звіт за період…</translation>
        </message>
        <message>
            <source>Вивантажити…</source>
            <translation>Вивантажити…</translation>
        </message>
        <message>
            <source>Закрити</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Виправити…</source>
            <translation>Виправити…</translation>
        </message>
        <message>
            <source>Відкликати…</source>
            <translation>Відкликати…</translation>
        </message>
        <message>
            <source>Історія…</source>
            <translation>Історія…</translation>
        </message>
        <message>
            <source>Контрольна карта…</source>
            <translation>Контрольна карта…</translation>
        </message>
        <message>
            <source>Запис не вдається прочитати з журналу.</source>
            <translation>Запис не вдається прочитати з журналу.</translation>
        </message>
        <message>
            <source>Протокол запису</source>
            <translation>Протокол запису</translation>
        </message>
        <message>
            <source>особа «%1»</source>
            <translation>особа «%1»</translation>
        </message>
        <message>
            <source>висновок: %1</source>
            <translation>висновок: %1</translation>
        </message>
        <message>
            <source>стан: %1</source>
            <translation>стан: %1</translation>
        </message>
        <message>
            <source>без обмежень</source>
            <translation>без обмежень</translation>
        </message>
        <message>
            <source>від %1 до %2 включно</source>
            <translation>від %1 до %2 включно</translation>
        </message>
        <message>
            <source>від %1</source>
            <translation>від %1</translation>
        </message>
        <message>
            <source>до %1 включно</source>
            <translation>до %1 включно</translation>
        </message>
        <message>
            <source>усі записи</source>
            <translation>усі записи</translation>
        </message>
        <message>
            <source>усі записи (з %1 по %2)</source>
            <translation>усі записи (з %1 по %2)</translation>
        </message>
        <message>
            <source>Звіт за період</source>
            <translation>Звіт за період</translation>
        </message>
        <message>
            <source>звіт.pdf</source>
            <translation>звіт.pdf</translation>
        </message>
        <message>
            <source>Вивантажити записи</source>
            <translation>Вивантажити записи</translation>
        </message>
        <message>
            <source>журнал.csv</source>
            <translation>журнал.csv</translation>
        </message>
        <message>
            <source>Таблиця CSV (*.csv)</source>
            <translation>Таблиця CSV (*.csv)</translation>
        </message>
        <message>
            <source>Запис уже відкликано: %1</source>
            <translation>Запис уже відкликано: %1</translation>
        </message>
    </context>
    <context>
        <name>LimitsDialog</name>
        <message>
            <source>Межі за позначенням</source>
            <translation>Межі за позначенням</translation>
        </message>
        <message>
            <source>Позначення з креслення</source>
            <translation>Позначення з креслення</translation>
        </message>
        <message>
            <source>Позначення з креслення:</source>
            <translation>Позначення з креслення:</translation>
        </message>
        <message>
            <source>Прочитано як:</source>
            <translation>Прочитано як:</translation>
        </message>
        <message>
            <source>Вид:</source>
            <translation>Вид:</translation>
        </message>
        <message>
            <source>Квалітет, допуск:</source>
            <translation>Квалітет, допуск:</translation>
        </message>
        <message>
            <source>Відхилення:</source>
            <translation>Відхилення:</translation>
        </message>
        <message>
            <source>Межі:</source>
            <translation>Межі:</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>&lt;p&gt;Ліцензія: GNU General Public License версії 3 або (на ваш вибір) будь-якої пізнішої версії (GPL-3.0-or-later). Це вільна програма: її можна поширювати та змінювати на цих умовах; вона поширюється без будь-яких гарантій. Повний текст ліцензії — у файлі LICENSE та на &lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;gnu.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Вбудовані шрифти Liberation Sans — SIL Open Font License 1.1; бібліотека Qt — GNU LGPL 3.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Ліцензія: GNU General Public License версії 3 або (на ваш вибір) будь-якої пізнішої версії (GPL-3.0-or-later). Це вільна програма: її можна поширювати та змінювати на цих умовах; вона поширюється без будь-яких гарантій. Повний текст ліцензії — у файлі LICENSE та на &lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;gnu.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Вбудовані шрифти Liberation Sans — SIL Open Font License 1.1; бібліотека Qt — GNU LGPL 3.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&amp;Файл</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>Відкрити…</source>
            <translation>Відкрити…</translation>
        </message>
        <message>
            <source>Недавні файли</source>
            <translation>Недавні файли</translation>
        </message>
        <message>
            <source>Зберегти…</source>
            <translation>Зберегти…</translation>
        </message>
        <message>
            <source>Зберегти як…</source>
            <translation>Зберегти як…</translation>
        </message>
        <message>
            <source>Варіанти завдань…</source>
            <translation>Варіанти завдань…</translation>
        </message>
        <message>
            <source>Вийти</source>
            <translation>Вийти</translation>
        </message>
        <message>
            <source>&amp;Правка</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>Межі за позначенням…</source>
            <translation>Межі за позначенням…</translation>
        </message>
        <message>
            <source>&amp;Довідка</source>
            <translation>&amp;Довідка</translation>
        </message>
        <message>
            <source>Як користуватися</source>
            <translation>Як користуватися</translation>
        </message>
        <message>
            <source>Про програму</source>
            <translation>Про програму</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Як користуватися&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Виберіть вид поверхні й уведіть найменший і найбільший діаметри за кресленням (D нм, D нб).&lt;/li&gt;&lt;li&gt;Уведіть діаметри пробних деталей D1…D5; прапорцями ввімкніть D6…D10, якщо деталей більше.&lt;/li&gt;&lt;li&gt;Уведіть ціну поділки c вимірювального інструмента, виберіть спосіб регулювання положення різального інструмента і, де треба, ціну поділки.&lt;/li&gt;&lt;li&gt;Уведіть ім'я виконавця (поле «Ідентифікаційні дані користувача програми») і натисніть «Розрахувати». Поля з помилкою зафарбовуються червоним; червоне поле пояснює, що в ньому не так, під вказівником миші (пояснення першого з них з'являється одразу після розрахунку). Виправте їх і натисніть ще раз.&lt;/li&gt;&lt;li&gt;«Якість і точність налагоджування» показує дві умови, «Графічне представлення результатів» — налагодження на кресленні деталі.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Числа можна вводити з комою або крапкою. Будь-яка зміна вхідних даних скасовує показані результати.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Файли.&lt;/b&gt; «Файл → Зберегти…» записує вхідні дані (з помилковими текстами включно) у файл &lt;i&gt;.kelvorn.json&lt;/i&gt;; «Відкрити…» заповнює ними поля так, ніби їх уведено з клавіатури.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Межі за позначенням.&lt;/b&gt; «Правка → Межі за позначенням…» (Ctrl+L) читає межі так, як їх дає креслення: позначення поля допуску («40 h11», «25 H7», «40 H7») або відхилення («40 −0,16», «40 +0,021/−0,005», «40 ±0,05»). Під час уведення діалог показує вал чи отвір, квалітет, обидва відхилення й обидві межі або пояснює, чому текст не прочитано. «OK» записує D нм і D нб, ніби їх уведено з клавіатури, а для позначення ще й вибирає вид поверхні: вал — зовнішня, отвір — внутрішня.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Протокол.&lt;/b&gt; «Файл → Зберегти протокол (PDF)…» і «Друкувати протокол…» (Ctrl+P) дають протокол налагодження на аркушах A4: виконавця, верстат, деталь і примітку, вхідні дані, результати, хід розв'язку, обидві умови, рекомендації, графік із легендою, Cp і Cpk та рядки для підписів оператора й того, хто перевірив. Протокол можна зберегти лише після розрахунку.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Журнал.&lt;/b&gt; «Журнал → Записати налагодження» (Ctrl+J) зберігає розрахунок разом із верстатом, деталлю (обидва обов'язкові) і приміткою; «Записувати кожен розрахунок» робить це після кожного розрахунку. «Відкрити журнал…» показує записи, новіші зверху, з фільтрами за верстатом, деталлю, особою, датами, висновком і станом та графік зміни розмірів. Кнопки внизу вікна: «Відкрити в головному вікні», «Протокол запису…», «Звіт за період…» (PDF записів за фільтром), «Вивантажити…» (CSV або JSON Lines), «Виправити…» (верстат, деталь, примітка), «Відкликати…» (із причиною) та «Історія…» (хто, коли й що змінив). Нічого не видаляється: відкликаний запис лишається сірим і перекресленим. «Контрольна карта…» будує карти X̄ і S налагоджень одного верстата й однієї деталі. «Розташування журналу…»: на цьому комп'ютері або на сервері.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Прилад.&lt;/b&gt; «Прилад…» задає послідовний порт цифрового штангенциркуля чи мікрометра, його швидкість і, якщо прилад відповідає лише на запит, текст запиту; «Перевірити» показує наступний показ. Кожен показ записується в наступне порожнє поле D1…D10, ніби його введено з клавіатури, а праворуч у рядку меню видно, куди він потрапив або чому його не прийнято; F2 просить прилад надіслати показ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Без вікон.&lt;/b&gt; &lt;code&gt;kelvorn --batch ФАЙЛ…&lt;/code&gt; розраховує файли й виводить результати; &lt;code&gt;--json&lt;/code&gt; виводить їх як JSON, &lt;code&gt;--chart ГРАФІК.png&lt;/code&gt; записує графік. Докладніше: &lt;code&gt;kelvorn --help&lt;/code&gt;.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Як користуватися&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Виберіть вид поверхні й уведіть найменший і найбільший діаметри за кресленням (D нм, D нб).&lt;/li&gt;&lt;li&gt;Уведіть діаметри пробних деталей D1…D5; прапорцями ввімкніть D6…D10, якщо деталей більше.&lt;/li&gt;&lt;li&gt;Уведіть ціну поділки c вимірювального інструмента, виберіть спосіб регулювання положення різального інструмента і, де треба, ціну поділки.&lt;/li&gt;&lt;li&gt;Уведіть ім'я виконавця (поле «Ідентифікаційні дані користувача програми») і натисніть «Розрахувати». Поля з помилкою зафарбовуються червоним; червоне поле пояснює, що в ньому не так, під вказівником миші (пояснення першого з них з'являється одразу після розрахунку). Виправте їх і натисніть ще раз.&lt;/li&gt;&lt;li&gt;«Якість і точність налагоджування» показує дві умови, «Графічне представлення результатів» — налагодження на кресленні деталі.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Числа можна вводити з комою або крапкою. Будь-яка зміна вхідних даних скасовує показані результати.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Файли.&lt;/b&gt; «Файл → Зберегти…» записує вхідні дані (з помилковими текстами включно) у файл &lt;i&gt;.kelvorn.json&lt;/i&gt;; «Відкрити…» заповнює ними поля так, ніби їх уведено з клавіатури.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Межі за позначенням.&lt;/b&gt; «Правка → Межі за позначенням…» (Ctrl+L) читає межі так, як їх дає креслення: позначення поля допуску («40 h11», «25 H7», «40 H7») або відхилення («40 −0,16», «40 +0,021/−0,005», «40 ±0,05»). Під час уведення діалог показує вал чи отвір, квалітет, обидва відхилення й обидві межі або пояснює, чому текст не прочитано. «OK» записує D нм і D нб, ніби їх уведено з клавіатури, а для позначення ще й вибирає вид поверхні: вал — зовнішня, отвір — внутрішня.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Протокол.&lt;/b&gt; «Файл → Зберегти протокол (PDF)…» і «Друкувати протокол…» (Ctrl+P) дають протокол налагодження на аркушах A4: виконавця, верстат, деталь і примітку, вхідні дані, результати, хід розв'язку, обидві умови, рекомендації, графік із легендою, Cp і Cpk та рядки для підписів оператора й того, хто перевірив. Протокол можна зберегти лише після розрахунку.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Журнал.&lt;/b&gt; «Журнал → Записати налагодження» (Ctrl+J) зберігає розрахунок разом із верстатом, деталлю (обидва обов'язкові) і приміткою; «Записувати кожен розрахунок» робить це після кожного розрахунку. «Відкрити журнал…» показує записи, новіші зверху, з фільтрами за верстатом, деталлю, особою, датами, висновком і станом та графік зміни розмірів. Кнопки внизу вікна: «Відкрити в головному вікні», «Протокол запису…», «Звіт за період…» (PDF записів за фільтром), «Вивантажити…» (CSV або JSON Lines), «Виправити…» (верстат, деталь, примітка), «Відкликати…» (із причиною) та «Історія…» (хто, коли й що змінив). Нічого не видаляється: відкликаний запис лишається сірим і перекресленим. «Контрольна карта…» будує карти X̄ і S налагоджень одного верстата й однієї деталі. «Розташування журналу…»: на цьому комп'ютері або на сервері.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Прилад.&lt;/b&gt; «Прилад…» задає послідовний порт цифрового штангенциркуля чи мікрометра, його швидкість і, якщо прилад відповідає лише на запит, текст запиту; «Перевірити» показує наступний показ. Кожен показ записується в наступне порожнє поле D1…D10, ніби його введено з клавіатури, а праворуч у рядку меню видно, куди він потрапив або чому його не прийнято; F2 просить прилад надіслати показ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Без вікон.&lt;/b&gt; &lt;code&gt;kelvorn --batch ФАЙЛ…&lt;/code&gt; розраховує файли й виводить результати; &lt;code&gt;--json&lt;/code&gt; виводить їх як JSON, &lt;code&gt;--chart ГРАФІК.png&lt;/code&gt; записує графік. Докладніше: &lt;code&gt;kelvorn --help&lt;/code&gt;.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Налагодження токарного верстата за пробними деталями: допуск на налагодження, налагоджувальний розмір, перевірка якості й точності налагодження.&lt;/p&gt;%3&lt;p&gt;Qt %4.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;Налагодження токарного верстата за пробними деталями: допуск на налагодження, налагоджувальний розмір, перевірка якості й точності налагодження.&lt;/p&gt;%3&lt;p&gt;Qt %4.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>%1. Як користуватися</source>
            <translation>%1. Як користуватися</translation>
        </message>
        <message>
            <source>Закрити</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Результати вимірювань</source>
            <translation>Результати вимірювань</translation>
        </message>
        <message>
            <source>мм</source>
            <translation>мм</translation>
        </message>
        <message>
            <source>Очистити поля</source>
            <translation>Очистити поля</translation>
        </message>
        <message>
            <source>Спосіб регулювання положення різального інструмента</source>
            <translation>Спосіб регулювання положення різального інструмента</translation>
        </message>
        <message>
            <source>Ціна поділки:</source>
            <translation>Ціна поділки:</translation>
        </message>
        <message>
            <source>Розрахунки</source>
            <translation>Розрахунки</translation>
        </message>
        <message>
            <source>Допуск</source>
            <translation>Допуск</translation>
        </message>
        <message>
            <source>нб</source>
            <translation>нб</translation>
        </message>
        <message>
            <source>нм</source>
            <translation>нм</translation>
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
            <source>вим</source>
            <translation>вим</translation>
        </message>
        <message>
            <source>Похибка розрахунку</source>
            <translation>Похибка розрахунку</translation>
        </message>
        <message>
            <source>розр</source>
            <translation>розр</translation>
        </message>
        <message>
            <source>Допуск на налагодження</source>
            <translation>Допуск на налагодження</translation>
        </message>
        <message>
            <source>налаг</source>
            <translation>налаг</translation>
        </message>
        <message>
            <source>рег</source>
            <translation>рег</translation>
        </message>
        <message>
            <source>Середній розмір пробних деталей</source>
            <translation>Середній розмір пробних деталей</translation>
        </message>
        <message>
            <source>Налагоджувальний розмір</source>
            <translation>Налагоджувальний розмір</translation>
        </message>
        <message>
            <source>Якість і точність налагоджування</source>
            <translation>Якість і точність налагоджування</translation>
        </message>
        <message>
            <source>Графічне представлення результатів</source>
            <translation>Графічне представлення результатів</translation>
        </message>
        <message>
            <source>Оброблювана поверхня</source>
            <translation>Оброблювана поверхня</translation>
        </message>
        <message>
            <source>Вид поверхні:</source>
            <translation>Вид поверхні:</translation>
        </message>
        <message>
            <source>Найменший діаметр за кресленням</source>
            <translation>Найменший діаметр за кресленням</translation>
        </message>
        <message>
            <source>Найбільший діаметр за кресленням</source>
            <translation>Найбільший діаметр за кресленням</translation>
        </message>
        <message>
            <source>Ідентифікаційні дані користувача програми</source>
            <translation>Ідентифікаційні дані користувача програми</translation>
        </message>
        <message>
            <source>Ціна поділки вимірювального інструмента</source>
            <translation>Ціна поділки вимірювального інструмента</translation>
        </message>
        <message>
            <source>Розрахувати</source>
            <translation>Розрахувати</translation>
        </message>
        <message>
            <source>D%1, мм</source>
            <translation>D%1, мм</translation>
        </message>
        <message>
            <source>Використовувати D%1</source>
            <translation>Використовувати D%1</translation>
        </message>
        <message>
            <source>D нм, мм</source>
            <translation>D нм, мм</translation>
        </message>
        <message>
            <source>D нб, мм</source>
            <translation>D нб, мм</translation>
        </message>
        <message>
            <source>Ціна поділки c, мм</source>
            <translation>Ціна поділки c, мм</translation>
        </message>
        <message>
            <source>Виконавець</source>
            <translation>Виконавець</translation>
        </message>
        <message>
            <source>Спосіб регулювання</source>
            <translation>Спосіб регулювання</translation>
        </message>
        <message>
            <source>Ціна поділки пристрою регулювання</source>
            <translation>Ціна поділки пристрою регулювання</translation>
        </message>
        <message>
            <source>Розраховано</source>
            <translation>Розраховано</translation>
        </message>
    </context>
    <context>
        <name>ProtocolActions</name>
        <message>
            <source>Зберегти протокол (PDF)…</source>
            <translation>Зберегти протокол (PDF)…</translation>
        </message>
        <message>
            <source>Друкувати протокол…</source>
            <translation>Друкувати протокол…</translation>
        </message>
        <message>
            <source>Зберегти протокол (PDF)</source>
            <translation>Зберегти протокол (PDF)</translation>
        </message>
        <message>
            <source>Протокол налагодження</source>
            <translation>Протокол налагодження</translation>
        </message>
        <message>
            <source>Друкувати протокол</source>
            <translation>Друкувати протокол</translation>
        </message>
    </context>
    <context>
        <name>ResultsWindow</name>
        <message>
            <source>Kelvorn. Якість і точність налагоджування</source>
            <translation>Kelvorn. Якість і точність налагоджування</translation>
        </message>
        <message>
            <source>Перевірка якості налагоджування</source>
            <translation>Перевірка якості налагоджування</translation>
        </message>
        <message>
            <source>Якщо наступна умова виконується, то налагоджування якісне, 
     якщо не виконується - треба виконати підналагодження.</source>
            <translation>Якщо наступна умова виконується, то налагоджування якісне, 
     якщо не виконується - треба виконати підналагодження.</translation>
        </message>
        <message>
            <source>налаг</source>
            <translation>налаг</translation>
        </message>
        <message>
            <source>Унова виконується, отже налагоджування якісне!</source>
            <translation>Унова виконується, отже налагоджування якісне!</translation>
        </message>
        <message>
            <source>Точність налагоджування</source>
            <translation>Точність налагоджування</translation>
        </message>
        <message>
            <source>Якщо наступна умова виконується, то точність налагодження достатня.</source>
            <translation>Якщо наступна умова виконується, то точність налагодження достатня.</translation>
        </message>
        <message>
            <source>факт</source>
            <translation>факт</translation>
        </message>
        <message>
            <source>розрахункове значення критерію Стьюдента</source>
            <translation>розрахункове значення критерію Стьюдента</translation>
        </message>
        <message>
            <source>теоретичне значення критерію Стьюдента</source>
            <translation>теоретичне значення критерію Стьюдента</translation>
        </message>
        <message>
            <source>Умова виконується, отже точність налагоджування достатня!</source>
            <translation>Умова виконується, отже точність налагоджування достатня!</translation>
        </message>
        <message>
            <source>Рекомендації</source>
            <translation>Рекомендації</translation>
        </message>
        <message>
            <source>Хід розв'язку…</source>
            <translation>Хід розв'язку…</translation>
        </message>
    </context>
    <context>
        <name>SavePath</name>
        <message>
            <source>«%1» вже існує. Замінити його?</source>
            <translation>«%1» вже існує. Замінити його?</translation>
        </message>
        <message>
            <source>Замінити</source>
            <translation>Замінити</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>протокол.pdf</source>
            <translation>протокол.pdf</translation>
        </message>
    </context>
    <context>
        <name>SolutionWindow</name>
        <message>
            <source>Kelvorn. Хід розв'язку</source>
            <translation>Kelvorn. Хід розв'язку</translation>
        </message>
        <message>
            <source>Хід розв'язку</source>
            <translation>Хід розв'язку</translation>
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
Верстат: %2
Деталь: %3
D̄ = %4 мм, D налаг = %5 мм, D̄ − D налаг = %6 мм
Якість: %7; точність: %8</translation>
        </message>
    </context>
    <context>
        <name>VariantsDialog</name>
        <message>
            <source>Варіанти завдань</source>
            <translation>Варіанти завдань</translation>
        </message>
        <message>
            <source>Кількість варіантів:</source>
            <translation>Кількість варіантів:</translation>
        </message>
        <message>
            <source>Те саме насіння дає ті самі варіанти.</source>
            <translation>Те саме насіння дає ті самі варіанти.</translation>
        </message>
        <message>
            <source>Насіння:</source>
            <translation>Насіння:</translation>
        </message>
        <message>
            <source>поширені поля допусків від 10 до 120 мм</source>
            <translation>поширені поля допусків від 10 до 120 мм</translation>
        </message>
        <message>
            <source>Позначення через кому, наприклад «40 h11, 25 H7». Без них: </source>
            <translation>Позначення через кому, наприклад «40 h11, 25 H7». Без них: </translation>
        </message>
        <message>
            <source>Позначення креслень:</source>
            <translation>Позначення креслень:</translation>
        </message>
        <message>
            <source>від</source>
            <translation>від</translation>
        </message>
        <message>
            <source>до</source>
            <translation>до</translation>
        </message>
        <message>
            <source>Пробних деталей:</source>
            <translation>Пробних деталей:</translation>
        </message>
        <message>
            <source>Частка, де не виконується умова якості:</source>
            <translation>Частка, де не виконується умова якості:</translation>
        </message>
        <message>
            <source>Частка, де не виконується умова точності:</source>
            <translation>Частка, де не виконується умова точності:</translation>
        </message>
        <message>
            <source>Частка, де не виконуються обидві умови:</source>
            <translation>Частка, де не виконуються обидві умови:</translation>
        </message>
        <message>
            <source>Частка, де обидві умови виконуються:</source>
            <translation>Частка, де обидві умови виконуються:</translation>
        </message>
        <message>
            <source>Огляд…</source>
            <translation>Огляд…</translation>
        </message>
        <message>
            <source>Тека:</source>
            <translation>Тека:</translation>
        </message>
        <message>
            <source>Тека для варіантів</source>
            <translation>Тека для варіантів</translation>
        </message>
        <message>
            <source>Скласти</source>
            <translation>Скласти</translation>
        </message>
        <message>
            <source>Скасувати</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <source>Виберіть теку для варіантів.</source>
            <translation>Виберіть теку для варіантів.</translation>
        </message>
        <message>
            <source>Варіантів: %1, насіння: %2. У теці «%3» записано файли вхідних даних і завдання (variant-NN), відповіді (key.pdf, key.csv) і список групи (class.csv).</source>
            <translation>Варіантів: %1, насіння: %2. У теці «%3» записано файли вхідних даних і завдання (variant-NN), відповіді (key.pdf, key.csv) і список групи (class.csv).</translation>
        </message>
    </context>
</TS>
