<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
    <context>
        <name>InstrumentPort</name>
        <message>
            <source>Прилад не під'єднано</source>
            <translation>Прилад не під'єднано</translation>
        </message>
        <message>
            <source>Прилад: ця збірка програми не має підтримки послідовних портів</source>
            <translation>Прилад: ця збірка програми не має підтримки послідовних портів</translation>
        </message>
        <message>
            <source>Прилад недоступний: %1 (%2). Під'єднайте його — програма під'єднається сама.</source>
            <translation>Прилад недоступний: %1 (%2). Під'єднайте його — програма під'єднається сама.</translation>
        </message>
        <message>
            <source>Прилад знову під'єднано: %1</source>
            <translation>Прилад знову під'єднано: %1</translation>
        </message>
        <message>
            <source>Прилад під'єднано: %1</source>
            <translation>Прилад під'єднано: %1</translation>
        </message>
        <message>
            <source>Прилад від'єднано (%1): під'єднайте кабель — програма під'єднається сама</source>
            <translation>Прилад від'єднано (%1): під'єднайте кабель — програма під'єднається сама</translation>
        </message>
    </context>
    <context>
        <name>InstrumentSettings</name>
        <message>
            <source>%1, %2 бод, %3%4%5</source>
            <translation>%1, %2 бод, %3%4%5</translation>
        </message>
        <message>
            <source>, запит «%1»</source>
            <translation>, запит «%1»</translation>
        </message>
    </context>
</TS>
