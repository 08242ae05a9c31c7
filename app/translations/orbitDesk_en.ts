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
    <name>AutoComboBox</name>
    <message>
        <source>Input key word for search</source>
        <translation>Input key word for search</translation>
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
        <translation>Previous step</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <translation>Previous step</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <translation>Parameter configuration</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>Mode：</translation>
    </message>
    <message>
        <source>运行曲线参数</source>
        <translation>Run curve parameters</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <source>自整定方向：</source>
        <translation>Auto tune direction：</translation>
    </message>
    <message>
        <source>自整定距离：</source>
        <translation>Auto tune distance：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(min～max)</translation>
    </message>
    <message>
        <source>自整定最大速度：</source>
        <translation>Auto tune maximum velocity：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>自整定加速度：</source>
        <translation>Auto tune acceleration：</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>惯量比设置</source>
        <translation>Inertia ratio settings</translation>
    </message>
    <message>
        <source>自调整时进行负载惯量辨识</source>
        <translation>Estimate load during auto tune</translation>
    </message>
    <message>
        <source>电机负载惯量比：</source>
        <translation>Load to motor inertia ratio：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>默认速度环增益：</source>
        <translation>Default speed loop gain：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>默认转矩滤波频率：</source>
        <translation>Default torque filtering frequency：</translation>
    </message>
    <message>
        <source>默认反馈速度滤波频率：</source>
        <translation>Default feedback speed filtering frequency：</translation>
    </message>
    <message>
        <source>默认电机负载惯量比：</source>
        <translation>Default motor load inertia ratio：</translation>
    </message>
    <message>
        <source>启用模型跟踪控制</source>
        <translation>Enable model tracking control</translation>
    </message>
    <message>
        <source>启用速度扰动观察器</source>
        <translation>Enable speed disturbance observer</translation>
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
        <translation>Recipe preservation</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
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
        <translation>Position setting</translation>
    </message>
    <message>
        <source>极限位置设定</source>
        <translation>Limit position setting</translation>
    </message>
    <message>
        <source>JOG速度：</source>
        <translation>JOG speed：</translation>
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
        <translation>Acc and dec：</translation>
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
        <translation>Enable：</translation>
    </message>
    <message>
        <source>当前位置</source>
        <translation>Current position</translation>
    </message>
    <message>
        <source>设为正极限位置</source>
        <translation>Set positive limit position</translation>
    </message>
    <message>
        <source>0.000 rev</source>
        <translation>0.000 rev</translation>
    </message>
    <message>
        <source>设为负极限位置</source>
        <translation>Set negative limit position</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>注：启动前，请务必设置正负极限（JOG运动设置或者手动设置），极限范围不小于电机1/2圈</source>
        <translation>Note: Before starting，be sure to set the positive and negative limits (JOG motion settings or manual settings)，with the limit range no less than 1/2 of a motor revolution</translation>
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
        <translation>Auto tune direction：</translation>
    </message>
    <message>
        <source>自整定距离：</source>
        <translation>Auto tune distance：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>自整定最大速度：</source>
        <translation>Auto tune maximum velocity：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>自整定加速时间：</source>
        <translation>Auto tune acceleration time：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>自调整时进行负载惯量辨识</source>
        <translation>Estimate load during auto tune</translation>
    </message>
    <message>
        <source>电机负载惯量比：</source>
        <translation>Load to motor inertia ratio：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>手动设置位置阈值</source>
        <translation>Manually set position threshold</translation>
    </message>
    <message>
        <source>最小输入位置：</source>
        <translation>Minimum positioning complete thresh：</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>噪音等级：</source>
        <translation>Noise monitor thresh：</translation>
    </message>
    <message>
        <source>开始自调整</source>
        <translation>Start auto tune</translation>
    </message>
    <message>
        <source>停止自调整</source>
        <translation>Stop auto tune</translation>
    </message>
    <message>
        <source>自调整前后参数对比</source>
        <translation>Show modified parameters</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>Status：</translation>
    </message>
    <message>
        <source>迭代次数：</source>
        <translation>Number of iterations：</translation>
    </message>
    <message>
        <source>最大电流：</source>
        <translation>Maximum current：</translation>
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
        <translation>Default speed loop gain：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>默认转矩滤波时间常数：</source>
        <translation>Default torque filtering time constant：</translation>
    </message>
    <message>
        <source>默认电机负载惯量比：</source>
        <translation>Default motor load inertia ratio：</translation>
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
        <translation>Tuning</translation>
    </message>
    <message>
        <source>手动设置定位完成阈值</source>
        <translation>Manually set the positioning completion threshold</translation>
    </message>
    <message>
        <source>定位完成阈值：</source>
        <translation>Positioning completion threshold：</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(min～max)</translation>
    </message>
    <message>
        <source>噪音检测等级：</source>
        <translation>Noise monitor thresh：</translation>
    </message>
    <message>
        <source>辨识结果</source>
        <translation>Recognition result</translation>
    </message>
    <message>
        <source>惯量值：</source>
        <translation>Moment of inertia value：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>增益调整结果</source>
        <translation>Gain adjustment result</translation>
    </message>
    <message>
        <source>位置环比例：</source>
        <translation>Position loop proportional：</translation>
    </message>
    <message>
        <source>1/s</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>速度环带宽：</source>
        <translation>Speed loop bandwidth：</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>速度环积分时间常数：</source>
        <translation>Speed loop integral time constant：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>转矩指令低通滤波器频率：</source>
        <translation>Torque command low-pass filter frequency：</translation>
    </message>
    <message>
        <source>完成时间：</source>
        <translation>Completion time：</translation>
    </message>
    <message>
        <source>开始自调整</source>
        <translation>Start auto tune</translation>
    </message>
    <message>
        <source>停止自调整</source>
        <translation>Stop auto tune</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>Status：</translation>
    </message>
    <message>
        <source>迭代次数：</source>
        <translation>Number of iterations：</translation>
    </message>
    <message>
        <source>最大电流：</source>
        <translation>Maximum current：</translation>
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
        <translation>Run mode：</translation>
    </message>
    <message>
        <source>运行距离：</source>
        <translation>Run distance：</translation>
    </message>
    <message>
        <source>rev</source>
        <translation>rev</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>Velocity：</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>Acceleration time：</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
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
        <translation>Motion</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>Alternating</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>Run mode：</translation>
    </message>
    <message>
        <source>位置1：</source>
        <translation>Position 1：</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>位置2：</source>
        <translation>Position 2：</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocity：</translation>
    </message>
    <message>
        <source>(最小值～最大值)</source>
        <translation>(min～max)</translation>
    </message>
    <message>
        <source>加减速度：</source>
        <translation>Acc and dec：</translation>
    </message>
</context>
<context>
    <name>AxisValues</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>BaseDeviceViewer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>BlackBoxSettingFrameForm</name>
    <message>
        <source>（0~65535）</source>
        <translation>(0~65535)</translation>
    </message>
</context>
<context>
    <name>BusModeView2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>EtherCAT</source>
        <translation>EtherCAT</translation>
    </message>
    <message>
        <source>通信状态:</source>
        <translation>Communication state:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>(PNUM / PDEN) / (FBGDS / FBGMS)</source>
        <translation>(PNUM / PDEN) / (FBGDS / FBGMS)</translation>
    </message>
    <message>
        <source>驱动器循环时间:</source>
        <translation>Drive cycle time:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>控制周期时间:</source>
        <translation>Control period time:</translation>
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
        <translation>Interpolation mode:</translation>
    </message>
    <message>
        <source>接收PDO</source>
        <translation>Receive PDO</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>Send PDO</translation>
    </message>
</context>
<context>
    <name>CANopenStationPage</name>
    <message>
        <source>Communication cycle</source>
        <translation>Communication cycle</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Slave station number</source>
        <translation>Slave station number</translation>
    </message>
    <message>
        <source>Protocol selection</source>
        <translation>Protocol selection</translation>
    </message>
</context>
<context>
    <name>CommissioningPrompt</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
    <name>CurrentFoldbackFunctionView</name>
    <message>
        <source>Current Foldback</source>
        <translation>Current Foldback</translation>
    </message>
</context>
<context>
    <name>CurrentLoopFunctionView</name>
    <message>
        <source>Current Loop</source>
        <translation>Current Loop</translation>
    </message>
</context>
<context>
    <name>CustomPlotWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomTreeWidget</name>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Close Contact</source>
        <translation>Close Contact</translation>
    </message>
    <message>
        <source>Rising edge contact</source>
        <translation>Rising edge contact</translation>
    </message>
    <message>
        <source>Falling edge contact</source>
        <translation>Falling edge contact</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Close Coil</source>
        <translation>Close Coil</translation>
    </message>
    <message>
        <source>Set coil</source>
        <translation>Set coil</translation>
    </message>
    <message>
        <source>Reset coil</source>
        <translation>Reset coil</translation>
    </message>
    <message>
        <source>Parallel Contact</source>
        <translation>Parallel Contact</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Function Block</source>
        <translation>Function Block</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Remove library</source>
        <translation>Remove library</translation>
    </message>
</context>
<context>
    <name>DeviceConfigurationViewer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>dowmload</source>
        <translation>dowmload</translation>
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
    <name>DiagramConfig</name>
    <message>
        <source>Model is null</source>
        <translation>Model is null</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <translation>Json parse error</translation>
    </message>
    <message>
        <source>Missing layout section</source>
        <translation>Missing layout section</translation>
    </message>
    <message>
        <source>Missing nodes section</source>
        <translation>Missing nodes section</translation>
    </message>
    <message>
        <source>Invalid node definition</source>
        <translation>Invalid node definition</translation>
    </message>
    <message>
        <source>Missing layers section</source>
        <translation>Missing layers section</translation>
    </message>
    <message>
        <source>Layer contains no nodes</source>
        <translation>Layer contains no nodes</translation>
    </message>
    <message>
        <source>Missing edges section</source>
        <translation>Missing edges section</translation>
    </message>
    <message>
        <source>Invalid edge definition</source>
        <translation>Invalid edge definition</translation>
    </message>
    <message>
        <source>Scene is null</source>
        <translation>Scene is null</translation>
    </message>
    <message>
        <source>Duplicate node id</source>
        <translation>Duplicate node id</translation>
    </message>
    <message>
        <source>Unsupported node type</source>
        <translation>Unsupported node type</translation>
    </message>
    <message>
        <source>Unknown node in layer</source>
        <translation>Unknown node in layer</translation>
    </message>
</context>
<context>
    <name>DownloadBinDlg</name>
    <message>
        <source>User Code</source>
        <translation>User Code</translation>
    </message>
    <message>
        <source>Firmware download</source>
        <translation>Firmware download</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Download Type</translation>
    </message>
    <message>
        <source>Bus Index</source>
        <translation>Bus Index</translation>
    </message>
    <message>
        <source>External Index</source>
        <translation>External Index</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Startup Mode</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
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
        <translation>Clean</translation>
    </message>
    <message>
        <source>Restore parameters</source>
        <translation>Restore parameters</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keep Stop(default)</source>
        <translation>Keep Stop(default)</translation>
    </message>
    <message>
        <source>Cold Reset</source>
        <translation>Cold Reset</translation>
    </message>
    <message>
        <source>Hot Reset</source>
        <translation>Hot Reset</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>CPU Firmware</source>
        <translation>CPU Firmware</translation>
    </message>
    <message>
        <source>IO &amp; Option Board</source>
        <translation>IO &amp; Option Board</translation>
    </message>
    <message>
        <source>User File</source>
        <translation>User File</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Checking file</source>
        <translation>Checking file</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>File length error</source>
        <translation>File length error</translation>
    </message>
    <message>
        <source>File type error</source>
        <translation>File type error</translation>
    </message>
    <message>
        <source>File corrupted</source>
        <translation>File corrupted</translation>
    </message>
    <message>
        <source>Raw data length error</source>
        <translation>Raw data length error</translation>
    </message>
    <message>
        <source>MD5 error</source>
        <translation>MD5 error</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>File version</translation>
    </message>
    <message>
        <source>Start download CPU firmware operation</source>
        <translation>Start download CPU firmware operation</translation>
    </message>
    <message>
        <source>Start download FPGA operation</source>
        <translation>Start download FPGA operation</translation>
    </message>
    <message>
        <source>Start download user code operation</source>
        <translation>Start download user code operation</translation>
    </message>
    <message>
        <source>Start download user file operation</source>
        <translation>Start download user file operation</translation>
    </message>
    <message>
        <source>Start download firmware operation</source>
        <translation>Start download firmware operation</translation>
    </message>
    <message>
        <source>End download CPU firmware</source>
        <translation>End download CPU firmware</translation>
    </message>
    <message>
        <source>End download FPGA</source>
        <translation>End download FPGA</translation>
    </message>
    <message>
        <source>End download user code</source>
        <translation>End download user code</translation>
    </message>
    <message>
        <source>End download firmware</source>
        <translation>End download firmware</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>The file directory does not exist</source>
        <translation>The file directory does not exist</translation>
    </message>
    <message>
        <source>File Missing</source>
        <translation>File Missing</translation>
    </message>
    <message>
        <source>IO &amp; Option Board Firmware needs to specify the bus and board address</source>
        <translation>IO &amp; Option Board Firmware needs to specify the bus and board address</translation>
    </message>
    <message>
        <source>The user code file holds no image behind its boot area</source>
        <translation>The user code file holds no image behind its boot area</translation>
    </message>
    <message>
        <source>The user code file is too large to be downloaded</source>
        <translation>The user code file is too large to be downloaded</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>Begin download</source>
        <translation>Begin download</translation>
    </message>
    <message>
        <source>The servo is in a running state and cannot update the firmware</source>
        <translation>The servo is in a running state and cannot update the firmware</translation>
    </message>
    <message>
        <source>The servo status could not be read, the firmware is not updated</source>
        <translation>The servo status could not be read, the firmware is not updated</translation>
    </message>
    <message>
        <source>Waiting for device into bootloader mode</source>
        <translation>Waiting for device into bootloader mode</translation>
    </message>
    <message>
        <source>Bootloader failed</source>
        <translation>Bootloader failed</translation>
    </message>
    <message>
        <source>Adjusting communication parameters</source>
        <translation>Adjusting communication parameters</translation>
    </message>
    <message>
        <source>Adjusting high baudrate failed</source>
        <translation>Adjusting high baudrate failed</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Restore communication parameters</source>
        <translation>Restore communication parameters</translation>
    </message>
    <message>
        <source>Adjusting low baudrate failed</source>
        <translation>Adjusting low baudrate failed</translation>
    </message>
    <message>
        <source>End download parameters config</source>
        <translation>End download parameters config</translation>
    </message>
    <message>
        <source>End download file</source>
        <translation>End download file</translation>
    </message>
    <message>
        <source>End download long instruction</source>
        <translation>End download long instruction</translation>
    </message>
    <message>
        <source>Download package</source>
        <translation>Download package</translation>
    </message>
    <message>
        <source>The device&apos;s final reply is too short</source>
        <translation>The device&apos;s final reply is too short</translation>
    </message>
    <message>
        <source>Download success</source>
        <translation>Download success</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>Check sum error</translation>
    </message>
    <message>
        <source>The device ended the download with status %1</source>
        <translation>The device ended the download with status %1</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>Timeout error</translation>
    </message>
    <message>
        <source>Length error</source>
        <translation>Length error</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>Index error</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Please click to download again</source>
        <translation>Please click to download again</translation>
    </message>
    <message>
        <source>Waiting for device connection</source>
        <translation>Waiting for device connection</translation>
    </message>
    <message>
        <source>Device connection timed out</source>
        <translation>Device connection timed out</translation>
    </message>
    <message>
        <source>isBootMode返回失败，错误码[%1]</source>
        <translation>isBootMode failed, error code [%1]</translation>
    </message>
    <message>
        <source>entryBootloader返回失败，错误码[%1]</source>
        <translation>entryBootloader failed, error code [%1]</translation>
    </message>
    <message>
        <source>isBootMode返回失败1，错误码[%1]</source>
        <translation>isBootMode failed 1, error code [%1]</translation>
    </message>
    <message>
        <source>isBootMode返回失败2，错误码[%1]</source>
        <translation>isBootMode failed 2, error code [%1]</translation>
    </message>
    <message>
        <source>ServoOnStatus address invalid [%1]</source>
        <translation>ServoOnStatus address invalid [%1]</translation>
    </message>
    <message>
        <source>modbus读取失败，错误码[%1]，地址[%2]</source>
        <translation>Modbus read failed, error code [%1], address [%2]</translation>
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
        <translation>Please select the objects to export:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
    <name>IecValueFormat</name>
    <message>
        <source>PreparedValue &apos;%1&apos; is not compatible with type &apos;%2&apos;.</source>
        <translation>PreparedValue &apos;%1&apos; is not compatible with type &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>InputOutputSignalSettingWizardView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>JogCurrentModeView2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>电流指令：</source>
        <translation>Current command:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>JogFunctionView1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>JOG模式</source>
        <translation>Jog mode</translation>
    </message>
    <message>
        <source>速度模式</source>
        <translation>Speed mode</translation>
    </message>
    <message>
        <source>位置模式</source>
        <translation>Position mode</translation>
    </message>
    <message>
        <source>Jog调试</source>
        <translation>Jog commissioning</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>JOG模式</source>
        <translation>Jog mode</translation>
    </message>
    <message>
        <source>Jog调试</source>
        <translation>Jog commissioning</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>速度模式</source>
        <translation>Speed mode</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
</context>
<context>
    <name>JogPositionModeView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>Speed:</translation>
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
        <translation>Low speed</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>Acceleration time:</translation>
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
        <translation>Deceleration time:</translation>
    </message>
    <message>
        <source>使能：</source>
        <translation>Enable:</translation>
    </message>
    <message>
        <source>位置参数设置</source>
        <translation>Position parameter settings</translation>
    </message>
    <message>
        <source>极限范围</source>
        <translation>Limit range</translation>
    </message>
    <message>
        <source>设为正极限位置</source>
        <translation>Set as positive limit</translation>
    </message>
    <message>
        <source>设为负极限位置</source>
        <translation>Set as negative limit</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>运行参数设置</source>
        <translation>Run parameter settings</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>Run mode:</translation>
    </message>
    <message>
        <source>运行次数：</source>
        <translation>Number of runs:</translation>
    </message>
    <message>
        <source>(1,65535)</source>
        <translation>(1,65535)</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>Interval time:</translation>
    </message>
    <message>
        <source>运行方向：</source>
        <translation>Run direction:</translation>
    </message>
    <message>
        <source>运行距离：</source>
        <translation>Run distance:</translation>
    </message>
    <message>
        <source>指令单位 (-2147483648,2147483647)</source>
        <translation>Command units (-2147483648,2147483647)</translation>
    </message>
    <message>
        <source>曲线显示</source>
        <translation>Curve display</translation>
    </message>
    <message>
        <source>运行位置跟踪</source>
        <translation>Run position tracking</translation>
    </message>
    <message>
        <source>生成曲线</source>
        <translation>Generate curve</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>JogPositionModeView2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>位置指令：</source>
        <translation>Position command:</translation>
    </message>
    <message>
        <source>绝对式</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>增量式</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>运行模式：</source>
        <translation>Run mode:</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>Back and forth</translation>
    </message>
    <message>
        <source>位置1：</source>
        <translation>Position 1:</translation>
    </message>
    <message>
        <source>count</source>
        <translation>count</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>位置2：</source>
        <translation>Position 2:</translation>
    </message>
    <message>
        <source>加速度：</source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>减速度：</source>
        <translation>Deceleration:</translation>
    </message>
    <message>
        <source>复制加速度到减速度</source>
        <translation>Copy acceleration to deceleration</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>生成曲线</source>
        <translation>Generate curve</translation>
    </message>
</context>
<context>
    <name>JogSpeedModeView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>转速：</source>
        <translation>Speed:</translation>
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
        <translation>Low speed</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>加速时间：</source>
        <translation>Acceleration time:</translation>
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
        <translation>Deceleration time:</translation>
    </message>
    <message>
        <source>使能：</source>
        <translation>Enable:</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>JogSpeedModeView2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>速度指令：</source>
        <translation>Speed command:</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>连续</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>往复</source>
        <translation>Back and forth</translation>
    </message>
    <message>
        <source>速度1：</source>
        <translation>Speed 1:</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>时间1：</source>
        <translation>Time 1:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>速度2：</source>
        <translation>Speed 2:</translation>
    </message>
    <message>
        <source>时间2：</source>
        <translation>Time 2:</translation>
    </message>
    <message>
        <source>加速度：</source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>rpm/s</source>
        <translation>rpm/s</translation>
    </message>
    <message>
        <source>减速度：</source>
        <translation>Deceleration:</translation>
    </message>
    <message>
        <source>复制加速度到减速度</source>
        <translation>Copy acceleration to deceleration</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>按住并保持以移动电机</source>
        <translation>Press and hold to move the motor</translation>
    </message>
</context>
<context>
    <name>LibManager</name>
    <message>
        <source>Library file could not be written: %1 (%2)</source>
        <translation>Library file could not be written: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LimitDiagramView</name>
    <message>
        <source>Invalid diagram model</source>
        <translation>Invalid diagram model</translation>
    </message>
</context>
<context>
    <name>LimitValueFunctionView</name>
    <message>
        <source>Limit Value</source>
        <translation>Limit Value</translation>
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
    <name>ParamFileSelectDialog</name>
    <message>
        <source>Select files for comparison</source>
        <translation>Select files for comparison</translation>
    </message>
    <message>
        <source>Left Parameter File</source>
        <translation>Left Parameter File</translation>
    </message>
    <message>
        <source>Please select left parameter file</source>
        <translation>Please select left parameter file</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Right Parameter File</source>
        <translation>Right Parameter File</translation>
    </message>
    <message>
        <source>Please select right parameter file</source>
        <translation>Please select right parameter file</translation>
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
        <source>File path can not be empty</source>
        <translation>File path can not be empty</translation>
    </message>
    <message>
        <source>File path can not be same</source>
        <translation>File path can not be same</translation>
    </message>
</context>
<context>
    <name>ParameterFileLoadDialog</name>
    <message>
        <source>Parameter group</source>
        <translation>Parameter group</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Load parameters from file</source>
        <translation>Load parameters from file</translation>
    </message>
    <message>
        <source>Select parameter file</source>
        <translation>Select parameter file</translation>
    </message>
    <message>
        <source>warnning</source>
        <translation>warnning</translation>
    </message>
    <message>
        <source>File is null</source>
        <translation>File is null</translation>
    </message>
</context>
<context>
    <name>PositionLoopFunctionView</name>
    <message>
        <source>Position Loop</source>
        <translation>Position Loop</translation>
    </message>
</context>
<context>
    <name>PowerStageFunctionView</name>
    <message>
        <source>Power Stage</source>
        <translation>Power Stage</translation>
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
    <message>
        <source>Non default parameter</source>
        <translation>Non default parameter</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Frequently used</source>
        <translation>Frequently used</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Internal I/O Mapping</source>
        <translation>Internal I/O Mapping</translation>
    </message>
    <message>
        <source>Communication settings</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Library Manager</source>
        <translation>Library Manager</translation>
    </message>
    <message>
        <source>Modbus common settings</source>
        <translation>Modbus common settings</translation>
    </message>
    <message>
        <source>Broadcast Comm Settings</source>
        <translation>Broadcast Comm Settings</translation>
    </message>
    <message>
        <source>Modbus channel settings</source>
        <translation>Modbus channel settings</translation>
    </message>
    <message>
        <source>Free protocol configuration</source>
        <translation>Free protocol configuration</translation>
    </message>
    <message>
        <source>ModbusTCP common settings</source>
        <translation>ModbusTCP common settings</translation>
    </message>
    <message>
        <source>ModbusTCP channel settings</source>
        <translation>ModbusTCP channel settings</translation>
    </message>
    <message>
        <source>ModbusTCP slave settings</source>
        <translation>ModbusTCP slave settings</translation>
    </message>
    <message>
        <source>Basic parameter settings</source>
        <translation>Basic parameter settings</translation>
    </message>
    <message>
        <source>I/O Mapping</source>
        <translation>I/O Mapping</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Expert process data</source>
        <translation>Expert process data</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>Process data</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Startup parameter</translation>
    </message>
    <message>
        <source>Slot Configuration</source>
        <translation>Slot Configuration</translation>
    </message>
    <message>
        <source>Servo function code</source>
        <translation>Servo function code</translation>
    </message>
    <message>
        <source>Object dictionary settings</source>
        <translation>Object dictionary settings</translation>
    </message>
    <message>
        <source>PDO settings</source>
        <translation>PDO settings</translation>
    </message>
    <message>
        <source>Basic configuration</source>
        <translation>Basic configuration</translation>
    </message>
    <message>
        <source>Shutdown output setting</source>
        <translation>Shutdown output setting</translation>
    </message>
    <message>
        <source>Hardware port settings</source>
        <translation>Hardware port settings</translation>
    </message>
    <message>
        <source>Counter parameter settings</source>
        <translation>Counter parameter settings</translation>
    </message>
    <message>
        <source>Input filtering time setting</source>
        <translation>Input filtering time setting</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Device certificate manager</source>
        <translation>Device certificate manager</translation>
    </message>
    <message>
        <source>Client certificate manager</source>
        <translation>Client certificate manager</translation>
    </message>
    <message>
        <source>User manager</source>
        <translation>User manager</translation>
    </message>
    <message>
        <source>Unit conversion settings</source>
        <translation>Unit conversion settings</translation>
    </message>
    <message>
        <source>Mode/parameter settings</source>
        <translation>Mode/parameter settings</translation>
    </message>
    <message>
        <source>Home return settings</source>
        <translation>Home return settings</translation>
    </message>
    <message>
        <source>IEC Object</source>
        <translation>IEC Object</translation>
    </message>
    <message>
        <source>Device diagnostics</source>
        <translation>Device diagnostics</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Encoder settings</source>
        <translation>Encoder settings</translation>
    </message>
    <message>
        <source>Input output signal settings</source>
        <translation>Input output signal settings</translation>
    </message>
    <message>
        <source>Interface mode settings</source>
        <translation>Interface mode settings</translation>
    </message>
    <message>
        <source>Parameter configuration failed</source>
        <translation>Parameter configuration failed</translation>
    </message>
    <message>
        <source>RunSet</source>
        <translation>RunSet</translation>
    </message>
    <message>
        <source>Pr-No</source>
        <translation>Pr-No</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>DecimalPoint</source>
        <translation>DecimalPoint</translation>
    </message>
    <message>
        <source>MaxValue</source>
        <translation>MaxValue</translation>
    </message>
    <message>
        <source>MinValue</source>
        <translation>MinValue</translation>
    </message>
    <message>
        <source>DefaultValue</source>
        <translation>DefaultValue</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>ReadOnly</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>ErrorFlag</source>
        <translation>ErrorFlag</translation>
    </message>
    <message>
        <source>Compare value</source>
        <translation>Compare value</translation>
    </message>
    <message>
        <source>Invalid XML</source>
        <translation>Invalid XML</translation>
    </message>
    <message>
        <source>Missing ParameterCollection node</source>
        <translation>Missing ParameterCollection node</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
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
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Configuration mismatch</source>
        <translation>Configuration mismatch</translation>
    </message>
    <message>
        <source>Missing configuration</source>
        <translation>Missing configuration</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Function value</source>
        <translation>Function value</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Zero did not run yet</source>
        <translation>Zero did not run yet</translation>
    </message>
    <message>
        <source>Zero Fail: Insufficient movement. Check sufficient ILIM and IZERO, then re-try</source>
        <translation>Zero Fail: Insufficient movement. Check sufficient ILIM and IZERO, then re-try</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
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
    <name>RangeDialog</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
    <name>ServoParameterViewer</name>
    <message>
        <source>Immediately effective</source>
        <translation>Immediately effective</translation>
    </message>
    <message>
        <source>Restart effective</source>
        <translation>Restart effective</translation>
    </message>
    <message>
        <source>Shutdown effective</source>
        <translation>Shutdown effective</translation>
    </message>
</context>
<context>
    <name>SpeedLoopFunctionView</name>
    <message>
        <source>Speed Loop</source>
        <translation>Speed Loop</translation>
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
        <translation>Milliseconds (ms)</translation>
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
    <name>TarselMonitor::DevResource</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Continuous oscilloscope timeout occurs and stops displaying waves</source>
        <translation>Continuous oscilloscope timeout occurs and stops displaying waves</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The channel name &quot;%1&quot; cannot be sent to the drive</source>
        <translation>The channel name &quot;%1&quot; cannot be sent to the drive</translation>
    </message>
    <message>
        <source>The recorder setting &quot;%1&quot; cannot be sent to the drive</source>
        <translation>The recorder setting &quot;%1&quot; cannot be sent to the drive</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Channel parameter name</source>
        <translation>Channel parameter name</translation>
    </message>
    <message>
        <source>not exist or been modified</source>
        <translation>not exist or been modified</translation>
    </message>
    <message>
        <source>Channel parameter total size exceeds maximum bytes</source>
        <translation>Channel parameter total size exceeds maximum bytes</translation>
    </message>
    <message>
        <source>data type had been modified</source>
        <translation>data type had been modified</translation>
    </message>
    <message>
        <source>Task parameter set failed</source>
        <translation>Task parameter set failed</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>Communication failed, protocol error [%1]</translation>
    </message>
    <message>
        <source>Modbus通信失败，错误码[%1]</source>
        <translation>Modbus communication failed, error code [%1]</translation>
    </message>
    <message>
        <source>通信失败，发送数据为空</source>
        <translation>Communication failed, nothing to send</translation>
    </message>
    <message>
        <source>通道轴号%1配置错误，ErrorID:%2</source>
        <translation>Channel axis number %1 setting error, ErrorID:%2</translation>
    </message>
    <message>
        <source>通道参数号%1配置错误，ErrorID:%2</source>
        <translation>Channel parameter number %1 setting error, ErrorID:%2</translation>
    </message>
    <message>
        <source>采样模式配置错误，ErrorID:%1</source>
        <translation>Sample mode setting error, ErrorID:%1</translation>
    </message>
    <message>
        <source>采样频率配置错误，ErrorID:%1</source>
        <translation>Sample frequency setting error, ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1配置错误，ErrorID:%2</source>
        <translation>Triggered scope: trigger object %1 setting error, ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1轴号错误，ErrorID:%2</source>
        <translation>Triggered scope: trigger object %1 axis number error, ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1触发方式错误，ErrorID:%2</source>
        <translation>Triggered scope: trigger object %1 trigger mode error, ErrorID:%2</translation>
    </message>
    <message>
        <source>触发示波-触发关系配置错误，ErrorID:%1</source>
        <translation>Triggered scope: trigger relation setting error, ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-预触发设定错误，ErrorID:%1</source>
        <translation>Triggered scope: pre-trigger setting error, ErrorID:%1</translation>
    </message>
    <message>
        <source>触发示波-触发对象%1触发值错误，ErrorID:%2</source>
        <translation>Triggered scope: trigger object %1 trigger value error, ErrorID:%2</translation>
    </message>
    <message>
        <source>开始示波错误，ErrorID:%1</source>
        <translation>Scope start error, ErrorID:%1</translation>
    </message>
    <message>
        <source>停止示波错误，ErrorID:%1</source>
        <translation>Scope stop error, ErrorID:%1</translation>
    </message>
    <message>
        <source>查询示波器状态错误，ErrorID:%1</source>
        <translation>Scope state query error, ErrorID:%1</translation>
    </message>
    <message>
        <source>读取触发示波器数据错误，ErrorID:%1</source>
        <translation>Reading triggered scope data failed, ErrorID:%1</translation>
    </message>
    <message>
        <source>读取触发示波器数据返回长度错误，%1</source>
        <translation>Triggered scope data reply has a wrong length, %1</translation>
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
        <translation>Stopping online scan, please wait</translation>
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
    <message>
        <source>串口扫描未开始: 上一次扫描仍在进行</source>
        <translation>Serial scan not started: the previous scan is still running</translation>
    </message>
    <message>
        <source>串口开始扫描设备</source>
        <translation>Serial scan for devices started</translation>
    </message>
    <message>
        <source>网口扫描未开始: 上一次扫描仍在进行</source>
        <translation>Ethernet scan not started: the previous scan is still running</translation>
    </message>
    <message>
        <source>网口开始扫描设备</source>
        <translation>Ethernet scan for devices started</translation>
    </message>
    <message>
        <source>绑定设备[%1]:%2</source>
        <translation>Bind device [%1]: %2</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::FileResource</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Channel %1 has no curve, not exported</source>
        <translation>Channel %1 has no curve, not exported</translation>
    </message>
    <message>
        <source>Sample time invalid [%1], the sample frequency %2Hz is kept</source>
        <translation>Sample time invalid [%1], the sample frequency %2Hz is kept</translation>
    </message>
    <message>
        <source>File cannot be opened [%1]</source>
        <translation>File cannot be opened [%1]</translation>
    </message>
    <message>
        <source>File does not exist [%1]</source>
        <translation>File does not exist [%1]</translation>
    </message>
    <message>
        <source>Workbook cannot be read [%1]: %2</source>
        <translation>Workbook cannot be read [%1]: %2</translation>
    </message>
    <message>
        <source>Worksheet [%1] has more than %2 cells, not imported</source>
        <translation>Worksheet [%1] has more than %2 cells, not imported</translation>
    </message>
    <message>
        <source>File could not be written [%1]: %2</source>
        <translation>File could not be written [%1]: %2</translation>
    </message>
    <message>
        <source>Workbook could not be saved [%1]: %2</source>
        <translation>Workbook could not be saved [%1]: %2</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::OscilloscopeWidget</name>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Channal number exceeds</source>
        <translation>Channal number exceeds</translation>
    </message>
    <message>
        <source>Memory usage is too high, please close other applications</source>
        <translation>Memory usage is too high, please close other applications</translation>
    </message>
    <message>
        <source>The total number of bytes in the channel cannot exceed %1，triggering the oscilloscope to automatically switch to %2 point sampling</source>
        <translation>The total number of bytes in the channel cannot exceed %1，triggering the oscilloscope to automatically switch to %2 point sampling</translation>
    </message>
    <message>
        <source>Change graphic line width</source>
        <translation>Change graphic line width</translation>
    </message>
    <message>
        <source>Enter graphic line width</source>
        <translation>Enter graphic line width</translation>
    </message>
    <message>
        <source>Starting OpenGL may cause drawing issues. Do you want to continue?</source>
        <translation>Starting OpenGL may cause drawing issues. Do you want to continue?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OpenGL startup failed</source>
        <translation>OpenGL startup failed</translation>
    </message>
    <message>
        <source>Simple Rate</source>
        <translation>Simple Rate</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>Select import file</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>File content error</translation>
    </message>
    <message>
        <source>Import successful</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Save document</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>The snapshot could not be saved</source>
        <translation>The snapshot could not be saved</translation>
    </message>
    <message>
        <source>Snapshots are saved as PNG or PDF only</source>
        <translation>Snapshots are saved as PNG or PDF only</translation>
    </message>
    <message>
        <source>Hide selected Y-Axis</source>
        <translation>Hide selected Y-Axis</translation>
    </message>
    <message>
        <source>Show selected Y-Axis</source>
        <translation>Show selected Y-Axis</translation>
    </message>
    <message>
        <source>Hide selected graph</source>
        <translation>Hide selected graph</translation>
    </message>
    <message>
        <source>Show selected graph</source>
        <translation>Show selected graph</translation>
    </message>
    <message>
        <source>Move to top left</source>
        <translation>Move to top left</translation>
    </message>
    <message>
        <source>Move to upper middle</source>
        <translation>Move to upper middle</translation>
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
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete all data</source>
        <translation>Delete all data</translation>
    </message>
    <message>
        <source>Delete all graphs</source>
        <translation>Delete all graphs</translation>
    </message>
    <message>
        <source>Hide legend</source>
        <translation>Hide legend</translation>
    </message>
    <message>
        <source>Show legend</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>Y-Axis display mode</source>
        <translation>Y-Axis display mode</translation>
    </message>
    <message>
        <source>Multiple Y-Axis display</source>
        <translation>Multiple Y-Axis display</translation>
    </message>
    <message>
        <source>Single Y-Axis display</source>
        <translation>Single Y-Axis display</translation>
    </message>
    <message>
        <source>Y Adaptive</source>
        <translation>Y Adaptive</translation>
    </message>
    <message>
        <source>Y Range</source>
        <translation>Y Range</translation>
    </message>
    <message>
        <source>X Range</source>
        <translation>X Range</translation>
    </message>
    <message>
        <source>Set graphic line width</source>
        <translation>Set graphic line width</translation>
    </message>
    <message>
        <source>Show lissajous Figure</source>
        <translation>Show lissajous Figure</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::PollScopeThread</name>
    <message>
        <source>示波器数据读取失败，错误码[%1]</source>
        <translation>Scope data read failed, error code [%1]</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::ProcMemInfoLoad</name>
    <message>
        <source>System memory usage cannot be read [%1], scope data not trimmed</source>
        <translation>System memory usage cannot be read [%1], scope data not trimmed</translation>
    </message>
</context>
<context>
    <name>TarselMonitor::RingBufferModel</name>
    <message>
        <source>Scope data buffer overflow, %1 bytes dropped</source>
        <translation>Scope data buffer overflow, %1 bytes dropped</translation>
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
    <message>
        <source>Scope channels have no data type to parse, data not parsed</source>
        <translation>Scope channels have no data type to parse, data not parsed</translation>
    </message>
    <message>
        <source>读取示波器数据不是通道字节整数倍，总字节数[%1]，通道字节数[%2],余字节数[%3]</source>
        <translation>Scope data read is not a whole multiple of the channel bytes, total bytes [%1], channel bytes [%2], remaining bytes [%3]</translation>
    </message>
    <message>
        <source>Converter scope channels hold more than 19 registers, data not parsed</source>
        <translation>Converter scope channels hold more than 19 registers, data not parsed</translation>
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
    <name>WizardLanguage</name>
    <message>
        <source>Reset success</source>
        <translation>Reset success</translation>
    </message>
    <message>
        <source>Select device language</source>
        <translation>Select device language</translation>
    </message>
    <message>
        <source>Welcome to the Configuration Wizard.
This interface is mainly used to configure the language settings of the device.
Currently, the device only supports Chinese and English.
In other language modes, it will be presented in English mode by default! 
Click &quot;Next&quot; to take effect.</source>
        <translation>Welcome to the Configuration Wizard.
This interface is mainly used to configure the language settings of the device.
Currently, the device only supports Chinese and English.
In other language modes, it will be presented in English mode by default! 
Click &quot;Next&quot; to take effect.</translation>
    </message>
    <message>
        <source>Reset parameters</source>
        <translation>Reset parameters</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Do you want to reset all parameters</source>
        <translation>Do you want to reset all parameters</translation>
    </message>
    <message>
        <source>Click the &quot;Reset parameters&quot; button</source>
        <translation>Click the &quot;Reset parameters&quot; button</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please link to device first</source>
        <translation>Please link to device first</translation>
    </message>
</context>
<context>
    <name>WizardPlaceholderPage</name>
    <message>
        <source>This step is not available in this version.</source>
        <translation>This step is not available in this version.</translation>
    </message>
</context>
<context>
    <name>WizardProcessBtnBar</name>
    <message>
        <source>Back Step</source>
        <translation>Back Step</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Next Step</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>WizardRestoreParameter</name>
    <message>
        <source>Reset success</source>
        <translation>Reset success</translation>
    </message>
    <message>
        <source>Do you want to reset all parameters</source>
        <translation>Do you want to reset all parameters</translation>
    </message>
    <message>
        <source>Click the &quot;Reset parameters&quot; button</source>
        <translation>Click the &quot;Reset parameters&quot; button</translation>
    </message>
    <message>
        <source>Reset parameters</source>
        <translation>Reset parameters</translation>
    </message>
    <message>
        <source>In resetting parameters</source>
        <translation>In resetting parameters</translation>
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
        <translation>ConfigTool</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>生成设备描述文件...</source>
        <translation>Generate device description file...</translation>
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
        <translation>Optional functions</translation>
    </message>
</context>
<context>
    <name>ZELCONFIG::DropTreeWidget</name>
    <message>
        <source>当前硬件组态</source>
        <translation>Current hardware configuration</translation>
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
        <translation>Generating the device description file failed.</translation>
    </message>
</context>
<context>
    <name>ZELDebugger::DebugModule</name>
    <message>
        <source> (code %1)</source>
        <translation> (code %1)</translation>
    </message>
    <message>
        <source>Reset failed</source>
        <translation>Reset failed</translation>
    </message>
    <message>
        <source>Reset success</source>
        <translation>Reset success</translation>
    </message>
    <message>
        <source>Run failed</source>
        <translation>Run failed</translation>
    </message>
    <message>
        <source>Run success</source>
        <translation>Run success</translation>
    </message>
    <message>
        <source>Stop failed</source>
        <translation>Stop failed</translation>
    </message>
    <message>
        <source>Stop success</source>
        <translation>Stop success</translation>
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
        <source>Break at 0x</source>
        <translation>Break at 0x</translation>
    </message>
    <message>
        <source>Add breakpoint failed</source>
        <translation>Add breakpoint failed</translation>
    </message>
    <message>
        <source>Delete breakpoint failed</source>
        <translation>Delete breakpoint failed</translation>
    </message>
    <message>
        <source>获取设备基本信息失败，错误码[%1]</source>
        <translation>Device information could not be read, error code [%1]</translation>
    </message>
    <message>
        <source>读取数据区非连续数据失败，错误码[%1]</source>
        <translation>Non-contiguous data area read failed, error code [%1]</translation>
    </message>
    <message>
        <source>非连续内存读失败，错误码[%1]</source>
        <translation>Non-contiguous memory read failed, error code [%1]</translation>
    </message>
    <message>
        <source>Run control reply too short [%1]</source>
        <translation>Run control reply too short [%1]</translation>
    </message>
    <message>
        <source>设备复位失败，错误码[%1]</source>
        <translation>Device reset failed, error code [%1]</translation>
    </message>
    <message>
        <source>设备运行失败，错误码[%1]</source>
        <translation>Device run failed, error code [%1]</translation>
    </message>
    <message>
        <source>设备停止失败，错误码[%1]</source>
        <translation>Device stop failed, error code [%1]</translation>
    </message>
    <message>
        <source>获取设备状态失败，错误码[%1]</source>
        <translation>Device state could not be read, error code [%1]</translation>
    </message>
    <message>
        <source>Device state reply too short</source>
        <translation>Device state reply too short</translation>
    </message>
    <message>
        <source>读取RTC时区失败，错误码[%1]</source>
        <translation>Reading the RTC time zone failed, error code [%1]</translation>
    </message>
    <message>
        <source>RTC time zone reply too short</source>
        <translation>RTC time zone reply too short</translation>
    </message>
    <message>
        <source>Variable too large, not monitored [%1]</source>
        <translation>Variable too large, not monitored [%1]</translation>
    </message>
    <message>
        <source>Data area read reply too short [%1]</source>
        <translation>Data area read reply too short [%1]</translation>
    </message>
    <message>
        <source>数据区读应答过短[%1]</source>
        <translation>Data area read reply too short [%1]</translation>
    </message>
    <message>
        <source>Memory read reply too short [%1]</source>
        <translation>Memory read reply too short [%1]</translation>
    </message>
    <message>
        <source>内存读应答过短[%1]</source>
        <translation>Memory read reply too short [%1]</translation>
    </message>
    <message>
        <source>Breakpoint reply too short [%1]</source>
        <translation>Breakpoint reply too short [%1]</translation>
    </message>
    <message>
        <source>Breakpoint position reply too short [%1]</source>
        <translation>Breakpoint position reply too short [%1]</translation>
    </message>
    <message>
        <source>Too many single-step candidate addresses [%1]</source>
        <translation>Too many single-step candidate addresses [%1]</translation>
    </message>
    <message>
        <source>添加断点失败，错误码[%1]</source>
        <translation>Adding the breakpoint failed, error code [%1]</translation>
    </message>
    <message>
        <source>删除断点失败，错误码[%1]</source>
        <translation>Removing the breakpoint failed, error code [%1]</translation>
    </message>
    <message>
        <source>请求断点停靠位置失败，错误码[%1]</source>
        <translation>Breakpoint stop position request failed, error code [%1]</translation>
    </message>
    <message>
        <source>单步调试失败，错误码[%1]</source>
        <translation>Single step failed, error code [%1]</translation>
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
    <name>ZELEditor::DeclarationParser</name>
    <message>
        <source>Address out of range</source>
        <translation>Address out of range</translation>
    </message>
    <message>
        <source>Addressing range of I area</source>
        <translation>Addressing range of I area</translation>
    </message>
    <message>
        <source>Addressing range of Q area</source>
        <translation>Addressing range of Q area</translation>
    </message>
    <message>
        <source>Addressing range of M area</source>
        <translation>Addressing range of M area</translation>
    </message>
    <message>
        <source>Addressing range of SM area</source>
        <translation>Addressing range of SM area</translation>
    </message>
    <message>
        <source>SM area is read only</source>
        <translation>SM area is read only</translation>
    </message>
    <message>
        <source>I area is read only</source>
        <translation>I area is read only</translation>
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
    <name>ZELEditor::VarEditorViewer</name>
    <message>
        <source>Oppose this change</source>
        <translation>Oppose this change</translation>
    </message>
    <message>
        <source>Accept this change</source>
        <translation>Accept this change</translation>
    </message>
    <message>
        <source>Entry Helper</source>
        <translation>Entry Helper</translation>
    </message>
    <message>
        <source>not aligned to</source>
        <translation>not aligned to</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Syntax or layout error</source>
        <translation>Syntax or layout error</translation>
    </message>
    <message>
        <source>Variable table</source>
        <translation>Variable table</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
</context>
<context>
    <name>ZELLibManage::LibManagerViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Common tools</source>
        <translation>Common tools</translation>
    </message>
    <message>
        <source>Custom library</source>
        <translation>Custom library</translation>
    </message>
    <message>
        <source>Library removed: %1</source>
        <translation>Library removed: %1</translation>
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
    <message>
        <source>The project is open in another instance.</source>
        <translation>The project is open in another instance.</translation>
    </message>
    <message>
        <source>The file is not a project file.</source>
        <translation>The file is not a project file.</translation>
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
    <name>ZELStudio::AddObjectDictionaryDialog</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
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
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>Bit length</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>Sub index</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Value cannot be empty</source>
        <translation>Value cannot be empty</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Value is not in valid range</source>
        <translation>Value is not in valid range</translation>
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
    <name>ZELStudio::AutoTuneFunctionView</name>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Auto tune status error</source>
        <translation>Auto tune status error</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneFunctionView1</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Auto-tuning requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Auto-tuning requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
    <message>
        <source>Auto tune cannot start: the item %1 has no address</source>
        <translation>Auto tune cannot start: the item %1 has no address</translation>
    </message>
    <message>
        <source>Auto tune status error</source>
        <translation>Auto tune status error</translation>
    </message>
    <message>
        <source>Auto tune failed</source>
        <translation>Auto tune failed</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterCompareDialog</name>
    <message>
        <source>Parameters changed by auto tuning</source>
        <translation>Parameters changed by auto tuning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Before change</source>
        <translation>Before change</translation>
    </message>
    <message>
        <source>After change</source>
        <translation>After change</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterConfigView1</name>
    <message>
        <source>Parameter configuration</source>
        <translation>Parameter configuration</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneParameterSaveView</name>
    <message>
        <source>Recipe preservation</source>
        <translation>Recipe preservation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Axis number</source>
        <translation>Axis number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Before change</source>
        <translation>Before change</translation>
    </message>
    <message>
        <source>After change</source>
        <translation>After change</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTunePositionSettingView</name>
    <message>
        <source>Position setting</source>
        <translation>Position setting</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneStart</name>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneStart1</name>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneTest</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AutoTuneTest1</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ZELStudio::AxisConfigPage</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseAutoTuneFunctionView</name>
    <message>
        <source>Load Parameter</source>
        <translation>Load Parameter</translation>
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
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseAutoTuneStepPageView</name>
    <message>
        <source>Value range</source>
        <translation>Value range</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseCommissioningFunctionView</name>
    <message>
        <source>Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>State read timed out without reply, request [%1], function code [%2]</source>
        <translation>State read timed out without reply, request [%1], function code [%2]</translation>
    </message>
    <message>
        <source>%1异步读取失败,功能码不存在</source>
        <translation>%1: asynchronous read failed, function code does not exist</translation>
    </message>
    <message>
        <source>%1过期回复已忽略,错误码[%2],功能码[%3]</source>
        <translation>%1: stale reply ignored, error code [%2], function code [%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败，错误码[%2]，功能码[%3]</source>
        <translation>%1: asynchronous read failed, error code [%2], function code [%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据有误,功能码[%2],返回[%3]</source>
        <translation>%1: asynchronous read failed, wrong reply data, function code [%2], reply [%3]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据长度为0,功能码[%2]</source>
        <translation>%1: asynchronous read failed, reply data length 0, function code [%2]</translation>
    </message>
    <message>
        <source>%1异步读取失败,返回数据有误,功能码[%2]</source>
        <translation>%1: asynchronous read failed, wrong reply data, function code [%2]</translation>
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
    <name>ZELStudio::BaseDeviceViewer</name>
    <message>
        <source>is already occupied</source>
        <translation>is already occupied</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Configuration download failed, invalid address [%1], parameter [%2]</source>
        <translation>Configuration download failed, invalid address [%1], parameter [%2]</translation>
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
    <name>ZELStudio::BaseFaultManagementFunctionView</name>
    <message>
        <source>Update fault history</source>
        <translation>Update fault history</translation>
    </message>
    <message>
        <source>Fault code address invalid [%1]</source>
        <translation>Fault code address invalid [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseHomeFunctionView</name>
    <message>
        <source>Address error</source>
        <translation>Address error</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseInstallWizardView</name>
    <message>
        <source>Previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseMechanicalCharacteristicsAnalysisView</name>
    <message>
        <source>Failed to obtain servo operation status</source>
        <translation>Failed to obtain servo operation status</translation>
    </message>
    <message>
        <source>Already in servo running state</source>
        <translation>Already in servo running state</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>Sampling data error</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 samples were analysed</source>
        <translation>Only the first %1 of %2 samples were analysed</translation>
    </message>
    <message>
        <source>机械分析读取触发示波器数据错误，ErrorID:%1</source>
        <translation>Mechanical analysis: reading triggered scope data failed, ErrorID:%1</translation>
    </message>
    <message>
        <source>机械分析读取触发示波器数据返回长度错误，%1</source>
        <translation>Mechanical analysis: triggered scope data reply has a wrong length, %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseMotorSettingsFunctionView</name>
    <message>
        <source>Phase identification</source>
        <translation>Phase identification</translation>
    </message>
    <message>
        <source>Angle read timed out without reply, request [%1]</source>
        <translation>Angle read timed out without reply, request [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BaseParameterTableView</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Detected device reconnection，update parameter table?</source>
        <translation>Detected device reconnection, update parameter table?</translation>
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
    <name>ZELStudio::BlackBoxFunctionView</name>
    <message>
        <source>Read data</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>Read state</source>
        <translation>Read state</translation>
    </message>
    <message>
        <source>Clean black box data</source>
        <translation>Clean black box data</translation>
    </message>
    <message>
        <source>Write parameter configuration</source>
        <translation>Write parameter configuration</translation>
    </message>
    <message>
        <source>Read configuration</source>
        <translation>Read configuration</translation>
    </message>
    <message>
        <source>Black box</source>
        <translation>Black box</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Black box has no record</source>
        <translation>Black box has no record</translation>
    </message>
    <message>
        <source>Please config channal first</source>
        <translation>Please config channal first</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The black box data is being read，Please try again later</source>
        <translation>The black box data is being read，Please try again later</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
    <message>
        <source>Please select a valid trigger parameter</source>
        <translation>Please select a valid trigger parameter</translation>
    </message>
    <message>
        <source>Data reading</source>
        <translation>Data reading</translation>
    </message>
    <message>
        <source>Black box data read failed, error %1</source>
        <translation>Black box data read failed, error %1</translation>
    </message>
    <message>
        <source>Black box data reply too short: %1 bytes</source>
        <translation>Black box data reply too short: %1 bytes</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BlackboxFunctionPlot</name>
    <message>
        <source>Black box data</source>
        <translation>Black box data</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Data tracking</source>
        <translation>Data tracking</translation>
    </message>
    <message>
        <source>Y Axis alignment</source>
        <translation>Y Axis alignment</translation>
    </message>
    <message>
        <source>Y Axis adaptive</source>
        <translation>Y Axis adaptive</translation>
    </message>
    <message>
        <source>X Axis adaptive</source>
        <translation>X Axis adaptive</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Channal data error</source>
        <translation>Channal data error</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>Export file successed</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BlackboxSettingFrame</name>
    <message>
        <source>Channal setting</source>
        <translation>Channal setting</translation>
    </message>
    <message>
        <source>Channal information</source>
        <translation>Channal information</translation>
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
        <source>Selected channals</source>
        <translation>Selected channals</translation>
    </message>
    <message>
        <source>Trigger setting</source>
        <translation>Trigger setting</translation>
    </message>
    <message>
        <source>Trigger axis</source>
        <translation>Trigger axis</translation>
    </message>
    <message>
        <source>Trigger object</source>
        <translation>Trigger object</translation>
    </message>
    <message>
        <source>Trigger mode</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>Trigger level</source>
        <translation>Trigger level</translation>
    </message>
    <message>
        <source>Black box state</source>
        <translation>Black box state</translation>
    </message>
    <message>
        <source>Current power on fault</source>
        <translation>Current power on fault</translation>
    </message>
    <message>
        <source>Trigger time</source>
        <translation>Trigger time</translation>
    </message>
    <message>
        <source>Black box setting</source>
        <translation>Black box setting</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Sampling frequency</translation>
    </message>
    <message>
        <source>Trigger position</source>
        <translation>Trigger position</translation>
    </message>
    <message>
        <source>Black box mode</source>
        <translation>Black box mode</translation>
    </message>
    <message>
        <source>Appoint fault code</source>
        <translation>Appoint fault code</translation>
    </message>
    <message>
        <source>Power on parameter mode</source>
        <translation>Power on parameter mode</translation>
    </message>
    <message>
        <source>Data fresh mode</source>
        <translation>Data fresh mode</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Reset setting</translation>
    </message>
    <message>
        <source>Simple enable</source>
        <translation>Simple enable</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Channal number exceeds</source>
        <translation>Channal number exceeds</translation>
    </message>
    <message>
        <source>Channal width exceeds</source>
        <translation>Channal width exceeds</translation>
    </message>
    <message>
        <source>User command unit</source>
        <translation>User command unit</translation>
    </message>
    <message>
        <source>Encoder unit</source>
        <translation>Encoder unit</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusCycleOptionViewer</name>
    <message>
        <source>Bus cycle options</source>
        <translation>Bus cycle options</translation>
    </message>
    <message>
        <source>Bus cycle task</source>
        <translation>Bus cycle task</translation>
    </message>
    <message>
        <source>Use parent bus loop settings</source>
        <translation>Use parent bus loop settings</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusModeView2</name>
    <message>
        <source>Return value is null</source>
        <translation>Return value is null</translation>
    </message>
</context>
<context>
    <name>ZELStudio::BusProtocolGroupViewer</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <source>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</source>
        <translation>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</translation>
    </message>
    <message>
        <source>Are you sure to remove %1 &apos;%2&apos; ?</source>
        <translation>Are you sure to remove %1 &apos;%2&apos; ?</translation>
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
    <name>ZELStudio::CommissioningPageView</name>
    <message>
        <source>The drive holds settings that the page cannot show: %1</source>
        <translation>The drive holds settings that the page cannot show: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CommunicationSetting</name>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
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
        <source>Data bits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>Parity bits</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Read MAC</source>
        <translation>Read MAC</translation>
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
        <source>Add new baudrate</source>
        <translation>Add new baudrate</translation>
    </message>
    <message>
        <source>Input new baudrate</source>
        <translation>Input new baudrate</translation>
    </message>
    <message>
        <source>The watchdog of task %1 needs a time of 0 to 65535 and a sensitivity of 0 to 255.</source>
        <translation>The watchdog of task %1 needs a time of 0 to 65535 and a sensitivity of 0 to 255.</translation>
    </message>
    <message>
        <source>Read MAC failed</source>
        <translation>Read MAC failed</translation>
    </message>
    <message>
        <source>设置MAC失败，错误码[%1]</source>
        <translation>Setting the MAC failed, error code [%1]</translation>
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
    <name>ZELStudio::ControlModeLoopPageView</name>
    <message>
        <source>Failed to load diagram configuration</source>
        <translation>Failed to load diagram configuration</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Position controller type</source>
        <translation>Position controller type</translation>
    </message>
    <message>
        <source>Velocity controller type</source>
        <translation>Velocity controller type</translation>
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
    <name>ZELStudio::CrossReferenceTreeViewer</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Declaration</source>
        <translation>Declaration</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CrossReferenceViewer</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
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
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
</context>
<context>
    <name>ZELStudio::CurrentLoopPageView</name>
    <message>
        <source>Failed to load diagram configuration</source>
        <translation>Failed to load diagram configuration</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DIDOHeader</name>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Function value</source>
        <translation>Function value</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Connector</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DebugHelpThread</name>
    <message>
        <source>Variable zone used percentage</source>
        <translation>Variable zone used percentage</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceCommManage</name>
    <message>
        <source>Configuration read failed, data too short [%1/%2], address [%3]</source>
        <translation>Configuration read failed, data too short [%1/%2], address [%3]</translation>
    </message>
    <message>
        <source>Configuration download failed, data too long [%1], address [%2]</source>
        <translation>Configuration download failed, data too long [%1], address [%2]</translation>
    </message>
    <message>
        <source>组态下载失败，错误码[%1]，地址[%2]</source>
        <translation>Configuration download failed, error code [%1], address [%2]</translation>
    </message>
    <message>
        <source>Configuration download failed, invalid address [%1], parameter [%2]</source>
        <translation>Configuration download failed, invalid address [%1], parameter [%2]</translation>
    </message>
    <message>
        <source>Configuration read failed, invalid address [%1], parameter [%2]</source>
        <translation>Configuration read failed, invalid address [%1], parameter [%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceHardwareCatalogViewer</name>
    <message>
        <source>Expansion module</source>
        <translation>Expansion module</translation>
    </message>
    <message>
        <source>Digital module</source>
        <translation>Digital module</translation>
    </message>
    <message>
        <source>Analogue module</source>
        <translation>Analogue module</translation>
    </message>
    <message>
        <source>Extended board</source>
        <translation>Extended board</translation>
    </message>
    <message>
        <source>Communication board</source>
        <translation>Communication board</translation>
    </message>
    <message>
        <source>Analog board</source>
        <translation>Analog board</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceInfoViewer</name>
    <message>
        <source>Generalize</source>
        <translation>Generalize</translation>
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
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>Drive information</source>
        <translation>Drive information</translation>
    </message>
    <message>
        <source>Drive model</source>
        <translation>Drive model</translation>
    </message>
    <message>
        <source>SN code</source>
        <translation>SN code</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Motor information</source>
        <translation>Motor information</translation>
    </message>
    <message>
        <source>Motor model</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>Encode type</source>
        <translation>Encode type</translation>
    </message>
    <message>
        <source>Encoder resolution per revolution</source>
        <translation>Encoder resolution per revolution</translation>
    </message>
    <message>
        <source>23 bit Multi turn</source>
        <translation>23 bit Multi turn</translation>
    </message>
    <message>
        <source>23 bit single turn</source>
        <translation>23 bit single turn</translation>
    </message>
    <message>
        <source>20 bit Multi turn</source>
        <translation>20 bit Multi turn</translation>
    </message>
    <message>
        <source>20 bit single turn</source>
        <translation>20 bit single turn</translation>
    </message>
    <message>
        <source>17 bit Multi turn</source>
        <translation>17 bit Multi turn</translation>
    </message>
    <message>
        <source>17 bit single turn</source>
        <translation>17 bit single turn</translation>
    </message>
    <message>
        <source>获取设备和电机信息失败，错误码[%1]</source>
        <translation>Device and motor information could not be read, error code [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceIoMappingDelegation</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Multiple mappings to output are not allowed</source>
        <translation>Multiple mappings to output are not allowed</translation>
    </message>
    <message>
        <source>Illegal variable name</source>
        <translation>Illegal variable name</translation>
    </message>
    <message>
        <source>Illegal variable value</source>
        <translation>Illegal variable value</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceIoMappingViewer</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>Channal</source>
        <translation>Channal</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Default Value</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Modbus address</source>
        <translation>Modbus address</translation>
    </message>
    <message>
        <source>Modbus variable type</source>
        <translation>Modbus variable type</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>Variable table</source>
        <translation>Variable table</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Variable has been used</source>
        <translation>Variable has been used</translation>
    </message>
    <message>
        <source>New variable</source>
        <translation>New variable</translation>
    </message>
    <message>
        <source>Browse for cross references</source>
        <translation>Browse for cross references</translation>
    </message>
    <message>
        <source>Input register</source>
        <translation>Input register</translation>
    </message>
    <message>
        <source>Holding register</source>
        <translation>Holding register</translation>
    </message>
    <message>
        <source>Discrete input</source>
        <translation>Discrete input</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Coil</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>Extended board</source>
        <translation>Extended board</translation>
    </message>
    <message>
        <source>Expansion module</source>
        <translation>Expansion module</translation>
    </message>
    <message>
        <source>Communication board</source>
        <translation>Communication board</translation>
    </message>
    <message>
        <source>Analog board</source>
        <translation>Analog board</translation>
    </message>
    <message>
        <source>Digital module</source>
        <translation>Digital module</translation>
    </message>
    <message>
        <source>Analogue module</source>
        <translation>Analogue module</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceParameterDownloadManage</name>
    <message>
        <source>Configuration download not started, the previous configuration download has not ended [%1]</source>
        <translation>Configuration download not started, the previous configuration download has not ended [%1]</translation>
    </message>
    <message>
        <source>开始下载组态失败，错误码[%1]</source>
        <translation>Configuration download could not start, error code [%1]</translation>
    </message>
    <message>
        <source>结束下载组态失败，错误码[%1]</source>
        <translation>Configuration download could not end, error code [%1]</translation>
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
    <name>ZELStudio::DeviceParseManage</name>
    <message>
        <source>Slot number %2 of module %1 is invalid, skipped</source>
        <translation>Slot number %2 of module %1 is invalid, skipped</translation>
    </message>
    <message>
        <source>The object dictionary can only be used on the GUI thread</source>
        <translation>The object dictionary can only be used on the GUI thread</translation>
    </message>
    <message>
        <source>ESI file is not inside the device description folder: %1</source>
        <translation>ESI file is not inside the device description folder: %1</translation>
    </message>
    <message>
        <source>ESI file could not be parsed: %1</source>
        <translation>ESI file could not be parsed: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DeviceRTCViewer</name>
    <message>
        <source>Universal Coordinated Time</source>
        <translation>Universal Coordinated Time</translation>
    </message>
    <message>
        <source>International Date Line West</source>
        <translation>International Date Line West</translation>
    </message>
    <message>
        <source>Pacific Time (United States and Canada)</source>
        <translation>Pacific Time (United States and Canada)</translation>
    </message>
    <message>
        <source>Beijing, Chongqing, Hong Kong Special Administrative Region</source>
        <translation>Beijing, Chongqing, Hong Kong Special Administrative Region</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Tues.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Thur.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>LAN Network</source>
        <translation>LAN Network</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>RTC Configuration</source>
        <translation>RTC Configuration</translation>
    </message>
    <message>
        <source>PLC Time</source>
        <translation>PLC Time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sync To Local Date/Time</source>
        <translation>Sync To Local Date/Time</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Current Time</translation>
    </message>
    <message>
        <source>PLC Time Zone</source>
        <translation>PLC Time Zone</translation>
    </message>
    <message>
        <source>Start Offset</source>
        <translation>Start Offset</translation>
    </message>
    <message>
        <source>Preserve Length</source>
        <translation>Preserve Length</translation>
    </message>
    <message>
        <source>Preserve Range</source>
        <translation>Preserve Range</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Read time zone failed.</source>
        <translation>Read time zone failed.</translation>
    </message>
    <message>
        <source>Read time zone successed.</source>
        <translation>Read time zone successed.</translation>
    </message>
    <message>
        <source>Write time zone failed.</source>
        <translation>Write time zone failed.</translation>
    </message>
    <message>
        <source>Write time zone successed.</source>
        <translation>Write time zone successed.</translation>
    </message>
    <message>
        <source>Read PLC time failed.</source>
        <translation>Read PLC time failed.</translation>
    </message>
    <message>
        <source>Write PLC time failed.</source>
        <translation>Write PLC time failed.</translation>
    </message>
    <message>
        <source>Sync local date and time failed.</source>
        <translation>Sync local date and time failed.</translation>
    </message>
    <message>
        <source>Read PLC time successed.</source>
        <translation>Read PLC time successed.</translation>
    </message>
    <message>
        <source>Sync local date and time successed.</source>
        <translation>Sync local date and time successed.</translation>
    </message>
    <message>
        <source>Write PLC time successed.</source>
        <translation>Write PLC time successed.</translation>
    </message>
    <message>
        <source>Read net config successed</source>
        <translation>Read net config successed</translation>
    </message>
    <message>
        <source>Read net config failed</source>
        <translation>Read net config failed</translation>
    </message>
    <message>
        <source>Write net config failed</source>
        <translation>Write net config failed</translation>
    </message>
    <message>
        <source>Write net config successed</source>
        <translation>Write net config successed</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>Power-off Preserve</source>
        <translation>Power-off Preserve</translation>
    </message>
    <message>
        <source>读取RTC时区失败，错误码[%1]</source>
        <translation>Reading the RTC time zone failed, error code [%1]</translation>
    </message>
    <message>
        <source>设置RTC时区失败，错误码[%1]</source>
        <translation>Setting the RTC time zone failed, error code [%1]</translation>
    </message>
    <message>
        <source>读取RTC当前时间失败，错误码[%1]</source>
        <translation>Reading the RTC time failed, error code [%1]</translation>
    </message>
    <message>
        <source>设置RTC当前时间失败，错误码[%1]</source>
        <translation>Setting the RTC time failed, error code [%1]</translation>
    </message>
    <message>
        <source>网口通讯参数读取失败，错误码[%1]</source>
        <translation>Ethernet communication parameters could not be read, error code [%1]</translation>
    </message>
    <message>
        <source>网口通讯参数配置失败，错误码[%1]</source>
        <translation>Ethernet communication parameters could not be set, error code [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DiagnosticFaultList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Event code</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Event name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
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
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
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
    <name>ZELStudio::DriveParameterPage</name>
    <message>
        <source>请输入合法参数(0-65535)</source>
        <translation>请输入合法参数(0-65535)</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriverParameterMainViewer</name>
    <message>
        <source>Frequently used</source>
        <translation>Frequently used</translation>
    </message>
    <message>
        <source>Inconsistent</source>
        <translation>Inconsistent</translation>
    </message>
    <message>
        <source>Parameter group</source>
        <translation>Parameter group</translation>
    </message>
</context>
<context>
    <name>ZELStudio::DriverParameterViewer</name>
    <message>
        <source>Current table</source>
        <translation>Current table</translation>
    </message>
    <message>
        <source>基本功能参数</source>
        <translation>Basic function parameters</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Current page</translation>
    </message>
    <message>
        <source>Global page</source>
        <translation>Global page</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>Set frequency</source>
        <translation>Set frequency</translation>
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
        <source>All Parameters Operate</source>
        <translation>All Parameters Operate</translation>
    </message>
    <message>
        <source>Upload from device</source>
        <translation>Upload from device</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Update all</translation>
    </message>
    <message>
        <source>Current Page Operate</source>
        <translation>Current Page Operate</translation>
    </message>
    <message>
        <source>Upload Selected</source>
        <translation>Upload Selected</translation>
    </message>
    <message>
        <source>Download selected</source>
        <translation>Download selected</translation>
    </message>
    <message>
        <source>Update page</source>
        <translation>Update page</translation>
    </message>
    <message>
        <source>Update selected</source>
        <translation>Update selected</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Parameter compare</source>
        <translation>Parameter compare</translation>
    </message>
    <message>
        <source>Online Compare</source>
        <translation>Online Compare</translation>
    </message>
    <message>
        <source>Import compare</source>
        <translation>Import compare</translation>
    </message>
    <message>
        <source>File compare</source>
        <translation>File compare</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Do you want to upload all parameters 
from online device</source>
        <translation>Do you want to upload all parameters 
from online device</translation>
    </message>
    <message>
        <source>Parameter read failed</source>
        <translation>Parameter read failed</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Parameter group read failed</source>
        <translation>Parameter group read failed</translation>
    </message>
    <message>
        <source>Parameter group description read failed</source>
        <translation>Parameter group description read failed</translation>
    </message>
    <message>
        <source>Parameter list read failed</source>
        <translation>Parameter list read failed</translation>
    </message>
    <message>
        <source>Parameter description read failed</source>
        <translation>Parameter description read failed</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>Please select parameter</translation>
    </message>
    <message>
        <source>Parameter modification failed</source>
        <translation>Parameter modification failed</translation>
    </message>
    <message>
        <source>Restore default successful</source>
        <translation>Restore default successful</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Update failed, please try again</translation>
    </message>
    <message>
        <source>Select All Row</source>
        <translation>Select All Row</translation>
    </message>
    <message>
        <source>Unselect All Row</source>
        <translation>Unselect All Row</translation>
    </message>
    <message>
        <source>Update Current Row</source>
        <translation>Update Current Row</translation>
    </message>
    <message>
        <source>Download Current Row</source>
        <translation>Download Current Row</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Delete Current Row</translation>
    </message>
    <message>
        <source>Add Current Row to Frequently used</source>
        <translation>Add Current Row to Frequently used</translation>
    </message>
    <message>
        <source>Add Current Row to Inconsistent</source>
        <translation>Add Current Row to Inconsistent</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>Delete Selected Row</translation>
    </message>
    <message>
        <source>Delete All Row</source>
        <translation>Delete All Row</translation>
    </message>
    <message>
        <source>Number of matching parameters found</source>
        <translation>Number of matching parameters found</translation>
    </message>
    <message>
        <source>No matching parameters found</source>
        <translation>No matching parameters found</translation>
    </message>
    <message>
        <source>File content error</source>
        <translation>File content error</translation>
    </message>
    <message>
        <source>Parameter property inconsistent</source>
        <translation>Parameter property inconsistent</translation>
    </message>
    <message>
        <source>File not exist</source>
        <translation>File not exist</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>Update all parameters</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>Export file successed</translation>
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
        <translation>Electroncogssettingview parameter read [%1][%2] succeeded [%3]</translation>
    </message>
    <message>
        <source>Electroncogssettingview 参数read [%1][%2] failed</source>
        <translation>Electroncogssettingview parameter read [%1][%2] failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EncoderSelectionWizardView</name>
    <message>
        <source>Position feedback mode selection</source>
        <translation>Position feedback mode selection</translation>
    </message>
    <message>
        <source>Position feedback mode</source>
        <translation>Position feedback mode</translation>
    </message>
    <message>
        <source>Rotation direction selection</source>
        <translation>Rotation direction selection</translation>
    </message>
    <message>
        <source>Rotation direction</source>
        <translation>Rotation direction</translation>
    </message>
    <message>
        <source>Using CCW as the forward rotation direction</source>
        <translation>Using CCW as the forward rotation direction</translation>
    </message>
    <message>
        <source>Using CW as the forward rotation direction</source>
        <translation>Using CW as the forward rotation direction</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatMasterStationConfigViewer</name>
    <message>
        <source>Distributed clock</source>
        <translation>Distributed clock</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Auto restart slave</source>
        <translation>Auto restart slave</translation>
    </message>
    <message>
        <source>Cycle time</source>
        <translation>Cycle time</translation>
    </message>
    <message>
        <source>Syn offset</source>
        <translation>Syn offset</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatSlaveStationConfigViewer</name>
    <message>
        <source>Basic parameter settings</source>
        <translation>Basic parameter settings</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Configuration address</source>
        <translation>Configuration address</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Enable expert settings</source>
        <translation>Enable expert settings</translation>
    </message>
    <message>
        <source>Distributed clock</source>
        <translation>Distributed clock</translation>
    </message>
    <message>
        <source>Sync. mode selection</source>
        <translation>Sync. mode selection</translation>
    </message>
    <message>
        <source>Enable DC to sync. events</source>
        <translation>Enable DC to sync. events</translation>
    </message>
    <message>
        <source>SYNC1 enable</source>
        <translation>SYNC1 enable</translation>
    </message>
    <message>
        <source>SYNC0 enable</source>
        <translation>SYNC0 enable</translation>
    </message>
    <message>
        <source>Sync. unit cycle</source>
        <translation>Sync. unit cycle</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>User defined</translation>
    </message>
    <message>
        <source>Cycle time(us)</source>
        <translation>Cycle time(us)</translation>
    </message>
    <message>
        <source>Offset time(us)</source>
        <translation>Offset time(us)</translation>
    </message>
    <message>
        <source>Slave station alias</source>
        <translation>Slave station alias</translation>
    </message>
    <message>
        <source>Alias address</source>
        <translation>Alias address</translation>
    </message>
    <message>
        <source>Alias enable</source>
        <translation>Alias enable</translation>
    </message>
</context>
<context>
    <name>ZELStudio::EtherCatSlaveStationProcessDataViewer</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>Sub index</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>Bit length</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>Receive PDO</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>Send PDO</translation>
    </message>
    <message>
        <source>Add mapping</source>
        <translation>Add mapping</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>Are you sure you want to delete this object?</translation>
    </message>
    <message>
        <source>The send process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</source>
        <translation>The send process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</translation>
    </message>
    <message>
        <source>The receive process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</source>
        <translation>The receive process data block of EtherCAT slave %1 is %2 bytes long; one configuration write on its link holds at most %3 bytes.</translation>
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
        <translation>Operator successful</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ExportBinFileDialog</name>
    <message>
        <source>Export BIN File</source>
        <translation>Export BIN File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>User Code</source>
        <translation>User Code</translation>
    </message>
    <message>
        <source>Please select a folder</source>
        <translation>Please select a folder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File open failed</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Export successful</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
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
    <name>ZELStudio::FaultDictionaryDialog</name>
    <message>
        <source>Fault dictionary</source>
        <translation>Fault dictionary</translation>
    </message>
    <message>
        <source>Fault code</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Fault reason</source>
        <translation>Fault reason</translation>
    </message>
    <message>
        <source>Confirmation method</source>
        <translation>Confirmation method</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>Fault name</translation>
    </message>
    <message>
        <source>Can it be reset</source>
        <translation>Can it be reset</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>Fault category</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FaultInfoTipsDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Fault List</source>
        <translation>Fault List</translation>
    </message>
    <message>
        <source>Fault clearing</source>
        <translation>Fault clearing</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Fault code</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>Fault name</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>Fault category</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FaultManagementFunctionView</name>
    <message>
        <source>Fault code</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>Fault name</source>
        <translation>Fault name</translation>
    </message>
    <message>
        <source>Can it be reset</source>
        <translation>Can it be reset</translation>
    </message>
    <message>
        <source>Fault category</source>
        <translation>Fault category</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Current U</source>
        <translation>Current U</translation>
    </message>
    <message>
        <source>Current V</source>
        <translation>Current V</translation>
    </message>
    <message>
        <source>Current Q</source>
        <translation>Current Q</translation>
    </message>
    <message>
        <source>DC voltage</source>
        <translation>DC voltage</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>Encoder status</source>
        <translation>Encoder status</translation>
    </message>
    <message>
        <source>Fault diagnosis</source>
        <translation>Fault diagnosis</translation>
    </message>
    <message>
        <source>Black box analysis</source>
        <translation>Black box analysis</translation>
    </message>
    <message>
        <source>Fault dictionary</source>
        <translation>Fault dictionary</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fault reason</source>
        <translation>Fault reason</translation>
    </message>
    <message>
        <source>Confirmation method</source>
        <translation>Confirmation method</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Monitoring that occurs during an alarm</source>
        <translation>Monitoring that occurs during an alarm</translation>
    </message>
    <message>
        <source>Fault history</source>
        <translation>Fault history</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>The servo is in a running and cannot be operated</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There is a non resettable fault present</source>
        <translation>There is a non resettable fault present</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>Export file successed</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
    <message>
        <source>modbus异步读取失败,功能码不存在</source>
        <translation>Modbus asynchronous read failed, no such function code</translation>
    </message>
    <message>
        <source>modbus异步读取失败，错误码[%1]，功能码[%2]</source>
        <translation>Modbus asynchronous read failed, error code [%1], function code [%2]</translation>
    </message>
    <message>
        <source>读取故障码失败,返回数据长度为0</source>
        <translation>Fault code read failed, reply data length 0</translation>
    </message>
    <message>
        <source>读取故障码失败,返回数据有误</source>
        <translation>Fault code read failed, reply data invalid</translation>
    </message>
    <message>
        <source>获取故障数量失败，错误码[%1]</source>
        <translation>Fault count could not be read, error code [%1]</translation>
    </message>
    <message>
        <source>获取故障数量失败，返回包长度错误</source>
        <translation>Fault count could not be read, reply length wrong</translation>
    </message>
    <message>
        <source>获取故障信息失败，错误码[%1]</source>
        <translation>Fault information could not be read, error code [%1]</translation>
    </message>
    <message>
        <source>返回故障信息大小错误，编号[%1]</source>
        <translation>Fault information reply has a wrong size, number [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FrequencyOutSettingView</name>
    <message>
        <source>FrequencyOutSettingView slot_editfinish 控件参数 [%1]</source>
        <translation>FrequencyOutSettingView slot_editfinish widget parameter [%1]</translation>
    </message>
    <message>
        <source>FrequencyOutSettingView 参数read [%1]失败 </source>
        <translation>FrequencyOutSettingView parameter read [%1] failed </translation>
    </message>
    <message>
        <source>FrequencyOutSettingView 参数read成功 [%1] value [%2] [%3]</source>
        <translation>FrequencyOutSettingView parameter read succeeded [%1] value [%2] [%3]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::FuncCommManage</name>
    <message>
        <source>modbus读取失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>Modbus read failed, error code [%1], address [%2], reason [%3]</translation>
    </message>
    <message>
        <source>modbus写入失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>Modbus write failed, error code [%1], address [%2], reason [%3]</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>Communication failed, protocol error [%1]</translation>
    </message>
    <message>
        <source>Modbus通信失败，错误码[%1]，原因[%2]</source>
        <translation>Modbus communication failed, error code [%1], reason [%2]</translation>
    </message>
    <message>
        <source>参数上载失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>Parameter upload failed, error code [%1], address [%2], reason [%3]</translation>
    </message>
    <message>
        <source>参数下载失败，错误码[%1]，地址[%2]，原因[%3]</source>
        <translation>Parameter download failed, error code [%1], address [%2], reason [%3]</translation>
    </message>
    <message>
        <source>通信失败，发送[%1]，接收[%2],原因[%3]</source>
        <translation>Communication failed, sent [%1], received [%2], reason [%3]</translation>
    </message>
    <message>
        <source>通信失败，发送数据为空</source>
        <translation>Communication failed, nothing to send</translation>
    </message>
</context>
<context>
    <name>ZELStudio::HomeFunctionView</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Homing requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Homing requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>The drive did not confirm the end of homing: %1</source>
        <translation>The drive did not confirm the end of homing: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Homing status error</source>
        <translation>Homing status error</translation>
    </message>
    <message>
        <source>Home failed</source>
        <translation>Home failed</translation>
    </message>
    <message>
        <source>回零窗口关闭时停止回零未被确认,返回[%1]</source>
        <translation>Homing stop at window close not confirmed, reply [%1]</translation>
    </message>
    <message>
        <source>回零</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>回零结束处理已过期,已忽略</source>
        <translation>Homing end handling expired, ignored</translation>
    </message>
</context>
<context>
    <name>ZELStudio::HomePageView</name>
    <message>
        <source>Homing</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Homing type</source>
        <translation>Homing type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Homing</source>
        <translation>Start Homing</translation>
    </message>
    <message>
        <source>Stop Homing</source>
        <translation>Stop Homing</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Homing acceleration</source>
        <translation>Homing acceleration</translation>
    </message>
    <message>
        <source>Homing speed1</source>
        <translation>Homing speed1</translation>
    </message>
    <message>
        <source>Switch search</source>
        <translation>Switch search</translation>
    </message>
    <message>
        <source>Homing speed2</source>
        <translation>Homing speed2</translation>
    </message>
    <message>
        <source>Index search</source>
        <translation>Index search</translation>
    </message>
    <message>
        <source>Homing offset</source>
        <translation>Homing offset</translation>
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
        <translation>The device name cannot be a folder name, IEC code not saved: %1</translation>
    </message>
    <message>
        <source>IEC code could not be saved %1: %2</source>
        <translation>IEC code could not be saved %1: %2</translation>
    </message>
    <message>
        <source>IEC code file content is invalid: %1</source>
        <translation>IEC code file content is invalid: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::IODigitalItem</name>
    <message>
        <source>Turn-on</source>
        <translation>Turn-on</translation>
    </message>
    <message>
        <source>Turn-off</source>
        <translation>Turn-off</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Setting failed</source>
        <translation>Setting failed</translation>
    </message>
    <message>
        <source>The function has already been set up</source>
        <translation>The function has already been set up</translation>
    </message>
    <message>
        <source>通信失败，协议错误[%1]</source>
        <translation>Communication failed, protocol error [%1]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::IOFunctionView</name>
    <message>
        <source>I/O setting</source>
        <translation>I/O setting</translation>
    </message>
    <message>
        <source>Digital I/O</source>
        <translation>Digital I/O</translation>
    </message>
    <message>
        <source>Virtual digital I/O</source>
        <translation>Virtual digital I/O</translation>
    </message>
    <message>
        <source>Rectification unit</source>
        <translation>Rectification unit</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>DIDO monitor</source>
        <translation>DIDO monitor</translation>
    </message>
    <message>
        <source>Force mode</source>
        <translation>Force mode</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Digital inputs</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digital outputs</translation>
    </message>
    <message>
        <source>VDIDO monitor</source>
        <translation>VDIDO monitor</translation>
    </message>
    <message>
        <source>VDI enabled</source>
        <translation>VDI enabled</translation>
    </message>
    <message>
        <source>VDO enabled</source>
        <translation>VDO enabled</translation>
    </message>
    <message>
        <source>Virtual digital inputs</source>
        <translation>Virtual digital inputs</translation>
    </message>
    <message>
        <source>Virtual digital outputs</source>
        <translation>Virtual digital outputs</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Setting failed</source>
        <translation>Setting failed</translation>
    </message>
    <message>
        <source>DIDO写入失败,地址未配置[%1]</source>
        <translation>DIDO write failed, address not configured [%1]</translation>
    </message>
    <message>
        <source>读取DIDO功能和极性失败,功能码[%1]</source>
        <translation>Failed to read DIDO function and polarity, function code [%1]</translation>
    </message>
    <message>
        <source>读取DIDO强制信息失败</source>
        <translation>Failed to read DIDO force information</translation>
    </message>
    <message>
        <source>读取虚拟DI使能信息失败</source>
        <translation>Failed to read virtual DI enable information</translation>
    </message>
    <message>
        <source>读取虚拟DO使能信息失败</source>
        <translation>Failed to read virtual DO enable information</translation>
    </message>
    <message>
        <source>读取虚拟DI给定值信息失败</source>
        <translation>Failed to read virtual DI given value information</translation>
    </message>
    <message>
        <source>读取虚拟DO给定值信息失败</source>
        <translation>Failed to read virtual DO given value information</translation>
    </message>
    <message>
        <source>IO modbus异步读取失败,功能码不存在</source>
        <translation>IO modbus asynchronous read failed, function code does not exist</translation>
    </message>
    <message>
        <source>IO modbus异步读取失败，错误码[%1]，功能码[%2]</source>
        <translation>IO modbus asynchronous read failed, error code [%1], function code [%2]</translation>
    </message>
    <message>
        <source>,返回数据长度为0</source>
        <translation>, returned data length is 0</translation>
    </message>
    <message>
        <source>,返回数据有误</source>
        <translation>, returned data is invalid</translation>
    </message>
    <message>
        <source>读取IO强制信息失败</source>
        <translation>Failed to read IO force information</translation>
    </message>
    <message>
        <source>读取DIDO状态信息失败</source>
        <translation>Failed to read DIDO state information</translation>
    </message>
    <message>
        <source>读取IO状态信息失败</source>
        <translation>Failed to read IO state information</translation>
    </message>
    <message>
        <source>读取DI功能和极性信息失败</source>
        <translation>Failed to read DI function and polarity information</translation>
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
        <translation>Invalid password, please re-enter</translation>
    </message>
</context>
<context>
    <name>ZELStudio::InterfaceModeSettingView1</name>
    <message>
        <source>Serial/Pulse</source>
        <translation>Serial/Pulse</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogCurrentModeView2</name>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Current command</source>
        <translation>Current command</translation>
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
        <source>Current cannot be empty</source>
        <translation>Current cannot be empty</translation>
    </message>
    <message>
        <source>Serial current requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Serial current requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogFunctionView2</name>
    <message>
        <source>Operation Mode</source>
        <translation>Operation Mode</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogGraphicView</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogMotionGuard</name>
    <message>
        <source>Stop motion failed</source>
        <translation>Stop motion failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogPositionModeView2</name>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Position command</source>
        <translation>Position command</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>Run mode</source>
        <translation>Run mode</translation>
    </message>
    <message>
        <source>Alternating</source>
        <translation>Alternating</translation>
    </message>
    <message>
        <source>Position2</source>
        <translation>Position2</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleration</translation>
    </message>
    <message>
        <source>Copy acc to dec</source>
        <translation>Copy acc to dec</translation>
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
        <source>Generate curve</source>
        <translation>Generate curve</translation>
    </message>
    <message>
        <source>Position1</source>
        <translation>Position1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Velocity cannot be empty</source>
        <translation>Velocity cannot be empty</translation>
    </message>
    <message>
        <source>Position cannot be empty</source>
        <translation>Position cannot be empty</translation>
    </message>
    <message>
        <source>Serial position requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Serial position requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogSpeedModeView2</name>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Velocity Command</source>
        <translation>Velocity Command</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Alternating</source>
        <translation>Alternating</translation>
    </message>
    <message>
        <source>Velocity2</source>
        <translation>Velocity2</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Time2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleration</translation>
    </message>
    <message>
        <source>Copy acc to dec</source>
        <translation>Copy acc to dec</translation>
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
        <source>Press and hold to move the motor</source>
        <translation>Press and hold to move the motor</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Velocity1</source>
        <translation>Velocity1</translation>
    </message>
    <message>
        <source>Time1</source>
        <translation>Time1</translation>
    </message>
    <message>
        <source>Serial speed requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Serial speed requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
    <message>
        <source>Velocity cannot be empty</source>
        <translation>Velocity cannot be empty</translation>
    </message>
    <message>
        <source>Time1 cannot be empty</source>
        <translation>Time1 cannot be empty</translation>
    </message>
    <message>
        <source>Velocity1 cannot be empty</source>
        <translation>Velocity1 cannot be empty</translation>
    </message>
    <message>
        <source>Time2 cannot be empty</source>
        <translation>Time2 cannot be empty</translation>
    </message>
    <message>
        <source>Velocity2 cannot be empty</source>
        <translation>Velocity2 cannot be empty</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>ZELStudio::JogStepPageBase</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1 must be an integer</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 must be a number</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoadEstimationFunctionView</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Load estimation requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Load estimation requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
    <message>
        <source>The drive did not accept the stop of the load estimation: %1</source>
        <translation>The drive did not accept the stop of the load estimation: %1</translation>
    </message>
    <message>
        <source>Load estimation status error</source>
        <translation>Load estimation status error</translation>
    </message>
    <message>
        <source>Load estimation failed</source>
        <translation>Load estimation failed</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Load estimation successful</source>
        <translation>Load estimation successful</translation>
    </message>
    <message>
        <source>Load estimation result</source>
        <translation>Load estimation result</translation>
    </message>
    <message>
        <source>Whether to update the load inertia to the drive</source>
        <translation>Whether to update the load inertia to the drive</translation>
    </message>
    <message>
        <source>Load estimation could not be closed after its end, reason [%1]</source>
        <translation>Load estimation could not be closed after its end, reason [%1]</translation>
    </message>
    <message>
        <source>负载估测获取结果数据有误,返回[%1]</source>
        <translation>Load estimation result data invalid, reply [%1]</translation>
    </message>
    <message>
        <source>负载估测</source>
        <translation>Load estimation</translation>
    </message>
</context>
<context>
    <name>ZELStudio::LoadEstimationTuningPageView</name>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Load estimation</source>
        <translation>Load estimation</translation>
    </message>
    <message>
        <source>Load estimation mode</source>
        <translation>Load estimation mode</translation>
    </message>
    <message>
        <source>Load estimation distance</source>
        <translation>Load estimation distance</translation>
    </message>
    <message>
        <source>Load estimation maximum velocity</source>
        <translation>Load estimation maximum velocity</translation>
    </message>
    <message>
        <source>Load estimation acceleration</source>
        <translation>Load estimation acceleration</translation>
    </message>
    <message>
        <source>Load estimation wait time</source>
        <translation>Load estimation wait time</translation>
    </message>
    <message>
        <source>Load estimation pre-set load</source>
        <translation>Load estimation pre-set load</translation>
    </message>
    <message>
        <source>Load to motor inertia ratio</source>
        <translation>Load to motor inertia ratio</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Load estimation result</source>
        <translation>Load estimation result</translation>
    </message>
    <message>
        <source>Start load estimation</source>
        <translation>Start load estimation</translation>
    </message>
    <message>
        <source>Stop load estimation</source>
        <translation>Stop load estimation</translation>
    </message>
    <message>
        <source>Load estimation acceleration time</source>
        <translation>Load estimation acceleration time</translation>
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
    <name>ZELStudio::MainCircuitPageView</name>
    <message>
        <source>Rated current</source>
        <translation>Rated current</translation>
    </message>
    <message>
        <source>Temperature feedback</source>
        <translation>Temperature feedback</translation>
    </message>
    <message>
        <source>Voltage settings</source>
        <translation>Voltage settings</translation>
    </message>
    <message>
        <source>Bus voltage limits</source>
        <translation>Bus voltage limits</translation>
    </message>
    <message>
        <source>Drive continuous current</source>
        <translation>Drive continuous current</translation>
    </message>
    <message>
        <source>Drive peak current</source>
        <translation>Drive peak current</translation>
    </message>
    <message>
        <source>Power board</source>
        <translation>Power board</translation>
    </message>
    <message>
        <source>Bus voltage (DC)</source>
        <translation>Bus voltage (DC)</translation>
    </message>
    <message>
        <source>Undervoltage alarm time</source>
        <translation>Undervoltage alarm time</translation>
    </message>
    <message>
        <source>Overvoltage value</source>
        <translation>Overvoltage value</translation>
    </message>
    <message>
        <source>Bus voltage measured value</source>
        <translation>Bus voltage measured value</translation>
    </message>
    <message>
        <source>Undervoltage detection value</source>
        <translation>Undervoltage detection value</translation>
    </message>
    <message>
        <source>Undervoltage mode</source>
        <translation>Undervoltage mode</translation>
    </message>
    <message>
        <source>Undervoltage recovery</source>
        <translation>Undervoltage recovery</translation>
    </message>
    <message>
        <source>Re-enable</source>
        <translation>Re-enable</translation>
    </message>
    <message>
        <source>Auto recovery</source>
        <translation>Auto recovery</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisBodeView</name>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>The oscilloscope is running and cannot be used</source>
        <translation>The oscilloscope is running and cannot be used</translation>
    </message>
    <message>
        <source>The auto tune is running and cannot be used</source>
        <translation>The auto tune is running and cannot be used</translation>
    </message>
    <message>
        <source>The point motion is running and cannot be used</source>
        <translation>The point motion is running and cannot be used</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This will enable the drive and move the motor，please stay safe，do you want to continue?</source>
        <translation>This will enable the drive and move the motor，please stay safe，do you want to continue?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>Export file successed</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
    <message>
        <source>Select import file</source>
        <translation>Select import file</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Import successful</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>Sampling data status error</source>
        <translation>Sampling data status error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The drive did not confirm the stop: %1</source>
        <translation>The drive did not confirm the stop: %1</translation>
    </message>
    <message>
        <source>The recording did not complete in time</source>
        <translation>The recording did not complete in time</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfig</name>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <source>Bias</source>
        <translation>Bias</translation>
    </message>
    <message>
        <source>Smooth level</source>
        <translation>Smooth level</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>电流：</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>偏置：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>平滑等级：</source>
        <translation>Smoothing level:</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfig2</name>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <source>Smooth level</source>
        <translation>Smooth level</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>电流：</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>平滑等级：</source>
        <translation>Smoothing level:</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalAnalysisParamConfigBase</name>
    <message>
        <source>模式：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>频率范围：</source>
        <translation>Frequency range:</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>*.xlsx *.xls *.csv</source>
        <translation>*.xlsx *.xls *.csv</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The number of files is less than 1024.</source>
        <translation>The number of files is less than 1024.</translation>
    </message>
    <message>
        <source>Only the first %1 of %2 samples were analysed</source>
        <translation>Only the first %1 of %2 samples were analysed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView1</name>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>Sampling data error</translation>
    </message>
    <message>
        <source>Mechanical analysis status error</source>
        <translation>Mechanical analysis status error</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MechanicalCharacteristicsAnalysisFunctionView2</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
    <message>
        <source>Parameter configuration failed</source>
        <translation>Parameter configuration failed</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>Driver enable failed</translation>
    </message>
    <message>
        <source>Sampling data error</source>
        <translation>Sampling data error</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusFreeProtocolConfigViewer</name>
    <message>
        <source>Free protocol configuration</source>
        <translation>Free protocol configuration</translation>
    </message>
    <message>
        <source>Cache region type</source>
        <translation>Cache region type</translation>
    </message>
    <message>
        <source>Receive data start address</source>
        <translation>Receive data start address</translation>
    </message>
    <message>
        <source>Maximum receive length</source>
        <translation>Maximum receive length</translation>
    </message>
    <message>
        <source>Send data start address</source>
        <translation>Send data start address</translation>
    </message>
    <message>
        <source>Maximum send length</source>
        <translation>Maximum send length</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sending buffer conflicts with receiving buffer</source>
        <translation>Sending buffer conflicts with receiving buffer</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusLocalSlaveStationConfigViewer</name>
    <message>
        <source>Station No</source>
        <translation>Station No</translation>
    </message>
    <message>
        <source>Frame Interval</source>
        <translation>Frame Interval</translation>
    </message>
    <message>
        <source>Modbus slave station config</source>
        <translation>Modbus slave station config</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusMasterStationConfigViewer</name>
    <message>
        <source>Frame Interval</source>
        <translation>Frame Interval</translation>
    </message>
    <message>
        <source>Modbus master station config</source>
        <translation>Modbus master station config</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusSlaveStationConfigViewer</name>
    <message>
        <source>Slave station number</source>
        <translation>Slave station number</translation>
    </message>
    <message>
        <source>Modbus RTU/ASCII</source>
        <translation>Modbus RTU/ASCII</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Slave enable variable</source>
        <translation>Slave enable variable</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusStationPage</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The module %1 has no configuration address for slot %2</source>
        <translation>The module %1 has no configuration address for slot %2</translation>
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
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ModbusTcpMasterStationConfigViewer</name>
    <message>
        <source>Frame Interval</source>
        <translation>Frame Interval</translation>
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
        <translation>IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Slave station number</source>
        <translation>Slave station number</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Slave enable variable</source>
        <translation>Slave enable variable</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotionControlAxisBaseConfigViewer</name>
    <message>
        <source>Function Name</source>
        <translation>Function Name</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>Process data</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Axis number</source>
        <translation>Axis number</translation>
    </message>
    <message>
        <source>Axis type</source>
        <translation>Axis type</translation>
    </message>
    <message>
        <source>Link To I/O</source>
        <translation>Link To I/O</translation>
    </message>
    <message>
        <source>Link To PLC</source>
        <translation>Link To PLC</translation>
    </message>
    <message>
        <source>Virtual axis mode</source>
        <translation>Virtual axis mode</translation>
    </message>
    <message>
        <source>Auto mapping</source>
        <translation>Auto mapping</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>%1 (Axis %2) is already bound to &apos;%3&apos;. Do you want to continue?</source>
        <translation>%1 (Axis %2) is already bound to &apos;%3&apos;. Do you want to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Output (Controller to Device)</source>
        <translation>Output (Controller to Device)</translation>
    </message>
    <message>
        <source>Input (Device to Controller)</source>
        <translation>Input (Device to Controller)</translation>
    </message>
    <message>
        <source>The device description of axis [%1] lacks the type PROCESSDATAMAPPINGSET, no process data mapping can be made</source>
        <translation>The device description of axis [%1] lacks the type PROCESSDATAMAPPINGSET, no process data mapping can be made</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotorFeedbackPageView</name>
    <message>
        <source>Phase identification</source>
        <translation>Phase identification</translation>
    </message>
    <message>
        <source>Execute phasing</source>
        <translation>Execute phasing</translation>
    </message>
    <message>
        <source>Output results</source>
        <translation>Output results</translation>
    </message>
    <message>
        <source>Motor angle</source>
        <translation>Motor angle</translation>
    </message>
    <message>
        <source>Phase identification result</source>
        <translation>Phase identification result</translation>
    </message>
    <message>
        <source>Phase identification current</source>
        <translation>Phase identification current</translation>
    </message>
    <message>
        <source>Phase identification status</source>
        <translation>Phase identification status</translation>
    </message>
    <message>
        <source>Encoder position offset</source>
        <translation>Encoder position offset</translation>
    </message>
    <message>
        <source>Encoder unit</source>
        <translation>Encoder unit</translation>
    </message>
    <message>
        <source>Encoder angle offset</source>
        <translation>Encoder angle offset</translation>
    </message>
    <message>
        <source>Start phase identification</source>
        <translation>Start phase identification</translation>
    </message>
    <message>
        <source>Stop phase identification</source>
        <translation>Stop phase identification</translation>
    </message>
    <message>
        <source>Motor rated current</source>
        <translation>Motor rated current</translation>
    </message>
    <message>
        <source>Note: Ensure the motor shaft is not connected to a load during phase identification (coupling only is allowed)</source>
        <translation>Note: Ensure the motor shaft is not connected to a load during phase identification (coupling only is allowed)</translation>
    </message>
    <message>
        <source>Phase angle</source>
        <translation>Phase angle</translation>
    </message>
    <message>
        <source>Electrical angle</source>
        <translation>Electrical angle</translation>
    </message>
    <message>
        <source>Phase identification successful</source>
        <translation>Phase identification successful</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Phase identification failed</source>
        <translation>Phase identification failed</translation>
    </message>
    <message>
        <source>Not running yet</source>
        <translation>Not running yet</translation>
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
        <source>Failed to enter privileged mode</source>
        <translation>Failed to enter privileged mode</translation>
    </message>
</context>
<context>
    <name>ZELStudio::MotorSettingsFunctionView</name>
    <message>
        <source>Motor parameter</source>
        <translation>Motor parameter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Phase identification requires switching to serial command interface mode，do you want to continue?</source>
        <translation>Phase identification requires switching to serial command interface mode，do you want to continue?</translation>
    </message>
    <message>
        <source>Driver enable failed</source>
        <translation>Driver enable failed</translation>
    </message>
    <message>
        <source>Driver disable failed</source>
        <translation>Driver disable failed</translation>
    </message>
    <message>
        <source>Phase identification status error</source>
        <translation>Phase identification status error</translation>
    </message>
    <message>
        <source>Phase identification failed</source>
        <translation>Phase identification failed</translation>
    </message>
    <message>
        <source>相角度获取数据有误,返回[%1]</source>
        <translation>Phase angle read failed, reply [%1]</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Phase identification successful</source>
        <translation>Phase identification successful</translation>
    </message>
    <message>
        <source>Defined phase angle</source>
        <translation>Defined phase angle</translation>
    </message>
    <message>
        <source>Detected phase angle is same as defined phase angle</source>
        <translation>Detected phase angle is same as defined phase angle</translation>
    </message>
    <message>
        <source>Detected phase angle</source>
        <translation>Detected phase angle</translation>
    </message>
    <message>
        <source>Whether to set detected value as new phase angle</source>
        <translation>Whether to set detected value as new phase angle</translation>
    </message>
    <message>
        <source>相角度更新数据有误,返回[%1]</source>
        <translation>Phase angle write failed, reply [%1]</translation>
    </message>
    <message>
        <source>寻相结果获取数据有误,返回[%1]</source>
        <translation>Phase identification result read failed, reply [%1]</translation>
    </message>
    <message>
        <source>Encoder position offset</source>
        <translation>Encoder position offset</translation>
    </message>
    <message>
        <source>Encoder angle offset</source>
        <translation>Encoder angle offset</translation>
    </message>
    <message>
        <source>寻相</source>
        <translation>Phase identification</translation>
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
    <name>ZELStudio::NetGraphicsScene</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>Are you sure you want to delete this object?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>网络组态::addDevice, name:%1</source>
        <translation>Network configuration::addDevice, name:%1</translation>
    </message>
    <message>
        <source>网络组态::renameSlave(%1-&gt;%2)</source>
        <translation>Network configuration::renameSlave(%1-&gt;%2)</translation>
    </message>
    <message>
        <source>网络组态::%1, busType:%2</source>
        <translation>Network configuration::%1, busType:%2</translation>
    </message>
    <message>
        <source>网络组态::itemDelete</source>
        <translation>Network configuration::itemDelete</translation>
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
    <message>
        <source>登入失败，错误码[%1]</source>
        <translation>Login failed, error code [%1]</translation>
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
        <translation>Device reconnection detected, loading data, please wait</translation>
    </message>
    <message>
        <source>Device detected as connected，releasing resources，please wait</source>
        <translation>Device detected as connected, releasing resources, please wait</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Delete all breakpoints</source>
        <translation>Delete all breakpoints</translation>
    </message>
    <message>
        <source>Simulator</source>
        <translation>Simulator</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PDOConfigViewer</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Master index</source>
        <translation>Master index</translation>
    </message>
    <message>
        <source>Sub index</source>
        <translation>Sub index</translation>
    </message>
    <message>
        <source>Trigger type</source>
        <translation>Trigger type</translation>
    </message>
    <message>
        <source>Bit length</source>
        <translation>Bit length</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>COB-ID</source>
        <translation>COB-ID</translation>
    </message>
    <message>
        <source>Send PDO</source>
        <translation>Send PDO</translation>
    </message>
    <message>
        <source>Receive PDO</source>
        <translation>Receive PDO</translation>
    </message>
    <message>
        <source>Add PDO</source>
        <translation>Add PDO</translation>
    </message>
    <message>
        <source>Add mapping</source>
        <translation>Add mapping</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 has no parameter &quot;PDOConfigStruct&quot;; the PDO configuration cannot be downloaded.</source>
        <translation>%1 has no parameter &quot;PDOConfigStruct&quot;; the PDO configuration cannot be downloaded.</translation>
    </message>
    <message>
        <source>PDO %1 of %2 has no mapping object index in the device description.</source>
        <translation>PDO %1 of %2 has no mapping object index in the device description.</translation>
    </message>
    <message>
        <source>The receive PDO trigger block of %1 is %2 bytes long; one configuration write holds at most %3 bytes.</source>
        <translation>The receive PDO trigger block of %1 is %2 bytes long; one configuration write holds at most %3 bytes.</translation>
    </message>
    <message>
        <source>receive PDO trigger block</source>
        <translation>receive PDO trigger block</translation>
    </message>
    <message>
        <source>The %1 of %2 is %3 bytes long; one configuration write on its link holds at most %4 bytes.</source>
        <translation>The %1 of %2 is %3 bytes long; one configuration write on its link holds at most %4 bytes.</translation>
    </message>
    <message>
        <source>PDO configuration block of the receive and send PDOs</source>
        <translation>PDO configuration block of the receive and send PDOs</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterCompareDialog</name>
    <message>
        <source>Compare parameters</source>
        <translation>Compare parameters</translation>
    </message>
    <message>
        <source>Update selected parameters</source>
        <translation>Update selected parameters</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>Update all parameters</translation>
    </message>
    <message>
        <source>Current parameters</source>
        <translation>Current parameters</translation>
    </message>
    <message>
        <source>Load parameters</source>
        <translation>Load parameters</translation>
    </message>
    <message>
        <source>Left parameters</source>
        <translation>Left parameters</translation>
    </message>
    <message>
        <source>Right parameters</source>
        <translation>Right parameters</translation>
    </message>
    <message>
        <source>Update to Left</source>
        <translation>Update to Left</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>Please select parameter</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>%1 of %2 taken over</source>
        <translation>%1 of %2 taken over</translation>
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
    <name>ZELStudio::ParameterMonitorManager</name>
    <message>
        <source>Parameter monitor not saved, the project folder is empty</source>
        <translation>Parameter monitor not saved, the project folder is empty</translation>
    </message>
    <message>
        <source>Parameter monitor not saved, [%1] cannot be written</source>
        <translation>Parameter monitor not saved, [%1] cannot be written</translation>
    </message>
    <message>
        <source>Parameter monitor not saved, writing [%1] failed</source>
        <translation>Parameter monitor not saved, writing [%1] failed</translation>
    </message>
    <message>
        <source>Parameter monitor read failed, the command holds control characters, not sent</source>
        <translation>Parameter monitor read failed, the command holds control characters, not sent</translation>
    </message>
    <message>
        <source>参数监控查找索引失败</source>
        <translation>Parameter monitor index lookup failed</translation>
    </message>
    <message>
        <source>参数监控读取失败，错误码[%1]</source>
        <translation>Parameter monitor read failed, error code [%1]</translation>
    </message>
    <message>
        <source>参数监控读取失败,返回数据有误</source>
        <translation>Parameter monitor read failed, reply data invalid</translation>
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
    <message>
        <source>通信失败，发送[%1]，接收[%2],原因[%3]</source>
        <translation>Communication failed, sent [%1], received [%2], reason [%3]</translation>
    </message>
    <message>
        <source>modbus读取失败，地址[%1]，原因[%2]</source>
        <translation>Modbus read failed, address [%1], reason [%2]</translation>
    </message>
    <message>
        <source>modbus写入失败，地址[%1]，原因[%2]</source>
        <translation>Modbus write failed, address [%1], reason [%2]</translation>
    </message>
    <message>
        <source>Communication failed, the command holds control characters, not sent</source>
        <translation>Communication failed, the command holds control characters, not sent</translation>
    </message>
    <message>
        <source>读取失败，发送[%1]，原因[%2]</source>
        <translation>Read failed, sent [%1], reason [%2]</translation>
    </message>
    <message>
        <source>写入失败，发送[%1]，原因[%2]</source>
        <translation>Write failed, sent [%1], reason [%2]</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ParameterWorkbook</name>
    <message>
        <source>参数表不存在：%1</source>
        <translation>Parameter table does not exist: %1</translation>
    </message>
    <message>
        <source>列不存在：%1</source>
        <translation>Column does not exist: %1</translation>
    </message>
    <message>
        <source>参数表单位文件不存在：%1</source>
        <translation>Parameter table unit file does not exist: %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PdoVariablesViewer</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>ZELStudio::PhaseLossPageView</name>
    <message>
        <source>Drive response if phase loss is detected</source>
        <translation>Drive response if phase loss is detected</translation>
    </message>
    <message>
        <source>Detection type</source>
        <translation>Detection type</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Recovery mode</source>
        <translation>Recovery mode</translation>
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
        <translation>Stopping online scan, please wait</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProtectionModuleFunctionView</name>
    <message>
        <source>Failed to initialize module. Please check module layout and step registration.</source>
        <translation>Failed to initialize module. Please check module layout and step registration.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Operator successful</source>
        <translation>Operator successful</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ProtectionStepPage</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No value to write; the drive keeps its setting:</source>
        <translation>No value to write; the drive keeps its setting:</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Value range</translation>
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
        <translation>PulsecmdSettingView parameter written 0</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 1 </source>
        <translation>PulsecmdSettingView parameter written 1 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 2 </source>
        <translation>PulsecmdSettingView parameter written 2 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 3 </source>
        <translation>PulsecmdSettingView parameter written 3 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发成功 4 </source>
        <translation>PulsecmdSettingView parameter written 4 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数下发失败 0 </source>
        <translation>PulsecmdSettingView parameter write failed 0 </translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 1</source>
        <translation>PulsecmdSettingView parameter write failed 1</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 2</source>
        <translation>PulsecmdSettingView parameter write failed 2</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 3</source>
        <translation>PulsecmdSettingView parameter write failed 3</translation>
    </message>
    <message>
        <source>PulsecmdSettingView参数下发失败 4</source>
        <translation>PulsecmdSettingView parameter write failed 4</translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数read [%1]成功 [%2]</source>
        <translation>PulsecmdSettingView parameter read [%1] succeeded [%2]</translation>
    </message>
    <message>
        <source>PulsecmdSettingView 参数read失败 [%1] </source>
        <translation>PulsecmdSettingView parameter read failed [%1] </translation>
    </message>
</context>
<context>
    <name>ZELStudio::QueryToDownload</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>State is changed. Need to download?</source>
        <translation>State is changed. Need to download?</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Startup Mode</source>
        <translation>Startup Mode</translation>
    </message>
    <message>
        <source>Keep Stop(default)</source>
        <translation>Keep Stop(default)</translation>
    </message>
    <message>
        <source>Cold Reset</source>
        <translation>Cold Reset</translation>
    </message>
    <message>
        <source>Hot Reset</source>
        <translation>Hot Reset</translation>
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
        <source>Project did not compile, please compile</source>
        <translation>Project did not compile, please compile</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>Timeout error</translation>
    </message>
    <message>
        <source>Length error</source>
        <translation>Length error</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>MD5 error</source>
        <translation>MD5 error</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>Check sum error</translation>
    </message>
    <message>
        <source>Index error</source>
        <translation>Index error</translation>
    </message>
    <message>
        <source>Configuration download failed</source>
        <translation>Configuration download failed</translation>
    </message>
    <message>
        <source>task.bin不存在</source>
        <translation>task.bin does not exist</translation>
    </message>
    <message>
        <source>不存在</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <source>程序下载失败，返回类型错误[%1]</source>
        <translation>Program download failed, wrong reply type [%1]</translation>
    </message>
    <message>
        <source>程序下载失败，错误码[%1]</source>
        <translation>Program download failed, error code [%1]</translation>
    </message>
    <message>
        <source>OPCUA下载失败，错误码[%1]</source>
        <translation>OPC UA download failed, error code [%1]</translation>
    </message>
    <message>
        <source>Program download reply too short</source>
        <translation>Program download reply too short</translation>
    </message>
    <message>
        <source>程序下载校验和失败</source>
        <translation>Program download checksum failed</translation>
    </message>
    <message>
        <source>OPCUA下载校验和失败</source>
        <translation>OPC UA download checksum failed</translation>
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
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Compile Finished: %1 errors, %2 warnings.</source>
        <translation>Compile Finished: %1 errors, %2 warnings.</translation>
    </message>
</context>
<context>
    <name>ZELStudio::RunawayLimitPageView</name>
    <message>
        <source>Runaway limit</source>
        <translation>Runaway limit</translation>
    </message>
    <message>
        <source>Runaway protection</source>
        <translation>Runaway protection</translation>
    </message>
    <message>
        <source>Runaway fault detection mode</source>
        <translation>Runaway fault detection mode</translation>
    </message>
    <message>
        <source>Runaway fault position threshold</source>
        <translation>Runaway fault position threshold</translation>
    </message>
    <message>
        <source>Runaway fault time threshold</source>
        <translation>Runaway fault time threshold</translation>
    </message>
    <message>
        <source>Runaway fault velocity deviation</source>
        <translation>Runaway fault velocity deviation</translation>
    </message>
    <message>
        <source>Runaway fault current factor</source>
        <translation>Runaway fault current factor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
    <name>ZELStudio::SerialStationPage</name>
    <message>
        <source>Serial port config</source>
        <translation>Serial port config</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>Parity bits</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Transfer mode</source>
        <translation>Transfer mode</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterCompareDialog</name>
    <message>
        <source>Parameter compare</source>
        <translation>Parameter compare</translation>
    </message>
    <message>
        <source>Compare object</source>
        <translation>Compare object</translation>
    </message>
    <message>
        <source>Compare before upload</source>
        <translation>Compare before upload</translation>
    </message>
    <message>
        <source>Parameter missing</source>
        <translation>Parameter missing</translation>
    </message>
    <message>
        <source>Parameters differ</source>
        <translation>Parameters differ</translation>
    </message>
    <message>
        <source>Compare conditions</source>
        <translation>Compare conditions</translation>
    </message>
    <message>
        <source>Show differences</source>
        <translation>Show differences</translation>
    </message>
    <message>
        <source>Show same</source>
        <translation>Show same</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Start compare</source>
        <translation>Start compare</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Import parameter file</source>
        <translation>Import parameter file</translation>
    </message>
    <message>
        <source>Please select an parameter file to compare</source>
        <translation>Please select an parameter file to compare</translation>
    </message>
    <message>
        <source>Please select two different parameter files</source>
        <translation>Please select two different parameter files</translation>
    </message>
    <message>
        <source>No parameter data to compare</source>
        <translation>No parameter data to compare</translation>
    </message>
    <message>
        <source>Parameter compare completed</source>
        <translation>Parameter compare completed</translation>
    </message>
    <message>
        <source>No parameters on either side，Nothing to compare</source>
        <translation>No parameters on either side，Nothing to compare</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterMainViewer</name>
    <message>
        <source>Parameter group</source>
        <translation>Parameter group</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Detected device reconnection，update parameter table?</source>
        <translation>Detected device reconnection, update parameter table?</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ServoParameterViewer</name>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Current table</source>
        <translation>Current table</translation>
    </message>
    <message>
        <source>User permissions</source>
        <translation>User permissions</translation>
    </message>
    <message>
        <source>Warning: The current parameter table version does not match the device. Please update the debugging software to the latest version.</source>
        <translation>Warning: The current parameter table version does not match the device. Please update the debugging software to the latest version.</translation>
    </message>
    <message>
        <source>All Parameters Operate</source>
        <translation>All Parameters Operate</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Update all</translation>
    </message>
    <message>
        <source>Download all selected</source>
        <translation>Download all selected</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>Update all selected</source>
        <translation>Update all selected</translation>
    </message>
    <message>
        <source>Current Page Operate</source>
        <translation>Current Page Operate</translation>
    </message>
    <message>
        <source>Update page</source>
        <translation>Update page</translation>
    </message>
    <message>
        <source>Download page</source>
        <translation>Download page</translation>
    </message>
    <message>
        <source>Update selected</source>
        <translation>Update selected</translation>
    </message>
    <message>
        <source>Download selected</source>
        <translation>Download selected</translation>
    </message>
    <message>
        <source>Frequently used</source>
        <translation>Frequently used</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Do I need to update the parameter table after switching to super administrator privileges?</source>
        <translation>Do I need to update the parameter table after switching to super administrator privileges?</translation>
    </message>
    <message>
        <source>Export file successed</source>
        <translation>Export file successed</translation>
    </message>
    <message>
        <source>Export file failed</source>
        <translation>Export file failed</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Update all parameters</source>
        <translation>Update all parameters</translation>
    </message>
    <message>
        <source>参数表版本读取失败</source>
        <translation>Parameter table version read failed</translation>
    </message>
    <message>
        <source>设备组别或设备名为空</source>
        <translation>Device group or device name is empty</translation>
    </message>
    <message>
        <source>Parameter compare</source>
        <translation>Parameter compare</translation>
    </message>
    <message>
        <source>Import compare</source>
        <translation>Import compare</translation>
    </message>
    <message>
        <source>File compare</source>
        <translation>File compare</translation>
    </message>
    <message>
        <source>Select Current Page</source>
        <translation>Select Current Page</translation>
    </message>
    <message>
        <source>Unselect Current Page</source>
        <translation>Unselect Current Page</translation>
    </message>
    <message>
        <source>Select All Page</source>
        <translation>Select All Page</translation>
    </message>
    <message>
        <source>Unselect All Page</source>
        <translation>Unselect All Page</translation>
    </message>
    <message>
        <source>Update Current Row</source>
        <translation>Update Current Row</translation>
    </message>
    <message>
        <source>Download Current Row</source>
        <translation>Download Current Row</translation>
    </message>
    <message>
        <source>Update Selected Row</source>
        <translation>Update Selected Row</translation>
    </message>
    <message>
        <source>Download Selected Row</source>
        <translation>Download Selected Row</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Delete Current Row</translation>
    </message>
    <message>
        <source>Select All Row</source>
        <translation>Select All Row</translation>
    </message>
    <message>
        <source>Delete Selected Row</source>
        <translation>Delete Selected Row</translation>
    </message>
    <message>
        <source>Delete All Row</source>
        <translation>Delete All Row</translation>
    </message>
    <message>
        <source>Unselect All Row</source>
        <translation>Unselect All Row</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>invalid parameter</translation>
    </message>
    <message>
        <source>Parameter is not in valid range</source>
        <translation>Parameter is not in valid range</translation>
    </message>
    <message>
        <source>Please select parameter</source>
        <translation>Please select parameter</translation>
    </message>
    <message>
        <source>Update current page parameters</source>
        <translation>Update current page parameters</translation>
    </message>
    <message>
        <source>Update selected parameters</source>
        <translation>Update selected parameters</translation>
    </message>
    <message>
        <source>Update all selected parameters</source>
        <translation>Update all selected parameters</translation>
    </message>
    <message>
        <source>Download all parameters</source>
        <translation>Download all parameters</translation>
    </message>
    <message>
        <source>Download current page parameters</source>
        <translation>Download current page parameters</translation>
    </message>
    <message>
        <source>Download selected parameters</source>
        <translation>Download selected parameters</translation>
    </message>
    <message>
        <source>Download all selected parameters</source>
        <translation>Download all selected parameters</translation>
    </message>
    <message>
        <source>The servo is in a running and cannot be operated</source>
        <translation>The servo is in a running and cannot be operated</translation>
    </message>
    <message>
        <source>After the servo is disabled，re-operate to import parameters</source>
        <translation>After the servo is disabled，re-operate to import parameters</translation>
    </message>
    <message>
        <source>Retry write parameters</source>
        <translation>Retry write parameters</translation>
    </message>
    <message>
        <source>Retry read parameters</source>
        <translation>Retry read parameters</translation>
    </message>
    <message>
        <source>Parameter not found</source>
        <translation>Parameter not found</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No parameter data on current page tabs to compare</source>
        <translation>No parameter data on current page tabs to compare</translation>
    </message>
    <message>
        <source>Parameters cannot be uploaded</source>
        <translation>Parameters cannot be uploaded</translation>
    </message>
</context>
<context>
    <name>ZELStudio::SpeedLoopNotchPopup</name>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Notch #%1</source>
        <translation>Notch #%1</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Center frequency</source>
        <translation>Center frequency</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Adaptive notch</source>
        <translation>Adaptive notch</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Minimum effective frequency</source>
        <translation>Minimum effective frequency</translation>
    </message>
    <message>
        <source>Vibration threshold coefficient</source>
        <translation>Vibration threshold coefficient</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Operator failed</source>
        <translation>Operator failed</translation>
    </message>
</context>
<context>
    <name>ZELStudio::StoppagemodeView</name>
    <message>
        <source>Delay of motor lock release to run instruction acceptance</source>
        <translation>Delay of motor lock release to run instruction acceptance</translation>
    </message>
    <message>
        <source>The delay of holding the brake to the motor power off when the motor is stopped</source>
        <translation>The delay of holding the brake to the motor power off when the motor is stopped</translation>
    </message>
    <message>
        <source>Time delay from servo OFF to lock shutdown under motor rotation</source>
        <translation>Time delay from servo OFF to lock shutdown under motor rotation</translation>
    </message>
    <message>
        <source>The speed threshold of the motor when holding the brake in the rotating state</source>
        <translation>The speed threshold of the motor when holding the brake in the rotating state</translation>
    </message>
    <message>
        <source>Stopping speed</source>
        <translation>Stopping speed</translation>
    </message>
    <message>
        <source>Scram torque</source>
        <translation>Scram torque</translation>
    </message>
    <message>
        <source>Ramp 1 downtime</source>
        <translation>Ramp 1 downtime</translation>
    </message>
    <message>
        <source>Ramp 2 downtime</source>
        <translation>Ramp 2 downtime</translation>
    </message>
    <message>
        <source>StoppagemodeView [%1] [%2] 读取成功 value[%3]  </source>
        <translation>StoppagemodeView [%1] [%2] read succeeded value[%3]  </translation>
    </message>
    <message>
        <source>StoppagemodeView [%1] [%2]读取失败  </source>
        <translation>StoppagemodeView [%1] [%2] read failed  </translation>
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
        <translation>Please note: changing the user interface language will take effect after restarting this application. Some components may not be available in the selected language and will then be displayed in English.</translation>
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
    <message>
        <source>Black theme</source>
        <translation>Black theme</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TaskEditor</name>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Rising edge</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Falling edge</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Rising/Falling edge</source>
        <translation>Rising/Falling edge</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Capture Input</translation>
    </message>
    <message>
        <source>POU</source>
        <translation>POU</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Task type</translation>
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
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Trigger edge</source>
        <translation>Trigger edge</translation>
    </message>
    <message>
        <source>Trigger signal</source>
        <translation>Trigger signal</translation>
    </message>
    <message>
        <source>Watch dog</source>
        <translation>Watch dog</translation>
    </message>
    <message>
        <source>Time base</source>
        <translation>Time base</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Overtime = Time base * Factor</source>
        <translation>Overtime = Time base * Factor</translation>
    </message>
    <message>
        <source>Add call</source>
        <translation>Add call</translation>
    </message>
    <message>
        <source>Remove call</source>
        <translation>Remove call</translation>
    </message>
    <message>
        <source>Change call</source>
        <translation>Change call</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Conflict with priority of task &apos;%1&apos;</source>
        <translation>Conflict with priority of task &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Task type changed, %1</source>
        <translation>Task type changed, %1</translation>
    </message>
</context>
<context>
    <name>ZELStudio::TimerCfgDialog</name>
    <message>
        <source>编辑时间</source>
        <translation>Edit time</translation>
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
    <name>ZELStudio::VelocityLimitPageView</name>
    <message>
        <source>Velocity limit</source>
        <translation>Velocity limit</translation>
    </message>
    <message>
        <source>Velocity settings</source>
        <translation>Velocity settings</translation>
    </message>
    <message>
        <source>Motor maximum speed</source>
        <translation>Motor maximum speed</translation>
    </message>
    <message>
        <source>Maximum velocity</source>
        <translation>Maximum velocity</translation>
    </message>
    <message>
        <source>User velocity limit</source>
        <translation>User velocity limit</translation>
    </message>
    <message>
        <source>Velocity over-deviation threshold</source>
        <translation>Velocity over-deviation threshold</translation>
    </message>
    <message>
        <source>Velocity over-deviation time</source>
        <translation>Velocity over-deviation time</translation>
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
        <translation>This software is licensed for your own usage, copying or passing it on without permission is not allowed.</translation>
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
    <name>ZELStudio::WizardItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ZELStudio::XmlParser</name>
    <message>
        <source>%1 is not valid XML, %2</source>
        <translation>%1 is not valid XML, %2</translation>
    </message>
    <message>
        <source>Device description file</source>
        <translation>Device description file</translation>
    </message>
    <message>
        <source>File could not be written %1: %2</source>
        <translation>File could not be written %1: %2</translation>
    </message>
    <message>
        <source>Picture file too large, not read: %1</source>
        <translation>Picture file too large, not read: %1</translation>
    </message>
    <message>
        <source>Array type %2 of parameter %1 has more than %3 elements, no values generated</source>
        <translation>Array type %2 of parameter %1 has more than %3 elements, no values generated</translation>
    </message>
    <message>
        <source>A protected POU cannot be exported: %1</source>
        <translation>A protected POU cannot be exported: %1</translation>
    </message>
    <message>
        <source>A protected data type cannot be exported: %1</source>
        <translation>A protected data type cannot be exported: %1</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>PLCopen XML file</source>
        <translation>PLCopen XML file</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileInfoViewer</name>
    <message>
        <source>error: C0500: Program unknown error.</source>
        <translation>error: C0500: Program unknown error.</translation>
    </message>
    <message>
        <source>error: C0501: Program startup failed.</source>
        <translation>error: C0501: Program startup failed.</translation>
    </message>
    <message>
        <source>error: C0502: Program run crashed.</source>
        <translation>error: C0502: Program run crashed.</translation>
    </message>
    <message>
        <source>error: C0503: Program run timeout.</source>
        <translation>error: C0503: Program run timeout.</translation>
    </message>
    <message>
        <source>error: C0504: Program run failed.</source>
        <translation>error: C0504: Program run failed.</translation>
    </message>
    <message>
        <source>error: C0505: The &apos;%s&apos; address [%s] exceeds the range of Zone %s [%s~%s].</source>
        <translation>error: C0505: The &apos;%s&apos; address [%s] exceeds the range of Zone %s [%s~%s].</translation>
    </message>
    <message>
        <source>warning: C0600: variable &apos;%s&apos; address conflict.</source>
        <translation>warning: C0600: variable &apos;%s&apos; address conflict.</translation>
    </message>
    <message>
        <source>warning: C0700: &apos;%s&apos; %s.</source>
        <translation>warning: C0700: &apos;%s&apos; %s.</translation>
    </message>
    <message>
        <source>warning: C0800: Tasks &apos;%s&apos; have the same priority [%s].</source>
        <translation>warning: C0800: Tasks &apos;%s&apos; have the same priority [%s].</translation>
    </message>
    <message>
        <source>warning: C0900: Station number &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</source>
        <translation>warning: C0900: Station number &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</translation>
    </message>
    <message>
        <source>warning: C0901: IP Address &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</source>
        <translation>warning: C0901: IP Address &apos;%s&apos; is assigned to multiple &apos;%s&apos; sites [%s].</translation>
    </message>
    <message>
        <source>%s error(s), %s warning(s) found.</source>
        <translation>%s error(s), %s warning(s) found.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0001: Constant &apos;%s&apos; too large for type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0001: Constant &apos;%s&apos; too large for type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0002: &apos;%s&apos; or &apos;%s&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0002: &apos;%s&apos; or &apos;%s&apos; expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0003: &apos;%s&apos; is not a valid bit number for &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0003: &apos;%s&apos; is not a valid bit number for &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0004: &apos;%s&apos; is not a component of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0004: &apos;%s&apos; is not a component of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0005: Constant overflow in address &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0005: Constant overflow in address &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0006: &apos;%s&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0006: &apos;%s&apos; expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0007: Expression expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0007: Expression expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0008: Unexpected end-of-file found: &apos;%s&apos;, &apos;%s&apos;, or &apos;%s&apos; expected.</source>
        <translation>%s-%s..%s-%s: error: C0008: Unexpected end-of-file found: &apos;%s&apos;, &apos;%s&apos;, or &apos;%s&apos; expected.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0009: Unexpected token &apos;%s&apos; found.</source>
        <translation>%s-%s..%s-%s: error: C0009: Unexpected token &apos;%s&apos; found.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0010: Unexpected end-of-file &apos;%s&apos; found.</source>
        <translation>%s-%s..%s-%s: error: C0010: Unexpected end-of-file &apos;%s&apos; found.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0011: No &apos;CASE&apos; label found.</source>
        <translation>%s-%s..%s-%s: error: C0011: No &apos;CASE&apos; label found.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0013: At least one statement is expected.</source>
        <translation>%s-%s..%s-%s: error: C0013: At least one statement is expected.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0016: Counter initialization expected.</source>
        <translation>%s-%s..%s-%s: error: C0016: Counter initialization expected.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0018: &apos;%s&apos; is not a valid assignment target.</source>
        <translation>%s-%s..%s-%s: error: C0018: &apos;%s&apos; is not a valid assignment target.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0020: &apos;%s&apos; is no valid statement.</source>
        <translation>%s-%s..%s-%s: error: C0020: &apos;%s&apos; is no valid statement.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0022: &apos;%s&apos; needs exact &apos;%s&apos; operands.</source>
        <translation>%s-%s..%s-%s: error: C0022: &apos;%s&apos; needs exact &apos;%s&apos; operands.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0023: &apos;%s&apos; needs at least &apos;%s&apos; operands.</source>
        <translation>%s-%s..%s-%s: error: C0023: &apos;%s&apos; needs at least &apos;%s&apos; operands.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0026: Identifier expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0026: Identifier expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0027: Size of string expected after &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0027: Size of string expected after &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0030: Direct address expected after &apos;AT&apos; instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0030: Direct address expected after &apos;AT&apos; instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0031: Type definition expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0031: Type definition expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0032: Cannot convert type &apos;%s&apos; to type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0032: Cannot convert type &apos;%s&apos; to type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0035: Program name, function or function block instance expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0035: Program name, function or function block instance expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0037: &apos;%s&apos; is no input of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0037: &apos;%s&apos; is no input of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0038: &apos;%s&apos; is no output of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0038: &apos;%s&apos; is no output of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0039: VAR_IN_OUT &apos;%s&apos; must be assigned in call of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0039: VAR_IN_OUT &apos;%s&apos; must be assigned in call of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0040: Function &apos;%s&apos; requires the exact &apos;%s&apos; input.</source>
        <translation>%s-%s..%s-%s: error: C0040: Function &apos;%s&apos; requires the exact &apos;%s&apos; input.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0041: VAR_IN_OUT parameter &apos;%s&apos; of &apos;%s&apos; needs variable with write access as input.</source>
        <translation>%s-%s..%s-%s: error: C0041: VAR_IN_OUT parameter &apos;%s&apos; of &apos;%s&apos; needs variable with write access as input.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0043: Wrong formal parameter: &apos;%s&apos; expected in this place.</source>
        <translation>%s-%s..%s-%s: error: C0043: Wrong formal parameter: &apos;%s&apos; expected in this place.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0044: Assignment to input is missing for parameter &apos;%s&apos; in call of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0044: Assignment to input is missing for parameter &apos;%s&apos; in call of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0045: Using &apos;%s&apos; is not allowed in this context.</source>
        <translation>%s-%s..%s-%s: error: C0045: Using &apos;%s&apos; is not allowed in this context.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0046: Identifier &apos;%s&apos; not defined.</source>
        <translation>%s-%s..%s-%s: error: C0046: Identifier &apos;%s&apos; not defined.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0047: Cannot apply indexing with &apos;[]&apos; to an expression of type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0047: Cannot apply indexing with &apos;[]&apos; to an expression of type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0048: Array requires exact &apos;%s&apos; indexes.</source>
        <translation>%s-%s..%s-%s: error: C0048: Array requires exact &apos;%s&apos; indexes.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0049: The constant index &apos;%s&apos; is not within the range from &apos;%s&apos; to &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0049: The constant index &apos;%s&apos; is not within the range from &apos;%s&apos; to &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0050: Bit access requires a literal or symbolic integer constant.</source>
        <translation>%s-%s..%s-%s: error: C0050: Bit access requires a literal or symbolic integer constant.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0061: Bit access on function call is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0061: Bit access on function call is not allowed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0062: &apos;%s&apos; is no structured variable.</source>
        <translation>%s-%s..%s-%s: error: C0062: &apos;%s&apos; is no structured variable.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0064: Dereferencing requires a pointer.</source>
        <translation>%s-%s..%s-%s: error: C0064: Dereferencing requires a pointer.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0066: Cannot compare type &apos;%s&apos; with type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0066: Cannot compare type &apos;%s&apos; with type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0068: Compare is not possible on objects of the type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0068: Compare is not possible on objects of the type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0069: Compare is not possible on objects of the type &apos;%s&apos; or &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0069: Compare is not possible on objects of the type &apos;%s&apos; or &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0070: &apos;%s&apos; operator needs a function block instance or data unit type instance.</source>
        <translation>%s-%s..%s-%s: error: C0070: &apos;%s&apos; operator needs a function block instance or data unit type instance.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0072: Operator &apos;%s&apos; is not possible on type &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0072: Operator &apos;%s&apos; is not possible on type &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0074: Unexpected array initialization.</source>
        <translation>%s-%s..%s-%s: error: C0074: Unexpected array initialization.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0075: Too many initializers for the array.</source>
        <translation>%s-%s..%s-%s: error: C0075: Too many initializers for the array.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0076: Unexpected structure initialization.</source>
        <translation>%s-%s..%s-%s: error: C0076: Unexpected structure initialization.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0077: Unknown type: &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0077: Unknown type: &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0080: Function block &apos;%s&apos; must be instantiated to be accessed.</source>
        <translation>%s-%s..%s-%s: error: C0080: Function block &apos;%s&apos; must be instantiated to be accessed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0081: Unexpected Pragma: &apos;%s&apos; found without matching &apos;if&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0081: Unexpected Pragma: &apos;%s&apos; found without matching &apos;if&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0101: Data recursion: &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0101: Data recursion: &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0124: &apos;Initialization&apos; is no valid initialization for an enumeration.</source>
        <translation>%s-%s..%s-%s: error: C0124: &apos;Initialization&apos; is no valid initialization for an enumeration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0125: The constant &apos;%s&apos; is assigned to more than one enumeration.</source>
        <translation>%s-%s..%s-%s: error: C0125: The constant &apos;%s&apos; is assigned to more than one enumeration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0130: %s &apos;%s&apos; referenced without parentheses &apos;()&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0130: %s &apos;%s&apos; referenced without parentheses &apos;()&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0131: &apos;%s&apos; is not allowed as operand for &apos;ADR&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0131: &apos;%s&apos; is not allowed as operand for &apos;ADR&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0132: No enclosing loop of which to &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0132: No enclosing loop of which to &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0136: Ambiguous use of name &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0136: Ambiguous use of name &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0139: The code &apos;%s&apos; has no effect.Is this intended.</source>
        <translation>%s-%s..%s-%s: error: C0139: The code &apos;%s&apos; has no effect.Is this intended.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0140: Reference assign is only allowed to variables of REFERENCE type.</source>
        <translation>%s-%s..%s-%s: error: C0140: Reference assign is only allowed to variables of REFERENCE type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0141: Reference assign needs a variable with write access.</source>
        <translation>%s-%s..%s-%s: error: C0141: Reference assign needs a variable with write access.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0142: A local variable named &apos;%s&apos; is already defined in &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0142: A local variable named &apos;%s&apos; is already defined in &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0161: Border &apos;%s&apos; of array is no constant value.</source>
        <translation>%s-%s..%s-%s: error: C0161: Border &apos;%s&apos; of array is no constant value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0162: Number &apos;%s&apos; of array initializations is no constant value.</source>
        <translation>%s-%s..%s-%s: error: C0162: Number &apos;%s&apos; of array initializations is no constant value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0169: &apos;VAR_GLOBAL&apos; declaration is only allowed in a global variable list.</source>
        <translation>%s-%s..%s-%s: error: C0169: &apos;VAR_GLOBAL&apos; declaration is only allowed in a global variable list.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0177: &apos;%s&apos; is of type &apos;FUNCTION&apos; and cannot be instantiated.</source>
        <translation>%s-%s..%s-%s: error: C0177: &apos;%s&apos; is of type &apos;FUNCTION&apos; and cannot be instantiated.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0178: No external access to &apos;VAR_IN_OUT&apos; parameter &apos;%s&apos; of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0178: No external access to &apos;VAR_IN_OUT&apos; parameter &apos;%s&apos; of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0182: Return type is only possible for POUs of the type FUNCTION and METHOD.</source>
        <translation>%s-%s..%s-%s: error: C0182: Return type is only possible for POUs of the type FUNCTION and METHOD.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0189: &apos;;&apos; expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0189: &apos;;&apos; expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0190: &apos;;&apos; expected instead of end of POU.</source>
        <translation>%s-%s..%s-%s: error: C0190: &apos;;&apos; expected instead of end of POU.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0195: Implicit conversion from a signed type &apos;%s&apos; to an unsigned type &apos;%s&apos; : possible change of sign.</source>
        <translation>%s-%s..%s-%s: error: C0195: Implicit conversion from a signed type &apos;%s&apos; to an unsigned type &apos;%s&apos; : possible change of sign.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0196: Implicit conversion from an unsigned type &apos;%s&apos; to a signed type &apos;%s&apos; : possible change of sign.</source>
        <translation>%s-%s..%s-%s: error: C0196: Implicit conversion from an unsigned type &apos;%s&apos; to a signed type &apos;%s&apos; : possible change of sign.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0197: Implicit conversion from &apos;%s&apos; to &apos;%s&apos; : possible loss of information.</source>
        <translation>%s-%s..%s-%s: error: C0197: Implicit conversion from &apos;%s&apos; to &apos;%s&apos; : possible loss of information.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0201: Type &apos;%s&apos; is not equal to type &apos;%s&apos; of the VAR_IN_OUT &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0201: Type &apos;%s&apos; is not equal to type &apos;%s&apos; of the VAR_IN_OUT &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0208: &apos;MOD&apos; is not defined for &apos;REAL&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0208: &apos;MOD&apos; is not defined for &apos;REAL&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0211: Variable declaration expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0211: Variable declaration expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0212: VAR, VAR_INPUT, VAR_OUTPUT or VAR_INOUT expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0212: VAR, VAR_INPUT, VAR_OUTPUT or VAR_INOUT expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0216: Case label duplicate.</source>
        <translation>%s-%s..%s-%s: error: C0216: Case label duplicate.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0217: Case label %s is also contained in range %s..%s.</source>
        <translation>%s-%s..%s-%s: error: C0217: Case label %s is also contained in range %s..%s.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0218: Case label requires a literal or symbolic integer constant.</source>
        <translation>%s-%s..%s-%s: error: C0218: Case label requires a literal or symbolic integer constant.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0219: Case contains overlapping range %s..%s and %s..%s.</source>
        <translation>%s-%s..%s-%s: error: C0219: Case contains overlapping range %s..%s and %s..%s.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0221: Direct address &apos;%s&apos; malformed.</source>
        <translation>%s-%s..%s-%s: error: C0221: Direct address &apos;%s&apos; malformed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0224: Call recursion: %s</source>
        <translation>%s-%s..%s-%s: error: C0224: Call recursion: %s</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0227: Initialization of constant variable &apos;%s&apos; is not constant.</source>
        <translation>%s-%s..%s-%s: error: C0227: Initialization of constant variable &apos;%s&apos; is not constant.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0228: No initial value for constant variable &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0228: No initial value for constant variable &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0236: Wrong type definition for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0236: Wrong type definition for VAR_EXTERNAL &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0237: No global definition found for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0237: No global definition found for VAR_EXTERNAL &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0238: No initial value allowed for VAR_EXTERNAL &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0238: No initial value allowed for VAR_EXTERNAL &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0243: The name used in the signature is not identical with the object name.</source>
        <translation>%s-%s..%s-%s: error: C0243: The name used in the signature is not identical with the object name.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0400: &apos;%s&apos; missing after &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0400: &apos;%s&apos; missing after &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0401: &apos;%s&apos; missing before &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0401: &apos;%s&apos; missing before &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0402: &apos;BOOL&apos; Expression expected instead of &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0402: &apos;BOOL&apos; Expression expected instead of &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0403: &apos;%s&apos; is not a valid value.</source>
        <translation>%s-%s..%s-%s: error: C0403: &apos;%s&apos; is not a valid value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0404: &apos;%s&apos; is not a valid data type declaration.</source>
        <translation>%s-%s..%s-%s: error: C0404: &apos;%s&apos; is not a valid data type declaration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0405: &apos;%s&apos; is not a valid subrange list.</source>
        <translation>%s-%s..%s-%s: error: C0405: &apos;%s&apos; is not a valid subrange list.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0406: &apos;%s&apos; may not be used for the array.</source>
        <translation>%s-%s..%s-%s: error: C0406: &apos;%s&apos; may not be used for the array.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0407: &apos;%s&apos; is no valid structure element declaration.</source>
        <translation>%s-%s..%s-%s: error: C0407: &apos;%s&apos; is no valid structure element declaration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0408: &apos;%s&apos; may not be used for the STRUCT element.</source>
        <translation>%s-%s..%s-%s: error: C0408: &apos;%s&apos; may not be used for the STRUCT element.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0409: &apos;%s&apos; is no valid variable declaration.</source>
        <translation>%s-%s..%s-%s: error: C0409: &apos;%s&apos; is no valid variable declaration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0410: &apos;R_EDGE&apos; and &apos;F_EDGE&apos; can&apos;t be present at the same time in edge declaration.</source>
        <translation>%s-%s..%s-%s: error: C0410: &apos;R_EDGE&apos; and &apos;F_EDGE&apos; can&apos;t be present at the same time in edge declaration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0411: &apos;%s&apos; is not a valid size.</source>
        <translation>%s-%s..%s-%s: error: C0411: &apos;%s&apos; is not a valid size.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0412: &apos;%s&apos; is not a valid action association list.</source>
        <translation>%s-%s..%s-%s: error: C0412: &apos;%s&apos; is not a valid action association list.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0413: &apos;%s&apos; is not a valid instructions.</source>
        <translation>%s-%s..%s-%s: error: C0413: &apos;%s&apos; is not a valid instructions.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0414: &apos;%s&apos; is not a valid resource.</source>
        <translation>%s-%s..%s-%s: error: C0414: &apos;%s&apos; is not a valid resource.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0415: &apos;%s&apos; is not a valid program configuration.</source>
        <translation>%s-%s..%s-%s: error: C0415: &apos;%s&apos; is not a valid program configuration.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0416: &apos;%s&apos; is not a valid task initialization.</source>
        <translation>%s-%s..%s-%s: error: C0416: &apos;%s&apos; is not a valid task initialization.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0417: &apos;%s&apos; is not a valid trigger signal.</source>
        <translation>%s-%s..%s-%s: error: C0417: &apos;%s&apos; is not a valid trigger signal.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0418: &apos;%s&apos; is not a valid parameter.</source>
        <translation>%s-%s..%s-%s: error: C0418: &apos;%s&apos; is not a valid parameter.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0419: unknown syntax error.</source>
        <translation>%s-%s..%s-%s: error: C0419: unknown syntax error.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0420: &apos;%s&apos; is no valid variable initialization.</source>
        <translation>%s-%s..%s-%s: error: C0420: &apos;%s&apos; is no valid variable initialization.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0421: Function block &apos;%s&apos; requires the exact &apos;%s&apos; input.</source>
        <translation>%s-%s..%s-%s: error: C0421: Function block &apos;%s&apos; requires the exact &apos;%s&apos; input.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0422: Duplicate parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0422: Duplicate parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0423: Invalid parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0423: Invalid parameter &apos;%s&apos; when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0424: Invalid assignment syntax &apos;:=&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0424: Invalid assignment syntax &apos;:=&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0425: Invalid assignment syntax &apos;=&gt;&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0425: Invalid assignment syntax &apos;=&gt;&apos; used for parameter &apos;%s&apos;, when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0426: Data type incompatibility between parameter &apos;%s&apos; and value being passed, when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0426: Data type incompatibility between parameter &apos;%s&apos; and value being passed, when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0427: No available data to pass to first parameter of IL function %s. Missing a previous LD instruction.</source>
        <translation>%s-%s..%s-%s: error: C0427: No available data to pass to first parameter of IL function %s. Missing a previous LD instruction.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0428: Data type incompatibility between value in IL &apos;accumulator&apos; and first parameter of function &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0428: Data type incompatibility between value in IL &apos;accumulator&apos; and first parameter of function &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0429: Data type incompatibility for value passed in position %s when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0429: Data type incompatibility for value passed in position %s when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0430: Unable to resolve which overloaded %s &apos;%s&apos; is being invoked.</source>
        <translation>%s-%s..%s-%s: error: C0430: Unable to resolve which overloaded %s &apos;%s&apos; is being invoked.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0431: Invalid parameters when invoking %s &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0431: Invalid parameters when invoking %s &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0432: Missing operand for FB call operator &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0432: Missing operand for FB call operator &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0433: Invalid FB call: operand is not a FB instance.</source>
        <translation>%s-%s..%s-%s: error: C0433: Invalid FB call: operand is not a FB instance.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0434: FB invocation operator &apos;%s&apos; must be preceded by a &apos;LD&apos; (or equivalent) operator.</source>
        <translation>%s-%s..%s-%s: error: C0434: FB invocation operator &apos;%s&apos; must be preceded by a &apos;LD&apos; (or equivalent) operator.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0435: FB called by &apos;%s&apos; operator does not have a parameter named &apos;%s&apos;.</source>
        <translation>%s-%s..%s-%s: error: C0435: FB called by &apos;%s&apos; operator does not have a parameter named &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0436: Data type incompatibility between parameter &apos;%s&apos; and value being passed.</source>
        <translation>%s-%s..%s-%s: error: C0436: Data type incompatibility between parameter &apos;%s&apos; and value being passed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0437: Invalid FB call: Datatype incompatibility between the FB&apos;s &apos;%s&apos; parameter and value being passed, or paramater &apos;%s&apos; is not a &apos;VAR_INPUT&apos; parameter.</source>
        <translation>%s-%s..%s-%s: error: C0437: Invalid FB call: Datatype incompatibility between the FB&apos;s &apos;%s&apos; parameter and value being passed, or paramater &apos;%s&apos; is not a &apos;VAR_INPUT&apos; parameter.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0438: &apos;%s&apos; data type not valid in this location.</source>
        <translation>%s-%s..%s-%s: error: C0438: &apos;%s&apos; data type not valid in this location.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0439: Value is not valid for &apos;%s&apos; data type.</source>
        <translation>%s-%s..%s-%s: error: C0439: Value is not valid for &apos;%s&apos; data type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0440: Invalid syntax for &apos;%s&apos; data type.</source>
        <translation>%s-%s..%s-%s: error: C0440: Invalid syntax for &apos;%s&apos; data type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0441: Invalid data type.</source>
        <translation>%s-%s..%s-%s: error: C0441: Invalid data type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0442: Initial value has incompatible data type.</source>
        <translation>%s-%s..%s-%s: error: C0442: Initial value has incompatible data type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0443: Ambiguous enumerate value or Variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0443: Ambiguous enumerate value or Variable not declared in this scope.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0444: Initialization element identifier (%s) is not declared in referenced structure/FB scope, or is set to value of incompatible datatype.</source>
        <translation>%s-%s..%s-%s: error: C0444: Initialization element identifier (%s) is not declared in referenced structure/FB scope, or is set to value of incompatible datatype.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0445: Variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0445: Variable not declared in this scope.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0446: Direct variable has incompatible data type with expression.</source>
        <translation>%s-%s..%s-%s: error: C0446: Direct variable has incompatible data type with expression.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0447: %s variable not declared in this scope.</source>
        <translation>%s-%s..%s-%s: error: C0447: %s variable not declared in this scope.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0448: Invalid expression for %s in this location.</source>
        <translation>%s-%s..%s-%s: error: C0448: Invalid expression for %s in this location.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0449: Undeclared structured (or FB) variable, or non-existant field (variable) in structure (FB).</source>
        <translation>%s-%s..%s-%s: error: C0449: Undeclared structured (or FB) variable, or non-existant field (variable) in structure (FB).</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0450: Bit size of data type is incompatible with bit size of location.</source>
        <translation>%s-%s..%s-%s: error: C0450: Bit size of data type is incompatible with bit size of location.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0451: Transition condition has invalid data type (should be BOOL) in this location.</source>
        <translation>%s-%s..%s-%s: error: C0451: Transition condition has invalid data type (should be BOOL) in this location.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0452: Missing operand for %s operator.</source>
        <translation>%s-%s..%s-%s: error: C0452: Missing operand for %s operator.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0453: Data type mismatch for &apos;%s&apos; operator.</source>
        <translation>%s-%s..%s-%s: error: C0453: Data type mismatch for &apos;%s&apos; operator.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0454: &apos;%s&apos; operator may not have an operand.</source>
        <translation>%s-%s..%s-%s: error: C0454: &apos;%s&apos; operator may not have an operand.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0455: %s operator must be preceded by an IL instruction producing a BOOL value.</source>
        <translation>%s-%s..%s-%s: error: C0455: %s operator must be preceded by an IL instruction producing a BOOL value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0456: %s operator must be used with a value of type %s.</source>
        <translation>%s-%s..%s-%s: error: C0456: %s operator must be used with a value of type %s.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0457: &apos;%s&apos; operator operator must be used with a variable.</source>
        <translation>%s-%s..%s-%s: error: C0457: &apos;%s&apos; operator operator must be used with a variable.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0458: Data type mismatch for &apos;%s&apos; expression.</source>
        <translation>%s-%s..%s-%s: error: C0458: Data type mismatch for &apos;%s&apos; expression.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0459: The initial value of this external variable is ambiguous (the Program/FB in which this external variable is declared has been used to instantiate a Program/FB in more than one configuration and/or resource - and each resource sets the corresponding global variable to a distinct constant initial value).</source>
        <translation>%s-%s..%s-%s: error: C0459: The initial value of this external variable is ambiguous (the Program/FB in which this external variable is declared has been used to instantiate a Program/FB in more than one configuration and/or resource - and each resource sets the corresponding global variable to a distinct constant initial value).</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0460: Declaration error. The external variable does not match with any global variable.</source>
        <translation>%s-%s..%s-%s: error: C0460: Declaration error. The external variable does not match with any global variable.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0461: &apos;CASE&apos; quantity not an integer or enumerated.</source>
        <translation>%s-%s..%s-%s: error: C0461: &apos;CASE&apos; quantity not an integer or enumerated.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0462: Invalid data type for &apos;%s&apos; %s.</source>
        <translation>%s-%s..%s-%s: error: C0462: Invalid data type for &apos;%s&apos; %s.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0463: Declaration error. The external variable must be declared as constant, as it maps to a constant global variable.</source>
        <translation>%s-%s..%s-%s: error: C0463: Declaration error. The external variable must be declared as constant, as it maps to a constant global variable.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0464: Declaration error.  Data type mismatch between external and global variable declarations.</source>
        <translation>%s-%s..%s-%s: error: C0464: Declaration error.  Data type mismatch between external and global variable declarations.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0465: Duplicate identifier in enumerated data type.</source>
        <translation>%s-%s..%s-%s: error: C0465: Duplicate identifier in enumerated data type.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0466: Invalid function call.</source>
        <translation>%s-%s..%s-%s: error: C0466: Invalid function call.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0467: Assignment to %s control variable is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0467: Assignment to %s control variable is not allowed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0468: Assignment to an expression or a literal value is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0468: Assignment to an expression or a literal value is not allowed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0469: Assigning an IL list to an IN_OUT parameter is not allowed.</source>
        <translation>%s-%s..%s-%s: error: C0469: Assigning an IL list to an IN_OUT parameter is not allowed.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0470: POU (%s) contains a self-reference and/or belongs in a circular referencing loop.</source>
        <translation>%s-%s..%s-%s: error: C0470: POU (%s) contains a self-reference and/or belongs in a circular referencing loop.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0471: Subrange has lower limit (%s) larger than upper limit (%s).</source>
        <translation>%s-%s..%s-%s: error: C0471: Subrange has lower limit (%s) larger than upper limit (%s).</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0472: Number of elements in array subrange exceeds maximum number of elements (%s).</source>
        <translation>%s-%s..%s-%s: error: C0472: Number of elements in array subrange exceeds maximum number of elements (%s).</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0473: Subrange upper limit is not a constant value.</source>
        <translation>%s-%s..%s-%s: error: C0473: Subrange upper limit is not a constant value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0474: Subrange lower limit is not a constant value.</source>
        <translation>%s-%s..%s-%s: error: C0474: Subrange lower limit is not a constant value.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0475: Number of elements in array subrange exceeds maximum number of elements (%s).</source>
        <translation>%s-%s..%s-%s: error: C0475: Number of elements in array subrange exceeds maximum number of elements (%s).</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0476: SM area does not allow writing.</source>
        <translation>%s-%s..%s-%s: error: C0476: SM area does not allow writing.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0477: Division by 0.</source>
        <translation>%s-%s..%s-%s: error: C0477: Division by 0.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0478: Incompatible data types for &apos;:=&apos; operation.</source>
        <translation>%s-%s..%s-%s: error: C0478: Incompatible data types for &apos;:=&apos; operation.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0479: &apos;%s&apos; cannot be used as an operand for &apos;REF&apos; and &apos;ADR&apos; .</source>
        <translation>%s-%s..%s-%s: error: C0479: &apos;%s&apos; cannot be used as an operand for &apos;REF&apos; and &apos;ADR&apos; .</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: error: C0480: I area does not allow writing.</source>
        <translation>%s-%s..%s-%s: error: C0480: I area does not allow writing.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10001: Unrecognized pragma.</source>
        <translation>%s-%s..%s-%s: warning: C10001: Unrecognized pragma.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10002: Element in CASE option falls within range of another element.</source>
        <translation>%s-%s..%s-%s: warning: C10002: Element in CASE option falls within range of another element.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10003: The platform running the compiler does not implement IEC 60559 floating point numbers. Any error and/or warning messages related to overflow/underflow of the result of operations on REAL/LREAL literals (i.e. constant folding) may themselves be erroneous, although are most probably correct.However, more likely is the possible existance of overflow/underflow errors that are not detected.</source>
        <translation>%s-%s..%s-%s: warning: C10003: The platform running the compiler does not implement IEC 60559 floating point numbers. Any error and/or warning messages related to overflow/underflow of the result of operations on REAL/LREAL literals (i.e. constant folding) may themselves be erroneous, although are most probably correct.However, more likely is the possible existance of overflow/underflow errors that are not detected.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10004: Result of &apos;%s&apos; operation is never used.</source>
        <translation>%s-%s..%s-%s: warning: C10004: Result of &apos;%s&apos; operation is never used.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10005: Deprecated operation for &apos;%s&apos; operator.</source>
        <translation>%s-%s..%s-%s: warning: C10005: Deprecated operation for &apos;%s&apos; operator.</translation>
    </message>
    <message>
        <source>%s-%s..%s-%s: warning: C10006: Deprecated operation for &apos;%s&apos; expression.</source>
        <translation>%s-%s..%s-%s: warning: C10006: Deprecated operation for &apos;%s&apos; expression.</translation>
    </message>
    <message>
        <source>Compile IEC61131-3 text code...</source>
        <translation>Compile IEC61131-3 text code...</translation>
    </message>
    <message>
        <source>Compilation error occurred</source>
        <translation>Compilation error occurred</translation>
    </message>
    <message>
        <source>Compilation completed</source>
        <translation>Compilation completed</translation>
    </message>
    <message>
        <source>Library Manager</source>
        <translation>Library Manager</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELCompileManager</name>
    <message>
        <source>Building compilation environment</source>
        <translation>Building compilation environment</translation>
    </message>
    <message>
        <source>error: The device &apos;%1&apos; cannot be built: %2.</source>
        <translation>error: The device &apos;%1&apos; cannot be built: %2.</translation>
    </message>
    <message>
        <source>error: The code of device &apos;%1&apos; was not stored: %2</source>
        <translation>error: The code of device &apos;%1&apos; was not stored: %2</translation>
    </message>
    <message>
        <source>error: The code of device &apos;%1&apos; could not be prepared for the compiler.</source>
        <translation>error: The code of device &apos;%1&apos; could not be prepared for the compiler.</translation>
    </message>
    <message>
        <source>Generating executable files</source>
        <translation>Generating executable files</translation>
    </message>
    <message>
        <source>No tool chain is known for the device type %1.</source>
        <translation>No tool chain is known for the device type %1.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>The program %1 does not exist.</translation>
    </message>
    <message>
        <source>The program %1 cannot be run.</source>
        <translation>The program %1 cannot be run.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 could not be started: %2</translation>
    </message>
    <message>
        <source>error: The build folder of device &apos;%1&apos; cannot be used: %2.</source>
        <translation>error: The build folder of device &apos;%1&apos; cannot be used: %2.</translation>
    </message>
</context>
<context>
    <name>ZELStudio::ZELNetworkConfigurationTreeViewer</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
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
        <translation>com</translation>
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
    <name>ZELStudio::ZELParserManager</name>
    <message>
        <source>Device station number out of range, binding refused: %1</source>
        <translation>Device station number out of range, binding refused: %1</translation>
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
        <translation>[%1] is online debugging, do you want to continue switching debugging device?</translation>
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
    <message>
        <source>No POU is selected to export.</source>
        <translation>No POU is selected to export.</translation>
    </message>
    <message>
        <source>Select the path to export the POU</source>
        <translation>Select the path to export the POU</translation>
    </message>
    <message>
        <source>The POU could not be exported to %1: %2</source>
        <translation>The POU could not be exported to %1: %2</translation>
    </message>
    <message>
        <source>Select the imported POU file</source>
        <translation>Select the imported POU file</translation>
    </message>
    <message>
        <source>POU files (*.data)</source>
        <translation>POU files (*.data)</translation>
    </message>
    <message>
        <source>The POU file %1 could not be read: %2</source>
        <translation>The POU file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>The file %1 holds no readable POU.</source>
        <translation>The file %1 holds no readable POU.</translation>
    </message>
    <message>
        <source>The POU name &quot;%1&quot; in %2 is not a valid name.</source>
        <translation>The POU name &quot;%1&quot; in %2 is not a valid name.</translation>
    </message>
    <message>
        <source>The POU %1 could not be added to %2.</source>
        <translation>The POU %1 could not be added to %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this object?</source>
        <translation>Are you sure you want to delete this object?</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>Create global variable table</source>
        <translation>Create global variable table</translation>
    </message>
    <message>
        <source>Add DUT</source>
        <translation>Add DUT</translation>
    </message>
    <message>
        <source>Current device is encrypted, cannot be deleted.</source>
        <translation>Current device is encrypted, cannot be deleted.</translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation>Project rename</translation>
    </message>
    <message>
        <source>Device rename</source>
        <translation>Device rename</translation>
    </message>
    <message>
        <source>Task rename</source>
        <translation>Task rename</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>POU rename</source>
        <translation>POU rename</translation>
    </message>
    <message>
        <source>Master Station</source>
        <translation>Master Station</translation>
    </message>
    <message>
        <source>Local Slave Station</source>
        <translation>Local Slave Station</translation>
    </message>
    <message>
        <source>Free Protocol</source>
        <translation>Free Protocol</translation>
    </message>
    <message>
        <source>No free station number is left on the bus in the range %1 to %2.</source>
        <translation>No free station number is left on the bus in the range %1 to %2.</translation>
    </message>
    <message>
        <source>No free IP address is left on the bus after %1.</source>
        <translation>No free IP address is left on the bus after %1.</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>Open project folder</source>
        <translation>Open project folder</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>Add POU</source>
        <translation>Add POU</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add data type</source>
        <translation>Add data type</translation>
    </message>
    <message>
        <source>Paste data type</source>
        <translation>Paste data type</translation>
    </message>
    <message>
        <source>Add symbol configuration</source>
        <translation>Add symbol configuration</translation>
    </message>
    <message>
        <source>Set as current device</source>
        <translation>Set as current device</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Delete device</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Paste global variable table</source>
        <translation>Paste global variable table</translation>
    </message>
    <message>
        <source>Cut data type</source>
        <translation>Cut data type</translation>
    </message>
    <message>
        <source>Copy data type</source>
        <translation>Copy data type</translation>
    </message>
    <message>
        <source>Folder rename</source>
        <translation>Folder rename</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Cut global variable table</source>
        <translation>Cut global variable table</translation>
    </message>
    <message>
        <source>copy global variable table</source>
        <translation>copy global variable table</translation>
    </message>
    <message>
        <source>Paste POU</source>
        <translation>Paste POU</translation>
    </message>
    <message>
        <source>Add subroutine</source>
        <translation>Add subroutine</translation>
    </message>
    <message>
        <source>Add Transition</source>
        <translation>Add Transition</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Add Action</translation>
    </message>
    <message>
        <source>Cut POU</source>
        <translation>Cut POU</translation>
    </message>
    <message>
        <source>Copy POU</source>
        <translation>Copy POU</translation>
    </message>
    <message>
        <source>AI Gen Content</source>
        <translation>AI Gen Content</translation>
    </message>
    <message>
        <source>AI Gen POU Comment</source>
        <translation>AI Gen POU Comment</translation>
    </message>
    <message>
        <source>Scanning device</source>
        <translation>Scanning device</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Add slave station</source>
        <translation>Add slave station</translation>
    </message>
    <message>
        <source>Add axis</source>
        <translation>Add axis</translation>
    </message>
    <message>
        <source>Delete axis</source>
        <translation>Delete axis</translation>
    </message>
    <message>
        <source>Add cam table</source>
        <translation>Add cam table</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>EtherCAT master station enabled, this task cannot be deleted</source>
        <translation>EtherCAT master station enabled, this task cannot be deleted</translation>
    </message>
    <message>
        <source>Motion control axis</source>
        <translation>Motion control axis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>The module %1 is not in the project.</source>
        <translation>The module %1 is not in the project.</translation>
    </message>
    <message>
        <source>The modules %1 and %2 use the same slot %3.</source>
        <translation>The modules %1 and %2 use the same slot %3.</translation>
    </message>
    <message>
        <source>Axis rename</source>
        <translation>Axis rename</translation>
    </message>
    <message>
        <source>CAM Settings</source>
        <translation>CAM Settings</translation>
    </message>
    <message>
        <source>Symbol configuration</source>
        <translation>Symbol configuration</translation>
    </message>
    <message>
        <source>Initializing Axis node</source>
        <translation>Initializing Axis node</translation>
    </message>
    <message>
        <source>Initializing Jog node</source>
        <translation>Initializing Jog node</translation>
    </message>
    <message>
        <source>Initializing BlackBox node</source>
        <translation>Initializing BlackBox node</translation>
    </message>
    <message>
        <source>Initializing rectification node</source>
        <translation>Initializing rectification node</translation>
    </message>
    <message>
        <source>Initializing I/O node</source>
        <translation>Initializing I/O node</translation>
    </message>
    <message>
        <source>Initializing Shutdown mode setting node</source>
        <translation>Initializing Shutdown mode setting node</translation>
    </message>
    <message>
        <source>Initializing Frequency division output setting node</source>
        <translation>Initializing Frequency division output setting node</translation>
    </message>
    <message>
        <source>Initializing Pulse command node</source>
        <translation>Initializing Pulse command node</translation>
    </message>
    <message>
        <source>Initializing Electronic gear ratio node</source>
        <translation>Initializing Electronic gear ratio node</translation>
    </message>
    <message>
        <source>Initializing expert mode node</source>
        <translation>Initializing expert mode node</translation>
    </message>
    <message>
        <source>Initializing mechanical characteristic analysis</source>
        <translation>Initializing mechanical characteristic analysis</translation>
    </message>
    <message>
        <source>Initializing configuration wizard</source>
        <translation>Initializing configuration wizard</translation>
    </message>
    <message>
        <source>Initializing fault management</source>
        <translation>Initializing fault management</translation>
    </message>
    <message>
        <source>Initializing parameter monitor</source>
        <translation>Initializing parameter monitor</translation>
    </message>
    <message>
        <source>Initializing CAM</source>
        <translation>Initializing CAM</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Network Config</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Device Config</translation>
    </message>
    <message>
        <source>Local IO</source>
        <translation>Local IO</translation>
    </message>
    <message>
        <source>Hardware configuration</source>
        <translation>Hardware configuration</translation>
    </message>
    <message>
        <source>Communication settings</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <translation>Configuration Wizard</translation>
    </message>
    <message>
        <source>Application setup</source>
        <translation>Application setup</translation>
    </message>
    <message>
        <source>Position pre configuration</source>
        <translation>Position pre configuration</translation>
    </message>
    <message>
        <source>Tension pre configuration</source>
        <translation>Tension pre configuration</translation>
    </message>
    <message>
        <source>Tension taper configuration</source>
        <translation>Tension taper configuration</translation>
    </message>
    <message>
        <source>Loop Control</source>
        <translation>Loop Control</translation>
    </message>
    <message>
        <source>Speed Loop Control</source>
        <translation>Speed Loop Control</translation>
    </message>
    <message>
        <source>Current Loop Control</source>
        <translation>Current Loop Control</translation>
    </message>
    <message>
        <source>Position Loop Control</source>
        <translation>Position Loop Control</translation>
    </message>
    <message>
        <source>Tension Loop Control</source>
        <translation>Tension Loop Control</translation>
    </message>
    <message>
        <source>Installation wizard</source>
        <translation>Installation wizard</translation>
    </message>
    <message>
        <source>Mechanical characteristic analysis</source>
        <translation>Mechanical characteristic analysis</translation>
    </message>
    <message>
        <source>Velocity Loop</source>
        <translation>Velocity Loop</translation>
    </message>
    <message>
        <source>Postion Loop</source>
        <translation>Postion Loop</translation>
    </message>
    <message>
        <source>JOG</source>
        <translation>JOG</translation>
    </message>
    <message>
        <source>Online &amp; Diagnostics</source>
        <translation>Online &amp; Diagnostics</translation>
    </message>
    <message>
        <source>Fault List</source>
        <translation>Fault List</translation>
    </message>
    <message>
        <source>Diagnosis Buffer</source>
        <translation>Diagnosis Buffer</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>CycleTime Plot</source>
        <translation>CycleTime Plot</translation>
    </message>
    <message>
        <source>Task Run Cycle</source>
        <translation>Task Run Cycle</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualization</translation>
    </message>
    <message>
        <source>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</source>
        <translation>%1 has been configured with &apos;%2&apos;. Do you want to remove it first?</translation>
    </message>
    <message>
        <source>Slave station rename</source>
        <translation>Slave station rename</translation>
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
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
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
        <source>The firmware download is not available in this version.</source>
        <translation>The firmware download is not available in this version.</translation>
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
        <translation>Window layout in progress, please wait...</translation>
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
    <message>
        <source>Compilation error occurred</source>
        <translation>Compilation error occurred</translation>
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
    <name>ZELStudio::symbolConfigViewer</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Access permissions</source>
        <translation>Access permissions</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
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
        <source>Comment</source>
        <translation>Comment</translation>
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
    <message>
        <source>OPC UA export failed</source>
        <translation>OPC UA export failed</translation>
    </message>
    <message>
        <source>the file cannot be written.</source>
        <translation>the file cannot be written.</translation>
    </message>
    <message>
        <source>no device is chosen for debugging.</source>
        <translation>no device is chosen for debugging.</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; has no symbol configuration.</source>
        <translation>the device &quot;%1&quot; has no symbol configuration.</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; is not in the project.</source>
        <translation>the device &quot;%1&quot; is not in the project.</translation>
    </message>
    <message>
        <source>OPC UA export</source>
        <translation>OPC UA export</translation>
    </message>
    <message>
        <source>No variable was written to %1: the symbol configuration chooses none that the device declares.</source>
        <translation>No variable was written to %1: the symbol configuration chooses none that the device declares.</translation>
    </message>
    <message>
        <source>Variables written to %1: %2.</source>
        <translation>Variables written to %1: %2.</translation>
    </message>
    <message>
        <source>Left out, their type cannot be written as OPC UA nodes: %1.</source>
        <translation>Left out, their type cannot be written as OPC UA nodes: %1.</translation>
    </message>
    <message>
        <source>%1 more are listed in the log.</source>
        <translation>%1 more are listed in the log.</translation>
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
