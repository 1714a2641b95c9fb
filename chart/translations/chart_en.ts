<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context>
    <name>ChartPictures</name>
    <message>
        <source>:/chart/</source>
        <extracomment>The resource folder of the chart&apos;s pictures lettered in this language: &quot;:/chart/&quot; holds the Ukrainian ones, &quot;:/chart/en/&quot; the English ones.</extracomment>
        <translation>:/chart/en/</translation>
    </message>
</context>
<context>
    <name>ControlChartDrawing</name>
    <message>
        <source>Немає налагоджень для карти</source>
        <translation>No set-ups for the chart</translation>
    </message>
    <message>
        <source>фаза %1</source>
        <translation>phase %1</translation>
    </message>
    <message>
        <source>s, мм</source>
        <translation>s, mm</translation>
    </message>
    <message>
        <source>межі ±3σ</source>
        <translation>±3σ limits</translation>
    </message>
    <message>
        <source>зони 1σ, 2σ</source>
        <translation>1σ, 2σ zones</translation>
    </message>
    <message>
        <source>D нм, D нб</source>
        <translation>D min, D max</translation>
    </message>
    <message>
        <source>D налаг</source>
        <translation>D set</translation>
    </message>
    <message>
        <source>позначено</source>
        <translation>flagged</translation>
    </message>
    <message>
        <source>база</source>
        <translation>baseline</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <source>D̄ − D налаг, мм</source>
        <translation>D̄ − D set, mm</translation>
    </message>
    <message>
        <source>D̄, мм</source>
        <translation>D̄, mm</translation>
    </message>
    <message>
        <source>(верстат не названо)</source>
        <translation>(machine not named)</translation>
    </message>
    <message>
        <source>±T налаг</source>
        <translation>±T set</translation>
    </message>
    <message>
        <source>D налаг ± T налаг</source>
        <translation>D set ± T set</translation>
    </message>
    <message>
        <source>D нм, D нб</source>
        <translation>D min, D max</translation>
    </message>
    <message>
        <source>з вадою (не якісне чи не точне)</source>
        <translation>faulty (poor quality or accuracy)</translation>
    </message>
    <message>
        <source>ще верстатів: %1</source>
        <translation>more machines: %1</translation>
    </message>
    <message>
        <source>Немає записів для графіка</source>
        <translation>No records for the chart</translation>
    </message>
</context>
</TS>
