<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CrashHandler</name>
    <message>
        <source>Application crash</source>
        <translation>Application crash</translation>
    </message>
    <message>
        <source>The application has encountered a serious error and will exit.</source>
        <translation>The application has encountered a serious error and will exit.</translation>
    </message>
    <message>
        <source>Software version: %1</source>
        <translation>Software version: %1</translation>
    </message>
    <message>
        <source>Exception code: %1</source>
        <translation>Exception code: %1</translation>
    </message>
    <message>
        <source>Exception address: %1</source>
        <translation>Exception address: %1</translation>
    </message>
    <message>
        <source>Access type: %1</source>
        <translation>Access type: %1</translation>
    </message>
    <message>
        <source>Access address: %1</source>
        <translation>Access address: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>A crash dump has been saved automatically.</source>
        <translation>A crash dump has been saved automatically.</translation>
    </message>
    <message>
        <source>The crash dump could not be saved.</source>
        <translation>The crash dump could not be saved.</translation>
    </message>
    <message>
        <source>Please restart the software, open any project, then select [%1] -&gt; [%2] from the menu bar to generate a software support package.</source>
        <translation>Please restart the software, open any project, then select [%1] -&gt; [%2] from the menu bar to generate a software support package.</translation>
    </message>
    <message>
        <source>Please send it to technical support for analysis.</source>
        <translation>Please send it to technical support for analysis.</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZelStudioDockViewer</name>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Support package</source>
        <translation>Support package</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Project %1 cannot be opened yet</source>
        <translation>Project %1 cannot be opened yet</translation>
    </message>
</context>
</TS>
