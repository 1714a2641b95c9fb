<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>«%1» не є ключем відповідей: його перший рядок має бути рядком назв стовпців, який записує --variants.</source>
        <translation>“%1” is not an answer key: its first line must be the line of column names that --variants writes.</translation>
    </message>
    <message>
        <source>«%1», рядок %2: це не рядок ключа відповідей.</source>
        <translation>“%1”, line %2: this is not a line of an answer key.</translation>
    </message>
    <message>
        <source>«%1»: у першому рядку мають бути назви стовпців, серед них «Студент» і «Варіант».</source>
        <translation>“%1”: the first line must hold the column names, among them “Студент” and “Варіант” (or “student” and “variant”).</translation>
    </message>
    <message>
        <source>полів %1, а в рядку назв %2</source>
        <translation>%1 fields, but %2 in the line of names</translation>
    </message>
    <message>
        <source>не вказано студента</source>
        <translation>no student given</translation>
    </message>
    <message>
        <source>варіанта «%1» немає в ключі</source>
        <translation>variant “%1” is not in the key</translation>
    </message>
    <message>
        <source>%1, варіант %2 (рядок %3): правильно %4, неправильно %5, без відповіді %6
</source>
        <translation>%1, variant %2 (line %3): right %4, wrong %5, not answered %6
</translation>
    </message>
    <message>
        <source>  %1: немає відповіді (правильно %2)
</source>
        <translation>  %1: no answer (right: %2)
</translation>
    </message>
    <message>
        <source>  %1: %2 — неправильно, правильно %3, різниця %4
</source>
        <translation>  %1: %2 — wrong, right: %3, difference %4
</translation>
    </message>
    <message>
        <source>  %1: «%2» — неправильно, правильно %3
</source>
        <translation>  %1: “%2” — wrong, right: %3
</translation>
    </message>
    <message>
        <source>Рядок %1 не перевірено: %2
</source>
        <translation>Line %1 not checked: %2
</translation>
    </message>
    <message>
        <source>файл завеликий</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Не вдається прочитати файл «%1»: %2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Ідентифікаційні дані користувача</source>
        <translation>User identification</translation>
    </message>
    <message>
        <source>Ціна поділки</source>
        <translation>Division value</translation>
    </message>
    <message>
        <source>примітка «%1»</source>
        <translation>note “%1”</translation>
    </message>
    <message>
        <source>Сервер журналу недоступний: запис збережено в «%1» до надсилання (%2)
</source>
        <translation>The journal server is unreachable: the record is kept in “%1” until it is sent (%2)
</translation>
    </message>
    <message>
        <source>Записано в журнал «%1»: %2
</source>
        <translation>Recorded in the journal “%1”: %2
</translation>
    </message>
    <message>
        <source>Файл: %1
</source>
        <translation>File: %1
</translation>
    </message>
    <message>
        <source>Помилки введення:
</source>
        <translation>Input errors:
</translation>
    </message>
    <message>
        <source>Перевірка якості налагоджування: %1
  %2
</source>
        <translation>Set-up quality check: %1
  %2
</translation>
    </message>
    <message>
        <source>Точність налагоджування: %1
  %2
</source>
        <translation>Set-up accuracy: %1
  %2
</translation>
    </message>
    <message>
        <source>
Хід розв&apos;язку:
</source>
        <translation>
Worked solution:
</translation>
    </message>
    <message>
        <source>
Рекомендації:
</source>
        <translation>
Advice:
</translation>
    </message>
    <message>
        <source>%1 «%2»: це файл вхідних даних; виберіть інше ім&apos;я</source>
        <translation>%1 “%2”: this is an input file; choose another name</translation>
    </message>
    <message>
        <source>--chart і --protocol називають один файл «%1»; виберіть різні імена</source>
        <translation>--chart and --protocol name the same file “%1”; choose different names</translation>
    </message>
    <message>
        <source>--chart потребує рівно одного файлу вхідних даних
</source>
        <translation>--chart needs exactly one input file
</translation>
    </message>
    <message>
        <source>--protocol потребує рівно одного файлу вхідних даних
</source>
        <translation>--protocol needs exactly one input file
</translation>
    </message>
    <message>
        <source>«%1»: не вдається побудувати малюнок
</source>
        <translation>“%1”: cannot draw the picture
</translation>
    </message>
    <message>
        <source>Розрахунок не завершено: «%1» не записано
</source>
        <translation>The calculation did not finish: “%1” not written
</translation>
    </message>
    <message>
        <source>Не вдається записати результати у стандартний вивід (%1)
</source>
        <translation>Cannot write the results to the standard output (%1)
</translation>
    </message>
    <message>
        <source>у січні</source>
        <translation>in January</translation>
    </message>
    <message>
        <source>у лютому</source>
        <translation>in February</translation>
    </message>
    <message>
        <source>у березні</source>
        <translation>in March</translation>
    </message>
    <message>
        <source>у квітні</source>
        <translation>in April</translation>
    </message>
    <message>
        <source>у травні</source>
        <translation>in May</translation>
    </message>
    <message>
        <source>у червні</source>
        <translation>in June</translation>
    </message>
    <message>
        <source>у липні</source>
        <translation>in July</translation>
    </message>
    <message>
        <source>у серпні</source>
        <translation>in August</translation>
    </message>
    <message>
        <source>у вересні</source>
        <translation>in September</translation>
    </message>
    <message>
        <source>у жовтні</source>
        <translation>in October</translation>
    </message>
    <message>
        <source>у листопаді</source>
        <translation>in November</translation>
    </message>
    <message>
        <source>у грудні</source>
        <translation>in December</translation>
    </message>
    <message>
        <source>дата має бути у вигляді РРРР-ММ-ДД або ДД.ММ.РРРР</source>
        <translation>the date must be written YYYY-MM-DD or DD.MM.YYYY</translation>
    </message>
    <message>
        <source>року %1 немає</source>
        <translation>there is no year %1</translation>
    </message>
    <message>
        <source>місяця %1 немає</source>
        <translation>there is no month %1</translation>
    </message>
    <message>
        <source>дня %1 %2 %3 року немає: у ньому %4 %5</source>
        <translation>there is no day %1 %2 %3: it has %4 %5</translation>
    </message>
    <message>
        <source>день</source>
        <translation>days</translation>
    </message>
    <message>
        <source>днів</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Вивантажено записів: 0: %1
</source>
        <translation>Records exported: 0: %1
</translation>
    </message>
    <message>
        <source>журнал порожній</source>
        <translation>the journal is empty</translation>
    </message>
    <message>
        <source>жоден запис журналу не відповідає відбору</source>
        <translation>no record of the journal matches the filter</translation>
    </message>
    <message>
        <source>Вивантажено записів: %1
</source>
        <translation>Records exported: %1
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Показати цю довідку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показати версію програми.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>Розрахувати файли без вікон і вивести результати.</source>
        <translation>Calculate the files without windows and print the results.</translation>
    </message>
    <message>
        <source>Виводити результати як JSON (з --batch або --limits).</source>
        <translation>Print the results as JSON (with --batch or --limits).</translation>
    </message>
    <message>
        <source>Вивести межі за позначеннями креслення (&quot;40 h11&quot;, &quot;Ø25 H7&quot;, &quot;40 -0,16&quot;) без вікон; позначення замість файлів.</source>
        <translation>Print the limits of drawing notations (&quot;40 h11&quot;, &quot;Ø25 H7&quot;, &quot;40 -0,16&quot;) without windows; notations instead of files.</translation>
    </message>
    <message>
        <source>Записати графік розрахунку одного файлу в PNG.</source>
        <translation>Write the chart of one file&apos;s calculation to a PNG.</translation>
    </message>
    <message>
        <source>ФАЙЛ.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>Лише з одним файлом, з --batch або без: записати протокол налагодження в PDF, коли розрахунок завершено (зупинений розрахунок нічого не записує і каже про це). Дисплей і встановлені шрифти не потрібні: шрифт програма має з собою і вбудовує в PDF. Результати виводяться так, як їх виводить --batch.</source>
        <translation>With one file only, with or without --batch: write the set-up protocol to a PDF when the calculation is complete (a stopped calculation writes nothing and says so). No display and no installed fonts are needed: the program carries its font and embeds it in the PDF. The results are printed as --batch prints them.</translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>Записати кожен повний розрахунок у журнал налагоджень (з --batch).</source>
        <translation>Record every complete calculation in the set-up journal (with --batch).</translation>
    </message>
    <message>
        <source>Верстат: для запису в журнал і для вивантаження.</source>
        <translation>Machine: for recording in the journal and for exporting.</translation>
    </message>
    <message>
        <source>ВЕРСТАТ</source>
        <translation>MACHINE</translation>
    </message>
    <message>
        <source>Деталь: для запису в журнал і для вивантаження.</source>
        <translation>Part: for recording in the journal and for exporting.</translation>
    </message>
    <message>
        <source>ДЕТАЛЬ</source>
        <translation>PART</translation>
    </message>
    <message>
        <source>Примітка до записів у журнал (з --record).</source>
        <translation>A note to the journal records (with --record).</translation>
    </message>
    <message>
        <source>ТЕКСТ</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Вивантажити записи журналу у ФАЙЛ.csv або ФАЙЛ.jsonl.</source>
        <translation>Export the journal&apos;s records to FILE.csv or FILE.jsonl.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Вивантажити записи від цього дня (РРРР-ММ-ДД або ДД.ММ.РРРР).</source>
        <translation>Export the records from this day on (YYYY-MM-DD or DD.MM.YYYY).</translation>
    </message>
    <message>
        <source>ДАТА</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Вивантажити записи до цього дня включно (РРРР-ММ-ДД або ДД.ММ.РРРР).</source>
        <translation>Export the records up to and including this day (YYYY-MM-DD or DD.MM.YYYY).</translation>
    </message>
    <message>
        <source>Журнал: файл SQLite або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА [?sslmode=verify-full&amp;sslrootcert=ФАЙЛ] (без цього — збережене налаштування).</source>
        <translation>Journal: an SQLite file or postgresql://USER@SERVER:PORT/DATABASE [?sslmode=verify-full&amp;sslrootcert=FILE] (without it, the saved setting).</translation>
    </message>
    <message>
        <source>ЖУРНАЛ</source>
        <translation>JOURNAL</translation>
    </message>
    <message>
        <source>Відкрити вікна, під&apos;єднані до вимірювального приладу на цьому порту (ttyUSB0, COM3 або шлях), із запам&apos;ятованими налаштуваннями.</source>
        <translation>Open the windows connected to the measuring instrument on this port (ttyUSB0, COM3 or a path), with the remembered settings.</translation>
    </message>
    <message>
        <source>ПОРТ</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Швидкість порту приладу, бод (з --instrument або --instrument-test).</source>
        <translation>The instrument port&apos;s speed, baud (with --instrument or --instrument-test).</translation>
    </message>
    <message>
        <source>ЧИСЛО</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Текст запиту показу, що надсилається приладу з CR (з --instrument або --instrument-test).</source>
        <translation>The reading request text sent to the instrument with CR (with --instrument or --instrument-test).</translation>
    </message>
    <message>
        <source>Без вікон: виводити кожен показ приладу на цьому порту (або чому його відхилено) окремим рядком.</source>
        <translation>Without windows: print each reading of the instrument on this port (or why it was refused) on a line of its own.</translation>
    </message>
    <message>
        <source>Завершити --instrument-test після стількох рядків.</source>
        <translation>End --instrument-test after this many lines.</translation>
    </message>
    <message>
        <source>Вивести контрольні карти X̄ і S налагоджень одного верстата й однієї деталі з журналу та позначені правилами налагодження (з --machine, --part, --from, --to, --rules, --baseline, --json).</source>
        <translation>Print the X̄ and S control charts of one machine&apos;s and one part&apos;s set-ups from the journal and the set-ups the rules flag (with --machine, --part, --from, --to, --rules, --baseline, --json).</translation>
    </message>
    <message>
        <source>Правила серій для --control-chart: western-electric (типово) або nelson.</source>
        <translation>Run rules for --control-chart: western-electric (default) or nelson.</translation>
    </message>
    <message>
        <source>ПРАВИЛА</source>
        <translation>RULES</translation>
    </message>
    <message>
        <source>База контрольної карти: перші ЧИСЛО налагоджень (типово — усі).</source>
        <translation>The control chart&apos;s baseline: the first NUMBER set-ups (default: all).</translation>
    </message>
    <message>
        <source>Скласти КІЛЬКІСТЬ варіантів завдань у теку --out: файли вхідних даних, завдання (PDF), відповіді (key.pdf, key.csv) і список групи (class.csv).</source>
        <translation>Make COUNT exercise variants in the folder --out: input files, task sheets (PDF), answers (key.pdf, key.csv) and the class list (class.csv).</translation>
    </message>
    <message>
        <source>КІЛЬКІСТЬ</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>Насіння варіантів (ціле число): те саме насіння дає ті самі варіанти.</source>
        <translation>The variants&apos; seed (a whole number): the same seed gives the same variants.</translation>
    </message>
    <message>
        <source>НАСІННЯ</source>
        <translation>SEED</translation>
    </message>
    <message>
        <source>Тека для варіантів (з --variants).</source>
        <translation>The folder for the variants (with --variants).</translation>
    </message>
    <message>
        <source>ТЕКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Позначення креслень для варіантів через кому: &quot;40 h11, 25 H7&quot; (без цього — поширені поля допусків валів і отворів від 10 до 120 мм).</source>
        <translation>Drawing notations for the variants, separated by commas: &quot;40 h11, 25 H7&quot; (without it, common tolerance classes of shafts and holes from 10 to 120 mm).</translation>
    </message>
    <message>
        <source>ПОЗНАЧЕННЯ</source>
        <translation>NOTATIONS</translation>
    </message>
    <message>
        <source>Кількість пробних деталей у варіантах: &quot;5-10&quot; (типово) або одне число.</source>
        <translation>The number of test parts in the variants: &quot;5-10&quot; (default) or one number.</translation>
    </message>
    <message>
        <source>ВІД-ДО</source>
        <translation>FROM-TO</translation>
    </message>
    <message>
        <source>Частки варіантів, де не виконується умова якості, точності, обидві, жодна: &quot;1,1,1,1&quot; (типово).</source>
        <translation>The shares of variants that fail the quality condition, the accuracy condition, both, neither: &quot;1,1,1,1&quot; (default).</translation>
    </message>
    <message>
        <source>Я,Т,ОБИДВІ,ЖОДНА</source>
        <translation>Q,A,BOTH,NEITHER</translation>
    </message>
    <message>
        <source>Перевірити відповіді студентів (ВІДПОВІДІ.csv, позиційний аргумент) за ключем КЛЮЧ.csv, складеним --variants.</source>
        <translation>Check the students&apos; answers (ANSWERS.csv, a positional argument) against the key KEY.csv made by --variants.</translation>
    </message>
    <message>
        <source>КЛЮЧ.csv</source>
        <translation>KEY.csv</translation>
    </message>
    <message>
        <source>Налагодження токарного верстата за пробними деталями.</source>
        <translation>Setting up a lathe by test parts.</translation>
    </message>
    <message>
        <source>Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька.</source>
        <translation>An input file (.kelvorn.json); with --batch there may be several.</translation>
    </message>
    <message>
        <source>[ФАЙЛ…]</source>
        <translation>[FILE…]</translation>
    </message>
    <message>
        <source> або </source>
        <translation> or </translation>
    </message>
    <message>
        <source>--%1 діє лише з %2</source>
        <translation>--%1 works only with %2</translation>
    </message>
    <message>
        <source>порт приладу не може бути порожнім</source>
        <translation>the instrument&apos;s port cannot be empty</translation>
    </message>
    <message>
        <source>«%1»: швидкість має бути цілим числом бод від %2 до %3</source>
        <translation>“%1”: the speed must be a whole number of baud from %2 to %3</translation>
    </message>
    <message>
        <source>--instrument не поєднується з --instrument-test</source>
        <translation>--instrument does not go with --instrument-test</translation>
    </message>
    <message>
        <source>--instrument-speed і --instrument-request діють лише з --instrument або --instrument-test</source>
        <translation>--instrument-speed and --instrument-request work only with --instrument or --instrument-test</translation>
    </message>
    <message>
        <source>--count діє лише з --instrument-test</source>
        <translation>--count works only with --instrument-test</translation>
    </message>
    <message>
        <source>без --batch відкривається лише один файл</source>
        <translation>without --batch only one file is opened</translation>
    </message>
    <message>
        <source>Kelvorn: для вікон програми потрібен графічний дисплей, а підключитися до нього не вдається.
Без вікон програма розраховує файли так: kelvorn --batch ФАЙЛ... (докладніше: kelvorn --help);
вікна без дисплея відкриваються на віртуальному: xvfb-run -a kelvorn
</source>
        <translation>Kelvorn: the program&apos;s windows need a graphical display, and none can be connected to.
Without windows the program calculates files like this: kelvorn --batch FILE... (more: kelvorn --help);
without a display the windows open on a virtual one: xvfb-run -a kelvorn
</translation>
    </message>
    <message>
        <source>--variants і --check-answers не поєднуються з іншими командами</source>
        <translation>--variants and --check-answers do not go with other commands</translation>
    </message>
    <message>
        <source>--variants і --check-answers — окремі команди</source>
        <translation>--variants and --check-answers are separate commands</translation>
    </message>
    <message>
        <source>--check-answers КЛЮЧ.csv потребує одного файлу відповідей ВІДПОВІДІ.csv</source>
        <translation>--check-answers KEY.csv needs one answers file ANSWERS.csv</translation>
    </message>
    <message>
        <source>--variants не бере файлів вхідних даних і --json</source>
        <translation>--variants takes no input files and no --json</translation>
    </message>
    <message>
        <source>--variants: кількість варіантів — ціле число від 1 до %1</source>
        <translation>--variants: the number of variants is a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--variants потребує теки: --out DIR</source>
        <translation>--variants needs a folder: --out DIR</translation>
    </message>
    <message>
        <source>--instrument діє лише з вікнами (без --batch, --limits і --journal-export)</source>
        <translation>--instrument works only with the windows (without --batch, --limits and --journal-export)</translation>
    </message>
    <message>
        <source>--instrument-test не поєднується з іншими діями і файлами вхідних даних</source>
        <translation>--instrument-test does not go with other actions and input files</translation>
    </message>
    <message>
        <source>«%1»: --count має бути цілим числом від 1</source>
        <translation>“%1”: --count must be a whole number from 1</translation>
    </message>
    <message>
        <source>--limits не поєднується з --batch, --chart і --protocol</source>
        <translation>--limits does not go with --batch, --chart and --protocol</translation>
    </message>
    <message>
        <source>--limits потребує хоча б одного позначення, наприклад &quot;40 h11&quot;</source>
        <translation>--limits needs at least one notation, for example &quot;40 h11&quot;</translation>
    </message>
    <message>
        <source>--seed, --out, --codes, --parts і --mix діють лише з --variants</source>
        <translation>--seed, --out, --codes, --parts and --mix work only with --variants</translation>
    </message>
    <message>
        <source>--control-chart не поєднується з --batch, --record, --journal-export і файлами вхідних даних</source>
        <translation>--control-chart does not go with --batch, --record, --journal-export and input files</translation>
    </message>
    <message>
        <source>«%1»: дата має бути у вигляді РРРР-ММ-ДД</source>
        <translation>“%1”: the date must be written YYYY-MM-DD</translation>
    </message>
    <message>
        <source>«%1»: правила серій — western-electric або nelson</source>
        <translation>“%1”: the run rules are western-electric or nelson</translation>
    </message>
    <message>
        <source>«%1»: база — ціле число налагоджень, не менше 2</source>
        <translation>“%1”: the baseline is a whole number of set-ups, at least 2</translation>
    </message>
    <message>
        <source>--rules і --baseline діють лише з --control-chart</source>
        <translation>--rules and --baseline work only with --control-chart</translation>
    </message>
    <message>
        <source>--journal-export не поєднується з --batch, --record і файлами вхідних даних</source>
        <translation>--journal-export does not go with --batch, --record and input files</translation>
    </message>
    <message>
        <source>--from і --to діють лише з --journal-export або --control-chart</source>
        <translation>--from and --to work only with --journal-export or --control-chart</translation>
    </message>
    <message>
        <source>--record діє лише з --batch</source>
        <translation>--record works only with --batch</translation>
    </message>
    <message>
        <source>%1 Для --record вкажіть верстат (--machine) і деталь (--part).</source>
        <translation>%1 For --record give the machine (--machine) and the part (--part).</translation>
    </message>
    <message>
        <source>--json діє лише з --batch або --limits</source>
        <translation>--json works only with --batch or --limits</translation>
    </message>
    <message>
        <source>--batch потребує хоча б одного файлу вхідних даних</source>
        <translation>--batch needs at least one input file</translation>
    </message>
    <message>
        <source>Стандартний вивід закрито: результати не виведено</source>
        <translation>The standard output is closed: the results were not printed</translation>
    </message>
    <message>
        <source>--lang: мова «%1» невідома (uk або en)</source>
        <translation>--lang: unknown language “%1” (uk or en)</translation>
    </message>
    <message>
        <source>Мова текстів програми: uk або en (лише для цього запуску).</source>
        <translation>The language of the program&apos;s texts: uk or en (for this run only).</translation>
    </message>
    <message>
        <source>МОВА</source>
        <translation>LANGUAGE</translation>
    </message>
</context>
<context>
    <name>ControlChartCommand</name>
    <message>
        <source>Вибірка охоплює кілька верстатів (%1): контрольна карта будується для одного, назвіть його: --machine M</source>
        <translation>The selection covers several machines (%1): a control chart is drawn for one, name it: --machine M</translation>
    </message>
    <message>
        <source>Вибірка охоплює кілька деталей (%1): контрольна карта будується для однієї, назвіть її: --part P</source>
        <translation>The selection covers several parts (%1): a control chart is drawn for one, name it: --part P</translation>
    </message>
    <message>
        <source> У вибірці налагоджень: %1.</source>
        <translation> Set-ups in the selection: %1.</translation>
    </message>
    <message>
        <source>Контрольна карта X̄–S: верстат «%1», деталь «%2»
</source>
        <translation>X̄–S control chart: machine “%1”, part “%2”
</translation>
    </message>
    <message>
        <source>Правила: %1
</source>
        <translation>Rules: %1
</translation>
    </message>
    <message>
        <source>Налагоджень: %1; фаз: %2
</source>
        <translation>Set-ups: %1; phases: %2
</translation>
    </message>
    <message>
        <source>Фаза %1 від %2: база %3 налагоджень, x̿ = %4 мм, s̄ = %5 мм
</source>
        <translation>Phase %1 from %2: baseline of %3 set-ups, x̿ = %4 mm, s̄ = %5 mm
</translation>
    </message>
    <message>
        <source>Позначених налагоджень немає: жодне правило не порушено.
</source>
        <translation>No set-ups flagged: no rule is broken.
</translation>
    </message>
    <message>
        <source>Позначені налагодження: %1
</source>
        <translation>Flagged set-ups: %1
</translation>
    </message>
    <message>
        <source>     №  Дата                  x̄, мм     s, мм  Правила
</source>
        <translation>     #  Date                  x̄, mm     s, mm  Rules
</translation>
    </message>
</context>
<context>
    <name>InstrumentCommand</name>
    <message>
        <source>відмова: %1</source>
        <translation>refused: %1</translation>
    </message>
</context>
<context>
    <name>VariantsCommand</name>
    <message>
        <source>Варіантів: %1, насіння: %2, записано файлів: %3</source>
        <translation>Variants: %1, seed: %2, files written: %3</translation>
    </message>
</context>
</TS>
