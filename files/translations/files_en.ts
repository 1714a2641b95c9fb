<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>InputFile</name>
    <message>
        <source>«%1», рядок %2: %3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <source>«%1», рядок %2, ключ «%3»: %4</source>
        <translation>“%1”, line %2, key “%3”: %4</translation>
    </message>
    <message>
        <source>це не JSON: </source>
        <translation>this is not JSON: </translation>
    </message>
    <message>
        <source>файл має містити один об&apos;єкт { … }</source>
        <translation>the file must hold one object { … }</translation>
    </message>
    <message>
        <source>ключ повторюється</source>
        <translation>the key is repeated</translation>
    </message>
    <message>
        <source>невідомий ключ</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>ключа немає; має бути &quot;format&quot;: 1</source>
        <translation>the key is missing; it must be &quot;format&quot;: 1</translation>
    </message>
    <message>
        <source>має бути число 1</source>
        <translation>must be the number 1</translation>
    </message>
    <message>
        <source>невідомий формат %1; ця версія програми читає формат %2</source>
        <translation>unknown format %1; this version of the program reads format %2</translation>
    </message>
    <message>
        <source>має бути список [ … ]</source>
        <translation>must be a list [ … ]</translation>
    </message>
    <message>
        <source>має бути від %1 до %2 вимірів, а є %3</source>
        <translation>must hold %1 to %2 measurements, but holds %3</translation>
    </message>
    <message>
        <source>ціна поділки вибирається лише для способів «%1» і «%2»</source>
        <translation>a division value is chosen only for the methods “%1” and “%2”</translation>
    </message>
    <message>
        <source>текст задовгий: %1 символів, поле вміщує %2</source>
        <translation>the text is too long: %1 characters, the field holds %2</translation>
    </message>
    <message>
        <source>текст містить недопустимі символи</source>
        <translation>the text holds characters that are not allowed</translation>
    </message>
    <message>
        <source>має бути текст або число</source>
        <translation>must be a text or a number</translation>
    </message>
    <message>
        <source>має бути текст пункту списку або null</source>
        <translation>must be the text of a list item or null</translation>
    </message>
    <message>
        <source>має бути текст</source>
        <translation>must be a text</translation>
    </message>
    <message>
        <source>задає D нм і D нб, тому разом з «%1» його не вказують</source>
        <translation>sets D min and D max, so it is not given together with “%1”</translation>
    </message>
    <message>
        <source>має бути текст, наприклад &quot;40 h11&quot;</source>
        <translation>must be a text, for example &quot;40 h11&quot;</translation>
    </message>
    <message>
        <source>«%1» — %2, а поверхня «%3»</source>
        <translation>“%1” is a %2, but the surface is “%3”</translation>
    </message>
    <message>
        <source>«%1» немає серед пунктів списку: «%2»</source>
        <translation>“%1” is not among the list&apos;s items: “%2”</translation>
    </message>
    <message>
        <source>«%1»: файл завеликий (понад %2 байтів)</source>
        <translation>“%1”: the file is too large (over %2 bytes)</translation>
    </message>
    <message>
        <source>«%1»: не вдається відкрити файл (це не звичайний файл)</source>
        <translation>“%1”: the file cannot be opened (it is not a regular file)</translation>
    </message>
    <message>
        <source>«%1»: не вдається відкрити файл (%2)</source>
        <translation>“%1”: the file cannot be opened (%2)</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>«%1»: не вдається записати файл (%2)</source>
        <translation>“%1”: the file cannot be written (%2)</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>файл порожній</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл порожній: у ньому лише пропуски</source>
        <translation>the file is empty: it holds only white space</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM) повторено</source>
        <translation>the byte order mark (BOM) is repeated</translation>
    </message>
    <message>
        <source>зайві символи після %1: %2</source>
        <translation>extra characters after %1: %2</translation>
    </message>
    <message>
        <source>об&apos;єкта</source>
        <translation>the object</translation>
    </message>
    <message>
        <source>значення</source>
        <translation>the value</translation>
    </message>
    <message>
        <source>керівний символ U+%1</source>
        <translation>control character U+%1</translation>
    </message>
    <message>
        <source>байт 0x%1 (текст не в кодуванні UTF-8)</source>
        <translation>byte 0x%1 (the text is not in UTF-8)</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM)</source>
        <translation>byte order mark (BOM)</translation>
    </message>
    <message>
        <source>зайва кома перед «]»</source>
        <translation>extra comma before “]”</translation>
    </message>
    <message>
        <source>після «:» бракує значення</source>
        <translation>a value is missing after “:”</translation>
    </message>
    <message>
        <source>бракує значення перед «%1»</source>
        <translation>a value is missing before “%1”</translation>
    </message>
    <message>
        <source>текст пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</source>
        <translation>a text is written in double quotes &quot;…&quot;, not in single ones</translation>
    </message>
    <message>
        <source>число не може починатися з «+»: «%1»</source>
        <translation>a number cannot start with “+”: “%1”</translation>
    </message>
    <message>
        <source>число не може починатися з крапки: «%1»</source>
        <translation>a number cannot start with a point: “%1”</translation>
    </message>
    <message>
        <source>недопустиме значення «%1» (текст пишуть у лапках &quot;…&quot;; true, false і null — малими літерами)</source>
        <translation>value not allowed: “%1” (a text is written in quotes &quot;…&quot;; true, false and null in lower case)</translation>
    </message>
    <message>
        <source>знак порядку байтів (BOM) посеред тексту</source>
        <translation>a byte order mark (BOM) in the middle of the text</translation>
    </message>
    <message>
        <source>недопустиме значення: %1</source>
        <translation>value not allowed: %1</translation>
    </message>
    <message>
        <source>надто глибока вкладеність</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>об&apos;єкт не закрито: текст обривається</source>
        <translation>the object is not closed: the text breaks off</translation>
    </message>
    <message>
        <source>зайва кома перед «}»</source>
        <translation>extra comma before “}”</translation>
    </message>
    <message>
        <source>кома посеред числа: дробову частину відділяють крапкою (39.84) або пишуть текст у лапках (&quot;39,84&quot;)</source>
        <translation>a comma inside a number: the fraction is separated by a point (39.84), or a text is written in quotes (&quot;39,84&quot;)</translation>
    </message>
    <message>
        <source>ключ пишуть у подвійних лапках &quot;…&quot;, а не в одинарних</source>
        <translation>a key is written in double quotes &quot;…&quot;, not in single ones</translation>
    </message>
    <message>
        <source>ключ «%1» має бути в лапках &quot;…&quot;</source>
        <translation>the key “%1” must be in quotes &quot;…&quot;</translation>
    </message>
    <message>
        <source>очікується ключ у лапках &quot;…&quot;, а не %1</source>
        <translation>a key in quotes &quot;…&quot; is expected, not %1</translation>
    </message>
    <message>
        <source>після ключа бракує «:»</source>
        <translation>“:” is missing after the key</translation>
    </message>
    <message>
        <source>об&apos;єкт закривають «}», а не «]»</source>
        <translation>an object is closed with “}”, not “]”</translation>
    </message>
    <message>
        <source>список не закрито: текст обривається</source>
        <translation>the list is not closed: the text breaks off</translation>
    </message>
    <message>
        <source>список закривають «]», а не «}»</source>
        <translation>a list is closed with “]”, not “}”</translation>
    </message>
    <message>
        <source>між значеннями бракує «,»</source>
        <translation>“,” is missing between the values</translation>
    </message>
    <message>
        <source>текст у лапках не закрито</source>
        <translation>the quoted text is not closed</translation>
    </message>
    <message>
        <source>текст не в кодуванні UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>текст у лапках не закрито до кінця рядка (розрив рядка в тексті пишуть як \n)</source>
        <translation>the quoted text is not closed by the end of the line (a line break in a text is written as \n)</translation>
    </message>
    <message>
        <source>текст у лапках не закрито до кінця рядка (повернення каретки в тексті пишуть як \r)</source>
        <translation>the quoted text is not closed by the end of the line (a carriage return in a text is written as \r)</translation>
    </message>
    <message>
        <source>у тексті в лапках знак табуляції; його пишуть як \t</source>
        <translation>a tab character in a quoted text; it is written as \t</translation>
    </message>
    <message>
        <source>у тексті в лапках керівний символ U+%1; його пишуть як \u%1</source>
        <translation>control character U+%1 in a quoted text; it is written as \u%1</translation>
    </message>
    <message>
        <source>після «\» у тексті в лапках стоїть %1</source>
        <translation>“\” in a quoted text is followed by %1</translation>
    </message>
    <message>
        <source>недопустима послідовність «\%1» у тексті в лапках (можна \&quot; \\ \/ \b \f \n \r \t \uXXXX)</source>
        <translation>escape “\%1” not allowed in a quoted text (allowed: \&quot; \\ \/ \b \f \n \r \t \uXXXX)</translation>
    </message>
    <message>
        <source>після «\u» мають стояти чотири шістнадцяткові цифри</source>
        <translation>“\u” must be followed by four hexadecimal digits</translation>
    </message>
    <message>
        <source>після «-» бракує цифр</source>
        <translation>digits are missing after “-”</translation>
    </message>
    <message>
        <source>число не може починатися з нуля</source>
        <translation>a number cannot start with a zero</translation>
    </message>
    <message>
        <source>після десяткової крапки бракує цифр</source>
        <translation>digits are missing after the decimal point</translation>
    </message>
    <message>
        <source>у показнику степеня бракує цифр</source>
        <translation>digits are missing in the exponent</translation>
    </message>
    <message>
        <source>недопустиме число</source>
        <translation>number not allowed</translation>
    </message>
</context>
</TS>
