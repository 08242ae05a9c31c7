<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddDialog</name>
    <message>
        <source>Please specify a name for the new object</source>
        <translation>请为新对象指定名称</translation>
    </message>
    <message>
        <source>An object with the specified name already exists, please choose another name</source>
        <translation>已存在同名对象，请另选名称</translation>
    </message>
    <message>
        <source>Name is not a valid identifier</source>
        <translation>名称不是有效的标识符</translation>
    </message>
    <message>
        <source>%1 is a keyword. It can&apos;t be used!</source>
        <translation>%1 是关键字，不能使用！</translation>
    </message>
</context>
<context>
    <name>AutoComboBox</name>
    <message>
        <source>Input key word for search</source>
        <translation>输入搜索关键字</translation>
    </message>
</context>
<context>
    <name>AutoTuneFunctionView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>AutoTuneFunctionView1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>AutoTuneParameterConfigView1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>参数配置</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>运行曲线参数</source>
        <translation>运行曲线参数</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>自整定方向：</source>
        <translation>自整定方向：</translation>
    </message>
    <message>
        <source>自整定距离：</source>
        <translation>自整定距离：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(最小值～最大值)</translation>
    </message>
    <message>
        <source>自整定最大速度：</source>
        <translation>自整定最大速度：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>自整定加速度：</source>
        <translation>自整定加速度：</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>惯量比设置</source>
        <translation>惯量比设置</translation>
    </message>
    <message>
        <source>自调整时进行负载惯量辨识</source>
        <translation>自调整时进行负载惯量辨识</translation>
    </message>
    <message>
        <source>电机负载惯量比：</source>
        <translation>电机负载惯量比：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>默认速度环增益：</source>
        <translation>默认速度环增益：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>默认转矩滤波频率：</source>
        <translation>默认转矩滤波频率：</translation>
    </message>
    <message>
        <source>默认反馈速度滤波频率：</source>
        <translation>默认反馈速度滤波频率：</translation>
    </message>
    <message>
        <source>默认电机负载惯量比：</source>
        <translation>默认电机负载惯量比：</translation>
    </message>
    <message>
        <source>启用模型跟踪控制</source>
        <translation>启用模型跟踪控制</translation>
    </message>
    <message>
        <source>启用速度扰动观察器</source>
        <translation>启用速度扰动观察器</translation>
    </message>
</context>
<context>
    <name>AutoTuneParameterSaveView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>配方保存</source>
        <translation>配方保存</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>AutoTunePositionSettingView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>位置设定</source>
        <translation>位置设定</translation>
    </message>
    <message>
        <source>极限位置设定</source>
        <translation>极限位置设定</translation>
    </message>
    <message>
        <source>JOG速度：</source>
        <translation>JOG速度：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>(0～6000)</source>
        <translation>(0～6000)</translation>
    </message>
    <message>
        <source>加减速度：</source>
        <translation>加减速度：</translation>
    </message>
    <message>
        <source>rps/s</source>
        <translation>rps/s</translation>
    </message>
    <message>
        <source>(0～1000000)</source>
        <translation>(0～1000000)</translation>
    </message>
    <message>
        <source>使能：</source>
        <translation>使能：</translation>
    </message>
    <message>
        <source>当前位置</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>设为正极限位置</source>
        <translation>设为正极限位置</translation>
    </message>
    <message>
        <source>0.000 rev</source>
        <translation>0.000 rev</translation>
    </message>
    <message>
        <source>设为负极限位置</source>
        <translation>设为负极限位置</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>注：启动前，请务必设置正负极限（JOG运动设置或者手动设置），极限范围不小于电机1/2圈</source>
        <translation>注：启动前，请务必设置正负极限（JOG运动设置或者手动设置），极限范围不小于电机1/2圈</translation>
    </message>
</context>
<context>
    <name>AutoTuneStart</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>自整定方向：</source>
        <translation>自整定方向：</translation>
    </message>
    <message>
        <source>自整定距离：</source>
        <translation>自整定距离：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>自整定最大速度：</source>
        <translation>自整定最大速度：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>自整定加速时间：</source>
        <translation>自整定加速时间：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>自调整时进行负载惯量辨识</source>
        <translation>自调整时进行负载惯量辨识</translation>
    </message>
    <message>
        <source>电机负载惯量比：</source>
        <translation>电机负载惯量比：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>手动设置位置阈值</source>
        <translation>手动设置位置阈值</translation>
    </message>
    <message>
        <source>最小输入位置：</source>
        <translation>最小输入位置：</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>噪音等级：</source>
        <translation>噪音等级：</translation>
    </message>
    <message>
        <source>开始自调整</source>
        <translation>开始自调整</translation>
    </message>
    <message>
        <source>停止自调整</source>
        <translation>停止自调整</translation>
    </message>
    <message>
        <source>自调整前后参数对比</source>
        <translation>自调整前后参数对比</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>迭代次数：</source>
        <translation>迭代次数：</translation>
    </message>
    <message>
        <source>最大电流：</source>
        <translation>最大电流：</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Tab 2</translation>
    </message>
    <message>
        <source>默认速度环增益：</source>
        <translation>默认速度环增益：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>默认转矩滤波时间常数：</source>
        <translation>默认转矩滤波时间常数：</translation>
    </message>
    <message>
        <source>默认电机负载惯量比：</source>
        <translation>默认电机负载惯量比：</translation>
    </message>
</context>
<context>
    <name>AutoTuneStart1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>调谐</source>
        <translation>调谐</translation>
    </message>
    <message>
        <source>手动设置定位完成阈值</source>
        <translation>手动设置定位完成阈值</translation>
    </message>
    <message>
        <source>定位完成阈值：</source>
        <translation>定位完成阈值：</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(最小值～最大值)</translation>
    </message>
    <message>
        <source>噪音检测等级：</source>
        <translation>噪音检测等级：</translation>
    </message>
    <message>
        <source>辨识结果</source>
        <translation>辨识结果</translation>
    </message>
    <message>
        <source>惯量值：</source>
        <translation>惯量值：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>增益调整结果</source>
        <translation>增益调整结果</translation>
    </message>
    <message>
        <source>位置环比例：</source>
        <translation>位置环比例：</translation>
    </message>
    <message>
        <source>1/s</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>速度环带宽：</source>
        <translation>速度环带宽：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>速度环积分时间常数：</source>
        <translation>速度环积分时间常数：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>转矩指令低通滤波器频率：</source>
        <translation>转矩指令低通滤波器频率：</translation>
    </message>
    <message>
        <source>完成时间：</source>
        <translation>完成时间：</translation>
    </message>
    <message>
        <source>开始自调整</source>
        <translation>开始自调整</translation>
    </message>
    <message>
        <source>停止自调整</source>
        <translation>停止自调整</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>迭代次数：</source>
        <translation>迭代次数：</translation>
    </message>
    <message>
        <source>最大电流：</source>
        <translation>最大电流：</translation>
    </message>
</context>
<context>
    <name>AutoTuneTest</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>运行模式：</translation>
    </message>
    <message>
        <source>运行距离：</source>
        <translation>运行距离：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>转速：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>加速时间：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>AutoTuneTest1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>往复</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>运行模式：</translation>
    </message>
    <message>
        <source>位置1：</source>
        <translation>位置1：</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>位置2：</source>
        <translation>位置2：</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(最小值～最大值)</translation>
    </message>
    <message>
        <source>加减速度：</source>
        <translation>加减速度：</translation>
    </message>
</context>
<context>
    <name>AxisValues</name>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>m</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>BaseDeviceViewer</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>BlackBoxSettingFrameForm</name>
    <message>
        <source>（0~65535）</source>
        <translation>（0~65535）</translation>
    </message>
</context>
<context>
    <name>BusModeView2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>EtherCAT</source>
        <translation>EtherCAT</translation>
    </message>
    <message>
        <source>通信状态:</source>
        <translation>通信状态:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>(PNUM / PDEN) / (FBGDS / FBGMS)</source>
        <translation>(PNUM / PDEN) / (FBGDS / FBGMS)</translation>
    </message>
    <message>
        <source>驱动器循环时间:</source>
        <translation>驱动器循环时间:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>控制周期时间:</source>
        <translation>控制周期时间:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(FBITPRD * 10^FBITIDX)</source>
        <translation>(FBITPRD * 10^FBITIDX)</translation>
    </message>
    <message>
        <source>插补模式:</source>
        <translation>插补模式:</translation>
    </message>
    <message>
        <source>接收PDO</source>
        <translation>接收PDO</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>发送PDO</translation>
    </message>
</context>
<context>
    <name>CANopenStationPage</name>
    <message>
        <source>Communication cycle</source>
        <translation>通信周期</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Slave station number</source>
        <translation>从站站号</translation>
    </message>
    <message>
        <source>Protocol selection</source>
        <translation>协议选择</translation>
    </message>
</context>
<context>
    <name>CommissioningPrompt</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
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
    <name>CurrentFoldbackFunctionView</name>
    <message>
        <source>Current Foldback</source>
        <translation>电流折返</translation>
    </message>
</context>
<context>
    <name>CurrentLoopFunctionView</name>
    <message>
        <source>Current Loop</source>
        <translation>电流环</translation>
    </message>
</context>
<context>
    <name>CustomPlotWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CustomTreeWidget</name>
    <message>
        <source>Section</source>
        <translation>段</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>常开触点</translation>
    </message>
    <message>
        <source>Close Contact</source>
        <translation>常闭触点</translation>
    </message>
    <message>
        <source>Rising edge contact</source>
        <translation>上升沿触点</translation>
    </message>
    <message>
        <source>Falling edge contact</source>
        <translation>下降沿触点</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Close Coil</source>
        <translation>取反线圈</translation>
    </message>
    <message>
        <source>Set coil</source>
        <translation>置位线圈</translation>
    </message>
    <message>
        <source>Reset coil</source>
        <translation>复位线圈</translation>
    </message>
    <message>
        <source>Parallel Contact</source>
        <translation>并联触点</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>分支</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Function Block</source>
        <translation>功能块</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>执行块</translation>
    </message>
    <message>
        <source>Remove library</source>
        <translation>移除库</translation>
    </message>
</context>
<context>
    <name>DeviceConfigurationViewer</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>dowmload</source>
        <translation>下载</translation>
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
    <name>DeviceScanDialog</name>
    <message>
        <source>The serial port [%1] of the online device is no longer available.</source>
        <translation>在线设备的串口 [%1] 已不可用。</translation>
    </message>
    <message>
        <source>The IP address [%1] of the online device is not valid.</source>
        <translation>在线设备的 IP 地址 [%1] 无效。</translation>
    </message>
</context>
<context>
    <name>DiagramConfig</name>
    <message>
        <source>Model is null</source>
        <translation>模型为空</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <translation>JSON 解析错误</translation>
    </message>
    <message>
        <source>Missing layout section</source>
        <translation>缺少布局部分</translation>
    </message>
    <message>
        <source>Missing nodes section</source>
        <translation>缺少节点部分</translation>
    </message>
    <message>
        <source>Invalid node definition</source>
        <translation>节点定义无效</translation>
    </message>
    <message>
        <source>Missing layers section</source>
        <translation>缺少层部分</translation>
    </message>
    <message>
        <source>Layer contains no nodes</source>
        <translation>层中没有节点</translation>
    </message>
    <message>
        <source>Missing edges section</source>
        <translation>缺少连线部分</translation>
    </message>
    <message>
        <source>Invalid edge definition</source>
        <translation>连线定义无效</translation>
    </message>
    <message>
        <source>Scene is null</source>
        <translation>场景为空</translation>
    </message>
    <message>
        <source>Duplicate node id</source>
        <translation>节点 ID 重复</translation>
    </message>
    <message>
        <source>Unsupported node type</source>
        <translation>不支持的节点类型</translation>
    </message>
    <message>
        <source>Unknown node in layer</source>
        <translation>层中存在未知节点</translation>
    </message>
</context>
<context>
    <name>DownloadBinDlg</name>
    <message>
        <source>User Code</source>
        <translation>用户代码</translation>
    </message>
    <message>
        <source>Firmware download</source>
        <translation>固件下载</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>下载类型</translation>
    </message>
    <message>
        <source>Bus Index</source>
        <translation>总线索引</translation>
    </message>
    <message>
        <source>External Index</source>
        <translation>扩展索引</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>启动模式</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>ARM</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>FPGA</source>
        <translation>FPGA</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Restore parameters</source>
        <translation>恢复参数</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keep Stop(default)</source>
        <translation>保持停止（默认）</translation>
    </message>
    <message>
        <source>Cold Reset</source>
        <translation>冷复位</translation>
    </message>
    <message>
        <source>Hot Reset</source>
        <translation>热复位</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>CPU Firmware</source>
        <translation>CPU 固件</translation>
    </message>
    <message>
        <source>IO &amp; Option Board</source>
        <translation>IO 及选项板</translation>
    </message>
    <message>
        <source>User File</source>
        <translation>用户文件</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Checking file</source>
        <translation>正在校验文件</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>File length error</source>
        <translation>文件长度错误</translation>
    </message>
    <message>
        <source>File type error</source>
        <translation>文件类型错误</translation>
    </message>
    <message>
        <source>File corrupted</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>Raw data length error</source>
        <translation>原始数据长度错误</translation>
    </message>
    <message>
        <source>MD5 error</source>
        <translation>MD5 校验错误</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>文件版本</translation>
    </message>
    <message>
        <source>Start download CPU firmware operation</source>
        <translation>开始下载 CPU 固件</translation>
    </message>
    <message>
        <source>Start download FPGA operation</source>
        <translation>开始下载 FPGA</translation>
    </message>
    <message>
        <source>Start download user code operation</source>
        <translation>开始下载用户代码</translation>
    </message>
    <message>
        <source>Start download user file operation</source>
        <translation>开始下载用户文件</translation>
    </message>
    <message>
        <source>Start download firmware operation</source>
        <translation>开始下载固件</translation>
    </message>
    <message>
        <source>End download CPU firmware</source>
        <translation>CPU 固件下载结束</translation>
    </message>
    <message>
        <source>End download FPGA</source>
        <translation>FPGA 下载结束</translation>
    </message>
    <message>
        <source>End download user code</source>
        <translation>用户代码下载结束</translation>
    </message>
    <message>
        <source>End download firmware</source>
        <translation>固件下载结束</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>The file directory does not exist</source>
        <translation>文件目录不存在</translation>
    </message>
    <message>
        <source>File Missing</source>
        <translation>文件缺失</translation>
    </message>
    <message>
        <source>IO &amp; Option Board Firmware needs to specify the bus and board address</source>
        <translation>IO 及选项板固件需要指定总线和板卡地址</translation>
    </message>
    <message>
        <source>The user code file holds no image behind its boot area</source>
        <translation>用户代码文件在引导区之后没有程序映像</translation>
    </message>
    <message>
        <source>The user code file is too large to be downloaded</source>
        <translation>用户代码文件过大，无法下载</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Begin download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>The servo is in a running state and cannot update the firmware</source>
        <translation>伺服处于运行状态，无法更新固件</translation>
    </message>
    <message>
        <source>The servo status could not be read, the firmware is not updated</source>
        <translation>无法读取伺服状态，固件未更新</translation>
    </message>
    <message>
        <source>Waiting for device into bootloader mode</source>
        <translation>正在等待设备进入 Bootloader 模式</translation>
    </message>
    <message>
        <source>Bootloader failed</source>
        <translation>进入 Bootloader 失败</translation>
    </message>
    <message>
        <source>Adjusting communication parameters</source>
        <translation>正在调整通信参数</translation>
    </message>
    <message>
        <source>Adjusting high baudrate failed</source>
        <translation>切换高波特率失败</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Restore communication parameters</source>
        <translation>恢复通信参数</translation>
    </message>
    <message>
        <source>Adjusting low baudrate failed</source>
        <translation>切换低波特率失败</translation>
    </message>
    <message>
        <source>End download parameters config</source>
        <translation>参数配置下载结束</translation>
    </message>
    <message>
        <source>End download file</source>
        <translation>文件下载结束</translation>
    </message>
    <message>
        <source>End download long instruction</source>
        <translation>长指令下载结束</translation>
    </message>
    <message>
        <source>Download package</source>
        <translation>下载数据包</translation>
    </message>
    <message>
        <source>The device&apos;s final reply is too short</source>
        <translation>设备的最终应答过短</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>下载成功</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>The device ended the download with status %1</source>
        <translation>设备以状态 %1 结束了下载</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <source>Length error</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC 校验错误</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>索引错误</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Please click to download again</source>
        <translation>请点击重新下载</translation>
    </message>
    <message>
        <source>Waiting for device connection</source>
        <translation>正在等待设备连接</translation>
    </message>
    <message>
        <source>Device connection timed out</source>
        <translation>设备连接超时</translation>
    </message>
    <message>
        <source>isBootMode返回失败，错误码[%1]</source>
        <translation>isBootMode返回失败，错误码[%1]</translation>
    </message>
    <message>
        <source>entryBootloader返回失败，错误码[%1]</source>
        <translation>entryBootloader返回失败，错误码[%1]</translation>
    </message>
    <message>
        <source>isBootMode返回失败1，错误码[%1]</source>
        <translation>isBootMode返回失败1，错误码[%1]</translation>
    </message>
    <message>
        <source>isBootMode返回失败2，错误码[%1]</source>
        <translation>isBootMode返回失败2，错误码[%1]</translation>
    </message>
    <message>
        <source>ServoOnStatus address invalid [%1]</source>
        <translation>ServoOnStatus地址无效[%1]</translation>
    </message>
    <message>
        <source>modbus读取失败，错误码[%1]，地址[%2]</source>
        <translation>modbus读取失败，错误码[%1]，地址[%2]</translation>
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
    <name>FftCustomPlot</name>
    <message>
        <source>Plot Name</source>
        <translation>图表名称</translation>
    </message>
    <message>
        <source>New plot title</source>
        <translation>新图表标题</translation>
    </message>
    <message>
        <source>New axis label</source>
        <translation>新坐标轴标签</translation>
    </message>
    <message>
        <source>New graph name</source>
        <translation>新曲线名称</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>移至左上</translation>
    </message>
    <message>
        <source>Move to top center</source>
        <translation>移至中上</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>移至右上</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>移至右下</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>移至左下</translation>
    </message>
    <message>
        <source>Remove selected graph</source>
        <translation>删除所选曲线</translation>
    </message>
    <message>
        <source>Remove all graphs</source>
        <translation>删除全部曲线</translation>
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
    <name>IBuildHardwareConfiguration</name>
    <message>
        <source>Send PDO</source>
        <translation>发送 PDO</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>接收 PDO</translation>
    </message>
</context>
<context>
    <name>IecValueFormat</name>
    <message>
        <source>PreparedValue &apos;%1&apos; is not compatible with type &apos;%2&apos;.</source>
        <translation>预置值“%1”与类型“%2”不兼容。</translation>
    </message>
</context>
<context>
    <name>InputOutputSignalSettingWizardView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>JogCurrentModeView2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>电流指令：</source>
        <translation>电流指令：</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>JogFunctionView1</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>JOG模式</source>
        <translation>JOG模式</translation>
    </message>
    <message>
        <source>速度模式</source>
        <translation>速度模式</translation>
    </message>
    <message>
        <source>位置模式</source>
        <translation>位置模式</translation>
    </message>
    <message>
        <source>Jog调试</source>
        <translation>Jog调试</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>JogFunctionView2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>JOG模式</source>
        <translation>JOG模式</translation>
    </message>
    <message>
        <source>Jog调试</source>
        <translation>Jog调试</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>速度模式</source>
        <translation>速度模式</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>JogPositionModeView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>转速：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>(1～3000)</source>
        <translation>(1～3000)</translation>
    </message>
    <message>
        <source>低速</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>加速时间：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>(1～65535)</source>
        <translation>(1～65535)</translation>
    </message>
    <message>
        <source>减速时间：</source>
        <translation>减速时间：</translation>
    </message>
    <message>
        <source>使能：</source>
        <translation>使能：</translation>
    </message>
    <message>
        <source>位置参数设置</source>
        <translation>位置参数设置</translation>
    </message>
    <message>
        <source>极限范围</source>
        <translation>极限范围</translation>
    </message>
    <message>
        <source>设为正极限位置</source>
        <translation>设为正极限位置</translation>
    </message>
    <message>
        <source>设为负极限位置</source>
        <translation>设为负极限位置</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>运行参数设置</source>
        <translation>运行参数设置</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>运行模式：</translation>
    </message>
    <message>
        <source>运行次数：</source>
        <translation>运行次数：</translation>
    </message>
    <message>
        <source>(1,65535)</source>
        <translation>(1,65535)</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>运行方向：</source>
        <translation>运行方向：</translation>
    </message>
    <message>
        <source>运行距离：</source>
        <translation>运行距离：</translation>
    </message>
    <message>
        <source>指令单位 (-2147483648,2147483647)</source>
        <translation>指令单位 (-2147483648,2147483647)</translation>
    </message>
    <message>
        <source>曲线显示</source>
        <translation>曲线显示</translation>
    </message>
    <message>
        <source>运行位置跟踪</source>
        <translation>运行位置跟踪</translation>
    </message>
    <message>
        <source>生成曲线</source>
        <translation>生成曲线</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>JogPositionModeView2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>位置指令：</source>
        <translation>位置指令：</translation>
    </message>
    <message>
        <source>绝对式</source>
        <translation>绝对式</translation>
    </message>
    <message>
        <source>增量式</source>
        <translation>增量式</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>运行模式：</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>往复</translation>
    </message>
    <message>
        <source>位置1：</source>
        <translation>位置1：</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>位置2：</source>
        <translation>位置2：</translation>
    </message>
    <message>
        <source>加速度：</source>
        <translation>加速度：</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>减速度：</source>
        <translation>减速度：</translation>
    </message>
    <message>
        <source>复制加速度到减速度</source>
        <translation>复制加速度到减速度</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>生成曲线</source>
        <translation>生成曲线</translation>
    </message>
</context>
<context>
    <name>JogSpeedModeView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>转速：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>(1～3000)</source>
        <translation>(1～3000)</translation>
    </message>
    <message>
        <source>低速</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>加速时间：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>(1～65535)</source>
        <translation>(1～65535)</translation>
    </message>
    <message>
        <source>减速时间：</source>
        <translation>减速时间：</translation>
    </message>
    <message>
        <source>使能：</source>
        <translation>使能：</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>正转</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>反转</translation>
    </message>
</context>
<context>
    <name>JogSpeedModeView2</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>速度指令：</source>
        <translation>速度指令：</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>连续</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>往复</translation>
    </message>
    <message>
        <source>速度1：</source>
        <translation>速度1：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>时间1：</source>
        <translation>时间1：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>速度2：</source>
        <translation>速度2：</translation>
    </message>
    <message>
        <source>时间2：</source>
        <translation>时间2：</translation>
    </message>
    <message>
        <source>加速度：</source>
        <translation>加速度：</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>减速度：</source>
        <translation>减速度：</translation>
    </message>
    <message>
        <source>复制加速度到减速度</source>
        <translation>复制加速度到减速度</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>按住并保持以移动电机</source>
        <translation>按住并保持以移动电机</translation>
    </message>
</context>
<context>
    <name>LibManager</name>
    <message>
        <source>Library file could not be written: %1 (%2)</source>
        <translation>写入库文件失败: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LimitDiagramView</name>
    <message>
        <source>Invalid diagram model</source>
        <translation>无效的图模型</translation>
    </message>
</context>
<context>
    <name>LimitValueFunctionView</name>
    <message>
        <source>Limit Value</source>
        <translation>限值</translation>
    </message>
</context>
<context>
    <name>OfflineDeviceView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ParamFileSelectDialog</name>
    <message>
        <source>Select files for comparison</source>
        <translation>选择对比文件</translation>
    </message>
    <message>
        <source>Left Parameter File</source>
        <translation>左侧参数文件</translation>
    </message>
    <message>
        <source>Please select left parameter file</source>
        <translation>请选择左侧参数文件</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Right Parameter File</source>
        <translation>右侧参数文件</translation>
    </message>
    <message>
        <source>Please select right parameter file</source>
        <translation>请选择右侧参数文件</translation>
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
        <source>File path can not be empty</source>
        <translation>文件路径不能为空</translation>
    </message>
    <message>
        <source>File path can not be same</source>
        <translation>文件路径不能相同</translation>
    </message>
</context>
<context>
    <name>ParameterFileLoadDialog</name>
    <message>
        <source>Parameter group</source>
        <translation>参数组</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Load parameters from file</source>
        <translation>从文件加载参数</translation>
    </message>
    <message>
        <source>Select parameter file</source>
        <translation>选择参数文件</translation>
    </message>
    <message>
        <source>warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File is null</source>
        <translation>未选择文件</translation>
    </message>
</context>
<context>
    <name>PositionLoopFunctionView</name>
    <message>
        <source>Position Loop</source>
        <translation>位置环</translation>
    </message>
</context>
<context>
    <name>PowerStageFunctionView</name>
    <message>
        <source>Power Stage</source>
        <translation>功率级</translation>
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
    <message>
        <source>File parse failed</source>
        <translation>文件解析失败</translation>
    </message>
    <message>
        <source>File import failed</source>
        <translation>文件导入失败</translation>
    </message>
    <message>
        <source>Device description file generation failed</source>
        <translation>设备描述文件生成失败</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Continue with remaining parameters?</source>
        <translation>是否继续处理其余参数？</translation>
    </message>
    <message>
        <source>Position limit</source>
        <translation>位置限制</translation>
    </message>
    <message>
        <source>Velocity limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>电流限制</translation>
    </message>
    <message>
        <source>Runaway limit</source>
        <translation>飞车限制</translation>
    </message>
    <message>
        <source>Drive overload</source>
        <translation>驱动器过载</translation>
    </message>
    <message>
        <source>Motor overload</source>
        <translation>电机过载</translation>
    </message>
    <message>
        <source>Main circuit</source>
        <translation>主回路</translation>
    </message>
    <message>
        <source>Phase loss detection</source>
        <translation>缺相检测</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Motion Units</source>
        <translation>运动单位</translation>
    </message>
    <message>
        <source>Point Motion</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Current Loop</source>
        <translation>电流环</translation>
    </message>
    <message>
        <source>Speed Loop</source>
        <translation>速度环</translation>
    </message>
    <message>
        <source>Position Loop</source>
        <translation>位置环</translation>
    </message>
    <message>
        <source>The servo is in an unprepared state</source>
        <translation>伺服处于未准备好状态</translation>
    </message>
    <message>
        <source>The servo is in a running error state</source>
        <translation>伺服处于运行错误状态</translation>
    </message>
    <message>
        <source>Failed to obtain servo operation status</source>
        <translation>获取伺服运行状态失败</translation>
    </message>
    <message>
        <source>Already in servo running state</source>
        <translation>伺服已处于运行状态</translation>
    </message>
    <message>
        <source>Command code error</source>
        <translation>命令码错误</translation>
    </message>
    <message>
        <source>Address error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>数据错误</translation>
    </message>
    <message>
        <source>Command cannot process error</source>
        <translation>命令无法处理错误</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Invalid register address [%1]</source>
        <translation>寄存器地址 [%1] 无效</translation>
    </message>
    <message>
        <source>Value [%1] is not a number</source>
        <translation>值 [%1] 不是数字</translation>
    </message>
    <message>
        <source>Value [%1] does not fit %2 bytes</source>
        <translation>值 [%1] 超出 %2 字节范围</translation>
    </message>
    <message>
        <source>Parameter [%1] has no transfer item</source>
        <translation>参数 [%1] 没有传输项</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Command contains a control character</source>
        <translation>命令中包含控制字符</translation>
    </message>
    <message>
        <source>Return value is null</source>
        <translation>返回值为空</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Micron</source>
        <translation>微米</translation>
    </message>
    <message>
        <source>Nano</source>
        <translation>纳米</translation>
    </message>
    <message>
        <source>Parabola</source>
        <translation>抛物线</translation>
    </message>
    <message>
        <source>Simple harmonic</source>
        <translation>简谐曲线</translation>
    </message>
    <message>
        <source>Double harmonic</source>
        <translation>双谐波曲线</translation>
    </message>
    <message>
        <source>3th degree curve</source>
        <translation>三次曲线</translation>
    </message>
    <message>
        <source>Poly3</source>
        <translation>三次多项式</translation>
    </message>
    <message>
        <source>Non default parameter</source>
        <translation>非默认参数</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Frequently used</source>
        <translation>常用参数</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常用参数</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>不一致参数</translation>
    </message>
    <message>
        <source>Internal I/O Mapping</source>
        <translation>内部I/O映射</translation>
    </message>
    <message>
        <source>Communication settings</source>
        <translation>通讯设置</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Library Manager</source>
        <translation>库管理</translation>
    </message>
    <message>
        <source>Modbus common settings</source>
        <translation>Modbus通用设置</translation>
    </message>
    <message>
        <source>Broadcast Comm Settings</source>
        <translation>广播通讯设置</translation>
    </message>
    <message>
        <source>Modbus channel settings</source>
        <translation>Modbus通道设置</translation>
    </message>
    <message>
        <source>Free protocol configuration</source>
        <translation>自由协议配置</translation>
    </message>
    <message>
        <source>ModbusTCP common settings</source>
        <translation>ModbusTCP通用设置</translation>
    </message>
    <message>
        <source>ModbusTCP channel settings</source>
        <translation>ModbusTCP通道设置</translation>
    </message>
    <message>
        <source>ModbusTCP slave settings</source>
        <translation>ModbusTCP从站设置</translation>
    </message>
    <message>
        <source>Basic parameter settings</source>
        <translation>基本参数设置</translation>
    </message>
    <message>
        <source>I/O Mapping</source>
        <translation>I/O映射</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Expert process data</source>
        <translation>专家过程数据</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>过程数据</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>启动参数</translation>
    </message>
    <message>
        <source>Slot Configuration</source>
        <translation>槽配置</translation>
    </message>
    <message>
        <source>Servo function code</source>
        <translation>伺服功能码</translation>
    </message>
    <message>
        <source>Object dictionary settings</source>
        <translation>对象字典设置</translation>
    </message>
    <message>
        <source>PDO settings</source>
        <translation>PDO设置</translation>
    </message>
    <message>
        <source>Basic configuration</source>
        <translation>基本配置</translation>
    </message>
    <message>
        <source>Shutdown output setting</source>
        <translation>停机输出设置</translation>
    </message>
    <message>
        <source>Hardware port settings</source>
        <translation>硬件端口设置</translation>
    </message>
    <message>
        <source>Counter parameter settings</source>
        <translation>计数器参数设置</translation>
    </message>
    <message>
        <source>Input filtering time setting</source>
        <translation>输入滤波时间设置</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Device certificate manager</source>
        <translation>设备证书管理</translation>
    </message>
    <message>
        <source>Client certificate manager</source>
        <translation>客户端证书管理</translation>
    </message>
    <message>
        <source>User manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Unit conversion settings</source>
        <translation>单位换算设置</translation>
    </message>
    <message>
        <source>Mode/parameter settings</source>
        <translation>模式/参数设置</translation>
    </message>
    <message>
        <source>Home return settings</source>
        <translation>回原点设置</translation>
    </message>
    <message>
        <source>IEC Object</source>
        <translation>IEC对象</translation>
    </message>
    <message>
        <source>Device diagnostics</source>
        <translation>设备诊断</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Encoder settings</source>
        <translation>编码器设置</translation>
    </message>
    <message>
        <source>Input output signal settings</source>
        <translation>输入输出信号设置</translation>
    </message>
    <message>
        <source>Interface mode settings</source>
        <translation>接口模式设置</translation>
    </message>
    <message>
        <source>Parameter configuration failed</source>
        <translation>参数配置失败</translation>
    </message>
    <message>
        <source>RunSet</source>
        <translation>运行设置</translation>
    </message>
    <message>
        <source>Pr-No</source>
        <translation>参数号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>DecimalPoint</source>
        <translation>小数位</translation>
    </message>
    <message>
        <source>MaxValue</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>MinValue</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>DefaultValue</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>ErrorFlag</source>
        <translation>错误标志</translation>
    </message>
    <message>
        <source>Compare value</source>
        <translation>对比值</translation>
    </message>
    <message>
        <source>Invalid XML</source>
        <translation>无效的 XML</translation>
    </message>
    <message>
        <source>Missing ParameterCollection node</source>
        <translation>缺少 ParameterCollection 节点</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Configuration mismatch</source>
        <translation>配置不匹配</translation>
    </message>
    <message>
        <source>Missing configuration</source>
        <translation>配置缺失</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Function value</source>
        <translation>功能值</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>端子</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>给定值</translation>
    </message>
    <message>
        <source>Zero did not run yet</source>
        <translation>寻相尚未运行</translation>
    </message>
    <message>
        <source>Zero Fail: Insufficient movement. Check sufficient ILIM and IZERO, then re-try</source>
        <translation>寻相失败: 运动不足。请检查 ILIM 和 IZERO 是否足够，然后重试</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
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
    <name>RangeDialog</name>
    <message>
        <source>Minimum value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ResourceEditor</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Event Variables</source>
        <translation>事件变量</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Watchdog Time Base</source>
        <translation>看门狗时基</translation>
    </message>
    <message>
        <source>Watchdog Factor</source>
        <translation>看门狗系数</translation>
    </message>
    <message>
        <source>Scheduled task</source>
        <translation>定时任务</translation>
    </message>
    <message>
        <source>Interrupt task</source>
        <translation>中断任务</translation>
    </message>
    <message>
        <source>Circular task</source>
        <translation>循环任务</translation>
    </message>
    <message>
        <source>Task %1: the interrupt event &quot;%2&quot; is not known.</source>
        <translation>任务 %1：中断事件“%2”未知。</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Input key word for search</source>
        <translation>输入搜索关键字</translation>
    </message>
    <message>
        <source>Input key word for replace</source>
        <translation>输入替换关键字</translation>
    </message>
</context>
<context>
    <name>ServoParameterViewer</name>
    <message>
        <source>Immediately effective</source>
        <translation>立即生效</translation>
    </message>
    <message>
        <source>Restart effective</source>
        <translation>重启生效</translation>
    </message>
    <message>
        <source>Shutdown effective</source>
        <translation>停机生效</translation>
    </message>
</context>
<context>
    <name>SpeedLoopFunctionView</name>
    <message>
        <source>Speed Loop</source>
        <translation>速度环</translation>
    </message>
</context>
<context>
    <name>StepInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
    <name>TarselMonitor::DevResource</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Continuous oscilloscope timeout occurs and stops displaying waves</source>
        <translation>连续示波超时，已停止显示波形</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The channel name &quot;%1&quot; cannot be sent to the drive</source>
        <translation>通道名称“%1”无法发送给驱动器</translation>
    </message>
    <message>
        <source>The recorder setting &quot;%1&quot; cannot be sent to the drive</source>
        <translation>录波设置“%1”无法发送给驱动器</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel parameter name</source>
        <translation>通道参数名称</translation>
    </message>
    <message>
        <source>not exist or been modified</source>
        <translation>不存在或已被修改</translation>
    </message>
    <message>
        <source>Channel parameter total size exceeds maximum bytes</source>
        <translation>通道参数总大小超过最大字节数</translation>
    </message>
    <message>
        <source>data type had been modified</source>
        <translation>数据类型已被修改</translation>
    </message>
    <message>
        <source>Task parameter set failed</source>
        <translation>任务参数设置失败</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>通信失败，协议错误[%1]</translation>
    </message>
    <message>
        <source>Modbus通信失败，错误码[%1]</source>
        <translation>Modbus通信失败，错误码[%1]</translation>
    </message>
    <message>
        <source>通信失败，发送数据为空</source>
        <translation>通信失败，发送数据为空</translation>
    </message>
    <message>
        <source>通道轴号%1配置错误，ErrorID:%2</source>
        <translation>通道轴号%1配置错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>通道参数号%1配置错误，ErrorID:%2</source>
        <translation>通道参数号%1配置错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>采样模式配置错误，ErrorID:%1</source>
        <translation>采样模式配置错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>采样频率配置错误，ErrorID:%1</source>
        <translation>采样频率配置错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1配置错误，ErrorID:%2</source>
        <translation>触发示波-触发对象%1配置错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1轴号错误，ErrorID:%2</source>
        <translation>触发示波-触发对象%1轴号错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1触发方式错误，ErrorID:%2</source>
        <translation>触发示波-触发对象%1触发方式错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发关系配置错误，ErrorID:%1</source>
        <translation>触发示波-触发关系配置错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-预触发设定错误，ErrorID:%1</source>
        <translation>触发示波-预触发设定错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1触发值错误，ErrorID:%2</source>
        <translation>触发示波-触发对象%1触发值错误，ErrorID:%2</translation>
    </message>
    <message>
        <source>开始示波错误，ErrorID:%1</source>
        <translation>开始示波错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>停止示波错误，ErrorID:%1</source>
        <translation>停止示波错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>查询示波器状态错误，ErrorID:%1</source>
        <translation>查询示波器状态错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>读取触发示波器数据错误，ErrorID:%1</source>
        <translation>读取触发示波器数据错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>读取触发示波器数据返回长度错误，%1</source>
        <translation>读取触发示波器数据返回长度错误，%1</translation>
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
    <message>
        <source>串口扫描未开始: 上一次扫描仍在进行</source>
        <translation>串口扫描未开始: 上一次扫描仍在进行</translation>
    </message>
    <message>
        <source>串口开始扫描设备</source>
        <translation>串口开始扫描设备</translation>
    </message>
    <message>
        <source>网口扫描未开始: 上一次扫描仍在进行</source>
        <translation>网口扫描未开始: 上一次扫描仍在进行</translation>
    </message>
    <message>
        <source>网口开始扫描设备</source>
        <translation>网口开始扫描设备</translation>
    </message>
    <message>
        <source>绑定设备[%1]:%2</source>
        <translation>绑定设备[%1]:%2</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::FileResource</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel %1 has no curve, not exported</source>
        <translation>通道%1没有曲线，不导出</translation>
    </message>
    <message>
        <source>Sample time invalid [%1], the sample frequency %2Hz is kept</source>
        <translation>采样时间无效[%1]，沿用采样频率%2Hz</translation>
    </message>
    <message>
        <source>File cannot be opened [%1]</source>
        <translation>无法打开文件[%1]</translation>
    </message>
    <message>
        <source>File does not exist [%1]</source>
        <translation>文件不存在[%1]</translation>
    </message>
    <message>
        <source>Workbook cannot be read [%1]: %2</source>
        <translation>无法读取工作簿[%1]：%2</translation>
    </message>
    <message>
        <source>Worksheet [%1] has more than %2 cells, not imported</source>
        <translation>工作表[%1]单元格超过%2个，不导入</translation>
    </message>
    <message>
        <source>File could not be written [%1]: %2</source>
        <translation>写入文件失败[%1]：%2</translation>
    </message>
    <message>
        <source>Workbook could not be saved [%1]: %2</source>
        <translation>保存工作簿失败[%1]：%2</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::OscilloscopeWidget</name>
    <message>
        <source>Trace</source>
        <translation>示波器</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Channal number exceeds</source>
        <translation>通道数量超出限制</translation>
    </message>
    <message>
        <source>Memory usage is too high, please close other applications</source>
        <translation>内存占用过高，请关闭其他应用程序</translation>
    </message>
    <message>
        <source>The total number of bytes in the channel cannot exceed %1，triggering the oscilloscope to automatically switch to %2 point sampling</source>
        <translation>通道总字节数不能超过%1，触发示波器自动切换为%2点采样</translation>
    </message>
    <message>
        <source>Change graphic line width</source>
        <translation>修改曲线线宽</translation>
    </message>
    <message>
        <source>Enter graphic line width</source>
        <translation>输入曲线线宽</translation>
    </message>
    <message>
        <source>Starting OpenGL may cause drawing issues. Do you want to continue?</source>
        <translation>启动OpenGL可能导致绘图异常，是否继续？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>OpenGL startup failed</source>
        <translation>OpenGL启动失败</translation>
    </message>
    <message>
        <source>Simple Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>选择导入文件</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>文件内容错误</translation>
    </message>
    <message>
        <source>Import successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Save document</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>The snapshot could not be saved</source>
        <translation>截图无法保存</translation>
    </message>
    <message>
        <source>Snapshots are saved as PNG or PDF only</source>
        <translation>截图只能保存为PNG或PDF</translation>
    </message>
    <message>
        <source>Hide selected Y-Axis</source>
        <translation>隐藏选中Y轴</translation>
    </message>
    <message>
        <source>Show selected Y-Axis</source>
        <translation>显示选中Y轴</translation>
    </message>
    <message>
        <source>Hide selected graph</source>
        <translation>隐藏选中曲线</translation>
    </message>
    <message>
        <source>Show selected graph</source>
        <translation>显示选中曲线</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>移至左上</translation>
    </message>
    <message>
        <source>Move to upper middle</source>
        <translation>移至中上</translation>
    </message>
    <message>
        <source>Move to top right</source>
        <translation>移至右上</translation>
    </message>
    <message>
        <source>Move to bottom right</source>
        <translation>移至右下</translation>
    </message>
    <message>
        <source>Move to bottom left</source>
        <translation>移至左下</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>删除所有数据</translation>
    </message>
    <message>
        <source>Delete all graphs</source>
        <translation>删除所有曲线</translation>
    </message>
    <message>
        <source>Hide legend</source>
        <translation>隐藏图例</translation>
    </message>
    <message>
        <source>Show legend</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Y-Axis display mode</source>
        <translation>Y轴显示模式</translation>
    </message>
    <message>
        <source>Multiple Y-Axis display</source>
        <translation>多Y轴显示</translation>
    </message>
    <message>
        <source>Single Y-Axis display</source>
        <translation>单Y轴显示</translation>
    </message>
    <message>
        <source>Y Adaptive</source>
        <translation>Y轴自适应</translation>
    </message>
    <message>
        <source>Y Range</source>
        <translation>Y轴范围</translation>
    </message>
    <message>
        <source>X Range</source>
        <translation>X轴范围</translation>
    </message>
    <message>
        <source>Set graphic line width</source>
        <translation>设置曲线线宽</translation>
    </message>
    <message>
        <source>Show lissajous Figure</source>
        <translation>显示李萨如图</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::PollScopeThread</name>
    <message>
        <source>示波器数据读取失败，错误码[%1]</source>
        <translation>示波器数据读取失败，错误码[%1]</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ProcMemInfoLoad</name>
    <message>
        <source>System memory usage cannot be read [%1], scope data not trimmed</source>
        <translation>无法读取系统内存使用率[%1]，不裁剪示波器数据</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::RingBufferModel</name>
    <message>
        <source>Scope data buffer overflow, %1 bytes dropped</source>
        <translation>示波器数据缓冲区溢出，丢弃%1字节</translation>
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
    <message>
        <source>Scope channels have no data type to parse, data not parsed</source>
        <translation>示波器通道没有可解析的数据类型，数据未解析</translation>
    </message>
    <message>
        <source>读取示波器数据不是通道字节整数倍，总字节数[%1]，通道字节数[%2],余字节数[%3]</source>
        <translation>读取示波器数据不是通道字节整数倍，总字节数[%1]，通道字节数[%2],余字节数[%3]</translation>
    </message>
    <message>
        <source>Converter scope channels hold more than 19 registers, data not parsed</source>
        <translation>变频器示波器通道寄存器数超过19个，数据未解析</translation>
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
    <name>WizardLanguage</name>
    <message>
        <source>Reset success</source>
        <translation>复位成功</translation>
    </message>
    <message>
        <source>Select device language</source>
        <translation>选择设备语言</translation>
    </message>
    <message>
        <source>Welcome to the Configuration Wizard.
This interface is mainly used to configure the language settings of the device.
Currently, the device only supports Chinese and English.
In other language modes, it will be presented in English mode by default! 
Click &quot;Next&quot; to take effect.</source>
        <translation>欢迎使用配置向导。
此界面主要用于配置设备的语言。
目前设备仅支持中文和英文。
其他语言模式下默认以英文显示！
点击&quot;下一步&quot;生效。</translation>
    </message>
    <message>
        <source>Reset parameters</source>
        <translation>复位参数</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Do you want to reset all parameters</source>
        <translation>是否复位所有参数</translation>
    </message>
    <message>
        <source>Click the &quot;Reset parameters&quot; button</source>
        <translation>请点击&quot;复位参数&quot;按钮</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please link to device first</source>
        <translation>请先连接设备</translation>
    </message>
</context>
<context>
    <name>WizardPlaceholderPage</name>
    <message>
        <source>This step is not available in this version.</source>
        <translation>此版本尚未提供此步骤。</translation>
    </message>
</context>
<context>
    <name>WizardProcessBtnBar</name>
    <message>
        <source>Back Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>WizardRestoreParameter</name>
    <message>
        <source>Reset success</source>
        <translation>复位成功</translation>
    </message>
    <message>
        <source>Do you want to reset all parameters</source>
        <translation>是否复位所有参数</translation>
    </message>
    <message>
        <source>Click the &quot;Reset parameters&quot; button</source>
        <translation>请点击&quot;复位参数&quot;按钮</translation>
    </message>
    <message>
        <source>Reset parameters</source>
        <translation>复位参数</translation>
    </message>
    <message>
        <source>In resetting parameters</source>
        <translation>正在复位参数</translation>
    </message>
</context>
<context>
    <name>WizardTitleBar</name>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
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
    <name>ZELDebugger::DebugModule</name>
    <message>
        <source> (code %1)</source>
        <translation>（代码 %1）</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>复位失败</translation>
    </message>
    <message>
        <source>Reset success</source>
        <translation>复位成功</translation>
    </message>
    <message>
        <source>Run failed</source>
        <translation>运行失败</translation>
    </message>
    <message>
        <source>Run success</source>
        <translation>运行成功</translation>
    </message>
    <message>
        <source>Stop failed</source>
        <translation>停止失败</translation>
    </message>
    <message>
        <source>Stop success</source>
        <translation>停止成功</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Break at 0x</source>
        <translation>停在断点 0x</translation>
    </message>
    <message>
        <source>Add breakpoint failed</source>
        <translation>添加断点失败</translation>
    </message>
    <message>
        <source>Delete breakpoint failed</source>
        <translation>删除断点失败</translation>
    </message>
    <message>
        <source>获取设备基本信息失败，错误码[%1]</source>
        <translation>获取设备基本信息失败，错误码[%1]</translation>
    </message>
    <message>
        <source>读取数据区非连续数据失败，错误码[%1]</source>
        <translation>读取数据区非连续数据失败，错误码[%1]</translation>
    </message>
    <message>
        <source>非连续内存读失败，错误码[%1]</source>
        <translation>非连续内存读失败，错误码[%1]</translation>
    </message>
    <message>
        <source>Run control reply too short [%1]</source>
        <translation>运行控制应答过短[%1]</translation>
    </message>
    <message>
        <source>设备复位失败，错误码[%1]</source>
        <translation>设备复位失败，错误码[%1]</translation>
    </message>
    <message>
        <source>设备运行失败，错误码[%1]</source>
        <translation>设备运行失败，错误码[%1]</translation>
    </message>
    <message>
        <source>设备停止失败，错误码[%1]</source>
        <translation>设备停止失败，错误码[%1]</translation>
    </message>
    <message>
        <source>获取设备状态失败，错误码[%1]</source>
        <translation>获取设备状态失败，错误码[%1]</translation>
    </message>
    <message>
        <source>Device state reply too short</source>
        <translation>设备状态应答过短</translation>
    </message>
    <message>
        <source>读取RTC时区失败，错误码[%1]</source>
        <translation>读取RTC时区失败，错误码[%1]</translation>
    </message>
    <message>
        <source>RTC time zone reply too short</source>
        <translation>RTC时区应答过短</translation>
    </message>
    <message>
        <source>Variable too large, not monitored [%1]</source>
        <translation>变量过大，不参与监控[%1]</translation>
    </message>
    <message>
        <source>Data area read reply too short [%1]</source>
        <translation>数据区读应答过短[%1]</translation>
    </message>
    <message>
        <source>数据区读应答过短[%1]</source>
        <translation>数据区读应答过短[%1]</translation>
    </message>
    <message>
        <source>Memory read reply too short [%1]</source>
        <translation>内存读应答过短[%1]</translation>
    </message>
    <message>
        <source>内存读应答过短[%1]</source>
        <translation>内存读应答过短[%1]</translation>
    </message>
    <message>
        <source>Breakpoint reply too short [%1]</source>
        <translation>断点应答过短[%1]</translation>
    </message>
    <message>
        <source>Breakpoint position reply too short [%1]</source>
        <translation>断点位置应答过短[%1]</translation>
    </message>
    <message>
        <source>Too many single-step candidate addresses [%1]</source>
        <translation>单步候选地址过多[%1]</translation>
    </message>
    <message>
        <source>添加断点失败，错误码[%1]</source>
        <translation>添加断点失败，错误码[%1]</translation>
    </message>
    <message>
        <source>删除断点失败，错误码[%1]</source>
        <translation>删除断点失败，错误码[%1]</translation>
    </message>
    <message>
        <source>请求断点停靠位置失败，错误码[%1]</source>
        <translation>请求断点停靠位置失败，错误码[%1]</translation>
    </message>
    <message>
        <source>单步调试失败，错误码[%1]</source>
        <translation>单步调试失败，错误码[%1]</translation>
    </message>
</context>
<context>
    <name>ZELEditor::BaseGraphicsScene</name>
    <message>
        <source>Insert Conntact</source>
        <translation>插入触点</translation>
    </message>
    <message>
        <source>Insert Coil</source>
        <translation>插入线圈</translation>
    </message>
    <message>
        <source>Insert Block</source>
        <translation>插入功能块</translation>
    </message>
    <message>
        <source>Insert Jump</source>
        <translation>插入跳转</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>取反</translation>
    </message>
    <message>
        <source>Edge Dectect</source>
        <translation>边沿检测</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>置位/复位</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Show EN/ENO</source>
        <translation>显示 EN/ENO</translation>
    </message>
</context>
<context>
    <name>ZELEditor::CoilItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::ContactItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::DeclarationParser</name>
    <message>
        <source>Address out of range</source>
        <translation>地址越界</translation>
    </message>
    <message>
        <source>Addressing range of I area</source>
        <translation>I区寻址范围</translation>
    </message>
    <message>
        <source>Addressing range of Q area</source>
        <translation>Q区寻址范围</translation>
    </message>
    <message>
        <source>Addressing range of M area</source>
        <translation>M区寻址范围</translation>
    </message>
    <message>
        <source>Addressing range of SM area</source>
        <translation>SM区寻址范围</translation>
    </message>
    <message>
        <source>SM area is read only</source>
        <translation>SM区只读</translation>
    </message>
    <message>
        <source>I area is read only</source>
        <translation>I区只读</translation>
    </message>
</context>
<context>
    <name>ZELEditor::EntryHelperDialog</name>
    <message>
        <source>Input Assistant</source>
        <translation>输入助手</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>ZELEditor::ExpressionItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::FunctionBlockItem</name>
    <message>
        <source>Hide EN/ENO</source>
        <translation>隐藏 EN/ENO</translation>
    </message>
    <message>
        <source>Show EN/ENO</source>
        <translation>显示 EN/ENO</translation>
    </message>
    <message>
        <source>Go to the next level</source>
        <translation>进入下一层</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::OutputItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::TextItem</name>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
</context>
<context>
    <name>ZELEditor::VarEditorViewer</name>
    <message>
        <source>Oppose this change</source>
        <translation>拒绝此修改</translation>
    </message>
    <message>
        <source>Accept this change</source>
        <translation>接受此修改</translation>
    </message>
    <message>
        <source>Entry Helper</source>
        <translation>输入助手</translation>
    </message>
    <message>
        <source>not aligned to</source>
        <translation>未对齐到</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Syntax or layout error</source>
        <translation>语法或格式错误</translation>
    </message>
    <message>
        <source>Variable table</source>
        <translation>变量表</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行号</translation>
    </message>
</context>
<context>
    <name>ZELLibManage::LibManagerViewer</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Common tools</source>
        <translation>常用工具</translation>
    </message>
    <message>
        <source>Custom library</source>
        <translation>自定义库</translation>
    </message>
    <message>
        <source>Library removed: %1</source>
        <translation>移除库: %1</translation>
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
    <message>
        <source>Project path contains illegal characters</source>
        <translation>工程路径包含非法字符</translation>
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
        <source>The project is open in another instance.</source>
        <translation>该工程已在另一个实例中打开。</translation>
    </message>
    <message>
        <source>The file is not a project file.</source>
        <translation>该文件不是工程文件。</translation>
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
    <name>ZELStudio::AddDUTDialog</name>
    <message>
        <source>Add a new data type</source>
        <translation>添加新数据类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构体</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>枚举</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddDialog</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddObjectDictionaryDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>位长度</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>子索引</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>Value cannot be empty</source>
        <translation>值不能为空</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>无效的值</translation>
    </message>
    <message>
        <source>Value is not in valid range</source>
        <translation>值不在有效范围内</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AddPouDialog</name>
    <message>
        <source>Add POU</source>
        <translation>添加 POU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Function Block</source>
        <translation>功能块</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Return type</source>
        <translation>返回类型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <source>Structured text (ST)</source>
        <translation>结构化文本 (ST)</translation>
    </message>
    <message>
        <source>Ladder diagram (LD)</source>
        <translation>梯形图 (LD)</translation>
    </message>
    <message>
        <source>Please specify the return type of the function</source>
        <translation>请指定函数的返回类型</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneFunctionView</name>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Auto tune status error</source>
        <translation>自整定状态错误</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneFunctionView1</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Auto-tuning requires switching to serial command interface mode，do you want to continue?</source>
        <translation>自整定需要切换到串口命令接口模式，是否继续？</translation>
    </message>
    <message>
        <source>Auto tune cannot start: the item %1 has no address</source>
        <translation>无法启动自整定：参数项%1没有地址</translation>
    </message>
    <message>
        <source>Auto tune status error</source>
        <translation>自整定状态错误</translation>
    </message>
    <message>
        <source>Auto tune failed</source>
        <translation>自整定失败</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterCompareDialog</name>
    <message>
        <source>Parameters changed by auto tuning</source>
        <translation>自整定修改的参数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Before change</source>
        <translation>修改前</translation>
    </message>
    <message>
        <source>After change</source>
        <translation>修改后</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterConfigView1</name>
    <message>
        <source>Parameter configuration</source>
        <translation>参数配置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterSaveView</name>
    <message>
        <source>Recipe preservation</source>
        <translation>配方保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Axis number</source>
        <translation>轴号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Before change</source>
        <translation>修改前</translation>
    </message>
    <message>
        <source>After change</source>
        <translation>修改后</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTunePositionSettingView</name>
    <message>
        <source>Position setting</source>
        <translation>位置设定</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneStart</name>
    <message>
        <source>Tuning</source>
        <translation>调谐</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneStart1</name>
    <message>
        <source>Tuning</source>
        <translation>调谐</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneTest</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneTest1</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AxisConfigPage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseAutoTuneFunctionView</name>
    <message>
        <source>Load Parameter</source>
        <translation>加载参数</translation>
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
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseAutoTuneStepPageView</name>
    <message>
        <source>Value range</source>
        <translation>取值范围</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseCommissioningFunctionView</name>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>State read timed out without reply, request [%1], function code [%2]</source>
        <translation>状态读取超时未回复,请求[%1],功能码[%2]</translation>
    </message>
    <message>
        <source>%1异步读取失败,功能码不存在</source>
        <translation>%1异步读取失败,功能码不存在</translation>
    </message>
    <message>
        <source>%1过期回复已忽略,错误码[%2],功能码[%3]</source>
        <translation>%1过期回复已忽略,错误码[%2],功能码[%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败，错误码[%2]，功能码[%3]</source>
        <translation>%1异步读取失败，错误码[%2]，功能码[%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据有误,功能码[%2],返回[%3]</source>
        <translation>%1异步读取失败,返回数据有误,功能码[%2],返回[%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据长度为0,功能码[%2]</source>
        <translation>%1异步读取失败,返回数据长度为0,功能码[%2]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据有误,功能码[%2]</source>
        <translation>%1异步读取失败,返回数据有误,功能码[%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseDeviceFunctionStepPageView</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>取值范围</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseDeviceViewer</name>
    <message>
        <source>is already occupied</source>
        <translation>已被占用</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Configuration download failed, invalid address [%1], parameter [%2]</source>
        <translation>组态下载失败，地址无效[%1]，参数[%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseDiagramStepPageView</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Diagram parameters are not bound. Please check the diagram configuration.</source>
        <translation>图表参数未绑定，请检查图表配置。</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseFaultManagementFunctionView</name>
    <message>
        <source>Update fault history</source>
        <translation>更新故障历史</translation>
    </message>
    <message>
        <source>Fault code address invalid [%1]</source>
        <translation>故障码地址无效[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseHomeFunctionView</name>
    <message>
        <source>Address error</source>
        <translation>地址错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseInstallWizardView</name>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseMechanicalCharacteristicsAnalysisView</name>
    <message>
        <source>Failed to obtain servo operation status</source>
        <translation>获取伺服运行状态失败</translation>
    </message>
    <message>
        <source>Already in servo running state</source>
        <translation>伺服已处于运行状态</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>采样数据错误</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 samples were analysed</source>
        <translation>仅分析了 %2 个采样中的前 %1 个</translation>
    </message>
    <message>
        <source>机械分析读取触发示波器数据错误，ErrorID:%1</source>
        <translation>机械分析读取触发示波器数据错误，ErrorID:%1</translation>
    </message>
    <message>
        <source>机械分析读取触发示波器数据返回长度错误，%1</source>
        <translation>机械分析读取触发示波器数据返回长度错误，%1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseMotorSettingsFunctionView</name>
    <message>
        <source>Phase identification</source>
        <translation>寻相</translation>
    </message>
    <message>
        <source>Angle read timed out without reply, request [%1]</source>
        <translation>角度读取超时无应答，请求[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseParameterTableView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Detected device reconnection，update parameter table?</source>
        <translation>检测到设备重新连接，是否更新参数表？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseWizardViewer</name>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BlackBoxFunctionView</name>
    <message>
        <source>Read data</source>
        <translation>读取数据</translation>
    </message>
    <message>
        <source>Read state</source>
        <translation>读取状态</translation>
    </message>
    <message>
        <source>Clean black box data</source>
        <translation>清空黑匣子数据</translation>
    </message>
    <message>
        <source>Write parameter configuration</source>
        <translation>写入参数配置</translation>
    </message>
    <message>
        <source>Read configuration</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Black box</source>
        <translation>黑匣子</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Black box has no record</source>
        <translation>黑匣子没有记录</translation>
    </message>
    <message>
        <source>Please config channal first</source>
        <translation>请先配置通道</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The black box data is being read，Please try again later</source>
        <translation>正在读取黑匣子数据，请稍后再试</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Please select a valid trigger parameter</source>
        <translation>请选择有效的触发参数</translation>
    </message>
    <message>
        <source>Data reading</source>
        <translation>数据读取中</translation>
    </message>
    <message>
        <source>Black box data read failed, error %1</source>
        <translation>黑匣子数据读取失败，错误 %1</translation>
    </message>
    <message>
        <source>Black box data reply too short: %1 bytes</source>
        <translation>黑匣子数据应答过短：%1 字节</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BlackboxFunctionPlot</name>
    <message>
        <source>Black box data</source>
        <translation>黑匣子数据</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Data tracking</source>
        <translation>数据跟踪</translation>
    </message>
    <message>
        <source>Y Axis alignment</source>
        <translation>Y轴对齐</translation>
    </message>
    <message>
        <source>Y Axis adaptive</source>
        <translation>Y轴自适应</translation>
    </message>
    <message>
        <source>X Axis adaptive</source>
        <translation>X轴自适应</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Channal data error</source>
        <translation>通道数据错误</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>导出文件成功</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BlackboxSettingFrame</name>
    <message>
        <source>Channal setting</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <source>Channal information</source>
        <translation>通道信息</translation>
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
        <source>Selected channals</source>
        <translation>已选通道</translation>
    </message>
    <message>
        <source>Trigger setting</source>
        <translation>触发设置</translation>
    </message>
    <message>
        <source>Trigger axis</source>
        <translation>触发轴</translation>
    </message>
    <message>
        <source>Trigger object</source>
        <translation>触发对象</translation>
    </message>
    <message>
        <source>Trigger mode</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Trigger level</source>
        <translation>触发电平</translation>
    </message>
    <message>
        <source>Black box state</source>
        <translation>黑匣子状态</translation>
    </message>
    <message>
        <source>Current power on fault</source>
        <translation>本次上电故障</translation>
    </message>
    <message>
        <source>Trigger time</source>
        <translation>触发时间</translation>
    </message>
    <message>
        <source>Black box setting</source>
        <translation>黑匣子设置</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>采样频率</translation>
    </message>
    <message>
        <source>Trigger position</source>
        <translation>触发位置</translation>
    </message>
    <message>
        <source>Black box mode</source>
        <translation>黑匣子模式</translation>
    </message>
    <message>
        <source>Appoint fault code</source>
        <translation>指定故障码</translation>
    </message>
    <message>
        <source>Power on parameter mode</source>
        <translation>上电参数模式</translation>
    </message>
    <message>
        <source>Data fresh mode</source>
        <translation>数据刷新模式</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>复位设置</translation>
    </message>
    <message>
        <source>Simple enable</source>
        <translation>采样使能</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>有记录</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Channal number exceeds</source>
        <translation>通道数量超限</translation>
    </message>
    <message>
        <source>Channal width exceeds</source>
        <translation>通道宽度超限</translation>
    </message>
    <message>
        <source>User command unit</source>
        <translation>用户指令单位</translation>
    </message>
    <message>
        <source>Encoder unit</source>
        <translation>编码器单位</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusCycleOptionViewer</name>
    <message>
        <source>Bus cycle options</source>
        <translation>总线周期选项</translation>
    </message>
    <message>
        <source>Bus cycle task</source>
        <translation>总线周期任务</translation>
    </message>
    <message>
        <source>Use parent bus loop settings</source>
        <translation>使用父总线循环设置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusModeView2</name>
    <message>
        <source>Return value is null</source>
        <translation>返回值为空</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusProtocolGroupViewer</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>分组框</translation>
    </message>
    <message>
        <source>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</source>
        <translation>%1 已配置为“%2”，是否先将其删除？</translation>
    </message>
    <message>
        <source>Are you sure to remove %1 &apos;%2&apos; ?</source>
        <translation>确定要删除 %1 的“%2”吗？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CheckProjectConfigurationDialog</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>To use this project, you need to upgrade the version</source>
        <translation>要使用此工程，需要升级版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Version used</source>
        <translation>使用的版本</translation>
    </message>
    <message>
        <source>Upgrade version</source>
        <translation>升级版本</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CommissioningPageView</name>
    <message>
        <source>The drive holds settings that the page cannot show: %1</source>
        <translation>驱动器中的设置无法在页面上显示：%1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CommunicationSetting</name>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Read MAC</source>
        <translation>读取MAC</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Add new baudrate</source>
        <translation>添加新波特率</translation>
    </message>
    <message>
        <source>Input new baudrate</source>
        <translation>输入新波特率</translation>
    </message>
    <message>
        <source>The watchdog of task %1 needs a time of 0 to 65535 and a sensitivity of 0 to 255.</source>
        <translation>任务 %1 的看门狗时间须为 0 到 65535，灵敏度须为 0 到 255。</translation>
    </message>
    <message>
        <source>Read MAC failed</source>
        <translation>读取MAC失败</translation>
    </message>
    <message>
        <source>设置MAC失败，错误码[%1]</source>
        <translation>设置MAC失败，错误码[%1]</translation>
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
    <name>ZELStudio::ControlModeLoopPageView</name>
    <message>
        <source>Failed to load diagram configuration</source>
        <translation>加载图配置失败</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>路径无效</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Position controller type</source>
        <translation>位置控制器类型</translation>
    </message>
    <message>
        <source>Velocity controller type</source>
        <translation>速度控制器类型</translation>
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
    <name>ZELStudio::CrossReferenceTreeViewer</name>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Declaration</source>
        <translation>声明</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>调用</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CrossReferenceViewer</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CurrentLoopPageView</name>
    <message>
        <source>Failed to load diagram configuration</source>
        <translation>加载图配置失败</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>路径无效</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DIDOHeader</name>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Function value</source>
        <translation>功能值</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>端子</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DebugHelpThread</name>
    <message>
        <source>Variable zone used percentage</source>
        <translation>变量区使用百分比</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceCommManage</name>
    <message>
        <source>Configuration read failed, data too short [%1/%2], address [%3]</source>
        <translation>组态读取失败，数据不足[%1/%2]，地址[%3]</translation>
    </message>
    <message>
        <source>Configuration download failed, data too long [%1], address [%2]</source>
        <translation>组态下载失败，数据过长[%1]，地址[%2]</translation>
    </message>
    <message>
        <source>组态下载失败，错误码[%1]，地址[%2]</source>
        <translation>组态下载失败，错误码[%1]，地址[%2]</translation>
    </message>
    <message>
        <source>Configuration download failed, invalid address [%1], parameter [%2]</source>
        <translation>组态下载失败，地址无效[%1]，参数[%2]</translation>
    </message>
    <message>
        <source>Configuration read failed, invalid address [%1], parameter [%2]</source>
        <translation>组态读取失败，地址无效[%1]，参数[%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceHardwareCatalogViewer</name>
    <message>
        <source>Expansion module</source>
        <translation>扩展模块</translation>
    </message>
    <message>
        <source>Digital module</source>
        <translation>数字量模块</translation>
    </message>
    <message>
        <source>Analogue module</source>
        <translation>模拟量模块</translation>
    </message>
    <message>
        <source>Extended board</source>
        <translation>扩展板</translation>
    </message>
    <message>
        <source>Communication board</source>
        <translation>通讯板</translation>
    </message>
    <message>
        <source>Analog board</source>
        <translation>模拟量板</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceInfoViewer</name>
    <message>
        <source>Generalize</source>
        <translation>概述</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Drive information</source>
        <translation>驱动器信息</translation>
    </message>
    <message>
        <source>Drive model</source>
        <translation>驱动器型号</translation>
    </message>
    <message>
        <source>SN code</source>
        <translation>SN码</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Motor information</source>
        <translation>电机信息</translation>
    </message>
    <message>
        <source>Motor model</source>
        <translation>电机型号</translation>
    </message>
    <message>
        <source>Encode type</source>
        <translation>编码器类型</translation>
    </message>
    <message>
        <source>Encoder resolution per revolution</source>
        <translation>编码器每转分辨率</translation>
    </message>
    <message>
        <source>23 bit Multi turn</source>
        <translation>23位多圈</translation>
    </message>
    <message>
        <source>23 bit single turn</source>
        <translation>23位单圈</translation>
    </message>
    <message>
        <source>20 bit Multi turn</source>
        <translation>20位多圈</translation>
    </message>
    <message>
        <source>20 bit single turn</source>
        <translation>20位单圈</translation>
    </message>
    <message>
        <source>17 bit Multi turn</source>
        <translation>17位多圈</translation>
    </message>
    <message>
        <source>17 bit single turn</source>
        <translation>17位单圈</translation>
    </message>
    <message>
        <source>获取设备和电机信息失败，错误码[%1]</source>
        <translation>获取设备和电机信息失败，错误码[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceIoMappingDelegation</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Multiple mappings to output are not allowed</source>
        <translation>不允许对输出进行多重映射</translation>
    </message>
    <message>
        <source>Illegal variable name</source>
        <translation>非法的变量名</translation>
    </message>
    <message>
        <source>Illegal variable value</source>
        <translation>非法的变量值</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceIoMappingViewer</name>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Channal</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Modbus address</source>
        <translation>Modbus地址</translation>
    </message>
    <message>
        <source>Modbus variable type</source>
        <translation>Modbus变量类型</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Variable table</source>
        <translation>变量表</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Variable has been used</source>
        <translation>变量已被使用</translation>
    </message>
    <message>
        <source>New variable</source>
        <translation>新变量</translation>
    </message>
    <message>
        <source>Browse for cross references</source>
        <translation>浏览交叉引用</translation>
    </message>
    <message>
        <source>Input register</source>
        <translation>输入寄存器</translation>
    </message>
    <message>
        <source>Holding register</source>
        <translation>保持寄存器</translation>
    </message>
    <message>
        <source>Discrete input</source>
        <translation>离散输入</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>线圈</translation>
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
    <name>ZELStudio::DeviceListDialog</name>
    <message>
        <source>DIDO</source>
        <translation>DIDO</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>AIAO</source>
        <translation>AIAO</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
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
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Extended board</source>
        <translation>扩展板</translation>
    </message>
    <message>
        <source>Expansion module</source>
        <translation>扩展模块</translation>
    </message>
    <message>
        <source>Communication board</source>
        <translation>通讯板</translation>
    </message>
    <message>
        <source>Analog board</source>
        <translation>模拟量板</translation>
    </message>
    <message>
        <source>Digital module</source>
        <translation>数字量模块</translation>
    </message>
    <message>
        <source>Analogue module</source>
        <translation>模拟量模块</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceParameterDownloadManage</name>
    <message>
        <source>Configuration download not started, the previous configuration download has not ended [%1]</source>
        <translation>开始下载组态失败，上一次组态下载尚未结束[%1]</translation>
    </message>
    <message>
        <source>开始下载组态失败，错误码[%1]</source>
        <translation>开始下载组态失败，错误码[%1]</translation>
    </message>
    <message>
        <source>结束下载组态失败，错误码[%1]</source>
        <translation>结束下载组态失败，错误码[%1]</translation>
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
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Fieldbus</source>
        <translation>现场总线</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceParseManage</name>
    <message>
        <source>Slot number %2 of module %1 is invalid, skipped</source>
        <translation>模块%1的槽号%2无效, 已跳过</translation>
    </message>
    <message>
        <source>The object dictionary can only be used on the GUI thread</source>
        <translation>对象字典只能在界面线程中访问</translation>
    </message>
    <message>
        <source>ESI file is not inside the device description folder: %1</source>
        <translation>ESI文件不在设备描述目录内: %1</translation>
    </message>
    <message>
        <source>ESI file could not be parsed: %1</source>
        <translation>ESI文件解析失败: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceRTCViewer</name>
    <message>
        <source>Universal Coordinated Time</source>
        <translation>协调世界时</translation>
    </message>
    <message>
        <source>International Date Line West</source>
        <translation>国际日期变更线西</translation>
    </message>
    <message>
        <source>Pacific Time (United States and Canada)</source>
        <translation>太平洋时间(美国和加拿大)</translation>
    </message>
    <message>
        <source>Beijing, Chongqing, Hong Kong Special Administrative Region</source>
        <translation>北京，重庆，香港特别行政区</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>LAN Network</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>RTC Configuration</source>
        <translation>时钟配置</translation>
    </message>
    <message>
        <source>PLC Time</source>
        <translation>PLC时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Sync To Local Date/Time</source>
        <translation>同步本地日期/时间</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>PLC Time Zone</source>
        <translation>PLC时区</translation>
    </message>
    <message>
        <source>Start Offset</source>
        <translation>保存起始位置</translation>
    </message>
    <message>
        <source>Preserve Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Preserve Range</source>
        <translation>保存范围</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Read time zone failed.</source>
        <translation>读取时区失败。</translation>
    </message>
    <message>
        <source>Read time zone successed.</source>
        <translation>读取时区成功。</translation>
    </message>
    <message>
        <source>Write time zone failed.</source>
        <translation>写入时区失败。</translation>
    </message>
    <message>
        <source>Write time zone successed.</source>
        <translation>写入时区成功。</translation>
    </message>
    <message>
        <source>Read PLC time failed.</source>
        <translation>读取PLC时间失败。</translation>
    </message>
    <message>
        <source>Write PLC time failed.</source>
        <translation>写入PLC时间失败。</translation>
    </message>
    <message>
        <source>Sync local date and time failed.</source>
        <translation>同步本地日期和时间失败。</translation>
    </message>
    <message>
        <source>Read PLC time successed.</source>
        <translation>读取PLC时间成功。</translation>
    </message>
    <message>
        <source>Sync local date and time successed.</source>
        <translation>同步本地日期和时间成功。</translation>
    </message>
    <message>
        <source>Write PLC time successed.</source>
        <translation>写入PLC时间成功。</translation>
    </message>
    <message>
        <source>Read net config successed</source>
        <translation>读取网络配置成功</translation>
    </message>
    <message>
        <source>Read net config failed</source>
        <translation>读取网络配置失败</translation>
    </message>
    <message>
        <source>Write net config failed</source>
        <translation>写入网络配置失败</translation>
    </message>
    <message>
        <source>Write net config successed</source>
        <translation>写入网络配置成功</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Power-off Preserve</source>
        <translation>掉电保存</translation>
    </message>
    <message>
        <source>读取RTC时区失败，错误码[%1]</source>
        <translation>读取RTC时区失败，错误码[%1]</translation>
    </message>
    <message>
        <source>设置RTC时区失败，错误码[%1]</source>
        <translation>设置RTC时区失败，错误码[%1]</translation>
    </message>
    <message>
        <source>读取RTC当前时间失败，错误码[%1]</source>
        <translation>读取RTC当前时间失败，错误码[%1]</translation>
    </message>
    <message>
        <source>设置RTC当前时间失败，错误码[%1]</source>
        <translation>设置RTC当前时间失败，错误码[%1]</translation>
    </message>
    <message>
        <source>网口通讯参数读取失败，错误码[%1]</source>
        <translation>网口通讯参数读取失败，错误码[%1]</translation>
    </message>
    <message>
        <source>网口通讯参数配置失败，错误码[%1]</source>
        <translation>网口通讯参数配置失败，错误码[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DiagnosticFaultList</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Event code</source>
        <translation>事件代码</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>事件名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DiagramParameterController</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>取值范围</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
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
    <message>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <source>The oscilloscope is running and cannot be used</source>
        <translation>示波器正在运行，无法使用</translation>
    </message>
    <message>
        <source>The mechanical analysis is running and cannot be used</source>
        <translation>机械特性分析正在运行，无法使用</translation>
    </message>
    <message>
        <source>The auto tune is running and cannot be used</source>
        <translation>自整定正在运行，无法使用</translation>
    </message>
    <message>
        <source>The point motion is running and cannot be used</source>
        <translation>点动正在运行，无法使用</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriveParameterPage</name>
    <message>
        <source>请输入合法参数(0-65535)</source>
        <translation>请输入合法参数(0-65535)</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriverParameterMainViewer</name>
    <message>
        <source>Frequently used</source>
        <translation>常用参数</translation>
    </message>
    <message>
        <source>Inconsistent</source>
        <translation>不一致参数</translation>
    </message>
    <message>
        <source>Parameter group</source>
        <translation>参数组</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriverParameterViewer</name>
    <message>
        <source>Current table</source>
        <translation>当前参数表</translation>
    </message>
    <message>
        <source>基本功能参数</source>
        <translation>基本功能参数</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Global page</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Set frequency</source>
        <translation>设定频率</translation>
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
        <source>All Parameters Operate</source>
        <translation>全部参数操作</translation>
    </message>
    <message>
        <source>Upload from device</source>
        <translation>从设备上传</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Current Page Operate</source>
        <translation>当前页操作</translation>
    </message>
    <message>
        <source>Upload Selected</source>
        <translation>上传选中</translation>
    </message>
    <message>
        <source>Download selected</source>
        <translation>下载选中</translation>
    </message>
    <message>
        <source>Update page</source>
        <translation>更新本页</translation>
    </message>
    <message>
        <source>Update selected</source>
        <translation>更新选中</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>导入/导出</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Parameter compare</source>
        <translation>参数对比</translation>
    </message>
    <message>
        <source>Online Compare</source>
        <translation>在线对比</translation>
    </message>
    <message>
        <source>Import compare</source>
        <translation>导入对比</translation>
    </message>
    <message>
        <source>File compare</source>
        <translation>文件对比</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Do you want to upload all parameters 
from online device</source>
        <translation>是否从在线设备
上传全部参数</translation>
    </message>
    <message>
        <source>Parameter read failed</source>
        <translation>参数读取失败</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Parameter group read failed</source>
        <translation>参数组读取失败</translation>
    </message>
    <message>
        <source>Parameter group description read failed</source>
        <translation>参数组描述读取失败</translation>
    </message>
    <message>
        <source>Parameter list read failed</source>
        <translation>参数列表读取失败</translation>
    </message>
    <message>
        <source>Parameter description read failed</source>
        <translation>参数描述读取失败</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>请选择参数</translation>
    </message>
    <message>
        <source>Parameter modification failed</source>
        <translation>参数修改失败</translation>
    </message>
    <message>
        <source>Restore default successful</source>
        <translation>恢复默认成功</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>更新失败，请重试</translation>
    </message>
    <message>
        <source>Select All Row</source>
        <translation>全选所有行</translation>
    </message>
    <message>
        <source>Unselect All Row</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Update Current Row</source>
        <translation>更新当前行</translation>
    </message>
    <message>
        <source>Download Current Row</source>
        <translation>下载当前行</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>删除当前行</translation>
    </message>
    <message>
        <source>Add Current Row to Frequently used</source>
        <translation>添加当前行到常用参数</translation>
    </message>
    <message>
        <source>Add Current Row to Inconsistent</source>
        <translation>添加当前行到不一致参数</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>删除选中行</translation>
    </message>
    <message>
        <source>Delete All Row</source>
        <translation>删除所有行</translation>
    </message>
    <message>
        <source>Number of matching parameters found</source>
        <translation>找到匹配的参数数量</translation>
    </message>
    <message>
        <source>No matching parameters found</source>
        <translation>未找到匹配的参数</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>文件内容错误</translation>
    </message>
    <message>
        <source>Parameter property inconsistent</source>
        <translation>参数属性不一致</translation>
    </message>
    <message>
        <source>File not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>更新全部参数</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>导出文件成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::Electroncogssettingview</name>
    <message>
        <source>注意：
1.此处显示的脉冲指令形态来源于脉
冲指令形态设定。
2.当单圈脉冲指令数为零时，电子齿
轮比就无法设置。</source>
        <translation>注意：
1.此处显示的脉冲指令形态来源于脉
冲指令形态设定。
2.当单圈脉冲指令数为零时，电子齿
轮比就无法设置。</translation>
    </message>
    <message>
        <source>Electroncogssettingview 参数read [%1][%2] 成功 [%3]</source>
        <translation>Electroncogssettingview 参数read [%1][%2] 成功 [%3]</translation>
    </message>
    <message>
        <source>Electroncogssettingview 参数read [%1][%2] failed</source>
        <translation>Electroncogssettingview 参数read [%1][%2] failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EncoderSelectionWizardView</name>
    <message>
        <source>Position feedback mode selection</source>
        <translation>位置反馈模式选择</translation>
    </message>
    <message>
        <source>Position feedback mode</source>
        <translation>位置反馈模式</translation>
    </message>
    <message>
        <source>Rotation direction selection</source>
        <translation>旋转方向选择</translation>
    </message>
    <message>
        <source>Rotation direction</source>
        <translation>旋转方向</translation>
    </message>
    <message>
        <source>Using CCW as the forward rotation direction</source>
        <translation>以CCW为正转方向</translation>
    </message>
    <message>
        <source>Using CW as the forward rotation direction</source>
        <translation>以CW为正转方向</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatMasterStationConfigViewer</name>
    <message>
        <source>Distributed clock</source>
        <translation>分布时钟</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Auto restart slave</source>
        <translation>自动重启从站</translation>
    </message>
    <message>
        <source>Cycle time</source>
        <translation>循环时间</translation>
    </message>
    <message>
        <source>Syn offset</source>
        <translation>同步偏移</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatSlaveStationConfigViewer</name>
    <message>
        <source>Basic parameter settings</source>
        <translation>基本参数设置</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Configuration address</source>
        <translation>配置地址</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Enable expert settings</source>
        <translation>启用专家设置</translation>
    </message>
    <message>
        <source>Distributed clock</source>
        <translation>分布式时钟</translation>
    </message>
    <message>
        <source>Sync. mode selection</source>
        <translation>同步模式选择</translation>
    </message>
    <message>
        <source>Enable DC to sync. events</source>
        <translation>启用DC同步事件</translation>
    </message>
    <message>
        <source>SYNC1 enable</source>
        <translation>SYNC1使能</translation>
    </message>
    <message>
        <source>SYNC0 enable</source>
        <translation>SYNC0使能</translation>
    </message>
    <message>
        <source>Sync. unit cycle</source>
        <translation>同步单元周期</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>Cycle time(us)</source>
        <translation>周期时间(us)</translation>
    </message>
    <message>
        <source>Offset time(us)</source>
        <translation>偏移时间(us)</translation>
    </message>
    <message>
        <source>Slave station alias</source>
        <translation>从站别名</translation>
    </message>
    <message>
        <source>Alias address</source>
        <translation>别名地址</translation>
    </message>
    <message>
        <source>Alias enable</source>
        <translation>别名使能</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatSlaveStationProcessDataViewer</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>子索引</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>位长度</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>接收 PDO</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>发送 PDO</translation>
    </message>
    <message>
        <source>Add mapping</source>
        <translation>添加映射</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>确定要删除该对象吗？</translation>
    </message>
    <message>
        <source>The send process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</source>
        <translation>EtherCAT 从站 %1 的发送过程数据块长 %2 字节；其链路上一次组态写入最多 %3 字节。</translation>
    </message>
    <message>
        <source>The receive process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</source>
        <translation>EtherCAT 从站 %1 的接收过程数据块长 %2 字节；其链路上一次组态写入最多 %3 字节。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ExpertModeFunctionView</name>
    <message>
        <source>寄存器地址</source>
        <translation>寄存器地址</translation>
    </message>
    <message>
        <source>寄存器值</source>
        <translation>寄存器值</translation>
    </message>
    <message>
        <source>寄存器数量</source>
        <translation>寄存器数量</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ExportBinFileDialog</name>
    <message>
        <source>Export BIN File</source>
        <translation>导出 BIN 文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>User Code</source>
        <translation>用户代码</translation>
    </message>
    <message>
        <source>Please select a folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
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
    <name>ZELStudio::FaultDictionaryDialog</name>
    <message>
        <source>Fault dictionary</source>
        <translation>故障字典</translation>
    </message>
    <message>
        <source>Fault code</source>
        <translation>故障码</translation>
    </message>
    <message>
        <source>Fault reason</source>
        <translation>故障原因</translation>
    </message>
    <message>
        <source>Confirmation method</source>
        <translation>确认方法</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解决方案</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>故障名称</translation>
    </message>
    <message>
        <source>Can it be reset</source>
        <translation>能否复位</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>故障类别</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FaultInfoTipsDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Fault List</source>
        <translation>故障列表</translation>
    </message>
    <message>
        <source>Fault clearing</source>
        <translation>故障清除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Fault code</source>
        <translation>故障码</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>故障名称</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>故障类别</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FaultManagementFunctionView</name>
    <message>
        <source>Fault code</source>
        <translation>故障码</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>故障名称</translation>
    </message>
    <message>
        <source>Can it be reset</source>
        <translation>能否复位</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>故障类别</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Current U</source>
        <translation>U相电流</translation>
    </message>
    <message>
        <source>Current V</source>
        <translation>V相电流</translation>
    </message>
    <message>
        <source>Current Q</source>
        <translation>Q轴电流</translation>
    </message>
    <message>
        <source>DC voltage</source>
        <translation>母线电压</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>数字输出</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>编码器状态</translation>
    </message>
    <message>
        <source>Fault diagnosis</source>
        <translation>故障诊断</translation>
    </message>
    <message>
        <source>Black box analysis</source>
        <translation>黑匣子分析</translation>
    </message>
    <message>
        <source>Fault dictionary</source>
        <translation>故障字典</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Fault reason</source>
        <translation>故障原因</translation>
    </message>
    <message>
        <source>Confirmation method</source>
        <translation>确认方法</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解决方案</translation>
    </message>
    <message>
        <source>Monitoring that occurs during an alarm</source>
        <translation>报警时发生的监视</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>故障历史</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>伺服处于运行状态，无法操作</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>There is a non resettable fault present</source>
        <translation>存在不可复位的故障</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>导出文件成功</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
    <message>
        <source>modbus异步读取失败,功能码不存在</source>
        <translation>modbus异步读取失败,功能码不存在</translation>
    </message>
    <message>
        <source>modbus异步读取失败，错误码[%1]，功能码[%2]</source>
        <translation>modbus异步读取失败，错误码[%1]，功能码[%2]</translation>
    </message>
    <message>
        <source>读取故障码失败,返回数据长度为0</source>
        <translation>读取故障码失败,返回数据长度为0</translation>
    </message>
    <message>
        <source>读取故障码失败,返回数据有误</source>
        <translation>读取故障码失败,返回数据有误</translation>
    </message>
    <message>
        <source>获取故障数量失败，错误码[%1]</source>
        <translation>获取故障数量失败，错误码[%1]</translation>
    </message>
    <message>
        <source>获取故障数量失败，返回包长度错误</source>
        <translation>获取故障数量失败，返回包长度错误</translation>
    </message>
    <message>
        <source>获取故障信息失败，错误码[%1]</source>
        <translation>获取故障信息失败，错误码[%1]</translation>
    </message>
    <message>
        <source>返回故障信息大小错误，编号[%1]</source>
        <translation>返回故障信息大小错误，编号[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FrequencyOutSettingView</name>
    <message>
        <source>FrequencyOutSettingView slot_editfinish 控件参数 [%1]</source>
        <translation>FrequencyOutSettingView slot_editfinish 控件参数 [%1]</translation>
    </message>
    <message>
        <source>FrequencyOutSettingView 参数read [%1]失败 </source>
        <translation>FrequencyOutSettingView 参数read [%1]失败 </translation>
    </message>
    <message>
        <source>FrequencyOutSettingView 参数read成功 [%1] value [%2] [%3]</source>
        <translation>FrequencyOutSettingView 参数read成功 [%1] value [%2] [%3]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FuncCommManage</name>
    <message>
        <source>modbus读取失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>modbus读取失败，错误码[%1]，地址[%2]，原因[%3]</translation>
    </message>
    <message>
        <source>modbus写入失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>modbus写入失败，错误码[%1]，地址[%2]，原因[%3]</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>通信失败，协议错误[%1]</translation>
    </message>
    <message>
        <source>Modbus通信失败，错误码[%1]，原因[%2]</source>
        <translation>Modbus通信失败，错误码[%1]，原因[%2]</translation>
    </message>
    <message>
        <source>参数上载失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>参数上载失败，错误码[%1]，地址[%2]，原因[%3]</translation>
    </message>
    <message>
        <source>参数下载失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>参数下载失败，错误码[%1]，地址[%2]，原因[%3]</translation>
    </message>
    <message>
        <source>通信失败，发送[%1]，接收[%2],原因[%3]</source>
        <translation>通信失败，发送[%1]，接收[%2],原因[%3]</translation>
    </message>
    <message>
        <source>通信失败，发送数据为空</source>
        <translation>通信失败，发送数据为空</translation>
    </message>
</context>
<context>
    <name>ZELStudio::HomeFunctionView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Homing requires switching to serial command interface mode，do you want to continue?</source>
        <translation>回零需要切换到串口命令接口模式，是否继续？</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>The drive did not confirm the end of homing: %1</source>
        <translation>驱动器未确认回零已停止：%1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Homing status error</source>
        <translation>回零状态错误</translation>
    </message>
    <message>
        <source>Home failed</source>
        <translation>回零失败</translation>
    </message>
    <message>
        <source>回零窗口关闭时停止回零未被确认,返回[%1]</source>
        <translation>回零窗口关闭时停止回零未被确认,返回[%1]</translation>
    </message>
    <message>
        <source>回零</source>
        <translation>回零</translation>
    </message>
    <message>
        <source>回零结束处理已过期,已忽略</source>
        <translation>回零结束处理已过期,已忽略</translation>
    </message>
</context>
<context>
    <name>ZELStudio::HomePageView</name>
    <message>
        <source>Homing</source>
        <translation>回零</translation>
    </message>
    <message>
        <source>Homing type</source>
        <translation>回零类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Start Homing</source>
        <translation>开始回零</translation>
    </message>
    <message>
        <source>Stop Homing</source>
        <translation>停止回零</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Homing acceleration</source>
        <translation>回零加速度</translation>
    </message>
    <message>
        <source>Homing speed1</source>
        <translation>第一回零速度</translation>
    </message>
    <message>
        <source>Switch search</source>
        <translation>寻找开关</translation>
    </message>
    <message>
        <source>Homing speed2</source>
        <translation>第二回零速度</translation>
    </message>
    <message>
        <source>Index search</source>
        <translation>寻找零位</translation>
    </message>
    <message>
        <source>Homing offset</source>
        <translation>回零偏置</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
</context>
<context>
    <name>ZELStudio::IECCodeManager</name>
    <message>
        <source>The device name cannot be a folder name, IEC code not saved: %1</source>
        <translation>设备名不能作为目录名, 未保存IEC代码: %1</translation>
    </message>
    <message>
        <source>IEC code could not be saved %1: %2</source>
        <translation>保存IEC代码失败 %1: %2</translation>
    </message>
    <message>
        <source>IEC code file content is invalid: %1</source>
        <translation>IEC代码文件内容无效: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::IODigitalItem</name>
    <message>
        <source>Turn-on</source>
        <translation>闭合</translation>
    </message>
    <message>
        <source>Turn-off</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Setting failed</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>The function has already been set up</source>
        <translation>该功能已被设置</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>通信失败，协议错误[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::IOFunctionView</name>
    <message>
        <source>I/O setting</source>
        <translation>I/O设置</translation>
    </message>
    <message>
        <source>Digital I/O</source>
        <translation>数字I/O</translation>
    </message>
    <message>
        <source>Virtual digital I/O</source>
        <translation>虚拟数字I/O</translation>
    </message>
    <message>
        <source>Rectification unit</source>
        <translation>整流单元</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>DIDO monitor</source>
        <translation>DIDO监控</translation>
    </message>
    <message>
        <source>Force mode</source>
        <translation>强制模式</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>数字输出</translation>
    </message>
    <message>
        <source>VDIDO monitor</source>
        <translation>VDIDO监控</translation>
    </message>
    <message>
        <source>VDI enabled</source>
        <translation>VDI使能</translation>
    </message>
    <message>
        <source>VDO enabled</source>
        <translation>VDO使能</translation>
    </message>
    <message>
        <source>Virtual digital inputs</source>
        <translation>虚拟数字输入</translation>
    </message>
    <message>
        <source>Virtual digital outputs</source>
        <translation>虚拟数字输出</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Setting failed</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>DIDO写入失败,地址未配置[%1]</source>
        <translation>DIDO写入失败,地址未配置[%1]</translation>
    </message>
    <message>
        <source>读取DIDO功能和极性失败,功能码[%1]</source>
        <translation>读取DIDO功能和极性失败,功能码[%1]</translation>
    </message>
    <message>
        <source>读取DIDO强制信息失败</source>
        <translation>读取DIDO强制信息失败</translation>
    </message>
    <message>
        <source>读取虚拟DI使能信息失败</source>
        <translation>读取虚拟DI使能信息失败</translation>
    </message>
    <message>
        <source>读取虚拟DO使能信息失败</source>
        <translation>读取虚拟DO使能信息失败</translation>
    </message>
    <message>
        <source>读取虚拟DI给定值信息失败</source>
        <translation>读取虚拟DI给定值信息失败</translation>
    </message>
    <message>
        <source>读取虚拟DO给定值信息失败</source>
        <translation>读取虚拟DO给定值信息失败</translation>
    </message>
    <message>
        <source>IO modbus异步读取失败,功能码不存在</source>
        <translation>IO modbus异步读取失败,功能码不存在</translation>
    </message>
    <message>
        <source>IO modbus异步读取失败，错误码[%1]，功能码[%2]</source>
        <translation>IO modbus异步读取失败，错误码[%1]，功能码[%2]</translation>
    </message>
    <message>
        <source>,返回数据长度为0</source>
        <translation>,返回数据长度为0</translation>
    </message>
    <message>
        <source>,返回数据有误</source>
        <translation>,返回数据有误</translation>
    </message>
    <message>
        <source>读取IO强制信息失败</source>
        <translation>读取IO强制信息失败</translation>
    </message>
    <message>
        <source>读取DIDO状态信息失败</source>
        <translation>读取DIDO状态信息失败</translation>
    </message>
    <message>
        <source>读取IO状态信息失败</source>
        <translation>读取IO状态信息失败</translation>
    </message>
    <message>
        <source>读取DI功能和极性信息失败</source>
        <translation>读取DI功能和极性信息失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::InputPasswordDialog</name>
    <message>
        <source>User permission login</source>
        <translation>用户权限登录</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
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
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid password，please re-enter</source>
        <translation>密码无效，请重新输入</translation>
    </message>
</context>
<context>
    <name>ZELStudio::InterfaceModeSettingView1</name>
    <message>
        <source>Serial/Pulse</source>
        <translation>串口/脉冲</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogCurrentModeView2</name>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Current command</source>
        <translation>电流指令</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Current cannot be empty</source>
        <translation>电流不能为空</translation>
    </message>
    <message>
        <source>Serial current requires switching to serial command interface mode，do you want to continue?</source>
        <translation>串口电流模式需要切换到串口指令接口模式，是否继续？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogFunctionView2</name>
    <message>
        <source>Operation Mode</source>
        <translation>JOG模式</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogGraphicView</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogMotionGuard</name>
    <message>
        <source>Stop motion failed</source>
        <translation>停止运动失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogPositionModeView2</name>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Position command</source>
        <translation>位置指令</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对式</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>增量式</translation>
    </message>
    <message>
        <source>Run mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Alternating</source>
        <translation>往复</translation>
    </message>
    <message>
        <source>Position2</source>
        <translation>位置2</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>减速度</translation>
    </message>
    <message>
        <source>Copy acc to dec</source>
        <translation>复制加速度到减速度</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Generate curve</source>
        <translation>生成曲线</translation>
    </message>
    <message>
        <source>Position1</source>
        <translation>位置1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Velocity cannot be empty</source>
        <translation>速度不能为空</translation>
    </message>
    <message>
        <source>Position cannot be empty</source>
        <translation>位置不能为空</translation>
    </message>
    <message>
        <source>Serial position requires switching to serial command interface mode，do you want to continue?</source>
        <translation>串口位置模式需要切换到串口指令接口模式，是否继续？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogSpeedModeView2</name>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Velocity Command</source>
        <translation>速度指令</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Alternating</source>
        <translation>往复</translation>
    </message>
    <message>
        <source>Velocity2</source>
        <translation>速度2</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>时间2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>减速度</translation>
    </message>
    <message>
        <source>Copy acc to dec</source>
        <translation>复制加速度到减速度</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Press and hold to move the motor</source>
        <translation>按住并保持以移动电机</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Velocity1</source>
        <translation>速度1</translation>
    </message>
    <message>
        <source>Time1</source>
        <translation>时间1</translation>
    </message>
    <message>
        <source>Serial speed requires switching to serial command interface mode，do you want to continue?</source>
        <translation>串口速度模式需要切换到串口指令接口模式，是否继续？</translation>
    </message>
    <message>
        <source>Velocity cannot be empty</source>
        <translation>速度不能为空</translation>
    </message>
    <message>
        <source>Time1 cannot be empty</source>
        <translation>时间1不能为空</translation>
    </message>
    <message>
        <source>Velocity1 cannot be empty</source>
        <translation>速度1不能为空</translation>
    </message>
    <message>
        <source>Time2 cannot be empty</source>
        <translation>时间2不能为空</translation>
    </message>
    <message>
        <source>Velocity2 cannot be empty</source>
        <translation>速度2不能为空</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>无效的值</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogStepPageBase</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1必须是一个整数</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1必须是一个数字</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoadEstimationFunctionView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Load estimation requires switching to serial command interface mode，do you want to continue?</source>
        <translation>负载估测需要切换到串口命令接口模式，是否继续？</translation>
    </message>
    <message>
        <source>The drive did not accept the stop of the load estimation: %1</source>
        <translation>驱动器未接受停止负载估测：%1</translation>
    </message>
    <message>
        <source>Load estimation status error</source>
        <translation>负载估测状态错误</translation>
    </message>
    <message>
        <source>Load estimation failed</source>
        <translation>负载估测失败</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Load estimation successful</source>
        <translation>负载估测成功</translation>
    </message>
    <message>
        <source>Load estimation result</source>
        <translation>负载估测结果</translation>
    </message>
    <message>
        <source>Whether to update the load inertia to the drive</source>
        <translation>是否将负载惯量更新到驱动器</translation>
    </message>
    <message>
        <source>Load estimation could not be closed after its end, reason [%1]</source>
        <translation>负载估测结束后关闭失败,原因[%1]</translation>
    </message>
    <message>
        <source>负载估测获取结果数据有误,返回[%1]</source>
        <translation>负载估测获取结果数据有误,返回[%1]</translation>
    </message>
    <message>
        <source>负载估测</source>
        <translation>负载估测</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoadEstimationTuningPageView</name>
    <message>
        <source>Tuning</source>
        <translation>调谐</translation>
    </message>
    <message>
        <source>Load estimation</source>
        <translation>负载估测</translation>
    </message>
    <message>
        <source>Load estimation mode</source>
        <translation>负载估测模式</translation>
    </message>
    <message>
        <source>Load estimation distance</source>
        <translation>负载估测距离</translation>
    </message>
    <message>
        <source>Load estimation maximum velocity</source>
        <translation>负载估测最大速度</translation>
    </message>
    <message>
        <source>Load estimation acceleration</source>
        <translation>负载估测加速度</translation>
    </message>
    <message>
        <source>Load estimation wait time</source>
        <translation>负载估测等待时间</translation>
    </message>
    <message>
        <source>Load estimation pre-set load</source>
        <translation>负载估测预设负载</translation>
    </message>
    <message>
        <source>Load to motor inertia ratio</source>
        <translation>负载与电机惯量比</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Load estimation result</source>
        <translation>负载估测结果</translation>
    </message>
    <message>
        <source>Start load estimation</source>
        <translation>开始负载估测</translation>
    </message>
    <message>
        <source>Stop load estimation</source>
        <translation>停止负载估测</translation>
    </message>
    <message>
        <source>Load estimation acceleration time</source>
        <translation>负载估测加速时间</translation>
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
    <name>ZELStudio::MainCircuitPageView</name>
    <message>
        <source>Rated current</source>
        <translation>额定电流</translation>
    </message>
    <message>
        <source>Temperature feedback</source>
        <translation>温度反馈</translation>
    </message>
    <message>
        <source>Voltage settings</source>
        <translation>电压设置</translation>
    </message>
    <message>
        <source>Bus voltage limits</source>
        <translation>母线电压限值</translation>
    </message>
    <message>
        <source>Drive continuous current</source>
        <translation>驱动器连续电流</translation>
    </message>
    <message>
        <source>Drive peak current</source>
        <translation>驱动器峰值电流</translation>
    </message>
    <message>
        <source>Power board</source>
        <translation>功率板</translation>
    </message>
    <message>
        <source>Bus voltage (DC)</source>
        <translation>母线电压(DC)</translation>
    </message>
    <message>
        <source>Undervoltage alarm time</source>
        <translation>欠压报警时间</translation>
    </message>
    <message>
        <source>Overvoltage value</source>
        <translation>过压值</translation>
    </message>
    <message>
        <source>Bus voltage measured value</source>
        <translation>母线电压测量值</translation>
    </message>
    <message>
        <source>Undervoltage detection value</source>
        <translation>欠压检测值</translation>
    </message>
    <message>
        <source>Undervoltage mode</source>
        <translation>欠压模式</translation>
    </message>
    <message>
        <source>Undervoltage recovery</source>
        <translation>欠压恢复</translation>
    </message>
    <message>
        <source>Re-enable</source>
        <translation>重新使能</translation>
    </message>
    <message>
        <source>Auto recovery</source>
        <translation>自动恢复</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisBodeView</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>The oscilloscope is running and cannot be used</source>
        <translation>示波器正在运行，无法使用</translation>
    </message>
    <message>
        <source>The auto tune is running and cannot be used</source>
        <translation>自整定正在运行，无法使用</translation>
    </message>
    <message>
        <source>The point motion is running and cannot be used</source>
        <translation>点动正在运行，无法使用</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This will enable the drive and move the motor，please stay safe，do you want to continue?</source>
        <translation>这将使能驱动器并使电机运动，请注意安全，是否继续？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>导出文件成功</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>选择导入文件</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Import successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Sampling data status error</source>
        <translation>采样数据状态错误</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The drive did not confirm the stop: %1</source>
        <translation>驱动器未确认停止：%1</translation>
    </message>
    <message>
        <source>The recording did not complete in time</source>
        <translation>录制未在规定时间内完成</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfig</name>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>频率范围</translation>
    </message>
    <message>
        <source>Bias</source>
        <translation>偏置</translation>
    </message>
    <message>
        <source>Smooth level</source>
        <translation>平滑等级</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>电流：</source>
        <translation>电流：</translation>
    </message>
    <message>
        <source>偏置：</source>
        <translation>偏置：</translation>
    </message>
    <message>
        <source>平滑等级：</source>
        <translation>平滑等级：</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfig2</name>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>频率范围</translation>
    </message>
    <message>
        <source>Smooth level</source>
        <translation>平滑等级</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>电流：</source>
        <translation>电流：</translation>
    </message>
    <message>
        <source>平滑等级：</source>
        <translation>平滑等级：</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfigBase</name>
    <message>
        <source>模式：</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>频率范围：</source>
        <translation>频率范围：</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView</name>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>*.xlsx *.xls *.csv</source>
        <translation>*.xlsx *.xls *.csv</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The number of files is less than 1024.</source>
        <translation>数据个数少于1024。</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 samples were analysed</source>
        <translation>仅分析了 %2 个采样中的前 %1 个</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView1</name>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>采样数据错误</translation>
    </message>
    <message>
        <source>Mechanical analysis status error</source>
        <translation>机械分析状态错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView2</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Parameter configuration failed</source>
        <translation>参数配置失败</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>驱动器使能失败</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>采样数据错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusFreeProtocolConfigViewer</name>
    <message>
        <source>Free protocol configuration</source>
        <translation>自由协议配置</translation>
    </message>
    <message>
        <source>Cache region type</source>
        <translation>缓存区类型</translation>
    </message>
    <message>
        <source>Receive data start address</source>
        <translation>接收数据起始地址</translation>
    </message>
    <message>
        <source>Maximum receive length</source>
        <translation>最大接收长度</translation>
    </message>
    <message>
        <source>Send data start address</source>
        <translation>发送数据起始地址</translation>
    </message>
    <message>
        <source>Maximum send length</source>
        <translation>最大发送长度</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Sending buffer conflicts with receiving buffer</source>
        <translation>发送缓冲区与接收缓冲区冲突</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusLocalSlaveStationConfigViewer</name>
    <message>
        <source>Station No</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>Frame Interval</source>
        <translation>帧间隔</translation>
    </message>
    <message>
        <source>Modbus slave station config</source>
        <translation>Modbus从站配置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusMasterStationConfigViewer</name>
    <message>
        <source>Frame Interval</source>
        <translation>帧间隔</translation>
    </message>
    <message>
        <source>Modbus master station config</source>
        <translation>Modbus主站配置</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusSlaveStationConfigViewer</name>
    <message>
        <source>Slave station number</source>
        <translation>从站站号</translation>
    </message>
    <message>
        <source>Modbus RTU/ASCII</source>
        <translation>Modbus RTU/ASCII</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时时间</translation>
    </message>
    <message>
        <source>Slave enable variable</source>
        <translation>从站使能变量</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusStationPage</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The module %1 has no configuration address for slot %2</source>
        <translation>模块%1在槽号%2处没有组态地址</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusTcpLocalSlaveStationConfigViewer</name>
    <message>
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusTcpMasterStationConfigViewer</name>
    <message>
        <source>Frame Interval</source>
        <translation>帧间隔</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusTcpSlaveStationConfigViewer</name>
    <message>
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Slave station number</source>
        <translation>从站站号</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时时间</translation>
    </message>
    <message>
        <source>Slave enable variable</source>
        <translation>从站使能变量</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotionControlAxisBaseConfigViewer</name>
    <message>
        <source>Function Name</source>
        <translation>功能名称</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>过程数据</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Axis number</source>
        <translation>轴号</translation>
    </message>
    <message>
        <source>Axis type</source>
        <translation>轴类型</translation>
    </message>
    <message>
        <source>Link To I/O</source>
        <translation>关联I/O</translation>
    </message>
    <message>
        <source>Link To PLC</source>
        <translation>关联PLC</translation>
    </message>
    <message>
        <source>Virtual axis mode</source>
        <translation>虚轴模式</translation>
    </message>
    <message>
        <source>Auto mapping</source>
        <translation>自动映射</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>%1 (Axis %2) is already bound to &apos;%3&apos;. Do you want to continue?</source>
        <translation>%1（轴 %2）已绑定到“%3”。是否继续？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Output (Controller to Device)</source>
        <translation>输出（控制器到设备）</translation>
    </message>
    <message>
        <source>Input (Device to Controller)</source>
        <translation>输入（设备到控制器）</translation>
    </message>
    <message>
        <source>The device description of axis [%1] lacks the type PROCESSDATAMAPPINGSET, no process data mapping can be made</source>
        <translation>轴[%1]的设备描述缺少类型PROCESSDATAMAPPINGSET，无法建立过程数据映射</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotorFeedbackPageView</name>
    <message>
        <source>Phase identification</source>
        <translation>寻相</translation>
    </message>
    <message>
        <source>Execute phasing</source>
        <translation>执行寻相</translation>
    </message>
    <message>
        <source>Output results</source>
        <translation>输出结果</translation>
    </message>
    <message>
        <source>Motor angle</source>
        <translation>电机角度</translation>
    </message>
    <message>
        <source>Phase identification result</source>
        <translation>寻相结果</translation>
    </message>
    <message>
        <source>Phase identification current</source>
        <translation>寻相电流</translation>
    </message>
    <message>
        <source>Phase identification status</source>
        <translation>寻相状态</translation>
    </message>
    <message>
        <source>Encoder position offset</source>
        <translation>编码器位置偏移</translation>
    </message>
    <message>
        <source>Encoder unit</source>
        <translation>编码器单位</translation>
    </message>
    <message>
        <source>Encoder angle offset</source>
        <translation>编码器角度偏移</translation>
    </message>
    <message>
        <source>Start phase identification</source>
        <translation>开始寻相</translation>
    </message>
    <message>
        <source>Stop phase identification</source>
        <translation>停止寻相</translation>
    </message>
    <message>
        <source>Motor rated current</source>
        <translation>电机额定电流</translation>
    </message>
    <message>
        <source>Note: Ensure the motor shaft is not connected to a load during phase identification (coupling only is allowed)</source>
        <translation>注意：寻相期间请确保电机轴未连接负载（仅允许连接联轴器）</translation>
    </message>
    <message>
        <source>Phase angle</source>
        <translation>相角度</translation>
    </message>
    <message>
        <source>Electrical angle</source>
        <translation>电角度</translation>
    </message>
    <message>
        <source>Phase identification successful</source>
        <translation>寻相成功</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Phase identification failed</source>
        <translation>寻相失败</translation>
    </message>
    <message>
        <source>Not running yet</source>
        <translation>尚未运行</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>取值范围</translation>
    </message>
    <message>
        <source>Failed to enter privileged mode</source>
        <translation>进入特权模式失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotorSettingsFunctionView</name>
    <message>
        <source>Motor parameter</source>
        <translation>电机参数</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Phase identification requires switching to serial command interface mode，do you want to continue?</source>
        <translation>寻相需要切换到串口命令接口模式，是否继续？</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>驱动器使能失败</translation>
    </message>
    <message>
        <source>Driver disable failed</source>
        <translation>驱动器去使能失败</translation>
    </message>
    <message>
        <source>Phase identification status error</source>
        <translation>寻相状态错误</translation>
    </message>
    <message>
        <source>Phase identification failed</source>
        <translation>寻相失败</translation>
    </message>
    <message>
        <source>相角度获取数据有误,返回[%1]</source>
        <translation>相角度获取数据有误,返回[%1]</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Phase identification successful</source>
        <translation>寻相成功</translation>
    </message>
    <message>
        <source>Defined phase angle</source>
        <translation>设定相角度</translation>
    </message>
    <message>
        <source>Detected phase angle is same as defined phase angle</source>
        <translation>检测到的相角度与设定相角度相同</translation>
    </message>
    <message>
        <source>Detected phase angle</source>
        <translation>检测到的相角度</translation>
    </message>
    <message>
        <source>Whether to set detected value as new phase angle</source>
        <translation>是否将检测值设为新的相角度</translation>
    </message>
    <message>
        <source>相角度更新数据有误,返回[%1]</source>
        <translation>相角度更新数据有误,返回[%1]</translation>
    </message>
    <message>
        <source>寻相结果获取数据有误,返回[%1]</source>
        <translation>寻相结果获取数据有误,返回[%1]</translation>
    </message>
    <message>
        <source>Encoder position offset</source>
        <translation>编码器位置偏移</translation>
    </message>
    <message>
        <source>Encoder angle offset</source>
        <translation>编码器角度偏移</translation>
    </message>
    <message>
        <source>寻相</source>
        <translation>寻相</translation>
    </message>
</context>
<context>
    <name>ZELStudio::NavigationFooterWidget</name>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ZELStudio::NetGraphicsScene</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>确定要删除此对象吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>网络组态::addDevice, name:%1</source>
        <translation>网络组态::addDevice, name:%1</translation>
    </message>
    <message>
        <source>网络组态::renameSlave(%1-&gt;%2)</source>
        <translation>网络组态::renameSlave(%1-&gt;%2)</translation>
    </message>
    <message>
        <source>网络组态::%1, busType:%2</source>
        <translation>网络组态::%1, busType:%2</translation>
    </message>
    <message>
        <source>网络组态::itemDelete</source>
        <translation>网络组态::itemDelete</translation>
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
    <message>
        <source>登入失败，错误码[%1]</source>
        <translation>登入失败，错误码[%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineDeviceView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Slave address range</source>
        <translation>从站地址范围</translation>
    </message>
    <message>
        <source>Start scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>IP address range</source>
        <translation>IP 地址范围</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>device scanning</source>
        <translation>设备扫描</translation>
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
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Current binding</source>
        <translation>当前绑定</translation>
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
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Scanning,please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source>No device detected, please check</source>
        <translation>未检测到设备，请检查</translation>
    </message>
    <message>
        <source>Whether the device power cable and network cable are properly connected.</source>
        <translation>设备电源线和网线是否连接正常。</translation>
    </message>
    <message>
        <source>Whether the device power cable and serial cable are properly connected.</source>
        <translation>设备电源线和串口线是否连接正常。</translation>
    </message>
    <message>
        <source>Whether the device IP address conflicts with others, and whether the communication port is occupied by other programs.</source>
        <translation>设备 IP 地址是否与其他设备冲突，通讯端口是否被其他程序占用。</translation>
    </message>
    <message>
        <source>Whether the device serial port number is occupied by other programs.</source>
        <translation>设备串口号是否被其他程序占用。</translation>
    </message>
    <message>
        <source>Whether the network communication parameters (IP address range, port number) are configured correctly, and whether the computer and device are on the same network segment.</source>
        <translation>网络通讯参数（IP 地址范围、端口号）是否配置正确，电脑与设备是否处于同一网段。</translation>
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
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ZELStudio::OnlineInstallation</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cold reset</source>
        <translation>冷复位</translation>
    </message>
    <message>
        <source>Do you want to perform a cold reset</source>
        <translation>是否执行冷复位</translation>
    </message>
    <message>
        <source>Hot reset</source>
        <translation>热复位</translation>
    </message>
    <message>
        <source>Do you want to perform a hot reset</source>
        <translation>是否执行热复位</translation>
    </message>
    <message>
        <source>Initial value reset</source>
        <translation>初始值复位</translation>
    </message>
    <message>
        <source>Do you want to perform initial value reset</source>
        <translation>是否执行初始值复位</translation>
    </message>
    <message>
        <source>Device reconnection detected，loading data，please wait</source>
        <translation>检测到设备重新连接，正在加载数据，请稍候</translation>
    </message>
    <message>
        <source>Device detected as connected，releasing resources，please wait</source>
        <translation>检测到设备已连接，正在释放资源，请稍候</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Delete all breakpoints</source>
        <translation>删除所有断点</translation>
    </message>
    <message>
        <source>Simulator</source>
        <translation>仿真</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PDOConfigViewer</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Master index</source>
        <translation>主索引</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>子索引</translation>
    </message>
    <message>
        <source>Trigger type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>位长度</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>COB-ID</source>
        <translation>COB-ID</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>发送 PDO</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>接收 PDO</translation>
    </message>
    <message>
        <source>Add PDO</source>
        <translation>添加 PDO</translation>
    </message>
    <message>
        <source>Add mapping</source>
        <translation>添加映射</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 has no parameter &quot;PDOConfigStruct&quot;; the PDO configuration cannot be downloaded.</source>
        <translation>%1 没有参数“PDOConfigStruct”，无法下载 PDO 配置。</translation>
    </message>
    <message>
        <source>PDO %1 of %2 has no mapping object index in the device description.</source>
        <translation>%2 的 PDO %1 在设备描述中没有映射对象索引。</translation>
    </message>
    <message>
        <source>The receive PDO trigger block of %1 is %2 bytes long; one configuration write holds at most %3 bytes.</source>
        <translation>%1 的接收 PDO 触发块长 %2 字节；一次组态写入最多 %3 字节。</translation>
    </message>
    <message>
        <source>receive PDO trigger block</source>
        <translation>接收 PDO 触发块</translation>
    </message>
    <message>
        <source>The %1 of %2 is %3 bytes long; one configuration write on its link holds at most %4 bytes.</source>
        <translation>%2 的%1长 %3 字节；其链路上一次组态写入最多 %4 字节。</translation>
    </message>
    <message>
        <source>PDO configuration block of the receive and send PDOs</source>
        <translation>接收和发送 PDO 的配置块</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterCompareDialog</name>
    <message>
        <source>Compare parameters</source>
        <translation>参数对比</translation>
    </message>
    <message>
        <source>Update selected parameters</source>
        <translation>更新选中参数</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>更新全部参数</translation>
    </message>
    <message>
        <source>Current parameters</source>
        <translation>当前参数</translation>
    </message>
    <message>
        <source>Load parameters</source>
        <translation>加载参数</translation>
    </message>
    <message>
        <source>Left parameters</source>
        <translation>左侧参数</translation>
    </message>
    <message>
        <source>Right parameters</source>
        <translation>右侧参数</translation>
    </message>
    <message>
        <source>Update to Left</source>
        <translation>更新到左侧</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>请选择参数</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>%1 of %2 taken over</source>
        <translation>已接收 %1 / %2 个</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterDelegation</name>
    <message>
        <source>invalid parameter</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Parameter is not in valid range</source>
        <translation>参数不在有效范围内</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterMonitorManager</name>
    <message>
        <source>Parameter monitor not saved, the project folder is empty</source>
        <translation>参数监控保存失败，工程目录为空</translation>
    </message>
    <message>
        <source>Parameter monitor not saved, [%1] cannot be written</source>
        <translation>参数监控保存失败，无法写入[%1]</translation>
    </message>
    <message>
        <source>Parameter monitor not saved, writing [%1] failed</source>
        <translation>参数监控保存失败，写入[%1]出错</translation>
    </message>
    <message>
        <source>Parameter monitor read failed, the command holds control characters, not sent</source>
        <translation>参数监控读取失败，命令含控制字符，未发送</translation>
    </message>
    <message>
        <source>参数监控查找索引失败</source>
        <translation>参数监控查找索引失败</translation>
    </message>
    <message>
        <source>参数监控读取失败，错误码[%1]</source>
        <translation>参数监控读取失败，错误码[%1]</translation>
    </message>
    <message>
        <source>参数监控读取失败,返回数据有误</source>
        <translation>参数监控读取失败,返回数据有误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterOperatorFailedTipsDialog</name>
    <message>
        <source>List of parameters failed to read</source>
        <translation>读取失败的参数列表</translation>
    </message>
    <message>
        <source>List of parameters failed to write</source>
        <translation>写入失败的参数列表</translation>
    </message>
    <message>
        <source>List of parameters with imported values different from the currently displayed one</source>
        <translation>导入值与当前显示值不同的参数列表</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterViewerManager</name>
    <message>
        <source>Command contains a control character</source>
        <translation>命令中包含控制字符</translation>
    </message>
    <message>
        <source>Return value is null</source>
        <translation>返回值为空</translation>
    </message>
    <message>
        <source>通信失败，发送[%1]，接收[%2],原因[%3]</source>
        <translation>通信失败，发送[%1]，接收[%2],原因[%3]</translation>
    </message>
    <message>
        <source>modbus读取失败，地址[%1]，原因[%2]</source>
        <translation>modbus读取失败，地址[%1]，原因[%2]</translation>
    </message>
    <message>
        <source>modbus写入失败，地址[%1]，原因[%2]</source>
        <translation>modbus写入失败，地址[%1]，原因[%2]</translation>
    </message>
    <message>
        <source>Communication failed, the command holds control characters, not sent</source>
        <translation>通信失败，命令含控制字符，未发送</translation>
    </message>
    <message>
        <source>读取失败，发送[%1]，原因[%2]</source>
        <translation>读取失败，发送[%1]，原因[%2]</translation>
    </message>
    <message>
        <source>写入失败，发送[%1]，原因[%2]</source>
        <translation>写入失败，发送[%1]，原因[%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterWorkbook</name>
    <message>
        <source>参数表不存在：%1</source>
        <translation>参数表不存在：%1</translation>
    </message>
    <message>
        <source>列不存在：%1</source>
        <translation>列不存在：%1</translation>
    </message>
    <message>
        <source>参数表单位文件不存在：%1</source>
        <translation>参数表单位文件不存在：%1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PdoVariablesViewer</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PhaseLossPageView</name>
    <message>
        <source>Drive response if phase loss is detected</source>
        <translation>检测到缺相时的驱动器响应</translation>
    </message>
    <message>
        <source>Detection type</source>
        <translation>检测类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Recovery mode</source>
        <translation>恢复模式</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PostionLoopViewer</name>
    <message>
        <source>Feedforward Control</source>
        <translation>前馈控制</translation>
    </message>
    <message>
        <source>Position command</source>
        <translation>位置指令</translation>
    </message>
    <message>
        <source>Position Mean</source>
        <translation>位置均值</translation>
    </message>
    <message>
        <source>Position Lowpass</source>
        <translation>位置低通</translation>
    </message>
    <message>
        <source>Torque Feedforward Gain</source>
        <translation>转矩前馈增益</translation>
    </message>
    <message>
        <source>Torque Feedforward Filter Time Constant</source>
        <translation>转矩前馈滤波时间常数</translation>
    </message>
    <message>
        <source>Velocity Feedforward Gain</source>
        <translation>速度前馈增益</translation>
    </message>
    <message>
        <source>Speed Feedforward Filter Time Constant</source>
        <translation>速度前馈滤波时间常数</translation>
    </message>
    <message>
        <source>Proportional Gain</source>
        <translation>比例增益</translation>
    </message>
    <message>
        <source>Position Feedback</source>
        <translation>位置反馈</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProjectWizardDialog</name>
    <message>
        <source>New project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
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
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please select a folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <source>Project path contains illegal characters</source>
        <translation>工程路径包含非法字符</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>路径无效</translation>
    </message>
    <message>
        <source>The path can only contain Chinese and English, numbers, underscores, periods, exclamation marks, commas, @, and ￥ characters</source>
        <translation>路径只能包含中英文、数字、下划线、句点、感叹号、逗号、@ 和 ￥ 字符</translation>
    </message>
    <message>
        <source>No device selected or device model mismatch</source>
        <translation>未选择设备或设备型号不匹配</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Stopping online scan，please wait</source>
        <translation>正在停止在线扫描，请稍候</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProtectionModuleFunctionView</name>
    <message>
        <source>Failed to initialize module. Please check module layout and step registration.</source>
        <translation>模块初始化失败，请检查模块布局和步骤注册。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>操作成功</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProtectionStepPage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No value to write; the drive keeps its setting:</source>
        <translation>没有可写入的值，驱动器保持原设置：</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>取值范围</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PulsecmdSettingView</name>
    <message>
        <source>指令脉冲形态选择</source>
        <translation>指令脉冲形态选择</translation>
    </message>
    <message>
        <source>正传指令</source>
        <translation>正传指令</translation>
    </message>
    <message>
        <source>反转指令</source>
        <translation>反转指令</translation>
    </message>
    <message>
        <source>脉冲+方向(P4009=0)</source>
        <translation>脉冲+方向(P4009=0)</translation>
    </message>
    <message>
        <source>cw+ccw(P4009 = 1)</source>
        <translation>cw+ccw(P4009 = 1)</translation>
    </message>
    <message>
        <source>A相+B相+正交脉冲1倍率(P4009 = 2 )</source>
        <translation>A相+B相+正交脉冲1倍率(P4009 = 2 )</translation>
    </message>
    <message>
        <source>A相+B相+正交脉冲2倍率(P4009 = 3 )</source>
        <translation>A相+B相+正交脉冲2倍率(P4009 = 3 )</translation>
    </message>
    <message>
        <source>A相+B相+正交脉冲4倍率(P4009 = 4 )</source>
        <translation>A相+B相+正交脉冲4倍率(P4009 = 4 )</translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数下发成功 0</source>
        <translation>PulsecmdSettingView 参数下发成功 0</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 1 </source>
        <translation>PulsecmdSettingView参数下发成功 1 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 2 </source>
        <translation>PulsecmdSettingView参数下发成功 2 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 3 </source>
        <translation>PulsecmdSettingView参数下发成功 3 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 4 </source>
        <translation>PulsecmdSettingView参数下发成功 4 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数下发失败 0 </source>
        <translation>PulsecmdSettingView 参数下发失败 0 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 1</source>
        <translation>PulsecmdSettingView参数下发失败 1</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 2</source>
        <translation>PulsecmdSettingView参数下发失败 2</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 3</source>
        <translation>PulsecmdSettingView参数下发失败 3</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 4</source>
        <translation>PulsecmdSettingView参数下发失败 4</translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数read [%1]成功 [%2]</source>
        <translation>PulsecmdSettingView 参数read [%1]成功 [%2]</translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数read失败 [%1] </source>
        <translation>PulsecmdSettingView 参数read失败 [%1] </translation>
    </message>
</context>
<context>
    <name>ZELStudio::QueryToDownload</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>State is changed. Need to download?</source>
        <translation>状态已改变，是否需要下载？</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>启动模式</translation>
    </message>
    <message>
        <source>Keep Stop(default)</source>
        <translation>保持停止（默认）</translation>
    </message>
    <message>
        <source>Cold Reset</source>
        <translation>冷复位</translation>
    </message>
    <message>
        <source>Hot Reset</source>
        <translation>热复位</translation>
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
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Project did not compile, please compile</source>
        <translation>工程未编译，请先编译</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <source>Length error</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC 校验错误</translation>
    </message>
    <message>
        <source>MD5 error</source>
        <translation>MD5 校验错误</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>索引错误</translation>
    </message>
    <message>
        <source>Configuration download failed</source>
        <translation>组态下载失败</translation>
    </message>
    <message>
        <source>task.bin不存在</source>
        <translation>task.bin不存在</translation>
    </message>
    <message>
        <source>不存在</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>程序下载失败，返回类型错误[%1]</source>
        <translation>程序下载失败，返回类型错误[%1]</translation>
    </message>
    <message>
        <source>程序下载失败，错误码[%1]</source>
        <translation>程序下载失败，错误码[%1]</translation>
    </message>
    <message>
        <source>OPCUA下载失败，错误码[%1]</source>
        <translation>OPCUA下载失败，错误码[%1]</translation>
    </message>
    <message>
        <source>Program download reply too short</source>
        <translation>程序下载应答过短</translation>
    </message>
    <message>
        <source>程序下载校验和失败</source>
        <translation>程序下载校验和失败</translation>
    </message>
    <message>
        <source>OPCUA下载校验和失败</source>
        <translation>OPCUA下载校验和失败</translation>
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
    <message>
        <source>Pos</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Compile Finished: %1 errors, %2 warnings.</source>
        <translation>编译完成：%1 个错误，%2 个警告。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::RunawayLimitPageView</name>
    <message>
        <source>Runaway limit</source>
        <translation>飞车限制</translation>
    </message>
    <message>
        <source>Runaway protection</source>
        <translation>飞车保护</translation>
    </message>
    <message>
        <source>Runaway fault detection mode</source>
        <translation>飞车故障检测模式</translation>
    </message>
    <message>
        <source>Runaway fault position threshold</source>
        <translation>飞车故障位置阈值</translation>
    </message>
    <message>
        <source>Runaway fault time threshold</source>
        <translation>飞车故障时间阈值</translation>
    </message>
    <message>
        <source>Runaway fault velocity deviation</source>
        <translation>飞车故障速度偏差</translation>
    </message>
    <message>
        <source>Runaway fault current factor</source>
        <translation>飞车故障电流系数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SearchViewWidget</name>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Up and down exchange</source>
        <translation>上下交换</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace to</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Match whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Whole Project</source>
        <translation>整个工程</translation>
    </message>
    <message>
        <source>Current activited editor</source>
        <translation>当前活动编辑器</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Look In</source>
        <translation>查找范围</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>全部查找</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Replace Selected</source>
        <translation>替换所选</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移至顶部</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Search content can not be empty</source>
        <translation>搜索内容不能为空</translation>
    </message>
    <message>
        <source>The search content and replacement content can not be consistent</source>
        <translation>搜索内容与替换内容不能相同</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SelectNICDialog</name>
    <message>
        <source>Select Ethernet Adapters</source>
        <translation>选择以太网适配器</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SerialStationPage</name>
    <message>
        <source>Serial port config</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Transfer mode</source>
        <translation>传输模式</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterCompareDialog</name>
    <message>
        <source>Parameter compare</source>
        <translation>参数对比</translation>
    </message>
    <message>
        <source>Compare object</source>
        <translation>对比对象</translation>
    </message>
    <message>
        <source>Compare before upload</source>
        <translation>对比前上传</translation>
    </message>
    <message>
        <source>Parameter missing</source>
        <translation>参数缺失</translation>
    </message>
    <message>
        <source>Parameters differ</source>
        <translation>参数不同</translation>
    </message>
    <message>
        <source>Compare conditions</source>
        <translation>对比条件</translation>
    </message>
    <message>
        <source>Show differences</source>
        <translation>显示差异</translation>
    </message>
    <message>
        <source>Show same</source>
        <translation>显示相同</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Start compare</source>
        <translation>开始对比</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Import parameter file</source>
        <translation>导入参数文件</translation>
    </message>
    <message>
        <source>Please select an parameter file to compare</source>
        <translation>请选择要对比的参数文件</translation>
    </message>
    <message>
        <source>Please select two different parameter files</source>
        <translation>请选择两个不同的参数文件</translation>
    </message>
    <message>
        <source>No parameter data to compare</source>
        <translation>没有可对比的参数数据</translation>
    </message>
    <message>
        <source>Parameter compare completed</source>
        <translation>参数对比完成</translation>
    </message>
    <message>
        <source>No parameters on either side，Nothing to compare</source>
        <translation>两侧均无参数，无需对比</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterMainViewer</name>
    <message>
        <source>Parameter group</source>
        <translation>参数组</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Detected device reconnection，update parameter table?</source>
        <translation>检测到设备重新连接，是否更新参数表？</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterViewer</name>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Current table</source>
        <translation>当前参数表</translation>
    </message>
    <message>
        <source>User permissions</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Warning: The current parameter table version does not match the device. Please update the debugging software to the latest version.</source>
        <translation>警告：当前参数表版本与设备不匹配，请将调试软件更新到最新版本。</translation>
    </message>
    <message>
        <source>All Parameters Operate</source>
        <translation>全部参数操作</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Download all selected</source>
        <translation>下载全部选中</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>全部下载</translation>
    </message>
    <message>
        <source>Update all selected</source>
        <translation>更新全部选中</translation>
    </message>
    <message>
        <source>Current Page Operate</source>
        <translation>当前页操作</translation>
    </message>
    <message>
        <source>Update page</source>
        <translation>更新本页</translation>
    </message>
    <message>
        <source>Download page</source>
        <translation>下载本页</translation>
    </message>
    <message>
        <source>Update selected</source>
        <translation>更新选中</translation>
    </message>
    <message>
        <source>Download selected</source>
        <translation>下载选中</translation>
    </message>
    <message>
        <source>Frequently used</source>
        <translation>常用参数</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do I need to update the parameter table after switching to super administrator privileges?</source>
        <translation>切换到超级管理员权限后是否需要更新参数表？</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>导出文件成功</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>导出文件失败</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>更新全部参数</translation>
    </message>
    <message>
        <source>参数表版本读取失败</source>
        <translation>参数表版本读取失败</translation>
    </message>
    <message>
        <source>设备组别或设备名为空</source>
        <translation>设备组别或设备名为空</translation>
    </message>
    <message>
        <source>Parameter compare</source>
        <translation>参数对比</translation>
    </message>
    <message>
        <source>Import compare</source>
        <translation>导入对比</translation>
    </message>
    <message>
        <source>File compare</source>
        <translation>文件对比</translation>
    </message>
    <message>
        <source>Select Current Page</source>
        <translation>选中当前页</translation>
    </message>
    <message>
        <source>Unselect Current Page</source>
        <translation>取消选中当前页</translation>
    </message>
    <message>
        <source>Select All Page</source>
        <translation>选中全部页</translation>
    </message>
    <message>
        <source>Unselect All Page</source>
        <translation>取消选中全部页</translation>
    </message>
    <message>
        <source>Update Current Row</source>
        <translation>更新当前行</translation>
    </message>
    <message>
        <source>Download Current Row</source>
        <translation>下载当前行</translation>
    </message>
    <message>
        <source>Update Selected Row</source>
        <translation>更新选中行</translation>
    </message>
    <message>
        <source>Download Selected Row</source>
        <translation>下载选中行</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>删除当前行</translation>
    </message>
    <message>
        <source>Select All Row</source>
        <translation>全选所有行</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>删除选中行</translation>
    </message>
    <message>
        <source>Delete All Row</source>
        <translation>删除所有行</translation>
    </message>
    <message>
        <source>Unselect All Row</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Parameter is not in valid range</source>
        <translation>参数不在有效范围内</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>请选择参数</translation>
    </message>
    <message>
        <source>Update current page parameters</source>
        <translation>更新当前页参数</translation>
    </message>
    <message>
        <source>Update selected parameters</source>
        <translation>更新选中参数</translation>
    </message>
    <message>
        <source>Update all selected parameters</source>
        <translation>更新全部选中参数</translation>
    </message>
    <message>
        <source>Download all parameters</source>
        <translation>下载全部参数</translation>
    </message>
    <message>
        <source>Download current page parameters</source>
        <translation>下载当前页参数</translation>
    </message>
    <message>
        <source>Download selected parameters</source>
        <translation>下载选中参数</translation>
    </message>
    <message>
        <source>Download all selected parameters</source>
        <translation>下载全部选中参数</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>伺服正在运行，无法操作</translation>
    </message>
    <message>
        <source>After the servo is disabled，re-operate to import parameters</source>
        <translation>请在伺服禁用后重新操作导入参数</translation>
    </message>
    <message>
        <source>Retry write parameters</source>
        <translation>重试写入参数</translation>
    </message>
    <message>
        <source>Retry read parameters</source>
        <translation>重试读取参数</translation>
    </message>
    <message>
        <source>Parameter not found</source>
        <translation>未找到参数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No parameter data on current page tabs to compare</source>
        <translation>当前页签中没有可比较的参数数据</translation>
    </message>
    <message>
        <source>Parameters cannot be uploaded</source>
        <translation>无法上传参数</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SpeedLoopNotchPopup</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Notch #%1</source>
        <translation>陷波器 #%1</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Center frequency</source>
        <translation>中心频率</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Adaptive notch</source>
        <translation>自适应陷波</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Minimum effective frequency</source>
        <translation>最小有效频率</translation>
    </message>
    <message>
        <source>Vibration threshold coefficient</source>
        <translation>振动阈值系数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>ZELStudio::StoppagemodeView</name>
    <message>
        <source>Delay of motor lock release to run instruction acceptance</source>
        <translation>抱闸打开到运行指令接收延时</translation>
    </message>
    <message>
        <source>The delay of holding the brake to the motor power off when the motor is stopped</source>
        <translation>电机静止时抱闸动作到电机断电延时</translation>
    </message>
    <message>
        <source>Time delay from servo OFF to lock shutdown under motor rotation</source>
        <translation>电机旋转状态下伺服OFF到抱闸动作延时</translation>
    </message>
    <message>
        <source>The speed threshold of the motor when holding the brake in the rotating state</source>
        <translation>电机旋转状态下抱闸动作的转速阈值</translation>
    </message>
    <message>
        <source>Stopping speed</source>
        <translation>停机速度</translation>
    </message>
    <message>
        <source>Scram torque</source>
        <translation>急停转矩</translation>
    </message>
    <message>
        <source>Ramp 1 downtime</source>
        <translation>斜坡1停机时间</translation>
    </message>
    <message>
        <source>Ramp 2 downtime</source>
        <translation>斜坡2停机时间</translation>
    </message>
    <message>
        <source>StoppagemodeView [%1] [%2] 读取成功 value[%3]  </source>
        <translation>StoppagemodeView [%1] [%2] 读取成功 value[%3]  </translation>
    </message>
    <message>
        <source>StoppagemodeView [%1] [%2]读取失败  </source>
        <translation>StoppagemodeView [%1] [%2]读取失败  </translation>
    </message>
</context>
<context>
    <name>ZELStudio::SupportPackageDialog</name>
    <message>
        <source>Support package</source>
        <translation>支持包</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
    <message>
        <source>Black theme</source>
        <translation>黑色主题</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TaskEditor</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Rising edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Falling edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Rising/Falling edge</source>
        <translation>上升/下降沿</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>捕获输入</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>任务类型</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Trigger edge</source>
        <translation>触发边沿</translation>
    </message>
    <message>
        <source>Trigger signal</source>
        <translation>触发信号</translation>
    </message>
    <message>
        <source>Watch dog</source>
        <translation>看门狗</translation>
    </message>
    <message>
        <source>Time base</source>
        <translation>时间基数</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Overtime = Time base * Factor</source>
        <translation>超时时间 = 时间基数 * 系数</translation>
    </message>
    <message>
        <source>Add call</source>
        <translation>添加调用</translation>
    </message>
    <message>
        <source>Remove call</source>
        <translation>移除调用</translation>
    </message>
    <message>
        <source>Change call</source>
        <translation>更改调用</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Conflict with priority of task &apos;%1&apos;</source>
        <translation>与任务“%1”的优先级冲突</translation>
    </message>
    <message>
        <source>Task type changed, %1</source>
        <translation>更改任务类型, %1</translation>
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
        <translation>天</translation>
    </message>
    <message>
        <source>Microsecond</source>
        <translation>微秒</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Millisecond</source>
        <translation>毫秒</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TraceToolBarView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Line diagram</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Scatter diagram</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Point identification</source>
        <translation>点标识</translation>
    </message>
    <message>
        <source>Square wave</source>
        <translation>方波</translation>
    </message>
    <message>
        <source>X Adaptive</source>
        <translation>X 自适应</translation>
    </message>
    <message>
        <source>Y Adaptive</source>
        <translation>Y 自适应</translation>
    </message>
    <message>
        <source>Y Alignment</source>
        <translation>Y 对齐</translation>
    </message>
    <message>
        <source>XY Adaptive</source>
        <translation>XY 自适应</translation>
    </message>
    <message>
        <source>Bode diagram</source>
        <translation>波特图</translation>
    </message>
    <message>
        <source>Sampled data</source>
        <translation>采样数据</translation>
    </message>
    <message>
        <source>X Grid</source>
        <translation>X 网格</translation>
    </message>
    <message>
        <source>Y Grid</source>
        <translation>Y 网格</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Data tracking</source>
        <translation>数据跟踪</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>框选缩放</translation>
    </message>
    <message>
        <source>Coordinate axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>扫描频率</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TraceView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ZELStudio::VelocityLimitPageView</name>
    <message>
        <source>Velocity limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Velocity settings</source>
        <translation>速度设置</translation>
    </message>
    <message>
        <source>Motor maximum speed</source>
        <translation>电机最大转速</translation>
    </message>
    <message>
        <source>Maximum velocity</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>User velocity limit</source>
        <translation>用户速度限制</translation>
    </message>
    <message>
        <source>Velocity over-deviation threshold</source>
        <translation>速度超差阈值</translation>
    </message>
    <message>
        <source>Velocity over-deviation time</source>
        <translation>速度超差时间</translation>
    </message>
</context>
<context>
    <name>ZELStudio::VelocityLoopViewer</name>
    <message>
        <source>Speed Control Mode</source>
        <translation>速度控制模式</translation>
    </message>
    <message>
        <source>PDFF Controller</source>
        <translation>PDFF 控制器</translation>
    </message>
    <message>
        <source>Speed Upper Limit</source>
        <translation>速度上限</translation>
    </message>
    <message>
        <source>Speed Lower Limit</source>
        <translation>速度下限</translation>
    </message>
    <message>
        <source>Feedforward Gain</source>
        <translation>前馈增益</translation>
    </message>
    <message>
        <source>Integral Gain</source>
        <translation>积分增益</translation>
    </message>
    <message>
        <source>Proportional Gain</source>
        <translation>比例增益</translation>
    </message>
    <message>
        <source>Filter Parameter</source>
        <translation>滤波参数</translation>
    </message>
    <message>
        <source>Velocity Feedback</source>
        <translation>速度反馈</translation>
    </message>
    <message>
        <source>PI Controller</source>
        <translation>PI 控制器</translation>
    </message>
</context>
<context>
    <name>ZELStudio::VersionDialog</name>
    <message>
        <source>Product version</source>
        <translation>产品版本</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>文件版本</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Legal copyright</source>
        <translation>版权所有</translation>
    </message>
    <message>
        <source>File description</source>
        <translation>文件说明</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Software information</source>
        <translation>软件信息</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>History update</source>
        <translation>历史更新</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This software is licensed for your own usage，copying or passing it on without permission is not allowed.</source>
        <translation>本软件仅授权您本人使用，未经许可不得复制或转让。</translation>
    </message>
    <message>
        <source>Version notes</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>New features</source>
        <translation>新增功能</translation>
    </message>
    <message>
        <source>Feature optimization</source>
        <translation>功能优化</translation>
    </message>
    <message>
        <source>Bug fixing</source>
        <translation>缺陷修复</translation>
    </message>
</context>
<context>
    <name>ZELStudio::WizardItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ZELStudio::XmlParser</name>
    <message>
        <source>%1 is not valid XML, %2</source>
        <translation>%1不是有效的XML, %2</translation>
    </message>
    <message>
        <source>Device description file</source>
        <translation>设备描述文件</translation>
    </message>
    <message>
        <source>File could not be written %1: %2</source>
        <translation>写入文件失败 %1: %2</translation>
    </message>
    <message>
        <source>Picture file too large, not read: %1</source>
        <translation>图片文件过大, 未读取: %1</translation>
    </message>
    <message>
        <source>Array type %2 of parameter %1 has more than %3 elements, no values generated</source>
        <translation>参数 %1 的数组类型 %2 元素过多, 超过 %3, 未生成值</translation>
    </message>
    <message>
        <source>A protected POU cannot be exported: %1</source>
        <translation>受保护的POU不能导出: %1</translation>
    </message>
    <message>
        <source>A protected data type cannot be exported: %1</source>
        <translation>受保护的数据类型不能导出: %1</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>PLCopen XML file</source>
        <translation>PLCopen XML文件</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileInfoViewer</name>
    <message>
        <source>error: C0500: Program unknown error.</source>
        <translation>error: C0500: 程序未知错误。</translation>
    </message>
    <message>
        <source>error: C0501: Program startup failed.</source>
        <translation>error: C0501: 程序启动失败。</translation>
    </message>
    <message>
        <source>error: C0502: Program run crashed.</source>
        <translation>error: C0502: 程序运行崩溃。</translation>
    </message>
    <message>
        <source>error: C0503: Program run timeout.</source>
        <translation>error: C0503: 程序运行超时。</translation>
    </message>
    <message>
        <source>error: C0504: Program run failed.</source>
        <translation>error: C0504: 程序运行失败。</translation>
    </message>
    <message>
        <source>error: C0505: The &apos;%s&apos; address [%s] exceeds the range of Zone %s [%s~%s].</source>
        <translation>error: C0505: “%s”的地址 [%s] 超出区域 %s 的范围 [%s~%s]。</translation>
    </message>
    <message>
        <source>warning: C0600: variable &apos;%s&apos; address conflict.</source>
        <translation>warning: C0600: 变量“%s”地址冲突。</translation>
    </message>
    <message>
        <source>warning: C0700: &apos;%s&apos; %s.</source>
        <translation>warning: C0700: “%s” %s。</translation>
    </message>
    <message>
        <source>warning: C0800: Tasks &apos;%s&apos; have the same priority [%s].</source>
        <translation>warning: C0800: 任务“%s”的优先级相同 [%s]。</translation>
    </message>
    <message>
        <source>warning: C0900: Station number &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</source>
        <translation>warning: C0900: 站号“%s”被分配给多个“%s”站点 [%s]。</translation>
    </message>
    <message>
        <source>warning: C0901: IP Address &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</source>
        <translation>warning: C0901: IP 地址“%s”被分配给多个“%s”站点 [%s]。</translation>
    </message>
    <message>
        <source>%s error(s), %s warning(s) found.</source>
        <translation>发现 %s 个错误，%s 个警告。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0001: Constant &apos;%s&apos; too large for type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0001: 常量“%s”对于类型“%s”过大。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0002: &apos;%s&apos; or &apos;%s&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0002: 此处应为“%s”或“%s”，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0003: &apos;%s&apos; is not a valid bit number for &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0003: “%s”不是“%s”的有效位号。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0004: &apos;%s&apos; is not a component of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0004: “%s”不是“%s”的成员。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0005: Constant overflow in address &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0005: 地址“%s”中常量溢出。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0006: &apos;%s&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0006: 此处应为“%s”，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0007: Expression expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0007: 此处应为表达式，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0008: Unexpected end-of-file found: &apos;%s&apos;, &apos;%s&apos;, or &apos;%s&apos; expected.</source>
        <translation>%s-%s..%s-%s: error: C0008: 意外遇到文件结尾：应为“%s”、“%s”或“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0009: Unexpected token &apos;%s&apos; found.</source>
        <translation>%s-%s..%s-%s: error: C0009: 遇到意外的标记“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0010: Unexpected end-of-file &apos;%s&apos; found.</source>
        <translation>%s-%s..%s-%s: error: C0010: 遇到意外的文件结尾“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0011: No &apos;CASE&apos; label found.</source>
        <translation>%s-%s..%s-%s: error: C0011: 未找到“CASE”标签。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0013: At least one statement is expected.</source>
        <translation>%s-%s..%s-%s: error: C0013: 至少需要一条语句。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0016: Counter initialization expected.</source>
        <translation>%s-%s..%s-%s: error: C0016: 需要计数器初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0018: &apos;%s&apos; is not a valid assignment target.</source>
        <translation>%s-%s..%s-%s: error: C0018: “%s”不是有效的赋值目标。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0020: &apos;%s&apos; is no valid statement.</source>
        <translation>%s-%s..%s-%s: error: C0020: “%s”不是有效的语句。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0022: &apos;%s&apos; needs exact &apos;%s&apos; operands.</source>
        <translation>%s-%s..%s-%s: error: C0022: “%s”需要恰好“%s”个操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0023: &apos;%s&apos; needs at least &apos;%s&apos; operands.</source>
        <translation>%s-%s..%s-%s: error: C0023: “%s”至少需要“%s”个操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0026: Identifier expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0026: 此处应为标识符，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0027: Size of string expected after &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0027: “%s”之后应为字符串长度。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0030: Direct address expected after &apos;AT&apos; instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0030: “AT”之后应为直接地址，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0031: Type definition expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0031: 此处应为类型定义，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0032: Cannot convert type &apos;%s&apos; to type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0032: 无法将类型“%s”转换为类型“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0035: Program name, function or function block instance expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0035: 此处应为程序名、函数或功能块实例，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0037: &apos;%s&apos; is no input of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0037: “%s”不是“%s”的输入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0038: &apos;%s&apos; is no output of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0038: “%s”不是“%s”的输出。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0039: VAR_IN_OUT &apos;%s&apos; must be assigned in call of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0039: VAR_IN_OUT“%s”在调用“%s”时必须赋值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0040: Function &apos;%s&apos; requires the exact &apos;%s&apos; input.</source>
        <translation>%s-%s..%s-%s: error: C0040: 函数“%s”需要恰好“%s”个输入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0041: VAR_IN_OUT parameter &apos;%s&apos; of &apos;%s&apos; needs variable with write access as input.</source>
        <translation>%s-%s..%s-%s: error: C0041: VAR_IN_OUT 参数“%s”（属于“%s”）需要可写变量作为输入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0043: Wrong formal parameter: &apos;%s&apos; expected in this place.</source>
        <translation>%s-%s..%s-%s: error: C0043: 形参错误：此处应为“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0044: Assignment to input is missing for parameter &apos;%s&apos; in call of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0044: 参数“%s”在调用“%s”时缺少输入赋值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0045: Using &apos;%s&apos; is not allowed in this context.</source>
        <translation>%s-%s..%s-%s: error: C0045: 在此上下文中不允许使用“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0046: Identifier &apos;%s&apos; not defined.</source>
        <translation>%s-%s..%s-%s: error: C0046: 标识符“%s”未定义。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0047: Cannot apply indexing with &apos;[]&apos; to an expression of type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0047: 无法对类型为“%s”的表达式使用“[]”索引。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0048: Array requires exact &apos;%s&apos; indexes.</source>
        <translation>%s-%s..%s-%s: error: C0048: 数组需要恰好“%s”个索引。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0049: The constant index &apos;%s&apos; is not within the range from &apos;%s&apos; to &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0049: 常量索引“%s”不在“%s”到“%s”的范围内。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0050: Bit access requires a literal or symbolic integer constant.</source>
        <translation>%s-%s..%s-%s: error: C0050: 位访问需要字面或符号整数常量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0061: Bit access on function call is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0061: 不允许对函数调用进行位访问。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0062: &apos;%s&apos; is no structured variable.</source>
        <translation>%s-%s..%s-%s: error: C0062: “%s”不是结构体变量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0064: Dereferencing requires a pointer.</source>
        <translation>%s-%s..%s-%s: error: C0064: 解引用需要指针。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0066: Cannot compare type &apos;%s&apos; with type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0066: 无法将类型“%s”与类型“%s”进行比较。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0068: Compare is not possible on objects of the type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0068: 无法对类型为“%s”的对象进行比较。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0069: Compare is not possible on objects of the type &apos;%s&apos; or &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0069: 无法对类型为“%s”或“%s”的对象进行比较。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0070: &apos;%s&apos; operator needs a function block instance or data unit type instance.</source>
        <translation>%s-%s..%s-%s: error: C0070: “%s”运算符需要功能块实例或数据单元类型实例。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0072: Operator &apos;%s&apos; is not possible on type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0072: 运算符“%s”不能用于类型“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0074: Unexpected array initialization.</source>
        <translation>%s-%s..%s-%s: error: C0074: 意外的数组初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0075: Too many initializers for the array.</source>
        <translation>%s-%s..%s-%s: error: C0075: 数组初始值过多。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0076: Unexpected structure initialization.</source>
        <translation>%s-%s..%s-%s: error: C0076: 意外的结构体初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0077: Unknown type: &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0077: 未知类型：“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0080: Function block &apos;%s&apos; must be instantiated to be accessed.</source>
        <translation>%s-%s..%s-%s: error: C0080: 功能块“%s”必须实例化后才能访问。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0081: Unexpected Pragma: &apos;%s&apos; found without matching &apos;if&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0081: 意外的 Pragma：找到“%s”但没有匹配的“if”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0101: Data recursion: &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0101: 数据递归：“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0124: &apos;Initialization&apos; is no valid initialization for an enumeration.</source>
        <translation>%s-%s..%s-%s: error: C0124: “Initialization”不是枚举的有效初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0125: The constant &apos;%s&apos; is assigned to more than one enumeration.</source>
        <translation>%s-%s..%s-%s: error: C0125: 常量“%s”被赋给了多个枚举。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0130: %s &apos;%s&apos; referenced without parentheses &apos;()&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0130: 引用 %s“%s”时缺少括号“()”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0131: &apos;%s&apos; is not allowed as operand for &apos;ADR&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0131: “%s”不能用作“ADR”的操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0132: No enclosing loop of which to &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0132: 没有可供“%s”的外层循环。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0136: Ambiguous use of name &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0136: 名称“%s”的使用有歧义。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0139: The code &apos;%s&apos; has no effect.Is this intended.</source>
        <translation>%s-%s..%s-%s: error: C0139: 代码“%s”没有作用。是否有意如此？</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0140: Reference assign is only allowed to variables of REFERENCE type.</source>
        <translation>%s-%s..%s-%s: error: C0140: 引用赋值只允许用于 REFERENCE 类型的变量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0141: Reference assign needs a variable with write access.</source>
        <translation>%s-%s..%s-%s: error: C0141: 引用赋值需要可写变量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0142: A local variable named &apos;%s&apos; is already defined in &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0142: 名为“%s”的局部变量已在“%s”中定义。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0161: Border &apos;%s&apos; of array is no constant value.</source>
        <translation>%s-%s..%s-%s: error: C0161: 数组边界“%s”不是常量值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0162: Number &apos;%s&apos; of array initializations is no constant value.</source>
        <translation>%s-%s..%s-%s: error: C0162: 数组初始化个数“%s”不是常量值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0169: &apos;VAR_GLOBAL&apos; declaration is only allowed in a global variable list.</source>
        <translation>%s-%s..%s-%s: error: C0169: “VAR_GLOBAL”声明只允许出现在全局变量表中。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0177: &apos;%s&apos; is of type &apos;FUNCTION&apos; and cannot be instantiated.</source>
        <translation>%s-%s..%s-%s: error: C0177: “%s”的类型为“FUNCTION”，不能实例化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0178: No external access to &apos;VAR_IN_OUT&apos; parameter &apos;%s&apos; of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0178: 不能从外部访问“VAR_IN_OUT”参数“%s”（属于“%s”）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0182: Return type is only possible for POUs of the type FUNCTION and METHOD.</source>
        <translation>%s-%s..%s-%s: error: C0182: 只有 FUNCTION 和 METHOD 类型的 POU 才能有返回类型。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0189: &apos;;&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0189: 此处应为“;”，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0190: &apos;;&apos; expected instead of end of POU.</source>
        <translation>%s-%s..%s-%s: error: C0190: 此处应为“;”，而不是 POU 结尾。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0195: Implicit conversion from a signed type &apos;%s&apos; to an unsigned type &apos;%s&apos; : possible change of sign.</source>
        <translation>%s-%s..%s-%s: error: C0195: 从有符号类型“%s”隐式转换为无符号类型“%s”：可能改变符号。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0196: Implicit conversion from an unsigned type &apos;%s&apos; to a signed type &apos;%s&apos; : possible change of sign.</source>
        <translation>%s-%s..%s-%s: error: C0196: 从无符号类型“%s”隐式转换为有符号类型“%s”：可能改变符号。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0197: Implicit conversion from &apos;%s&apos; to &apos;%s&apos; : possible loss of information.</source>
        <translation>%s-%s..%s-%s: error: C0197: 从“%s”隐式转换为“%s”：可能丢失信息。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0201: Type &apos;%s&apos; is not equal to type &apos;%s&apos; of the VAR_IN_OUT &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0201: 类型“%s”与类型“%s”（VAR_IN_OUT“%s”的类型）不一致。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0208: &apos;MOD&apos; is not defined for &apos;REAL&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0208: “MOD”未对“REAL”定义。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0211: Variable declaration expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0211: 此处应为变量声明，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0212: VAR, VAR_INPUT, VAR_OUTPUT or VAR_INOUT expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0212: 此处应为 VAR、VAR_INPUT、VAR_OUTPUT 或 VAR_INOUT，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0216: Case label duplicate.</source>
        <translation>%s-%s..%s-%s: error: C0216: CASE 标签重复。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0217: Case label %s is also contained in range %s..%s.</source>
        <translation>%s-%s..%s-%s: error: C0217: CASE 标签 %s 也包含在范围 %s..%s 中。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0218: Case label requires a literal or symbolic integer constant.</source>
        <translation>%s-%s..%s-%s: error: C0218: CASE 标签需要字面或符号整数常量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0219: Case contains overlapping range %s..%s and %s..%s.</source>
        <translation>%s-%s..%s-%s: error: C0219: CASE 包含重叠的范围 %s..%s 和 %s..%s。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0221: Direct address &apos;%s&apos; malformed.</source>
        <translation>%s-%s..%s-%s: error: C0221: 直接地址“%s”格式错误。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0224: Call recursion: %s</source>
        <translation>%s-%s..%s-%s: error: C0224: 调用递归：%s</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0227: Initialization of constant variable &apos;%s&apos; is not constant.</source>
        <translation>%s-%s..%s-%s: error: C0227: 常量变量“%s”的初始化不是常量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0228: No initial value for constant variable &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0228: 常量变量“%s”没有初始值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0236: Wrong type definition for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0236: VAR_EXTERNAL“%s”的类型定义错误。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0237: No global definition found for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0237: 未找到 VAR_EXTERNAL“%s”的全局定义。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0238: No initial value allowed for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0238: VAR_EXTERNAL“%s”不允许有初始值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0243: The name used in the signature is not identical with the object name.</source>
        <translation>%s-%s..%s-%s: error: C0243: 签名中使用的名称与对象名称不一致。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0400: &apos;%s&apos; missing after &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0400: “%s”之后缺少“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0401: &apos;%s&apos; missing before &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0401: “%s”之前缺少“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0402: &apos;BOOL&apos; Expression expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0402: 此处应为“BOOL”表达式，而不是“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0403: &apos;%s&apos; is not a valid value.</source>
        <translation>%s-%s..%s-%s: error: C0403: “%s”不是有效的值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0404: &apos;%s&apos; is not a valid data type declaration.</source>
        <translation>%s-%s..%s-%s: error: C0404: “%s”不是有效的数据类型声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0405: &apos;%s&apos; is not a valid subrange list.</source>
        <translation>%s-%s..%s-%s: error: C0405: “%s”不是有效的子范围列表。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0406: &apos;%s&apos; may not be used for the array.</source>
        <translation>%s-%s..%s-%s: error: C0406: “%s”不能用于数组。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0407: &apos;%s&apos; is no valid structure element declaration.</source>
        <translation>%s-%s..%s-%s: error: C0407: “%s”不是有效的结构体元素声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0408: &apos;%s&apos; may not be used for the STRUCT element.</source>
        <translation>%s-%s..%s-%s: error: C0408: “%s”不能用于 STRUCT 元素。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0409: &apos;%s&apos; is no valid variable declaration.</source>
        <translation>%s-%s..%s-%s: error: C0409: “%s”不是有效的变量声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0410: &apos;R_EDGE&apos; and &apos;F_EDGE&apos; can&apos;t be present at the same time in edge declaration.</source>
        <translation>%s-%s..%s-%s: error: C0410: 边沿声明中不能同时出现“R_EDGE”和“F_EDGE”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0411: &apos;%s&apos; is not a valid size.</source>
        <translation>%s-%s..%s-%s: error: C0411: “%s”不是有效的大小。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0412: &apos;%s&apos; is not a valid action association list.</source>
        <translation>%s-%s..%s-%s: error: C0412: “%s”不是有效的动作关联列表。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0413: &apos;%s&apos; is not a valid instructions.</source>
        <translation>%s-%s..%s-%s: error: C0413: “%s”不是有效的指令。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0414: &apos;%s&apos; is not a valid resource.</source>
        <translation>%s-%s..%s-%s: error: C0414: “%s”不是有效的资源。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0415: &apos;%s&apos; is not a valid program configuration.</source>
        <translation>%s-%s..%s-%s: error: C0415: “%s”不是有效的程序配置。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0416: &apos;%s&apos; is not a valid task initialization.</source>
        <translation>%s-%s..%s-%s: error: C0416: “%s”不是有效的任务初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0417: &apos;%s&apos; is not a valid trigger signal.</source>
        <translation>%s-%s..%s-%s: error: C0417: “%s”不是有效的触发信号。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0418: &apos;%s&apos; is not a valid parameter.</source>
        <translation>%s-%s..%s-%s: error: C0418: “%s”不是有效的参数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0419: unknown syntax error.</source>
        <translation>%s-%s..%s-%s: error: C0419: 未知语法错误。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0420: &apos;%s&apos; is no valid variable initialization.</source>
        <translation>%s-%s..%s-%s: error: C0420: “%s”不是有效的变量初始化。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0421: Function block &apos;%s&apos; requires the exact &apos;%s&apos; input.</source>
        <translation>%s-%s..%s-%s: error: C0421: 功能块“%s”需要恰好“%s”个输入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0422: Duplicate parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0422: 参数“%s”重复（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0423: Invalid parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0423: 参数“%s”无效（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0424: Invalid assignment syntax &apos;:=&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0424: 参数“%s”使用了无效的赋值语法“:=”（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0425: Invalid assignment syntax &apos;=&gt;&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0425: 参数“%s”使用了无效的赋值语法“=&gt;”（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0426: Data type incompatibility between parameter &apos;%s&apos; and value being passed, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0426: 参数“%s”与传入值的数据类型不兼容（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0427: No available data to pass to first parameter of IL function %s. Missing a previous LD instruction.</source>
        <translation>%s-%s..%s-%s: error: C0427: 没有可传给 IL 函数 %s 第一个参数的数据，缺少前面的 LD 指令。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0428: Data type incompatibility between value in IL &apos;accumulator&apos; and first parameter of function &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0428: IL“累加器”中的值与函数“%s”的第一个参数数据类型不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0429: Data type incompatibility for value passed in position %s when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0429: 位置 %s 上传入值的数据类型不兼容（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0430: Unable to resolve which overloaded %s &apos;%s&apos; is being invoked.</source>
        <translation>%s-%s..%s-%s: error: C0430: 无法确定调用的是哪个重载的 %s“%s”。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0431: Invalid parameters when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0431: 参数无效（调用 %s“%s”时）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0432: Missing operand for FB call operator &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0432: 功能块调用运算符“%s”缺少操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0433: Invalid FB call: operand is not a FB instance.</source>
        <translation>%s-%s..%s-%s: error: C0433: 功能块调用无效：操作数不是功能块实例。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0434: FB invocation operator &apos;%s&apos; must be preceded by a &apos;LD&apos; (or equivalent) operator.</source>
        <translation>%s-%s..%s-%s: error: C0434: 功能块调用运算符“%s”之前必须有“LD”（或等效）运算符。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0435: FB called by &apos;%s&apos; operator does not have a parameter named &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0435: 由“%s”运算符调用的功能块没有名为“%s”的参数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0436: Data type incompatibility between parameter &apos;%s&apos; and value being passed.</source>
        <translation>%s-%s..%s-%s: error: C0436: 参数“%s”与传入值的数据类型不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0437: Invalid FB call: Datatype incompatibility between the FB&apos;s &apos;%s&apos; parameter and value being passed, or paramater &apos;%s&apos; is not a &apos;VAR_INPUT&apos; parameter.</source>
        <translation>%s-%s..%s-%s: error: C0437: 功能块调用无效：功能块的“%s”参数与传入值的数据类型不兼容，或参数“%s”不是“VAR_INPUT”参数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0438: &apos;%s&apos; data type not valid in this location.</source>
        <translation>%s-%s..%s-%s: error: C0438: “%s”数据类型在此位置无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0439: Value is not valid for &apos;%s&apos; data type.</source>
        <translation>%s-%s..%s-%s: error: C0439: 该值对于“%s”数据类型无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0440: Invalid syntax for &apos;%s&apos; data type.</source>
        <translation>%s-%s..%s-%s: error: C0440: “%s”数据类型的语法无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0441: Invalid data type.</source>
        <translation>%s-%s..%s-%s: error: C0441: 数据类型无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0442: Initial value has incompatible data type.</source>
        <translation>%s-%s..%s-%s: error: C0442: 初始值的数据类型不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0443: Ambiguous enumerate value or Variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0443: 枚举值有歧义，或变量未在此作用域中声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0444: Initialization element identifier (%s) is not declared in referenced structure/FB scope, or is set to value of incompatible datatype.</source>
        <translation>%s-%s..%s-%s: error: C0444: 初始化元素标识符（%s）未在所引用的结构体/功能块作用域中声明，或被赋予了数据类型不兼容的值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0445: Variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0445: 变量未在此作用域中声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0446: Direct variable has incompatible data type with expression.</source>
        <translation>%s-%s..%s-%s: error: C0446: 直接变量与表达式的数据类型不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0447: %s variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0447: %s 变量未在此作用域中声明。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0448: Invalid expression for %s in this location.</source>
        <translation>%s-%s..%s-%s: error: C0448: 此位置 %s 的表达式无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0449: Undeclared structured (or FB) variable, or non-existant field (variable) in structure (FB).</source>
        <translation>%s-%s..%s-%s: error: C0449: 未声明的结构体（或功能块）变量，或结构体（功能块）中不存在该字段（变量）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0450: Bit size of data type is incompatible with bit size of location.</source>
        <translation>%s-%s..%s-%s: error: C0450: 数据类型的位宽与地址的位宽不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0451: Transition condition has invalid data type (should be BOOL) in this location.</source>
        <translation>%s-%s..%s-%s: error: C0451: 此位置的转换条件数据类型无效（应为 BOOL）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0452: Missing operand for %s operator.</source>
        <translation>%s-%s..%s-%s: error: C0452: %s 运算符缺少操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0453: Data type mismatch for &apos;%s&apos; operator.</source>
        <translation>%s-%s..%s-%s: error: C0453: “%s”运算符的数据类型不匹配。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0454: &apos;%s&apos; operator may not have an operand.</source>
        <translation>%s-%s..%s-%s: error: C0454: “%s”运算符不能带操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0455: %s operator must be preceded by an IL instruction producing a BOOL value.</source>
        <translation>%s-%s..%s-%s: error: C0455: %s 运算符之前必须是产生 BOOL 值的 IL 指令。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0456: %s operator must be used with a value of type %s.</source>
        <translation>%s-%s..%s-%s: error: C0456: %s 运算符必须与 %s 类型的值一起使用。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0457: &apos;%s&apos; operator operator must be used with a variable.</source>
        <translation>%s-%s..%s-%s: error: C0457: “%s”运算符必须与变量一起使用。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0458: Data type mismatch for &apos;%s&apos; expression.</source>
        <translation>%s-%s..%s-%s: error: C0458: “%s”表达式的数据类型不匹配。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0459: The initial value of this external variable is ambiguous (the Program/FB in which this external variable is declared has been used to instantiate a Program/FB in more than one configuration and/or resource - and each resource sets the corresponding global variable to a distinct constant initial value).</source>
        <translation>%s-%s..%s-%s: error: C0459: 此外部变量的初始值有歧义（声明此外部变量的程序/功能块在多个配置和/或资源中被实例化，且各资源将对应的全局变量设为不同的常量初始值）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0460: Declaration error. The external variable does not match with any global variable.</source>
        <translation>%s-%s..%s-%s: error: C0460: 声明错误。外部变量与任何全局变量都不匹配。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0461: &apos;CASE&apos; quantity not an integer or enumerated.</source>
        <translation>%s-%s..%s-%s: error: C0461: “CASE”的选择量不是整数或枚举。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0462: Invalid data type for &apos;%s&apos; %s.</source>
        <translation>%s-%s..%s-%s: error: C0462: “%s” %s 的数据类型无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0463: Declaration error. The external variable must be declared as constant, as it maps to a constant global variable.</source>
        <translation>%s-%s..%s-%s: error: C0463: 声明错误。外部变量映射到常量全局变量，必须声明为常量。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0464: Declaration error.  Data type mismatch between external and global variable declarations.</source>
        <translation>%s-%s..%s-%s: error: C0464: 声明错误。外部变量与全局变量声明的数据类型不匹配。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0465: Duplicate identifier in enumerated data type.</source>
        <translation>%s-%s..%s-%s: error: C0465: 枚举数据类型中标识符重复。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0466: Invalid function call.</source>
        <translation>%s-%s..%s-%s: error: C0466: 函数调用无效。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0467: Assignment to %s control variable is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0467: 不允许对 %s 控制变量赋值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0468: Assignment to an expression or a literal value is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0468: 不允许对表达式或字面值赋值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0469: Assigning an IL list to an IN_OUT parameter is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0469: 不允许将 IL 列表赋给 IN_OUT 参数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0470: POU (%s) contains a self-reference and/or belongs in a circular referencing loop.</source>
        <translation>%s-%s..%s-%s: error: C0470: POU（%s）包含自引用和/或处于循环引用中。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0471: Subrange has lower limit (%s) larger than upper limit (%s).</source>
        <translation>%s-%s..%s-%s: error: C0471: 子范围的下限（%s）大于上限（%s）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0472: Number of elements in array subrange exceeds maximum number of elements (%s).</source>
        <translation>%s-%s..%s-%s: error: C0472: 数组子范围的元素个数超出最大元素个数（%s）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0473: Subrange upper limit is not a constant value.</source>
        <translation>%s-%s..%s-%s: error: C0473: 子范围上限不是常量值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0474: Subrange lower limit is not a constant value.</source>
        <translation>%s-%s..%s-%s: error: C0474: 子范围下限不是常量值。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0475: Number of elements in array subrange exceeds maximum number of elements (%s).</source>
        <translation>%s-%s..%s-%s: error: C0475: 数组子范围的元素个数超出最大元素个数（%s）。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0476: SM area does not allow writing.</source>
        <translation>%s-%s..%s-%s: error: C0476: SM 区不允许写入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0477: Division by 0.</source>
        <translation>%s-%s..%s-%s: error: C0477: 除数为 0。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0478: Incompatible data types for &apos;:=&apos; operation.</source>
        <translation>%s-%s..%s-%s: error: C0478: “:=”运算的数据类型不兼容。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0479: &apos;%s&apos; cannot be used as an operand for &apos;REF&apos; and &apos;ADR&apos; .</source>
        <translation>%s-%s..%s-%s: error: C0479: “%s”不能用作“REF”和“ADR”的操作数。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0480: I area does not allow writing.</source>
        <translation>%s-%s..%s-%s: error: C0480: I 区不允许写入。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10001: Unrecognized pragma.</source>
        <translation>%s-%s..%s-%s: warning: C10001: 无法识别的 pragma。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10002: Element in CASE option falls within range of another element.</source>
        <translation>%s-%s..%s-%s: warning: C10002: CASE 选项中的元素落在另一元素的范围内。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10003: The platform running the compiler does not implement IEC 60559 floating point numbers. Any error and/or warning messages related to overflow/underflow of the result of operations on REAL/LREAL literals (i.e. constant folding) may themselves be erroneous, although are most probably correct.However, more likely is the possible existance of overflow/underflow errors that are not detected.</source>
        <translation>%s-%s..%s-%s: warning: C10003: 运行编译器的平台未实现 IEC 60559 浮点数。与 REAL/LREAL 字面量运算结果（即常量折叠）上溢/下溢相关的错误和/或警告信息本身可能有误，尽管多半是正确的。不过，更可能的是存在未被检测到的上溢/下溢错误。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10004: Result of &apos;%s&apos; operation is never used.</source>
        <translation>%s-%s..%s-%s: warning: C10004: “%s”运算的结果从未被使用。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10005: Deprecated operation for &apos;%s&apos; operator.</source>
        <translation>%s-%s..%s-%s: warning: C10005: “%s”运算符的操作已弃用。</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10006: Deprecated operation for &apos;%s&apos; expression.</source>
        <translation>%s-%s..%s-%s: warning: C10006: “%s”表达式的操作已弃用。</translation>
    </message>
    <message>
        <source>Compile IEC61131-3 text code...</source>
        <translation>正在编译 IEC61131-3 文本代码...</translation>
    </message>
    <message>
        <source>Compilation error occurred</source>
        <translation>编译出错</translation>
    </message>
    <message>
        <source>Compilation completed</source>
        <translation>编译完成</translation>
    </message>
    <message>
        <source>Library Manager</source>
        <translation>库管理器</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileManager</name>
    <message>
        <source>Building compilation environment</source>
        <translation>正在构建编译环境</translation>
    </message>
    <message>
        <source>error: The device &apos;%1&apos; cannot be built: %2.</source>
        <translation>error: 设备“%1”无法构建：%2。</translation>
    </message>
    <message>
        <source>error: The code of device &apos;%1&apos; was not stored: %2</source>
        <translation>error: 设备“%1”的代码未能保存：%2</translation>
    </message>
    <message>
        <source>error: The code of device &apos;%1&apos; could not be prepared for the compiler.</source>
        <translation>error: 设备“%1”的代码无法为编译器准备好。</translation>
    </message>
    <message>
        <source>Generating executable files</source>
        <translation>正在生成可执行文件</translation>
    </message>
    <message>
        <source>No tool chain is known for the device type %1.</source>
        <translation>设备类型 %1 没有可用的工具链。</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>程序 %1 不存在。</translation>
    </message>
    <message>
        <source>The program %1 cannot be run.</source>
        <translation>程序 %1 无法运行。</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 无法启动：%2</translation>
    </message>
    <message>
        <source>error: The build folder of device &apos;%1&apos; cannot be used: %2.</source>
        <translation>error: 设备“%1”的编译目录不能使用：%2。</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELNetworkConfigurationTreeViewer</name>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>CANopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>EtherCAT</source>
        <translation>EtherCAT</translation>
    </message>
    <message>
        <source>com</source>
        <translation>串口</translation>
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
        <source>Device station number out of range, binding refused: %1</source>
        <translation>设备站号超出范围, 拒绝绑定: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELProjectTreeViewer</name>
    <message>
        <source>Variable management</source>
        <translation>变量管理</translation>
    </message>
    <message>
        <source>Global variables table</source>
        <translation>全局变量表</translation>
    </message>
    <message>
        <source>Hardware variables</source>
        <translation>硬件变量</translation>
    </message>
    <message>
        <source>Mapping area variables</source>
        <translation>映射区变量</translation>
    </message>
    <message>
        <source>CANOpen mapping variable</source>
        <translation>CANopen 映射变量</translation>
    </message>
    <message>
        <source>Task Config</source>
        <translation>任务配置</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Initializing device management node</source>
        <translation>正在初始化设备管理节点</translation>
    </message>
    <message>
        <source>Initializing device view node</source>
        <translation>正在初始化设备视图节点</translation>
    </message>
    <message>
        <source>Initializing net node</source>
        <translation>正在初始化网络节点</translation>
    </message>
    <message>
        <source>Initializing diagnose node</source>
        <translation>正在初始化诊断节点</translation>
    </message>
    <message>
        <source>Initializing variable monitor node</source>
        <translation>正在初始化变量监控节点</translation>
    </message>
    <message>
        <source>Initializing DSO node</source>
        <translation>正在初始化示波器节点</translation>
    </message>
    <message>
        <source>Initializing parameters node</source>
        <translation>正在初始化参数节点</translation>
    </message>
    <message>
        <source>Initializing loop control node</source>
        <translation>正在初始化环路控制节点</translation>
    </message>
    <message>
        <source>Initializing installation wizard node</source>
        <translation>正在初始化安装向导节点</translation>
    </message>
    <message>
        <source>Initializing mechanical characteristics Analysis node</source>
        <translation>正在初始化机械特性分析节点</translation>
    </message>
    <message>
        <source>Initializing speed loop node</source>
        <translation>正在初始化速度环节点</translation>
    </message>
    <message>
        <source>Initializing position loop node</source>
        <translation>正在初始化位置环节点</translation>
    </message>
    <message>
        <source>Initializing jog node</source>
        <translation>正在初始化点动节点</translation>
    </message>
    <message>
        <source>Initializing data type node</source>
        <translation>正在初始化数据类型节点</translation>
    </message>
    <message>
        <source>Initializing variable management node</source>
        <translation>正在初始化变量管理节点</translation>
    </message>
    <message>
        <source>Initializing pou management node</source>
        <translation>正在初始化 POU 管理节点</translation>
    </message>
    <message>
        <source>Initializing symbol configuration node</source>
        <translation>正在初始化符号配置节点</translation>
    </message>
    <message>
        <source>Initializing task management node</source>
        <translation>正在初始化任务管理节点</translation>
    </message>
    <message>
        <source>Initializing axis</source>
        <translation>正在初始化轴</translation>
    </message>
    <message>
        <source>Initializing cam table</source>
        <translation>正在初始化凸轮表</translation>
    </message>
    <message>
        <source>Initializing HMI viewer node</source>
        <translation>正在初始化 HMI 视图节点</translation>
    </message>
    <message>
        <source>Initializing outward expansion node</source>
        <translation>正在初始化外部扩展节点</translation>
    </message>
    <message>
        <source>Initializing connector node</source>
        <translation>正在初始化连接器节点</translation>
    </message>
    <message>
        <source>Calculating IO address</source>
        <translation>正在计算 IO 地址</translation>
    </message>
    <message>
        <source>Project loading completed</source>
        <translation>工程加载完成</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>Generate IEC61131-3 text code...</source>
        <translation>生成 IEC61131-3 文本代码...</translation>
    </message>
    <message>
        <source>Emptying completed</source>
        <translation>清空完成</translation>
    </message>
    <message>
        <source>[%1] is online debugging，do you want to continue switching debugging device?</source>
        <translation>[%1] 正在在线调试，是否继续切换调试设备？</translation>
    </message>
    <message>
        <source>Current device is encrypted, cannot be changed.</source>
        <translation>当前设备已加密，无法更改。</translation>
    </message>
    <message>
        <source>Change device</source>
        <translation>更换设备</translation>
    </message>
    <message>
        <source>Changing the device will result in loss of configuration information. Do you want to continue?</source>
        <translation>更换设备将丢失配置信息，是否继续？</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Variable Monitor</source>
        <translation>变量监控</translation>
    </message>
    <message>
        <source>No POU is selected to export.</source>
        <translation>未选择要导出的 POU。</translation>
    </message>
    <message>
        <source>Select the path to export the POU</source>
        <translation>选择导出 POU 的路径</translation>
    </message>
    <message>
        <source>The POU could not be exported to %1: %2</source>
        <translation>POU 无法导出到 %1：%2</translation>
    </message>
    <message>
        <source>Select the imported POU file</source>
        <translation>选择要导入的 POU 文件</translation>
    </message>
    <message>
        <source>POU files (*.data)</source>
        <translation>POU 文件 (*.data)</translation>
    </message>
    <message>
        <source>The POU file %1 could not be read: %2</source>
        <translation>无法读取 POU 文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 holds no readable POU.</source>
        <translation>文件 %1 中没有可读取的 POU。</translation>
    </message>
    <message>
        <source>The POU name &quot;%1&quot; in %2 is not a valid name.</source>
        <translation>%2 中的 POU 名称“%1”不是有效名称。</translation>
    </message>
    <message>
        <source>The POU %1 could not be added to %2.</source>
        <translation>无法将 POU %1 添加到 %2。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>确定要删除此对象吗？</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Create global variable table</source>
        <translation>创建全局变量表</translation>
    </message>
    <message>
        <source>Add DUT</source>
        <translation>添加 DUT</translation>
    </message>
    <message>
        <source>Current device is encrypted, cannot be deleted.</source>
        <translation>当前设备已加密，无法删除。</translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation>工程重命名</translation>
    </message>
    <message>
        <source>Device rename</source>
        <translation>设备重命名</translation>
    </message>
    <message>
        <source>Task rename</source>
        <translation>任务重命名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>POU rename</source>
        <translation>POU 重命名</translation>
    </message>
    <message>
        <source>Master Station</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>Local Slave Station</source>
        <translation>本地从站</translation>
    </message>
    <message>
        <source>Free Protocol</source>
        <translation>自由协议</translation>
    </message>
    <message>
        <source>No free station number is left on the bus in the range %1 to %2.</source>
        <translation>总线上 %1 到 %2 范围内已没有空闲的站号。</translation>
    </message>
    <message>
        <source>No free IP address is left on the bus after %1.</source>
        <translation>总线上 %1 之后已没有空闲的 IP 地址。</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>解密</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Open project folder</source>
        <translation>打开工程文件夹</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>关闭工程</translation>
    </message>
    <message>
        <source>Add POU</source>
        <translation>添加 POU</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Add data type</source>
        <translation>添加数据类型</translation>
    </message>
    <message>
        <source>Paste data type</source>
        <translation>粘贴数据类型</translation>
    </message>
    <message>
        <source>Add symbol configuration</source>
        <translation>添加符号配置</translation>
    </message>
    <message>
        <source>Set as current device</source>
        <translation>设为当前设备</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Paste global variable table</source>
        <translation>粘贴全局变量表</translation>
    </message>
    <message>
        <source>Cut data type</source>
        <translation>剪切数据类型</translation>
    </message>
    <message>
        <source>Copy data type</source>
        <translation>复制数据类型</translation>
    </message>
    <message>
        <source>Folder rename</source>
        <translation>文件夹重命名</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Cut global variable table</source>
        <translation>剪切全局变量表</translation>
    </message>
    <message>
        <source>copy global variable table</source>
        <translation>复制全局变量表</translation>
    </message>
    <message>
        <source>Paste POU</source>
        <translation>粘贴 POU</translation>
    </message>
    <message>
        <source>Add subroutine</source>
        <translation>添加子程序</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>添加转换</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>Cut POU</source>
        <translation>剪切 POU</translation>
    </message>
    <message>
        <source>Copy POU</source>
        <translation>复制 POU</translation>
    </message>
    <message>
        <source>AI Gen Content</source>
        <translation>AI 生成内容</translation>
    </message>
    <message>
        <source>AI Gen POU Comment</source>
        <translation>AI 生成 POU 注释</translation>
    </message>
    <message>
        <source>Scanning device</source>
        <translation>扫描设备</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Add slave station</source>
        <translation>添加从站</translation>
    </message>
    <message>
        <source>Add axis</source>
        <translation>添加轴</translation>
    </message>
    <message>
        <source>Delete axis</source>
        <translation>删除轴</translation>
    </message>
    <message>
        <source>Add cam table</source>
        <translation>添加凸轮表</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>EtherCAT master station enabled, this task cannot be deleted</source>
        <translation>EtherCAT 主站已启用，无法删除此任务</translation>
    </message>
    <message>
        <source>Motion control axis</source>
        <translation>运动控制轴</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The module %1 is not in the project.</source>
        <translation>模块 %1 不在工程中。</translation>
    </message>
    <message>
        <source>The modules %1 and %2 use the same slot %3.</source>
        <translation>模块 %1 和 %2 使用了同一个槽位 %3。</translation>
    </message>
    <message>
        <source>Axis rename</source>
        <translation>轴重命名</translation>
    </message>
    <message>
        <source>CAM Settings</source>
        <translation>凸轮设置</translation>
    </message>
    <message>
        <source>Symbol configuration</source>
        <translation>符号配置</translation>
    </message>
    <message>
        <source>Initializing Axis node</source>
        <translation>正在初始化轴节点</translation>
    </message>
    <message>
        <source>Initializing Jog node</source>
        <translation>正在初始化点动节点</translation>
    </message>
    <message>
        <source>Initializing BlackBox node</source>
        <translation>正在初始化黑匣子节点</translation>
    </message>
    <message>
        <source>Initializing rectification node</source>
        <translation>正在初始化整流节点</translation>
    </message>
    <message>
        <source>Initializing I/O node</source>
        <translation>正在初始化 I/O 节点</translation>
    </message>
    <message>
        <source>Initializing Shutdown mode setting node</source>
        <translation>正在初始化停机方式设置节点</translation>
    </message>
    <message>
        <source>Initializing Frequency division output setting node</source>
        <translation>正在初始化分频输出设置节点</translation>
    </message>
    <message>
        <source>Initializing Pulse command node</source>
        <translation>正在初始化脉冲指令节点</translation>
    </message>
    <message>
        <source>Initializing Electronic gear ratio node</source>
        <translation>正在初始化电子齿轮比节点</translation>
    </message>
    <message>
        <source>Initializing expert mode node</source>
        <translation>正在初始化专家模式节点</translation>
    </message>
    <message>
        <source>Initializing mechanical characteristic analysis</source>
        <translation>正在初始化机械特性分析</translation>
    </message>
    <message>
        <source>Initializing configuration wizard</source>
        <translation>正在初始化配置向导</translation>
    </message>
    <message>
        <source>Initializing fault management</source>
        <translation>正在初始化故障管理</translation>
    </message>
    <message>
        <source>Initializing parameter monitor</source>
        <translation>正在初始化参数监控</translation>
    </message>
    <message>
        <source>Initializing CAM</source>
        <translation>正在初始化凸轮</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Local IO</source>
        <translation>本地IO</translation>
    </message>
    <message>
        <source>Hardware configuration</source>
        <translation>硬件配置</translation>
    </message>
    <message>
        <source>Communication settings</source>
        <translation>通讯设置</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <translation>配置向导</translation>
    </message>
    <message>
        <source>Application setup</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Position pre configuration</source>
        <translation>位置预配置</translation>
    </message>
    <message>
        <source>Tension pre configuration</source>
        <translation>张力预配置</translation>
    </message>
    <message>
        <source>Tension taper configuration</source>
        <translation>张力锥度配置</translation>
    </message>
    <message>
        <source>Loop Control</source>
        <translation>环路控制</translation>
    </message>
    <message>
        <source>Speed Loop Control</source>
        <translation>速度环控制</translation>
    </message>
    <message>
        <source>Current Loop Control</source>
        <translation>电流环控制</translation>
    </message>
    <message>
        <source>Position Loop Control</source>
        <translation>位置环控制</translation>
    </message>
    <message>
        <source>Tension Loop Control</source>
        <translation>张力环控制</translation>
    </message>
    <message>
        <source>Installation wizard</source>
        <translation>安装向导</translation>
    </message>
    <message>
        <source>Mechanical characteristic analysis</source>
        <translation>机械特性分析</translation>
    </message>
    <message>
        <source>Velocity Loop</source>
        <translation>速度环</translation>
    </message>
    <message>
        <source>Postion Loop</source>
        <translation>位置环</translation>
    </message>
    <message>
        <source>JOG</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Online &amp; Diagnostics</source>
        <translation>在线与诊断</translation>
    </message>
    <message>
        <source>Fault List</source>
        <translation>故障列表</translation>
    </message>
    <message>
        <source>Diagnosis Buffer</source>
        <translation>诊断缓存</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>CycleTime Plot</source>
        <translation>周期时间曲线</translation>
    </message>
    <message>
        <source>Task Run Cycle</source>
        <translation>任务运行周期</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</source>
        <translation>%1 已配置为“%2”，是否先将其删除？</translation>
    </message>
    <message>
        <source>Slave station rename</source>
        <translation>从站重命名</translation>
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
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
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
        <source>The firmware download is not available in this version.</source>
        <translation>此版本不支持固件下载。</translation>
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
    <message>
        <source>Compilation error occurred</source>
        <translation>编译出错</translation>
    </message>
</context>
<context>
    <name>ZELStudio::addDeviceDialog</name>
    <message>
        <source>Add device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>版次</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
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
        <source>Please select a device from the above list</source>
        <translation>请从上面的列表中选择设备</translation>
    </message>
</context>
<context>
    <name>ZELStudio::symbolConfigViewer</name>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Access permissions</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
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
    <message>
        <source>PLCOPEN import failed</source>
        <translation>PLCopen 导入失败</translation>
    </message>
    <message>
        <source>Failed to save the project</source>
        <translation>工程保存失败</translation>
    </message>
    <message>
        <source>PLCopen XML import</source>
        <translation>PLCopen XML 导入</translation>
    </message>
    <message>
        <source>Project path creation failed</source>
        <translation>工程路径创建失败</translation>
    </message>
    <message>
        <source>Exporting of encrypted projects is not allowed.</source>
        <translation>不允许导出加密工程。</translation>
    </message>
    <message>
        <source>PLCOPEN export failed</source>
        <translation>PLCopen 导出失败</translation>
    </message>
    <message>
        <source>Project creation failed</source>
        <translation>工程创建失败</translation>
    </message>
    <message>
        <source>Project open failed</source>
        <translation>工程打开失败</translation>
    </message>
    <message>
        <source>PLCOPEN export failed. The specified file and an existing file have the same name. Please specify another name</source>
        <translation>PLCopen 导出失败：指定文件与已有文件同名，请指定其他名称</translation>
    </message>
    <message>
        <source>Device description file open failed</source>
        <translation>设备描述文件打开失败</translation>
    </message>
    <message>
        <source>OPC UA export failed</source>
        <translation>OPC UA 导出失败</translation>
    </message>
    <message>
        <source>the file cannot be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>no device is chosen for debugging.</source>
        <translation>未选择调试设备。</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; has no symbol configuration.</source>
        <translation>设备“%1”没有符号配置。</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; is not in the project.</source>
        <translation>设备“%1”不在工程中。</translation>
    </message>
    <message>
        <source>OPC UA export</source>
        <translation>OPC UA导出</translation>
    </message>
    <message>
        <source>No variable was written to %1: the symbol configuration chooses none that the device declares.</source>
        <translation>没有变量写入%1：符号配置未选择设备声明的任何变量。</translation>
    </message>
    <message>
        <source>Variables written to %1: %2.</source>
        <translation>写入%1的变量数：%2。</translation>
    </message>
    <message>
        <source>Left out, their type cannot be written as OPC UA nodes: %1.</source>
        <translation>已略去（其类型无法写成 OPC UA 节点）：%1。</translation>
    </message>
    <message>
        <source>%1 more are listed in the log.</source>
        <translation>另有%1个列在日志中。</translation>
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
