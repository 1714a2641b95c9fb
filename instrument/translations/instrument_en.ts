<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>InstrumentPort</name>
    <message>
        <source>Прилад не під&apos;єднано</source>
        <translation>Instrument not connected</translation>
    </message>
    <message>
        <source>Прилад: ця збірка програми не має підтримки послідовних портів</source>
        <translation>Instrument: this build of the program has no serial port support</translation>
    </message>
    <message>
        <source>Прилад недоступний: %1 (%2). Під&apos;єднайте його — програма під&apos;єднається сама.</source>
        <translation>Instrument unavailable: %1 (%2). Plug it in — the program will connect by itself.</translation>
    </message>
    <message>
        <source>Прилад знову під&apos;єднано: %1</source>
        <translation>Instrument connected again: %1</translation>
    </message>
    <message>
        <source>Прилад під&apos;єднано: %1</source>
        <translation>Instrument connected: %1</translation>
    </message>
    <message>
        <source>Прилад від&apos;єднано (%1): під&apos;єднайте кабель — програма під&apos;єднається сама</source>
        <translation>Instrument disconnected (%1): plug the cable in — the program will connect by itself</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>%1, %2 бод, %3%4%5</source>
        <translation>%1, %2 baud, %3%4%5</translation>
    </message>
    <message>
        <source>, запит «%1»</source>
        <translation>, request “%1”</translation>
    </message>
</context>
</TS>
