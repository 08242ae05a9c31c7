<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DiagramText</name>
    <message>
        <source>Motor peak current</source>
        <translation>电机峰值电流</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Position loop gain</source>
        <translation>位置环增益</translation>
    </message>
    <message>
        <source>Current loop gain</source>
        <translation>电流环增益</translation>
    </message>
    <message>
        <source>Current command</source>
        <translation>电流指令</translation>
    </message>
</context>
<context>
    <name>LimitDiagramView</name>
    <message>
        <source>Invalid diagram model</source>
        <translation>无效的图模型</translation>
    </message>
</context>
</TS>
