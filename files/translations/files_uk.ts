<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
<context>
    <name>InputFile</name>
    <message>
        <source>«%1», рядок %2: %3</source>
        <translation>«%1», рядок %2: %3</translation>
    </message>
    <message>
        <source>«%1», рядок %2, ключ «%3»: %4</source>
        <translation>«%1», рядок %2, ключ «%3»: %4</translation>
    </message>
    <message>
        <source>це не JSON: </source>
        <translation>це не JSON: </translation>
    </message>
    <message>
        <source>файл має містити один об&apos;єкт { … }</source>
        <translation>файл має містити один об&apos;єкт { … }</translation>
    </message>
    <message>
        <source>ключ повторюється</source>
        <translation>ключ повторюється</translation>
    </message>
    <message>
        <source>невідомий ключ</source>
        <translation>невідомий ключ</translation>
    </message>
    <message>
        <source>ключа немає; має бути &quot;format&quot;: 1</source>
        <translation>ключа немає; має бути &quot;format&quot;: 1</translation>
    </message>
    <message>
        <source>має бути число 1</source>
        <translation>має бути число 1</translation>
    </message>
    <message>
        <source>невідомий формат %1; ця версія програми читає формат %2</source>
        <translation>невідомий формат %1; ця версія програми читає формат %2</translation>
    </message>
    <message>
        <source>має бути список [ … ]</source>
        <translation>має бути список [ … ]</translation>
    </message>
    <message>
        <source>має бути від %1 до %2 вимірів, а є %3</source>
        <translation>має бути від %1 до %2 вимірів, а є %3</translation>
    </message>
    <message>
        <source>ціна поділки вибирається лише для способів «%1» і «%2»</source>
        <translation>ціна поділки вибирається лише для способів «%1» і «%2»</translation>
    </message>
    <message>
        <source>текст задовгий: %1 символів, поле вміщує %2</source>
        <translation>текст задовгий: %1 символів, поле вміщує %2</translation>
    </message>
    <message>
        <source>текст містить недопустимі символи</source>
        <translation>текст містить недопустимі символи</translation>
    </message>
    <message>
        <source>має бути текст або число</source>
        <translation>має бути текст або число</translation>
    </message>
    <message>
        <source>має бути текст пункту списку або null</source>
        <translation>має бути текст пункту списку або null</translation>
    </message>
    <message>
        <source>має бути текст</source>
        <translation>має бути текст</translation>
    </message>
    <message>
        <source>задає D нм і D нб, тому разом з «%1» його не вказують</source>
        <translation>задає D нм і D нб, тому разом з «%1» його не вказують</translation>
    </message>
    <message>
        <source>має бути текст, наприклад &quot;40 h11&quot;</source>
        <translation>має бути текст, наприклад &quot;40 h11&quot;</translation>
    </message>
    <message>
        <source>«%1» — %2, а поверхня «%3»</source>
        <translation>«%1» — %2, а поверхня «%3»</translation>
    </message>
    <message>
        <source>«%1» немає серед пунктів списку: «%2»</source>
        <translation>«%1» немає серед пунктів списку: «%2»</translation>
    </message>
    <message>
        <source>«%1»: файл завеликий (понад %2 байтів)</source>
        <translation>«%1»: файл завеликий (понад %2 байтів)</translation>
    </message>
    <message>
        <source>«%1»: не вдається відкрити файл (це не звичайний файл)</source>
        <translation>«%1»: не вдається відкрити файл (це не звичайний файл)</translation>
    </message>
    <message>
        <source>«%1»: не вдається відкрити файл (%2)</source>
        <translation>«%1»: не вдається відкрити файл (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>«%1»: не вдається записати файл (%2)</source>
        <translation>«%1»: не вдається записати файл (%2)</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>файл порожній</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>файл порожній: у ньому лише пропуски</source>
        <translation>файл порожній: у ньому лише пропуски</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM) повторено</source>
        <translation>знак порядку байтів (BOM) повторено</translation>
    </message>
    <message>
        <source>зайві символи після %1: %2</source>
        <translation>зайві символи після %1: %2</translation>
    </message>
    <message>
        <source>об&apos;єкта</source>
        <translation>об&apos;єкта</translation>
    </message>
    <message>
        <source>значення</source>
        <translation>значення</translation>
    </message>
    <message>
        <source>керівний символ U+%1</source>
        <translation>керівний символ U+%1</translation>
    </message>
    <message>
        <source>байт 0x%1 (текст не в кодуванні UTF-8)</source>
        <translation>байт 0x%1 (текст не в кодуванні UTF-8)</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM)</source>
        <translation>знак порядку байтів (BOM)</translation>
    </message>
    <message>
        <source>зайва кома перед «]»</source>
        <translation>зайва кома перед «]»</translation>
    </message>
    <message>
        <source>після «:» бракує значення</source>
        <translation>після «:» бракує значення</translation>
    </message>
    <message>
        <source>бракує значення перед «%1»</source>
        <translation>бракує значення перед «%1»</translation>
    </message>
    <message>
        <source>текст пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</source>
        <translation>текст пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</translation>
    </message>
    <message>
        <source>число не може починатися з «+»: «%1»</source>
        <translation>число не може починатися з «+»: «%1»</translation>
    </message>
    <message>
        <source>число не може починатися з крапки: «%1»</source>
        <translation>число не може починатися з крапки: «%1»</translation>
    </message>
    <message>
        <source>недопустиме значення «%1» (текст пишуть у лапках &quot;…&quot;; true, false і null — малими літерами)</source>
        <translation>недопустиме значення «%1» (текст пишуть у лапках &quot;…&quot;; true, false і null — малими літерами)</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM) посеред тексту</source>
        <translation>знак порядку байтів (BOM) посеред тексту</translation>
    </message>
    <message>
        <source>недопустиме значення: %1</source>
        <translation>недопустиме значення: %1</translation>
    </message>
    <message>
        <source>надто глибока вкладеність</source>
        <translation>надто глибока вкладеність</translation>
    </message>
    <message>
        <source>об&apos;єкт не закрито: текст обривається</source>
        <translation>об&apos;єкт не закрито: текст обривається</translation>
    </message>
    <message>
        <source>зайва кома перед «}»</source>
        <translation>зайва кома перед «}»</translation>
    </message>
    <message>
        <source>кома посеред числа: дробову частину відділяють крапкою (39.84) або пишуть текст у лапках (&quot;39,84&quot;)</source>
        <translation>кома посеред числа: дробову частину відділяють крапкою (39.84) або пишуть текст у лапках (&quot;39,84&quot;)</translation>
    </message>
    <message>
        <source>ключ пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</source>
        <translation>ключ пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</translation>
    </message>
    <message>
        <source>ключ «%1» має бути в лапках &quot;…&quot;</source>
        <translation>ключ «%1» має бути в лапках &quot;…&quot;</translation>
    </message>
    <message>
        <source>очікується ключ у лапках &quot;…&quot;, а не %1</source>
        <translation>очікується ключ у лапках &quot;…&quot;, а не %1</translation>
    </message>
    <message>
        <source>після ключа бракує «:»</source>
        <translation>після ключа бракує «:»</translation>
    </message>
    <message>
        <source>об&apos;єкт закривають «}», а не «]»</source>
        <translation>об&apos;єкт закривають «}», а не «]»</translation>
    </message>
    <message>
        <source>список не закрито: текст обривається</source>
        <translation>список не закрито: текст обривається</translation>
    </message>
    <message>
        <source>список закривають «]», а не «}»</source>
        <translation>список закривають «]», а не «}»</translation>
    </message>
    <message>
        <source>між значеннями бракує «,»</source>
        <translation>між значеннями бракує «,»</translation>
    </message>
    <message>
        <source>текст у лапках не закрито</source>
        <translation>текст у лапках не закрито</translation>
    </message>
    <message>
        <source>текст не в кодуванні UTF-8</source>
        <translation>текст не в кодуванні UTF-8</translation>
    </message>
    <message>
        <source>текст у лапках не закрито до кінця рядка (розрив рядка в тексті пишуть як \n)</source>
        <translation>текст у лапках не закрито до кінця рядка (розрив рядка в тексті пишуть як \n)</translation>
    </message>
    <message>
        <source>текст у лапках не закрито до кінця рядка (повернення каретки в тексті пишуть як \r)</source>
        <translation>текст у лапках не закрито до кінця рядка (повернення каретки в тексті пишуть як \r)</translation>
    </message>
    <message>
        <source>у тексті в лапках знак табуляції; його пишуть як \t</source>
        <translation>у тексті в лапках знак табуляції; його пишуть як \t</translation>
    </message>
    <message>
        <source>у тексті в лапках керівний символ U+%1; його пишуть як \u%1</source>
        <translation>у тексті в лапках керівний символ U+%1; його пишуть як \u%1</translation>
    </message>
    <message>
        <source>після «\» у тексті в лапках стоїть %1</source>
        <translation>після «\» у тексті в лапках стоїть %1</translation>
    </message>
    <message>
        <source>недопустима послідовність «\%1» у тексті в лапках (можна \&quot; \\ \/ \b \f \n \r \t \uXXXX)</source>
        <translation>недопустима послідовність «\%1» у тексті в лапках (можна \&quot; \\ \/ \b \f \n \r \t \uXXXX)</translation>
    </message>
    <message>
        <source>після «\u» мають стояти чотири шістнадцяткові цифри</source>
        <translation>після «\u» мають стояти чотири шістнадцяткові цифри</translation>
    </message>
    <message>
        <source>після «-» бракує цифр</source>
        <translation>після «-» бракує цифр</translation>
    </message>
    <message>
        <source>число не може починатися з нуля</source>
        <translation>число не може починатися з нуля</translation>
    </message>
    <message>
        <source>після десяткової крапки бракує цифр</source>
        <translation>після десяткової крапки бракує цифр</translation>
    </message>
    <message>
        <source>у показнику степеня бракує цифр</source>
        <translation>у показнику степеня бракує цифр</translation>
    </message>
    <message>
        <source>недопустиме число</source>
        <translation>недопустиме число</translation>
    </message>
</context>
</TS>
