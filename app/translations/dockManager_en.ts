<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ads::CDockAreaTitleBar</name>
    <message>
        <source>Close Active Tab</source>
        <translation>Close Active Tab</translation>
    </message>
    <message>
        <source>Close Group</source>
        <translation>Close Group</translation>
    </message>
    <message>
        <source>Detach Group</source>
        <translation>Detach Group</translation>
    </message>
    <message>
        <source>List All Tabs</source>
        <translation>List All Tabs</translation>
    </message>
    <message>
        <source>Close Other Groups</source>
        <translation>Close Other Groups</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Detach</translation>
    </message>
</context>
<context>
    <name>ads::CDockWidgetTab</name>
    <message>
        <source>Close Tab</source>
        <translation>Close Tab</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close Others</source>
        <translation>Close Others</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Detach</translation>
    </message>
</context>
</TS>
