<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddDialog</name>
    <message>
        <source>Please specify a name for the new object</source>
        <translation>Please specify a name for the new object</translation>
    </message>
    <message>
        <source>An object with the specified name already exists, please choose another name</source>
        <translation>An object with the specified name already exists, please choose another name</translation>
    </message>
    <message>
        <source>Name is not a valid identifier</source>
        <translation>Name is not a valid identifier</translation>
    </message>
    <message>
        <source>%1 is a keyword. It can&apos;t be used!</source>
        <translation>%1 is a keyword. It can&apos;t be used!</translation>
    </message>
</context>
<context>
    <name>ConfigToolMainWindow</name>
    <message>
        <source>Device description tool...</source>
        <translation>Device description tool...</translation>
    </message>
</context>
<context>
    <name>CpuUseRateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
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
    <name>DeviceParameterMonitorViewer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DeviceScanDialog</name>
    <message>
        <source>The serial port [%1] of the online device is no longer available.</source>
        <translation>The serial port [%1] of the online device is no longer available.</translation>
    </message>
    <message>
        <source>The IP address [%1] of the online device is not valid.</source>
        <translation>The IP address [%1] of the online device is not valid.</translation>
    </message>
</context>
<context>
    <name>ExportPLCOpenDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>请选择要导出的对象：</source>
        <translation>请选择要导出的对象：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FftCustomPlot</name>
    <message>
        <source>Plot Name</source>
        <translation>Plot Name</translation>
    </message>
    <message>
        <source>New plot title</source>
        <translation>New plot title</translation>
    </message>
    <message>
        <source>New axis label</source>
        <translation>New axis label</translation>
    </message>
    <message>
        <source>New graph name</source>
        <translation>New graph name</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>Move to top left</translation>
    </message>
    <message>
        <source>Move to top center</source>
        <translation>Move to top center</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>Move to top right</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>Move to bottom right</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>Move to bottom left</translation>
    </message>
    <message>
        <source>Remove selected graph</source>
        <translation>Remove selected graph</translation>
    </message>
    <message>
        <source>Remove all graphs</source>
        <translation>Remove all graphs</translation>
    </message>
</context>
<context>
    <name>HaldenButton</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>IBuildHardwareConfiguration</name>
    <message>
        <source>Send PDO</source>
        <translation>Send PDO</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>Receive PDO</translation>
    </message>
</context>
<context>
    <name>OfflineDeviceView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Index:Sub index</source>
        <translation>Index:Sub index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Send failed</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>Timeout error</translation>
    </message>
    <message>
        <source>Request length error</source>
        <translation>Request length error</translation>
    </message>
    <message>
        <source>Reply length error</source>
        <translation>Reply length error</translation>
    </message>
    <message>
        <source>Request CRC checksum error</source>
        <translation>Request CRC checksum error</translation>
    </message>
    <message>
        <source>Reply CRC checksum error</source>
        <translation>Reply CRC checksum error</translation>
    </message>
    <message>
        <source>Request command error</source>
        <translation>Request command error</translation>
    </message>
    <message>
        <source>Reply command error</source>
        <translation>Reply command error</translation>
    </message>
    <message>
        <source>Reply index error</source>
        <translation>Reply index error</translation>
    </message>
    <message>
        <source>Request command length exceeded</source>
        <translation>Request command length exceeded</translation>
    </message>
    <message>
        <source>Reply command length exceeded</source>
        <translation>Reply command length exceeded</translation>
    </message>
    <message>
        <source>Service code error in command structure</source>
        <translation>Service code error in command structure</translation>
    </message>
    <message>
        <source>Register address error</source>
        <translation>Register address error</translation>
    </message>
    <message>
        <source>Big data upload error</source>
        <translation>Big data upload error</translation>
    </message>
    <message>
        <source>Big data download error</source>
        <translation>Big data download error</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>No IEC code generated!</source>
        <translation>No IEC code generated!</translation>
    </message>
    <message>
        <source>File parse failed</source>
        <translation>File parse failed</translation>
    </message>
    <message>
        <source>File import failed</source>
        <translation>File import failed</translation>
    </message>
    <message>
        <source>Device description file generation failed</source>
        <translation>Device description file generation failed</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Continue with remaining parameters?</source>
        <translation>Continue with remaining parameters?</translation>
    </message>
    <message>
        <source>Position limit</source>
        <translation>Position limit</translation>
    </message>
    <message>
        <source>Velocity limit</source>
        <translation>Velocity limit</translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>Runaway limit</source>
        <translation>Runaway limit</translation>
    </message>
    <message>
        <source>Drive overload</source>
        <translation>Drive overload</translation>
    </message>
    <message>
        <source>Motor overload</source>
        <translation>Motor overload</translation>
    </message>
    <message>
        <source>Main circuit</source>
        <translation>Main circuit</translation>
    </message>
    <message>
        <source>Phase loss detection</source>
        <translation>Phase loss detection</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Motion Units</source>
        <translation>Motion Units</translation>
    </message>
    <message>
        <source>Point Motion</source>
        <translation>Point Motion</translation>
    </message>
    <message>
        <source>Current Loop</source>
        <translation>Current Loop</translation>
    </message>
    <message>
        <source>Speed Loop</source>
        <translation>Speed Loop</translation>
    </message>
    <message>
        <source>Position Loop</source>
        <translation>Position Loop</translation>
    </message>
    <message>
        <source>The servo is in an unprepared state</source>
        <translation>The servo is in an unprepared state</translation>
    </message>
    <message>
        <source>The servo is in a running error state</source>
        <translation>The servo is in a running error state</translation>
    </message>
    <message>
        <source>Failed to obtain servo operation status</source>
        <translation>Failed to obtain servo operation status</translation>
    </message>
    <message>
        <source>Already in servo running state</source>
        <translation>Already in servo running state</translation>
    </message>
    <message>
        <source>Command code error</source>
        <translation>Command code error</translation>
    </message>
    <message>
        <source>Address error</source>
        <translation>Address error</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>Command cannot process error</source>
        <translation>Command cannot process error</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Invalid register address [%1]</source>
        <translation>Invalid register address [%1]</translation>
    </message>
    <message>
        <source>Value [%1] is not a number</source>
        <translation>Value [%1] is not a number</translation>
    </message>
    <message>
        <source>Value [%1] does not fit %2 bytes</source>
        <translation>Value [%1] does not fit %2 bytes</translation>
    </message>
    <message>
        <source>Parameter [%1] has no transfer item</source>
        <translation>Parameter [%1] has no transfer item</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Command contains a control character</source>
        <translation>Command contains a control character</translation>
    </message>
    <message>
        <source>Return value is null</source>
        <translation>Return value is null</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Micron</source>
        <translation>Micron</translation>
    </message>
    <message>
        <source>Nano</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>Parabola</source>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>Simple harmonic</source>
        <translation>Simple harmonic</translation>
    </message>
    <message>
        <source>Double harmonic</source>
        <translation>Double harmonic</translation>
    </message>
    <message>
        <source>3th degree curve</source>
        <translation>3th degree curve</translation>
    </message>
    <message>
        <source>Poly3</source>
        <translation>Poly3</translation>
    </message>
</context>
<context>
    <name>QbrCustomPlot</name>
    <message>
        <source>Trigger position</source>
        <translation>Trigger position</translation>
    </message>
</context>
<context>
    <name>QbrMultiChannelTracer</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>QbrTraceLine</name>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>QbrTracer</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ResourceEditor</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Event Variables</source>
        <translation>Event Variables</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Watchdog Time Base</source>
        <translation>Watchdog Time Base</translation>
    </message>
    <message>
        <source>Watchdog Factor</source>
        <translation>Watchdog Factor</translation>
    </message>
    <message>
        <source>Scheduled task</source>
        <translation>Scheduled task</translation>
    </message>
    <message>
        <source>Interrupt task</source>
        <translation>Interrupt task</translation>
    </message>
    <message>
        <source>Circular task</source>
        <translation>Circular task</translation>
    </message>
    <message>
        <source>Task %1: the interrupt event &quot;%2&quot; is not known.</source>
        <translation>Task %1: the interrupt event &quot;%2&quot; is not known.</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Input key word for search</source>
        <translation>Input key word for search</translation>
    </message>
    <message>
        <source>Input key word for replace</source>
        <translation>Input key word for replace</translation>
    </message>
</context>
<context>
    <name>StepInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SwitchButton</name>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ChannelManager</name>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ConfigDialog</name>
    <message>
        <source>privacy configuration</source>
        <translation>privacy configuration</translation>
    </message>
    <message>
        <source>Uart Read/Write Timeout</source>
        <translation>Uart Read/Write Timeout</translation>
    </message>
    <message>
        <source>毫秒(ms)</source>
        <translation>毫秒(ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::DeviceScanDialog</name>
    <message>
        <source>Scan online devices</source>
        <translation>Scan online devices</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Serial port parameters</source>
        <translation>Serial port parameters</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Data bit</source>
        <translation>Data bit</translation>
    </message>
    <message>
        <source>Baud rate adaptation</source>
        <translation>Baud rate adaptation</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>Stop bit</translation>
    </message>
    <message>
        <source>Check bit</source>
        <translation>Check bit</translation>
    </message>
    <message>
        <source>Slave address range</source>
        <translation>Slave address range</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Start Address</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>End Address</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>IP address range</source>
        <translation>IP address range</translation>
    </message>
    <message>
        <source>Scan mode</source>
        <translation>Scan mode</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Address(int)</source>
        <translation>Address(int)</translation>
    </message>
    <message>
        <source>device scanning</source>
        <translation>device scanning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Starting address must be less than the ending address</source>
        <translation>Starting address must be less than the ending address</translation>
    </message>
    <message>
        <source>IP address had wrong format</source>
        <translation>IP address had wrong format</translation>
    </message>
    <message>
        <source>The start address and end address have different network ranges</source>
        <translation>The start address and end address have different network ranges</translation>
    </message>
    <message>
        <source>The start address cannot be greater than the end address</source>
        <translation>The start address cannot be greater than the end address</translation>
    </message>
    <message>
        <source>Scanning,please wait...</source>
        <translation>Scanning,please wait...</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Whether the device power cable and network cable are properly connected.</source>
        <translation>Whether the device power cable and network cable are properly connected.</translation>
    </message>
    <message>
        <source>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</source>
        <translation>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</translation>
    </message>
    <message>
        <source>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</source>
        <translation>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</translation>
    </message>
    <message>
        <source>Whether the device power cable and serial cable are properly connected.</source>
        <translation>Whether the device power cable and serial cable are properly connected.</translation>
    </message>
    <message>
        <source>Whether the device serial port number is occupied by other programs.</source>
        <translation>Whether the device serial port number is occupied by other programs.</translation>
    </message>
    <message>
        <source>Whether the serial communication parameters (baud rate, slave address range, stop bits, parity, etc.) are configured correctly.</source>
        <translation>Whether the serial communication parameters (baud rate, slave address range, stop bits, parity, etc.) are configured correctly.</translation>
    </message>
    <message>
        <source>If the above checks are all correct, try unplugging and replugging the communication cable and restarting the device communication.</source>
        <translation>If the above checks are all correct, try unplugging and replugging the communication cable and restarting the device communication.</translation>
    </message>
    <message>
        <source>No device detected, please check</source>
        <translation>No device detected, please check</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Stopping online scan，please wait</source>
        <translation>Stopping online scan，please wait</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Device version</source>
        <translation>Device version</translation>
    </message>
    <message>
        <source>Currently bound</source>
        <translation>Currently bound</translation>
    </message>
    <message>
        <source>VFD</source>
        <translation>VFD</translation>
    </message>
    <message>
        <source>Servo Driver</source>
        <translation>Servo Driver</translation>
    </message>
    <message>
        <source>PLC</source>
        <translation>PLC</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>MOTION</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <source>RESERVED</source>
        <translation>RESERVED</translation>
    </message>
    <message>
        <source>Failed to find device instance under project tree [%1] node. Please recreate the project!</source>
        <translation>Failed to find device instance under project tree [%1] node. Please recreate the project!</translation>
    </message>
    <message>
        <source>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</source>
        <translation>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</translation>
    </message>
    <message>
        <source>Device type mismatch</source>
        <translation>Device type mismatch</translation>
    </message>
    <message>
        <source>No device selected to bind!</source>
        <translation>No device selected to bind!</translation>
    </message>
    <message>
        <source>No online device selected!</source>
        <translation>No online device selected!</translation>
    </message>
    <message>
        <source>Failed to bind the online device [%1].</source>
        <translation>Failed to bind the online device [%1].</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::FileResource</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ScopeDataProcess</name>
    <message>
        <source>No channel has a data type the drive can record.</source>
        <translation>No channel has a data type the drive can record.</translation>
    </message>
    <message>
        <source>The channels need more than 19 registers; remove channels or choose narrower ones.</source>
        <translation>The channels need more than 19 registers; remove channels or choose narrower ones.</translation>
    </message>
</context>
<context>
    <name>TextEditorViewer</name>
    <message>
        <source>Toggle Comment</source>
        <translation>Toggle Comment</translation>
    </message>
</context>
<context>
    <name>WidgetTitleBar</name>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
</context>
<context>
    <name>ZELCONFIG::ConfigToolMainWindow</name>
    <message>
        <source>ConfigTool</source>
        <translation>ConfigTool</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>生成设备描述文件...</source>
        <translation>生成设备描述文件...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
</context>
<context>
    <name>ZELCONFIG::DragTreeWidget</name>
    <message>
        <source>可选功能</source>
        <translation>可选功能</translation>
    </message>
</context>
<context>
    <name>ZELCONFIG::DropTreeWidget</name>
    <message>
        <source>当前硬件组态</source>
        <translation>当前硬件组态</translation>
    </message>
    <message>
        <source>Save to device file</source>
        <translation>Save to device file</translation>
    </message>
    <message>
        <source>No standard device configuration is loaded; no device description file was written.</source>
        <translation>No standard device configuration is loaded; no device description file was written.</translation>
    </message>
    <message>
        <source>生成设备描述文件失败。</source>
        <translation>生成设备描述文件失败。</translation>
    </message>
</context>
<context>
    <name>ZELEditor::BaseGraphicsScene</name>
    <message>
        <source>Insert Conntact</source>
        <translation>Insert Conntact</translation>
    </message>
    <message>
        <source>Insert Coil</source>
        <translation>Insert Coil</translation>
    </message>
    <message>
        <source>Insert Block</source>
        <translation>Insert Block</translation>
    </message>
    <message>
        <source>Insert Jump</source>
        <translation>Insert Jump</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Edge Dectect</source>
        <translation>Edge Dectect</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Set/Reset</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Show EN/ENO</source>
        <translation>Show EN/ENO</translation>
    </message>
</context>
<context>
    <name>ZELEditor::CoilItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELEditor::ContactItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELEditor::EntryHelperDialog</name>
    <message>
        <source>Input Assistant</source>
        <translation>Input Assistant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>ZELEditor::ExpressionItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELEditor::FunctionBlockItem</name>
    <message>
        <source>Hide EN/ENO</source>
        <translation>Hide EN/ENO</translation>
    </message>
    <message>
        <source>Show EN/ENO</source>
        <translation>Show EN/ENO</translation>
    </message>
    <message>
        <source>Go to the next level</source>
        <translation>Go to the next level</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELEditor::OutputItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELEditor::TextItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
</context>
<context>
    <name>ZELParserManager</name>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>The project file is damaged</source>
        <translation>The project file is damaged</translation>
    </message>
    <message>
        <source>File write failed</source>
        <translation>File write failed</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>home signal</source>
        <translation>home signal</translation>
    </message>
    <message>
        <source>positive limit signal</source>
        <translation>positive limit signal</translation>
    </message>
    <message>
        <source>negative limit signal</source>
        <translation>negative limit signal</translation>
    </message>
    <message>
        <source>Interrupt task signal</source>
        <translation>Interrupt task signal</translation>
    </message>
    <message>
        <source>Station number &quot;%1&quot; of device &quot;%2&quot; is out of range (0 to 255)</source>
        <translation>Station number &quot;%1&quot; of device &quot;%2&quot; is out of range (0 to 255)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Project path contains illegal characters</source>
        <translation>Project path contains illegal characters</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>Path contains space characters</source>
        <translation>Path contains space characters</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AccountManageDialog</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Only the administrator can manage the accounts</source>
        <translation>Only the administrator can manage the accounts</translation>
    </message>
    <message>
        <source>A new account needs a password</source>
        <translation>A new account needs a password</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddDUTDialog</name>
    <message>
        <source>Add a new data type</source>
        <translation>Add a new data type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Enumeration</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddPouDialog</name>
    <message>
        <source>Add POU</source>
        <translation>Add POU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Function Block</source>
        <translation>Function Block</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Return type</source>
        <translation>Return type</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Structured text (ST)</source>
        <translation>Structured text (ST)</translation>
    </message>
    <message>
        <source>Ladder diagram (LD)</source>
        <translation>Ladder diagram (LD)</translation>
    </message>
    <message>
        <source>Please specify the return type of the function</source>
        <translation>Please specify the return type of the function</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseDeviceFunctionStepPageView</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Value range</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseDiagramStepPageView</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Diagram parameters are not bound. Please check the diagram configuration.</source>
        <translation>Diagram parameters are not bound. Please check the diagram configuration.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseWizardViewer</name>
    <message>
        <source>Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CheckProjectConfigurationDialog</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>To use this project, you need to upgrade the version</source>
        <translation>To use this project, you need to upgrade the version</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Version used</source>
        <translation>Version used</translation>
    </message>
    <message>
        <source>Upgrade version</source>
        <translation>Upgrade version</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Describe</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CompileQuestionTipsWidget</name>
    <message>
        <source>Compile information</source>
        <translation>Compile information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>PreCompile</source>
        <translation>PreCompile</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>Compile:</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ControlButtonWidget</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>KeyPad</source>
        <translation>KeyPad</translation>
    </message>
    <message>
        <source>Hide dock</source>
        <translation>Hide dock</translation>
    </message>
    <message>
        <source>Show dock</source>
        <translation>Show dock</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CpuUseRateWidget</name>
    <message>
        <source>CPU usage rate</source>
        <translation>CPU usage rate</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CrossReferenceViewer</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceLinkerStatusWidget</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The online device does not match the currently debugged device model in the project tree</source>
        <translation>The online device does not match the currently debugged device model in the project tree</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Click &apos;Yes&apos; to navigate to the new project.</source>
        <translation>Click &apos;Yes&apos; to navigate to the new project.</translation>
    </message>
    <message>
        <source>Failed to find device instance under project tree [%1] node. Please recreate the project!</source>
        <translation>Failed to find device instance under project tree [%1] node. Please recreate the project!</translation>
    </message>
    <message>
        <source>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</source>
        <translation>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceParameterMonitorViewer</name>
    <message>
        <source>Servo run status</source>
        <translation>Servo run status</translation>
    </message>
    <message>
        <source>Motor speed</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>Torque command</source>
        <translation>Torque command</translation>
    </message>
    <message>
        <source>Absolute position counter</source>
        <translation>Absolute position counter</translation>
    </message>
    <message>
        <source>Phase current value</source>
        <translation>Phase current value</translation>
    </message>
    <message>
        <source>Servo operation mode</source>
        <translation>Servo operation mode</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Serial speed</source>
        <translation>Serial speed</translation>
    </message>
    <message>
        <source>Serial current</source>
        <translation>Serial current</translation>
    </message>
    <message>
        <source>Transmission device/pulse sequence</source>
        <translation>Transmission device/pulse sequence</translation>
    </message>
    <message>
        <source>Serial voltage</source>
        <translation>Serial voltage</translation>
    </message>
    <message>
        <source>Serial position</source>
        <translation>Serial position</translation>
    </message>
    <message>
        <source>Not prepared</source>
        <translation>Not prepared</translation>
    </message>
    <message>
        <source>Ready to complete</source>
        <translation>Ready to complete</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Running error</source>
        <translation>Running error</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>Driver enabled</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>Driver disabled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fieldbus</source>
        <translation>Fieldbus</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DiagramParameterController</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Value range</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriveCommands</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>Select import file</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>File content error</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Address error</source>
        <translation>Address error</translation>
    </message>
    <message>
        <source>Communication error %1</source>
        <translation>Communication error %1</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>The drive&apos;s reply is too short</source>
        <translation>The drive&apos;s reply is too short</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>Driver enable failed</translation>
    </message>
    <message>
        <source>Driver disabled failed</source>
        <translation>Driver disabled failed</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to perform the restore factory settings operation?</source>
        <translation>Are you sure you want to perform the restore factory settings operation?</translation>
    </message>
    <message>
        <source>Are you sure you want to perform the software reset operation?</source>
        <translation>Are you sure you want to perform the software reset operation?</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>The servo is in a running and cannot be operated</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>Save to drive</translation>
    </message>
    <message>
        <source>Are all values written from the file to the drive?</source>
        <translation>Are all values written from the file to the drive?</translation>
    </message>
    <message>
        <source>Shall we continue the operation?</source>
        <translation>Shall we continue the operation?</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>The oscilloscope is running and cannot be used</source>
        <translation>The oscilloscope is running and cannot be used</translation>
    </message>
    <message>
        <source>The mechanical analysis is running and cannot be used</source>
        <translation>The mechanical analysis is running and cannot be used</translation>
    </message>
    <message>
        <source>The auto tune is running and cannot be used</source>
        <translation>The auto tune is running and cannot be used</translation>
    </message>
    <message>
        <source>The point motion is running and cannot be used</source>
        <translation>The point motion is running and cannot be used</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ExportPLCOpenDialog</name>
    <message>
        <source>Export PLCOPEN</source>
        <translation>Export PLCOPEN</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please select the objects to export</source>
        <translation>Please select the objects to export</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Variable management</source>
        <translation>Variable management</translation>
    </message>
    <message>
        <source>Global variables table</source>
        <translation>Global variables table</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Task Config</source>
        <translation>Task Config</translation>
    </message>
    <message>
        <source>Motion control axis</source>
        <translation>Motion control axis</translation>
    </message>
</context>
<context>
    <name>ZELStudio::InputPasswordDialog</name>
    <message>
        <source>User permission login</source>
        <translation>User permission login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid password，please re-enter</source>
        <translation>Invalid password，please re-enter</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>The user name or the password is wrong</translation>
    </message>
</context>
<context>
    <name>ZELStudio::NavigationFooterWidget</name>
    <message>
        <source>Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineDebugCommands</name>
    <message>
        <source>Device disconnect</source>
        <translation>Device disconnect</translation>
    </message>
    <message>
        <source>Login timeout</source>
        <translation>Login timeout</translation>
    </message>
    <message>
        <source>Login communicate error</source>
        <translation>Login communicate error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Login success!</source>
        <translation>Login success!</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineDeviceView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>Slave address range</source>
        <translation>Slave address range</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>Start scan</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Stop scan</translation>
    </message>
    <message>
        <source>IP address range</source>
        <translation>IP address range</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>device scanning</source>
        <translation>device scanning</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Device version</source>
        <translation>Device version</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Current binding</source>
        <translation>Current binding</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Starting address must be less than the ending address</source>
        <translation>Starting address must be less than the ending address</translation>
    </message>
    <message>
        <source>IP address had wrong format</source>
        <translation>IP address had wrong format</translation>
    </message>
    <message>
        <source>The start address and end address have different network ranges</source>
        <translation>The start address and end address have different network ranges</translation>
    </message>
    <message>
        <source>The start address cannot be greater than the end address</source>
        <translation>The start address cannot be greater than the end address</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Scanning,please wait...</source>
        <translation>Scanning,please wait...</translation>
    </message>
    <message>
        <source>Servo Driver</source>
        <translation>Servo Driver</translation>
    </message>
    <message>
        <source>No device detected, please check</source>
        <translation>No device detected, please check</translation>
    </message>
    <message>
        <source>Whether the device power cable and network cable are properly connected.</source>
        <translation>Whether the device power cable and network cable are properly connected.</translation>
    </message>
    <message>
        <source>Whether the device power cable and serial cable are properly connected.</source>
        <translation>Whether the device power cable and serial cable are properly connected.</translation>
    </message>
    <message>
        <source>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</source>
        <translation>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</translation>
    </message>
    <message>
        <source>Whether the device serial port number is occupied by other programs.</source>
        <translation>Whether the device serial port number is occupied by other programs.</translation>
    </message>
    <message>
        <source>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</source>
        <translation>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</translation>
    </message>
    <message>
        <source>Whether the serial communication parameters (baud rate, slave address range, stop bits, parity, etc.) are configured correctly.</source>
        <translation>Whether the serial communication parameters (baud rate, slave address range, stop bits, parity, etc.) are configured correctly.</translation>
    </message>
    <message>
        <source>If the above checks are all correct, try unplugging and replugging the communication cable and restarting the device communication.</source>
        <translation>If the above checks are all correct, try unplugging and replugging the communication cable and restarting the device communication.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineInstallation</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cold reset</source>
        <translation>Cold reset</translation>
    </message>
    <message>
        <source>Do you want to perform a cold reset</source>
        <translation>Do you want to perform a cold reset</translation>
    </message>
    <message>
        <source>Hot reset</source>
        <translation>Hot reset</translation>
    </message>
    <message>
        <source>Do you want to perform a hot reset</source>
        <translation>Do you want to perform a hot reset</translation>
    </message>
    <message>
        <source>Initial value reset</source>
        <translation>Initial value reset</translation>
    </message>
    <message>
        <source>Do you want to perform initial value reset</source>
        <translation>Do you want to perform initial value reset</translation>
    </message>
    <message>
        <source>Device reconnection detected，loading data，please wait</source>
        <translation>Device reconnection detected，loading data，please wait</translation>
    </message>
    <message>
        <source>Device detected as connected，releasing resources，please wait</source>
        <translation>Device detected as connected，releasing resources，please wait</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterDelegation</name>
    <message>
        <source>invalid parameter</source>
        <translation>invalid parameter</translation>
    </message>
    <message>
        <source>Parameter is not in valid range</source>
        <translation>Parameter is not in valid range</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterOperatorFailedTipsDialog</name>
    <message>
        <source>List of parameters failed to read</source>
        <translation>List of parameters failed to read</translation>
    </message>
    <message>
        <source>List of parameters failed to write</source>
        <translation>List of parameters failed to write</translation>
    </message>
    <message>
        <source>List of parameters with imported values different from the currently displayed one</source>
        <translation>List of parameters with imported values different from the currently displayed one</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterViewerManager</name>
    <message>
        <source>Command contains a control character</source>
        <translation>Command contains a control character</translation>
    </message>
    <message>
        <source>Return value is null</source>
        <translation>Return value is null</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PostionLoopViewer</name>
    <message>
        <source>Feedforward Control</source>
        <translation>Feedforward Control</translation>
    </message>
    <message>
        <source>Position command</source>
        <translation>Position command</translation>
    </message>
    <message>
        <source>Position Mean</source>
        <translation>Position Mean</translation>
    </message>
    <message>
        <source>Position Lowpass</source>
        <translation>Position Lowpass</translation>
    </message>
    <message>
        <source>Torque Feedforward Gain</source>
        <translation>Torque Feedforward Gain</translation>
    </message>
    <message>
        <source>Torque Feedforward Filter Time Constant</source>
        <translation>Torque Feedforward Filter Time Constant</translation>
    </message>
    <message>
        <source>Velocity Feedforward Gain</source>
        <translation>Velocity Feedforward Gain</translation>
    </message>
    <message>
        <source>Speed Feedforward Filter Time Constant</source>
        <translation>Speed Feedforward Filter Time Constant</translation>
    </message>
    <message>
        <source>Proportional Gain</source>
        <translation>Proportional Gain</translation>
    </message>
    <message>
        <source>Position Feedback</source>
        <translation>Position Feedback</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProjectWizardDialog</name>
    <message>
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Please select a folder</source>
        <translation>Please select a folder</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <source>Project path contains illegal characters</source>
        <translation>Project path contains illegal characters</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>The path can only contain Chinese and English, numbers, underscores, periods, exclamation marks, commas, @, and ￥ characters</source>
        <translation>The path can only contain Chinese and English, numbers, underscores, periods, exclamation marks, commas, @, and ￥ characters</translation>
    </message>
    <message>
        <source>No device selected or device model mismatch</source>
        <translation>No device selected or device model mismatch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stopping online scan，please wait</source>
        <translation>Stopping online scan，please wait</translation>
    </message>
</context>
<context>
    <name>ZELStudio::QuestionViewer</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SearchViewWidget</name>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Up and down exchange</source>
        <translation>Up and down exchange</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Replace to</source>
        <translation>Replace to</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Match Case</translation>
    </message>
    <message>
        <source>Match whole word</source>
        <translation>Match whole word</translation>
    </message>
    <message>
        <source>Whole Project</source>
        <translation>Whole Project</translation>
    </message>
    <message>
        <source>Current activited editor</source>
        <translation>Current activited editor</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Look In</source>
        <translation>Look In</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>Find All</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation>Replace Selected</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Search content can not be empty</source>
        <translation>Search content can not be empty</translation>
    </message>
    <message>
        <source>The search content and replacement content can not be consistent</source>
        <translation>The search content and replacement content can not be consistent</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SelectNICDialog</name>
    <message>
        <source>Select Ethernet Adapters</source>
        <translation>Select Ethernet Adapters</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SupportPackageDialog</name>
    <message>
        <source>Support package</source>
        <translation>Support package</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SystemSettingsDialog</name>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Language settings</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Please note: changing the user interface langua
-ge will take effect after restarting this appli
-cation. Some components may not be available in
the selected language and will then be displayed
in English.</source>
        <translation>Please note: changing the user interface langua
-ge will take effect after restarting this appli
-cation. Some components may not be available in
the selected language and will then be displayed
in English.</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Theme settings</translation>
    </message>
    <message>
        <source>Theme selection</source>
        <translation>Theme selection</translation>
    </message>
    <message>
        <source>Please note that changing the user theme will take
effect after restarting this application.</source>
        <translation>Please note that changing the user theme will take
effect after restarting this application.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Green theme</source>
        <translation>Green theme</translation>
    </message>
    <message>
        <source>Blue theme</source>
        <translation>Blue theme</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>Switching language requires restarting the software.</source>
        <translation>Switching language requires restarting the software.</translation>
    </message>
    <message>
        <source>Switching theme requires restarting the software.</source>
        <translation>Switching theme requires restarting the software.</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TimerCfgDialog</name>
    <message>
        <source>编辑时间</source>
        <translation>编辑时间</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Microsecond</source>
        <translation>Microsecond</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Millisecond</source>
        <translation>Millisecond</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TraceToolBarView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line diagram</source>
        <translation>Line diagram</translation>
    </message>
    <message>
        <source>Scatter diagram</source>
        <translation>Scatter diagram</translation>
    </message>
    <message>
        <source>Point identification</source>
        <translation>Point identification</translation>
    </message>
    <message>
        <source>Square wave</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <source>X Adaptive</source>
        <translation>X Adaptive</translation>
    </message>
    <message>
        <source>Y Adaptive</source>
        <translation>Y Adaptive</translation>
    </message>
    <message>
        <source>Y Alignment</source>
        <translation>Y Alignment</translation>
    </message>
    <message>
        <source>XY Adaptive</source>
        <translation>XY Adaptive</translation>
    </message>
    <message>
        <source>Bode diagram</source>
        <translation>Bode diagram</translation>
    </message>
    <message>
        <source>Sampled data</source>
        <translation>Sampled data</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X Grid</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y Grid</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Data tracking</source>
        <translation>Data tracking</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>Select zoom</translation>
    </message>
    <message>
        <source>Coordinate axis</source>
        <translation>Coordinate axis</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Scan frequency</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TraceView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ZELStudio::VelocityLoopViewer</name>
    <message>
        <source>Speed Control Mode</source>
        <translation>Speed Control Mode</translation>
    </message>
    <message>
        <source>PDFF Controller</source>
        <translation>PDFF Controller</translation>
    </message>
    <message>
        <source>Speed Upper Limit</source>
        <translation>Speed Upper Limit</translation>
    </message>
    <message>
        <source>Speed Lower Limit</source>
        <translation>Speed Lower Limit</translation>
    </message>
    <message>
        <source>Feedforward Gain</source>
        <translation>Feedforward Gain</translation>
    </message>
    <message>
        <source>Integral Gain</source>
        <translation>Integral Gain</translation>
    </message>
    <message>
        <source>Proportional Gain</source>
        <translation>Proportional Gain</translation>
    </message>
    <message>
        <source>Filter Parameter</source>
        <translation>Filter Parameter</translation>
    </message>
    <message>
        <source>Velocity Feedback</source>
        <translation>Velocity Feedback</translation>
    </message>
    <message>
        <source>PI Controller</source>
        <translation>PI Controller</translation>
    </message>
</context>
<context>
    <name>ZELStudio::VersionDialog</name>
    <message>
        <source>Product version</source>
        <translation>Product version</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>File version</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Legal copyright</source>
        <translation>Legal copyright</translation>
    </message>
    <message>
        <source>File description</source>
        <translation>File description</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Software information</source>
        <translation>Software information</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>History update</source>
        <translation>History update</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This software is licensed for your own usage，copying or passing it on without permission is not allowed.</source>
        <translation>This software is licensed for your own usage，copying or passing it on without permission is not allowed.</translation>
    </message>
    <message>
        <source>Version notes</source>
        <translation>Version notes</translation>
    </message>
    <message>
        <source>New features</source>
        <translation>New features</translation>
    </message>
    <message>
        <source>Feature optimization</source>
        <translation>Feature optimization</translation>
    </message>
    <message>
        <source>Bug fixing</source>
        <translation>Bug fixing</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileInfoViewer</name>
    <message>
        <source>No compiler is available in this build.</source>
        <translation>No compiler is available in this build.</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELNetworkDeviceListViewer</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELProjectTreeViewer</name>
    <message>
        <source>Variable management</source>
        <translation>Variable management</translation>
    </message>
    <message>
        <source>Global variables table</source>
        <translation>Global variables table</translation>
    </message>
    <message>
        <source>Hardware variables</source>
        <translation>Hardware variables</translation>
    </message>
    <message>
        <source>Mapping area variables</source>
        <translation>Mapping area variables</translation>
    </message>
    <message>
        <source>CANOpen mapping variable</source>
        <translation>CANOpen mapping variable</translation>
    </message>
    <message>
        <source>Task Config</source>
        <translation>Task Config</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Initializing device management node</source>
        <translation>Initializing device management node</translation>
    </message>
    <message>
        <source>Initializing device view node</source>
        <translation>Initializing device view node</translation>
    </message>
    <message>
        <source>Initializing net node</source>
        <translation>Initializing net node</translation>
    </message>
    <message>
        <source>Initializing diagnose node</source>
        <translation>Initializing diagnose node</translation>
    </message>
    <message>
        <source>Initializing variable monitor node</source>
        <translation>Initializing variable monitor node</translation>
    </message>
    <message>
        <source>Initializing DSO node</source>
        <translation>Initializing DSO node</translation>
    </message>
    <message>
        <source>Initializing parameters node</source>
        <translation>Initializing parameters node</translation>
    </message>
    <message>
        <source>Initializing loop control node</source>
        <translation>Initializing loop control node</translation>
    </message>
    <message>
        <source>Initializing installation wizard node</source>
        <translation>Initializing installation wizard node</translation>
    </message>
    <message>
        <source>Initializing mechanical characteristics Analysis node</source>
        <translation>Initializing mechanical characteristics Analysis node</translation>
    </message>
    <message>
        <source>Initializing speed loop node</source>
        <translation>Initializing speed loop node</translation>
    </message>
    <message>
        <source>Initializing position loop node</source>
        <translation>Initializing position loop node</translation>
    </message>
    <message>
        <source>Initializing jog node</source>
        <translation>Initializing jog node</translation>
    </message>
    <message>
        <source>Initializing data type node</source>
        <translation>Initializing data type node</translation>
    </message>
    <message>
        <source>Initializing variable management node</source>
        <translation>Initializing variable management node</translation>
    </message>
    <message>
        <source>Initializing pou management node</source>
        <translation>Initializing pou management node</translation>
    </message>
    <message>
        <source>Initializing symbol configuration node</source>
        <translation>Initializing symbol configuration node</translation>
    </message>
    <message>
        <source>Initializing task management node</source>
        <translation>Initializing task management node</translation>
    </message>
    <message>
        <source>Initializing axis</source>
        <translation>Initializing axis</translation>
    </message>
    <message>
        <source>Initializing cam table</source>
        <translation>Initializing cam table</translation>
    </message>
    <message>
        <source>Initializing HMI viewer node</source>
        <translation>Initializing HMI viewer node</translation>
    </message>
    <message>
        <source>Initializing outward expansion node</source>
        <translation>Initializing outward expansion node</translation>
    </message>
    <message>
        <source>Initializing connector node</source>
        <translation>Initializing connector node</translation>
    </message>
    <message>
        <source>Calculating IO address</source>
        <translation>Calculating IO address</translation>
    </message>
    <message>
        <source>Project loading completed</source>
        <translation>Project loading completed</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>Generate IEC61131-3 text code...</source>
        <translation>Generate IEC61131-3 text code...</translation>
    </message>
    <message>
        <source>Emptying completed</source>
        <translation>Emptying completed</translation>
    </message>
    <message>
        <source>[%1] is online debugging，do you want to continue switching debugging device?</source>
        <translation>[%1] is online debugging，do you want to continue switching debugging device?</translation>
    </message>
    <message>
        <source>Current device is encrypted, cannot be changed.</source>
        <translation>Current device is encrypted, cannot be changed.</translation>
    </message>
    <message>
        <source>Change device</source>
        <translation>Change device</translation>
    </message>
    <message>
        <source>Changing the device will result in loss of configuration information. Do you want to continue?</source>
        <translation>Changing the device will result in loss of configuration information. Do you want to continue?</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Variable Monitor</source>
        <translation>Variable Monitor</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZelStudioDockViewer</name>
    <message>
        <source>The file has been modified. Do you want to save the modification?</source>
        <translation>The file has been modified. Do you want to save the modification?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Support package</source>
        <translation>Support package</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Compile output</source>
        <translation>Compile output</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>System messages</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cross reference</source>
        <translation>Cross reference</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Import PLCopen XML...</source>
        <translation>Import PLCopen XML...</translation>
    </message>
    <message>
        <source>Export PLCopen XML...</source>
        <translation>Export PLCopen XML...</translation>
    </message>
    <message>
        <source>Export OPC UA...</source>
        <translation>Export OPC UA...</translation>
    </message>
    <message>
        <source>Import library...</source>
        <translation>Import library...</translation>
    </message>
    <message>
        <source>Export library...</source>
        <translation>Export library...</translation>
    </message>
    <message>
        <source>Accounts...</source>
        <translation>Accounts...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Toggle Comment</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Project window</source>
        <translation>Project window</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>Emergency stop</translation>
    </message>
    <message>
        <source>Cancel emergency stop</source>
        <translation>Cancel emergency stop</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>Driver enabled</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>Driver disabled</translation>
    </message>
    <message>
        <source>Drive config</source>
        <translation>Drive config</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>Save to drive</translation>
    </message>
    <message>
        <source>Parameter export</source>
        <translation>Parameter export</translation>
    </message>
    <message>
        <source>Parameter import</source>
        <translation>Parameter import</translation>
    </message>
    <message>
        <source>Software reset</source>
        <translation>Software reset</translation>
    </message>
    <message>
        <source>Fault clearing</source>
        <translation>Fault clearing</translation>
    </message>
    <message>
        <source>Auto connect device</source>
        <translation>Auto connect device</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Firmware download</source>
        <translation>Firmware download</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Build all</source>
        <translation>Build all</translation>
    </message>
    <message>
        <source>Download program</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>Export image...</source>
        <translation>Export image...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Operation manual</source>
        <translation>Operation manual</translation>
    </message>
    <message>
        <source>Official website link</source>
        <translation>Official website link</translation>
    </message>
    <message>
        <source>Version information</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>Project does not exist</source>
        <translation>Project does not exist</translation>
    </message>
    <message>
        <source>HelpToolBar</source>
        <translation>HelpToolBar</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>Status light</translation>
    </message>
    <message>
        <source>Fault light</source>
        <translation>Fault light</translation>
    </message>
    <message>
        <source>Device online</source>
        <translation>Device online</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>Device offline</translation>
    </message>
    <message>
        <source>%1: no drive is connected</source>
        <translation>%1: no drive is connected</translation>
    </message>
    <message>
        <source>Generating IEC61131-3 text code</source>
        <translation>Generating IEC61131-3 text code</translation>
    </message>
    <message>
        <source>Compiling IEC61131-3 text code</source>
        <translation>Compiling IEC61131-3 text code</translation>
    </message>
    <message>
        <source>Compilation completed</source>
        <translation>Compilation completed</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The program download is not available in this version.</source>
        <translation>The program download is not available in this version.</translation>
    </message>
    <message>
        <source>The firmware download is not available in this version.</source>
        <translation>The firmware download is not available in this version.</translation>
    </message>
    <message>
        <source>Exporting the compiled image is not available in this version.</source>
        <translation>Exporting the compiled image is not available in this version.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Support Package Failed</source>
        <translation>Support Package Failed</translation>
    </message>
    <message>
        <source>No operation manual is installed.</source>
        <translation>No operation manual is installed.</translation>
    </message>
    <message>
        <source>No website address is configured.</source>
        <translation>No website address is configured.</translation>
    </message>
    <message>
        <source>central</source>
        <translation>central</translation>
    </message>
    <message>
        <source>Library management</source>
        <translation>Library management</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Window layout in progress，please wait...</source>
        <translation>Window layout in progress，please wait...</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>Path contains space characters</source>
        <translation>Path contains space characters</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>Select project file</translation>
    </message>
    <message>
        <source>The PLCopen XML export did not complete.</source>
        <translation>The PLCopen XML export did not complete.</translation>
    </message>
    <message>
        <source>The OPC UA export did not complete.</source>
        <translation>The OPC UA export did not complete.</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>Select import file</translation>
    </message>
    <message>
        <source>Library packages cannot be imported in this version.</source>
        <translation>Library packages cannot be imported in this version.</translation>
    </message>
    <message>
        <source>Library packages cannot be exported in this version.</source>
        <translation>Library packages cannot be exported in this version.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Incompatible device, do you want to change the device?</source>
        <translation>Incompatible device, do you want to change the device?</translation>
    </message>
    <message>
        <source>Change device</source>
        <translation>Change device</translation>
    </message>
</context>
<context>
    <name>ZELStudio::addDeviceDialog</name>
    <message>
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please select a device from the above list</source>
        <translation>Please select a device from the above list</translation>
    </message>
</context>
<context>
    <name>ZELStudioManager</name>
    <message>
        <source>Select project file</source>
        <translation>Select project file</translation>
    </message>
    <message>
        <source>Import PLCOPEN</source>
        <translation>Import PLCOPEN</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Export PLCOPEN</source>
        <translation>Export PLCOPEN</translation>
    </message>
    <message>
        <source>PLCOPEN import failed</source>
        <translation>PLCOPEN import failed</translation>
    </message>
    <message>
        <source>Failed to save the project</source>
        <translation>Failed to save the project</translation>
    </message>
    <message>
        <source>PLCopen XML import</source>
        <translation>PLCopen XML import</translation>
    </message>
    <message>
        <source>Project path creation failed</source>
        <translation>Project path creation failed</translation>
    </message>
    <message>
        <source>Exporting of encrypted projects is not allowed.</source>
        <translation>Exporting of encrypted projects is not allowed.</translation>
    </message>
    <message>
        <source>PLCOPEN export failed</source>
        <translation>PLCOPEN export failed</translation>
    </message>
    <message>
        <source>Project creation failed</source>
        <translation>Project creation failed</translation>
    </message>
    <message>
        <source>Project open failed</source>
        <translation>Project open failed</translation>
    </message>
    <message>
        <source>PLCOPEN export failed. The specified file and an existing file have the same name. Please specify another name</source>
        <translation>PLCOPEN export failed. The specified file and an existing file have the same name. Please specify another name</translation>
    </message>
    <message>
        <source>Device description file open failed</source>
        <translation>Device description file open failed</translation>
    </message>
</context>
<context>
    <name>shortcutKeysManager</name>
    <message>
        <source>New Project Describe</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Open Project Describe</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Close Project Describe</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>Save Project Describe</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>SaveAs Project Describe</source>
        <translation>Save the project as...</translation>
    </message>
    <message>
        <source>Print Project Describe</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print Preview Project Describe</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Undo Describe</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo Describe</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copy Describe</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut Describe</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste Describe</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find Describe</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Replace Describe</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Find Next Describe</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Find Pre Describe</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Find Next Sel Describe</source>
        <translation>Find next selection</translation>
    </message>
    <message>
        <source>Find Pre Sel Describe</source>
        <translation>Find previous selection</translation>
    </message>
    <message>
        <source>Select All Describe</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Previous Step Describe</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next Step Describe</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Toggle Comment Selection</source>
        <translation>Toggle Comment Selection</translation>
    </message>
    <message>
        <source>Project View Describe</source>
        <translation>Show the project window</translation>
    </message>
    <message>
        <source>Lib View Describe</source>
        <translation>Show the library window</translation>
    </message>
    <message>
        <source>Device View Describe</source>
        <translation>Show the device window</translation>
    </message>
    <message>
        <source>CompileInfo View Describe</source>
        <translation>Show the compile information</translation>
    </message>
    <message>
        <source>CompileError View Describe</source>
        <translation>Show the compile errors</translation>
    </message>
    <message>
        <source>Cross View Describe</source>
        <translation>Show the cross references</translation>
    </message>
    <message>
        <source>SystemInfo View Describe</source>
        <translation>Show the system messages</translation>
    </message>
    <message>
        <source>Compile Describe</source>
        <translation>Compile the project</translation>
    </message>
    <message>
        <source>SignIn Describe</source>
        <translation>Log in to the device</translation>
    </message>
    <message>
        <source>SignOut Describe</source>
        <translation>Log out of the device</translation>
    </message>
    <message>
        <source>Start Debug Describe</source>
        <translation>Start debug</translation>
    </message>
    <message>
        <source>Stop Debug Describe</source>
        <translation>Stop debug</translation>
    </message>
    <message>
        <source>add Breakpoint Describe</source>
        <translation>Add breakpoint</translation>
    </message>
    <message>
        <source>delete Breakpoint Describe</source>
        <translation>Delete breakpoint</translation>
    </message>
    <message>
        <source>delete All Breakpoint Describe</source>
        <translation>Delete all breakpoints</translation>
    </message>
    <message>
        <source>Jump Debug Describe</source>
        <translation>Step over</translation>
    </message>
    <message>
        <source>JumpIn Debug Describe</source>
        <translation>Step into</translation>
    </message>
    <message>
        <source>JumpOut Debug Describe</source>
        <translation>Step out</translation>
    </message>
    <message>
        <source>Write Value Describe</source>
        <translation>Write value</translation>
    </message>
    <message>
        <source>Force Value Describe</source>
        <translation>Force value</translation>
    </message>
    <message>
        <source>Release Value Describe</source>
        <translation>Release forced value</translation>
    </message>
    <message>
        <source>Soft Use Describe</source>
        <translation>Software help</translation>
    </message>
    <message>
        <source>Scan Device Describe</source>
        <translation>Scan online devices</translation>
    </message>
    <message>
        <source>LD Editor Describe</source>
        <translation>Ladder diagram editor</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>Emergency stop</translation>
    </message>
    <message>
        <source>Cancel emergency stop</source>
        <translation>Cancel emergency stop</translation>
    </message>
    <message>
        <source>Software reset</source>
        <translation>Software reset</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>Driver enabled</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>Driver disabled</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>Save to drive</translation>
    </message>
    <message>
        <source>Drive config</source>
        <translation>Drive config</translation>
    </message>
</context>
</TS>
