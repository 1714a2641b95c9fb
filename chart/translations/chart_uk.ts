<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
<context>
    <name>ChartPictures</name>
    <message>
        <source>:/chart/</source>
        <extracomment>The resource folder of the chart&apos;s pictures lettered in this language: &quot;:/chart/&quot; holds the Ukrainian ones, &quot;:/chart/en/&quot; the English ones.</extracomment>
        <translation>:/chart/</translation>
    </message>
</context>
<context>
    <name>ControlChartDrawing</name>
    <message>
        <source>Немає налагоджень для карти</source>
        <translation>Немає налагоджень для карти</translation>
    </message>
    <message>
        <source>фаза %1</source>
        <translation>фаза %1</translation>
    </message>
    <message>
        <source>s, мм</source>
        <translation>s, мм</translation>
    </message>
    <message>
        <source>межі ±3σ</source>
        <translation>межі ±3σ</translation>
    </message>
    <message>
        <source>зони 1σ, 2σ</source>
        <translation>зони 1σ, 2σ</translation>
    </message>
    <message>
        <source>D нм, D нб</source>
        <translation>D нм, D нб</translation>
    </message>
    <message>
        <source>D налаг</source>
        <translation>D налаг</translation>
    </message>
    <message>
        <source>позначено</source>
        <translation>позначено</translation>
    </message>
    <message>
        <source>база</source>
        <translation>база</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <source>D̄ − D налаг, мм</source>
        <translation>D̄ − D налаг, мм</translation>
    </message>
    <message>
        <source>D̄, мм</source>
        <translation>D̄, мм</translation>
    </message>
    <message>
        <source>(верстат не названо)</source>
        <translation>(верстат не названо)</translation>
    </message>
    <message>
        <source>±T налаг</source>
        <translation>±T налаг</translation>
    </message>
    <message>
        <source>D налаг ± T налаг</source>
        <translation>D налаг ± T налаг</translation>
    </message>
    <message>
        <source>D нм, D нб</source>
        <translation>D нм, D нб</translation>
    </message>
    <message>
        <source>з вадою (не якісне чи не точне)</source>
        <translation>з вадою (не якісне чи не точне)</translation>
    </message>
    <message>
        <source>ще верстатів: %1</source>
        <translation>ще верстатів: %1</translation>
    </message>
    <message>
        <source>Немає записів для графіка</source>
        <translation>Немає записів для графіка</translation>
    </message>
</context>
</TS>
