<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CrashHandler</name>
    <message>
        <source>Application crash</source>
        <translation>应用程序崩溃</translation>
    </message>
    <message>
        <source>The application has encountered a serious error and will exit.</source>
        <translation>应用程序遇到严重错误，即将退出。</translation>
    </message>
    <message>
        <source>Software version: %1</source>
        <translation>软件版本：%1</translation>
    </message>
    <message>
        <source>Exception code: %1</source>
        <translation>异常代码：%1</translation>
    </message>
    <message>
        <source>Exception address: %1</source>
        <translation>异常地址：%1</translation>
    </message>
    <message>
        <source>Access type: %1</source>
        <translation>访问类型：%1</translation>
    </message>
    <message>
        <source>Access address: %1</source>
        <translation>访问地址：%1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>A crash dump has been saved automatically.</source>
        <translation>已自动保存崩溃转储文件。</translation>
    </message>
    <message>
        <source>The crash dump could not be saved.</source>
        <translation>崩溃转储文件未能保存。</translation>
    </message>
    <message>
        <source>Please restart the software, open any project, then select [%1] -&gt; [%2] from the menu bar to generate a software support package.</source>
        <translation>请重新启动软件，打开任意工程，然后在菜单栏中选择 [%1] -&gt; [%2] 生成软件支持包。</translation>
    </message>
    <message>
        <source>Please send it to technical support for analysis.</source>
        <translation>请将其发送给技术支持人员进行分析。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZelStudioDockViewer</name>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Support package</source>
        <translation>支持包</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>Project %1 cannot be opened yet</source>
        <translation>暂时无法打开工程 %1</translation>
    </message>
</context>
</TS>
