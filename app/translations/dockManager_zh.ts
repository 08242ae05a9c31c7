<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ads::CDockAreaTitleBar</name>
    <message>
        <source>Close Active Tab</source>
        <translation>关闭活动标签</translation>
    </message>
    <message>
        <source>Close Group</source>
        <translation>关闭组</translation>
    </message>
    <message>
        <source>Detach Group</source>
        <translation>分离组</translation>
    </message>
    <message>
        <source>List All Tabs</source>
        <translation>列出所有标签</translation>
    </message>
    <message>
        <source>Close Other Groups</source>
        <translation>关闭其他组</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>分离</translation>
    </message>
</context>
<context>
    <name>ads::CDockWidgetTab</name>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Others</source>
        <translation>关闭其他</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>分离</translation>
    </message>
</context>
</TS>
