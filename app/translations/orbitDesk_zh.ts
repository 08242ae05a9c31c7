<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConfigToolMainWindow</name>
    <message>
        <source>Device description tool...</source>
        <translation>设备描述工具...</translation>
    </message>
</context>
<context>
    <name>CpuUseRateWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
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
    <name>DeviceParameterMonitorViewer</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ExportPLCOpenDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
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
    <name>HaldenButton</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Index:Sub index</source>
        <translation>索引:子索引</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>发送失败</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <source>Request length error</source>
        <translation>请求长度错误</translation>
    </message>
    <message>
        <source>Reply length error</source>
        <translation>应答长度错误</translation>
    </message>
    <message>
        <source>Request CRC checksum error</source>
        <translation>请求 CRC 校验错误</translation>
    </message>
    <message>
        <source>Reply CRC checksum error</source>
        <translation>应答 CRC 校验错误</translation>
    </message>
    <message>
        <source>Request command error</source>
        <translation>请求命令错误</translation>
    </message>
    <message>
        <source>Reply command error</source>
        <translation>应答命令错误</translation>
    </message>
    <message>
        <source>Reply index error</source>
        <translation>应答索引错误</translation>
    </message>
    <message>
        <source>Request command length exceeded</source>
        <translation>请求命令长度超限</translation>
    </message>
    <message>
        <source>Reply command length exceeded</source>
        <translation>应答命令长度超限</translation>
    </message>
    <message>
        <source>Service code error in command structure</source>
        <translation>命令结构中服务码错误</translation>
    </message>
    <message>
        <source>Register address error</source>
        <translation>寄存器地址错误</translation>
    </message>
    <message>
        <source>Big data upload error</source>
        <translation>大数据上传错误</translation>
    </message>
    <message>
        <source>Big data download error</source>
        <translation>大数据下载错误</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>错误码</translation>
    </message>
    <message>
        <source>No IEC code generated!</source>
        <translation>未生成 IEC 代码！</translation>
    </message>
</context>
<context>
    <name>QbrCustomPlot</name>
    <message>
        <source>Trigger position</source>
        <translation>触发位置</translation>
    </message>
</context>
<context>
    <name>QbrMultiChannelTracer</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>QbrTraceLine</name>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>QbrTracer</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>SwitchButton</name>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ChannelManager</name>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ConfigDialog</name>
    <message>
        <source>privacy configuration</source>
        <translation>隐私设置</translation>
    </message>
    <message>
        <source>Uart Read/Write Timeout</source>
        <translation>串口读写超时</translation>
    </message>
    <message>
        <source>毫秒(ms)</source>
        <translation>毫秒(ms)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::DeviceScanDialog</name>
    <message>
        <source>Scan online devices</source>
        <translation>扫描在线设备</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Serial port parameters</source>
        <translation>串口参数</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Baud rate adaptation</source>
        <translation>波特率自适应</translation>
    </message>
    <message>
        <source>Stop bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Check bit</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Slave address range</source>
        <translation>从站地址范围</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>结束地址</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>IP address range</source>
        <translation>IP 地址范围</translation>
    </message>
    <message>
        <source>Scan mode</source>
        <translation>扫描模式</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Address(int)</source>
        <translation>地址(int)</translation>
    </message>
    <message>
        <source>device scanning</source>
        <translation>设备扫描</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Starting address must be less than the ending address</source>
        <translation>起始地址必须小于结束地址</translation>
    </message>
    <message>
        <source>IP address had wrong format</source>
        <translation>IP 地址格式错误</translation>
    </message>
    <message>
        <source>The start address and end address have different network ranges</source>
        <translation>起始地址与结束地址不在同一网段</translation>
    </message>
    <message>
        <source>The start address cannot be greater than the end address</source>
        <translation>起始地址不能大于结束地址</translation>
    </message>
    <message>
        <source>Scanning,please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Whether the device power cable and network cable are properly connected.</source>
        <translation>设备电源线和网线是否连接正常。</translation>
    </message>
    <message>
        <source>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</source>
        <translation>设备 IP 地址是否与其他设备冲突，通讯端口是否被其他程序占用。</translation>
    </message>
    <message>
        <source>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</source>
        <translation>网络通讯参数（IP 地址范围、端口号）是否配置正确，电脑与设备是否处于同一网段。</translation>
    </message>
    <message>
        <source>Whether the device power cable and serial cable are properly connected.</source>
        <translation>设备电源线和串口线是否连接正常。</translation>
    </message>
    <message>
        <source>Whether the device serial port number is occupied by other programs.</source>
        <translation>设备串口号是否被其他程序占用。</translation>
    </message>
    <message>
        <source>Whether the serial communication parameters (baud rate, slave address range, stop bits, parity, etc.) are configured correctly.</source>
        <translation>串口通讯参数（波特率、从站地址范围、停止位、校验位等）是否配置正确。</translation>
    </message>
    <message>
        <source>If the above checks are all correct, try unplugging and replugging the communication cable and restarting the device communication.</source>
        <translation>若以上检查均无误，请尝试重新插拔通讯线缆并重新建立设备通讯。</translation>
    </message>
    <message>
        <source>No device detected, please check</source>
        <translation>未检测到设备，请检查</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Stopping online scan，please wait</source>
        <translation>正在停止在线扫描，请稍候</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Device version</source>
        <translation>设备版本</translation>
    </message>
    <message>
        <source>Currently bound</source>
        <translation>当前绑定</translation>
    </message>
    <message>
        <source>VFD</source>
        <translation>变频器</translation>
    </message>
    <message>
        <source>Servo Driver</source>
        <translation>伺服驱动器</translation>
    </message>
    <message>
        <source>PLC</source>
        <translation>PLC</translation>
    </message>
    <message>
        <source>MOTION</source>
        <translation>运动控制器</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>RESERVED</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Failed to find device instance under project tree [%1] node. Please recreate the project!</source>
        <translation>在工程树节点 [%1] 下未找到设备实例，请重新创建工程！</translation>
    </message>
    <message>
        <source>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</source>
        <translation>当前在线设备型号 [%1] 与工程树节点 [%2] 中的设备型号 [%3] 不一致，请重新创建工程！</translation>
    </message>
    <message>
        <source>Device type mismatch</source>
        <translation>设备类型不匹配</translation>
    </message>
    <message>
        <source>The serial port [%1] of the online device is no longer available.</source>
        <translation>在线设备的串口 [%1] 已不可用。</translation>
    </message>
    <message>
        <source>The IP address [%1] of the online device is not valid.</source>
        <translation>在线设备的 IP 地址 [%1] 无效。</translation>
    </message>
    <message>
        <source>No device selected to bind!</source>
        <translation>未选择要绑定的设备！</translation>
    </message>
    <message>
        <source>No online device selected!</source>
        <translation>未选择在线设备！</translation>
    </message>
    <message>
        <source>Failed to bind the online device [%1].</source>
        <translation>绑定在线设备 [%1] 失败。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ScopeDataProcess</name>
    <message>
        <source>No channel has a data type the drive can record.</source>
        <translation>没有通道的数据类型可被驱动器记录。</translation>
    </message>
    <message>
        <source>The channels need more than 19 registers; remove channels or choose narrower ones.</source>
        <translation>通道所需寄存器超过 19 个，请删除通道或选择位宽更小的通道。</translation>
    </message>
</context>
<context>
    <name>TextEditorViewer</name>
    <message>
        <source>Toggle Comment</source>
        <translation>注释/取消注释</translation>
    </message>
</context>
<context>
    <name>WidgetTitleBar</name>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ZELCONFIG::ConfigToolMainWindow</name>
    <message>
        <source>ConfigTool</source>
        <translation>配置工具</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>生成设备描述文件...</source>
        <translation>生成设备描述文件...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>保存到设备文件</translation>
    </message>
    <message>
        <source>No standard device configuration is loaded; no device description file was written.</source>
        <translation>未加载标准设备配置，未生成设备描述文件。</translation>
    </message>
    <message>
        <source>生成设备描述文件失败。</source>
        <translation>生成设备描述文件失败。</translation>
    </message>
</context>
<context>
    <name>ZELParserManager</name>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>The project file is damaged</source>
        <translation>工程文件已损坏</translation>
    </message>
    <message>
        <source>File write failed</source>
        <translation>文件写入失败</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>home signal</source>
        <translation>原点信号</translation>
    </message>
    <message>
        <source>positive limit signal</source>
        <translation>正限位信号</translation>
    </message>
    <message>
        <source>negative limit signal</source>
        <translation>负限位信号</translation>
    </message>
    <message>
        <source>Interrupt task signal</source>
        <translation>中断任务信号</translation>
    </message>
    <message>
        <source>Station number &quot;%1&quot; of device &quot;%2&quot; is out of range (0 to 255)</source>
        <translation>设备“%2”的站号“%1”超出范围（0 到 255）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AccountManageDialog</name>
    <message>
        <source>Accounts</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Only the administrator can manage the accounts</source>
        <translation>只有管理员可以管理账户</translation>
    </message>
    <message>
        <source>A new account needs a password</source>
        <translation>新账户需要设置密码</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CheckProjectConfigurationDialog</name>
    <message>
        <source>Device description update</source>
        <translation>设备描述更新</translation>
    </message>
    <message>
        <source>The installed descriptions of these devices have another version. Upgrade the project?</source>
        <translation>已安装的设备描述版本不同，是否升级工程？</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Project version</source>
        <translation>工程版本</translation>
    </message>
    <message>
        <source>Installed version</source>
        <translation>已安装版本</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CompileQuestionTipsWidget</name>
    <message>
        <source>Compile information</source>
        <translation>编译信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>PreCompile</source>
        <translation>预编译</translation>
    </message>
    <message>
        <source>Compile:</source>
        <translation>编译：</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ControlButtonWidget</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>KeyPad</source>
        <translation>操作面板</translation>
    </message>
    <message>
        <source>Hide dock</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Show dock</source>
        <translation>显示窗口</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CpuUseRateWidget</name>
    <message>
        <source>CPU usage rate</source>
        <translation>CPU 使用率</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CrossReferenceViewer</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceLinkerStatusWidget</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The online device does not match the currently debugged device model in the project tree</source>
        <translation>在线设备与工程树中当前调试的设备型号不一致</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Click &apos;Yes&apos; to navigate to the new project.</source>
        <translation>点击“是”转到新工程。</translation>
    </message>
    <message>
        <source>Failed to find device instance under project tree [%1] node. Please recreate the project!</source>
        <translation>在工程树节点 [%1] 下未找到设备实例，请重新创建工程！</translation>
    </message>
    <message>
        <source>The current online device model [%1] does not match the device model [%3] in the project tree node [%2]. Please recreate the project!</source>
        <translation>当前在线设备型号 [%1] 与工程树节点 [%2] 中的设备型号 [%3] 不一致，请重新创建工程！</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceParameterMonitorViewer</name>
    <message>
        <source>Servo run status</source>
        <translation>伺服运行状态</translation>
    </message>
    <message>
        <source>Motor speed</source>
        <translation>电机转速</translation>
    </message>
    <message>
        <source>Torque command</source>
        <translation>转矩指令</translation>
    </message>
    <message>
        <source>Absolute position counter</source>
        <translation>绝对位置计数器</translation>
    </message>
    <message>
        <source>Phase current value</source>
        <translation>相电流值</translation>
    </message>
    <message>
        <source>Servo operation mode</source>
        <translation>伺服运行模式</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Serial speed</source>
        <translation>通讯速度模式</translation>
    </message>
    <message>
        <source>Serial current</source>
        <translation>通讯电流模式</translation>
    </message>
    <message>
        <source>Transmission device/pulse sequence</source>
        <translation>脉冲序列位置模式</translation>
    </message>
    <message>
        <source>Serial voltage</source>
        <translation>通讯电压模式</translation>
    </message>
    <message>
        <source>Serial position</source>
        <translation>通讯位置模式</translation>
    </message>
    <message>
        <source>Not prepared</source>
        <translation>未就绪</translation>
    </message>
    <message>
        <source>Ready to complete</source>
        <translation>准备完成</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Running error</source>
        <translation>运行错误</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>驱动器使能</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>驱动器禁能</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriveCommands</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>选择导入文件</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>文件内容错误</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Address error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>Communication error %1</source>
        <translation>通讯错误 %1</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>The drive&apos;s reply is too short</source>
        <translation>驱动器应答过短</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>驱动器使能失败</translation>
    </message>
    <message>
        <source>Driver disabled failed</source>
        <translation>驱动器禁能失败</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to perform the restore factory settings operation?</source>
        <translation>确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to perform the software reset operation?</source>
        <translation>确定要执行软件复位吗？</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>伺服正在运行，无法操作</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>保存到驱动器</translation>
    </message>
    <message>
        <source>Are all values written from the file to the drive?</source>
        <translation>是否将文件中的全部数值写入驱动器？</translation>
    </message>
    <message>
        <source>Shall we continue the operation?</source>
        <translation>是否继续操作？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ExportPLCOpenDialog</name>
    <message>
        <source>Export PLCOPEN</source>
        <translation>导出 PLCopen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select the objects to export</source>
        <translation>请选择要导出的对象</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Variable management</source>
        <translation>变量管理</translation>
    </message>
    <message>
        <source>Global variables table</source>
        <translation>全局变量表</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Task Config</source>
        <translation>任务配置</translation>
    </message>
    <message>
        <source>Motion control axis</source>
        <translation>运动控制轴</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>用户名或密码错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineDebugCommands</name>
    <message>
        <source>Device disconnect</source>
        <translation>设备断开</translation>
    </message>
    <message>
        <source>Login timeout</source>
        <translation>登录超时</translation>
    </message>
    <message>
        <source>Login communicate error</source>
        <translation>登录通讯错误</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Login success!</source>
        <translation>登录成功！</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProjectWizardDialog</name>
    <message>
        <source>New project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::QuestionViewer</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SystemSettingsDialog</name>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>语言选择</translation>
    </message>
    <message>
        <source>Please note: changing the user interface langua
-ge will take effect after restarting this appli
-cation. Some components may not be available in
the selected language and will then be displayed
in English.</source>
        <translation>请注意：更改界面语言将在重启本软件后生效。
部分组件可能没有所选语言的版本，
将以英文显示。</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>主题设置</translation>
    </message>
    <message>
        <source>Theme selection</source>
        <translation>主题选择</translation>
    </message>
    <message>
        <source>Please note that changing the user theme will take
effect after restarting this application.</source>
        <translation>请注意：更改界面主题将在
重启本软件后生效。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Green theme</source>
        <translation>绿色主题</translation>
    </message>
    <message>
        <source>Blue theme</source>
        <translation>蓝色主题</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Switching language requires restarting the software.</source>
        <translation>切换语言需要重启软件。</translation>
    </message>
    <message>
        <source>Switching theme requires restarting the software.</source>
        <translation>切换主题需要重启软件。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::WidgetProjectDialogs</name>
    <message>
        <source>Select project file</source>
        <translation>选择工程文件</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>ZELStudio::WidgetShellPrompts</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The file has been modified. Do you want to save the modification?</source>
        <translation>文件已修改，是否保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Support package</source>
        <translation>支持包</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileInfoViewer</name>
    <message>
        <source>No compiler is available in this build.</source>
        <translation>此版本未包含编译器。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELNetworkDeviceListViewer</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELParserManager</name>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>The project file is damaged</source>
        <translation>工程文件已损坏</translation>
    </message>
    <message>
        <source>File write failed</source>
        <translation>文件写入失败</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>home signal</source>
        <translation>原点信号</translation>
    </message>
    <message>
        <source>positive limit signal</source>
        <translation>正限位信号</translation>
    </message>
    <message>
        <source>negative limit signal</source>
        <translation>负限位信号</translation>
    </message>
    <message>
        <source>Interrupt task signal</source>
        <translation>中断任务信号</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZelStudioDockViewer</name>
    <message>
        <source>The file has been modified. Do you want to save the modification?</source>
        <translation>文件已修改，是否保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Support package</source>
        <translation>支持包</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Compile output</source>
        <translation>编译输出</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>System messages</source>
        <translation>系统消息</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cross reference</source>
        <translation>交叉引用</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>最近打开的工程</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>Import PLCopen XML...</source>
        <translation>导入 PLCopen XML...</translation>
    </message>
    <message>
        <source>Export PLCopen XML...</source>
        <translation>导出 PLCopen XML...</translation>
    </message>
    <message>
        <source>Export OPC UA...</source>
        <translation>导出 OPC UA...</translation>
    </message>
    <message>
        <source>Import library...</source>
        <translation>导入库...</translation>
    </message>
    <message>
        <source>Export library...</source>
        <translation>导出库...</translation>
    </message>
    <message>
        <source>Accounts...</source>
        <translation>账户...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>注释/取消注释</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Project window</source>
        <translation>工程窗口</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Cancel emergency stop</source>
        <translation>解除急停</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>驱动器使能</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>驱动器禁能</translation>
    </message>
    <message>
        <source>Drive config</source>
        <translation>驱动器配置</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>保存到驱动器</translation>
    </message>
    <message>
        <source>Parameter export</source>
        <translation>参数导出</translation>
    </message>
    <message>
        <source>Parameter import</source>
        <translation>参数导入</translation>
    </message>
    <message>
        <source>Software reset</source>
        <translation>软件复位</translation>
    </message>
    <message>
        <source>Fault clearing</source>
        <translation>故障清除</translation>
    </message>
    <message>
        <source>Auto connect device</source>
        <translation>自动连接设备</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Firmware download</source>
        <translation>固件下载</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>编译</translation>
    </message>
    <message>
        <source>Build all</source>
        <translation>全部编译</translation>
    </message>
    <message>
        <source>Download program</source>
        <translation>下载程序</translation>
    </message>
    <message>
        <source>Export image...</source>
        <translation>导出映像...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Operation manual</source>
        <translation>操作手册</translation>
    </message>
    <message>
        <source>Official website link</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <source>Version information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Project does not exist</source>
        <translation>工程不存在</translation>
    </message>
    <message>
        <source>HelpToolBar</source>
        <translation>帮助工具栏</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>状态指示灯</translation>
    </message>
    <message>
        <source>Fault light</source>
        <translation>故障指示灯</translation>
    </message>
    <message>
        <source>Device online</source>
        <translation>设备在线</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>%1: no drive is connected</source>
        <translation>%1：未连接驱动器</translation>
    </message>
    <message>
        <source>Generating IEC61131-3 text code</source>
        <translation>正在生成 IEC61131-3 文本代码</translation>
    </message>
    <message>
        <source>Compiling IEC61131-3 text code</source>
        <translation>正在编译 IEC61131-3 文本代码</translation>
    </message>
    <message>
        <source>Compilation completed</source>
        <translation>编译完成</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The program download is not available in this version.</source>
        <translation>此版本不支持程序下载。</translation>
    </message>
    <message>
        <source>The firmware download is not available in this version.</source>
        <translation>此版本不支持固件下载。</translation>
    </message>
    <message>
        <source>Exporting the compiled image is not available in this version.</source>
        <translation>此版本不支持导出编译映像。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Support Package Failed</source>
        <translation>生成支持包失败</translation>
    </message>
    <message>
        <source>The system settings are not available in this version.</source>
        <translation>此版本不支持系统设置。</translation>
    </message>
    <message>
        <source>No operation manual is installed.</source>
        <translation>未安装操作手册。</translation>
    </message>
    <message>
        <source>No website address is configured.</source>
        <translation>未配置网站地址。</translation>
    </message>
    <message>
        <source>central</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Library management</source>
        <translation>库管理</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Window layout in progress，please wait...</source>
        <translation>正在调整窗口布局，请稍候...</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>路径无效</translation>
    </message>
    <message>
        <source>Path contains space characters</source>
        <translation>路径中包含空格</translation>
    </message>
    <message>
        <source>Select project file</source>
        <translation>选择工程文件</translation>
    </message>
    <message>
        <source>The PLCopen XML export did not complete.</source>
        <translation>PLCopen XML 导出未完成。</translation>
    </message>
    <message>
        <source>The OPC UA export did not complete.</source>
        <translation>OPC UA 导出未完成。</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>选择导入文件</translation>
    </message>
    <message>
        <source>Library packages cannot be imported in this version.</source>
        <translation>此版本不支持导入库包。</translation>
    </message>
    <message>
        <source>Library packages cannot be exported in this version.</source>
        <translation>此版本不支持导出库包。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Incompatible device, do you want to change the device?</source>
        <translation>设备不兼容，是否更换设备？</translation>
    </message>
    <message>
        <source>Change device</source>
        <translation>更换设备</translation>
    </message>
</context>
<context>
    <name>ZELStudioManager</name>
    <message>
        <source>Select project file</source>
        <translation>选择工程文件</translation>
    </message>
    <message>
        <source>Import PLCOPEN</source>
        <translation>导入 PLCopen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Export PLCOPEN</source>
        <translation>导出 PLCopen</translation>
    </message>
</context>
<context>
    <name>shortcutKeysManager</name>
    <message>
        <source>New Project Describe</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Open Project Describe</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Close Project Describe</source>
        <translation>关闭当前工程</translation>
    </message>
    <message>
        <source>Save Project Describe</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>SaveAs Project Describe</source>
        <translation>工程另存为</translation>
    </message>
    <message>
        <source>Print Project Describe</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Preview Project Describe</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Undo Describe</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo Describe</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy Describe</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut Describe</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste Describe</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Find Describe</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace Describe</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find Next Describe</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Pre Describe</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find Next Sel Describe</source>
        <translation>查找下一个选中内容</translation>
    </message>
    <message>
        <source>Find Pre Sel Describe</source>
        <translation>查找上一个选中内容</translation>
    </message>
    <message>
        <source>Select All Describe</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Previous Step Describe</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Next Step Describe</source>
        <translation>前进到下一步</translation>
    </message>
    <message>
        <source>Toggle Comment Selection</source>
        <translation>注释/取消注释选中内容</translation>
    </message>
    <message>
        <source>Project View Describe</source>
        <translation>显示工程窗口</translation>
    </message>
    <message>
        <source>Lib View Describe</source>
        <translation>显示库窗口</translation>
    </message>
    <message>
        <source>Device View Describe</source>
        <translation>显示设备窗口</translation>
    </message>
    <message>
        <source>CompileInfo View Describe</source>
        <translation>显示编译信息窗口</translation>
    </message>
    <message>
        <source>CompileError View Describe</source>
        <translation>显示编译错误窗口</translation>
    </message>
    <message>
        <source>Cross View Describe</source>
        <translation>显示交叉引用窗口</translation>
    </message>
    <message>
        <source>SystemInfo View Describe</source>
        <translation>显示系统消息窗口</translation>
    </message>
    <message>
        <source>Compile Describe</source>
        <translation>编译当前工程</translation>
    </message>
    <message>
        <source>SignIn Describe</source>
        <translation>登录设备</translation>
    </message>
    <message>
        <source>SignOut Describe</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Start Debug Describe</source>
        <translation>启动调试</translation>
    </message>
    <message>
        <source>Stop Debug Describe</source>
        <translation>停止调试</translation>
    </message>
    <message>
        <source>add Breakpoint Describe</source>
        <translation>添加断点</translation>
    </message>
    <message>
        <source>delete Breakpoint Describe</source>
        <translation>删除断点</translation>
    </message>
    <message>
        <source>delete All Breakpoint Describe</source>
        <translation>删除全部断点</translation>
    </message>
    <message>
        <source>Jump Debug Describe</source>
        <translation>单步跳过</translation>
    </message>
    <message>
        <source>JumpIn Debug Describe</source>
        <translation>单步进入</translation>
    </message>
    <message>
        <source>JumpOut Debug Describe</source>
        <translation>单步跳出</translation>
    </message>
    <message>
        <source>Write Value Describe</source>
        <translation>写入变量值</translation>
    </message>
    <message>
        <source>Force Value Describe</source>
        <translation>强制变量值</translation>
    </message>
    <message>
        <source>Release Value Describe</source>
        <translation>释放强制值</translation>
    </message>
    <message>
        <source>Soft Use Describe</source>
        <translation>软件使用说明</translation>
    </message>
    <message>
        <source>Scan Device Describe</source>
        <translation>扫描在线设备</translation>
    </message>
    <message>
        <source>LD Editor Describe</source>
        <translation>梯形图编辑器</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Cancel emergency stop</source>
        <translation>解除急停</translation>
    </message>
    <message>
        <source>Software reset</source>
        <translation>软件复位</translation>
    </message>
    <message>
        <source>Driver enabled</source>
        <translation>驱动器使能</translation>
    </message>
    <message>
        <source>Driver disabled</source>
        <translation>驱动器禁能</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Save to drive</source>
        <translation>保存到驱动器</translation>
    </message>
    <message>
        <source>Drive config</source>
        <translation>驱动器配置</translation>
    </message>
</context>
</TS>
