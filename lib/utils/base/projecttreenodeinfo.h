#pragma once

// The record every project tree item carries (column 0, Qt::UserRole) and
// the one table of node kinds. Kept here, below every area, so that the
// search pane, the export dialog and the main window read the same record
// the project tree writes.

#include <QMetaType>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZELStudio {

// Node kinds: plain ints, the vocabulary of every switch over tree items.
enum ProjectTreeNodeKind : int {
    UnknownNode = -1,
    ProjectNode = 0,
    DeviceNode = 1,
    HardwareConfigNode = 2,
    NetworkConfigNode = 3,
    DeviceConfigNode = 4,
    ChildDeviceNode = 5,
    OscilloscopeNode = 7,
    ParameterTableNode = 8,
    InstallationWizardNode = 9,
    VelocityLoopNode = 10,
    PositionLoopNode = 11,
    JogNode = 12,
    BlackBoxNode = 13,
    RectificationNode = 14,
    DigitalIoNode = 15,
    MechanicalAnalysisNode = 16,
    VarManageNode = 17,
    HardwareVarNode = 18,
    MappingAreaVarNode = 19,
    CanopenMappingVarNode = 20,
    DataTypeFolderNode = 21,
    DataTypeNode = 22,
    GlobalVarFolderNode = 23,
    GlobalVarListNode = 24,
    PouManageNode = 25,
    ProgramFolderNode = 26,
    FunctionFolderNode = 27,
    FunctionBlockFolderNode = 28,
    PouNode = 29,
    TransitionFolderNode = 30,
    TransitionNode = 31,
    ActionFolderNode = 32,
    ActionNode = 33,
    TaskManageNode = 34,
    TaskNode = 35,
    PouInstanceNode = 36,
    SlaveStationParentNode = 37,
    EtherCatNode = 38,
    SlaveStationNode = 39,
    OnlineDiagnosticsNode = 40,
    VisualizationNode = 41,
    FolderNode = 42,
    FaultListNode = 43,
    DiagnosisBufferNode = 44,
    MemoryNode = 45,
    CycleTimePlotNode = 46,
    TaskMonitorNode = 47,
    ChildDeviceIoNode = 48,
    PdoNode = 49,
    SingleVariableNode = 50,
    VarMonitorNode = 54,
    BusProtocolNode = 55,
    BusSlaveNode = 56,
    ExpansionBusNode = 58,
    ExpansionSlaveNode = 59,
    LocalIoNode = 60,
    AxisPoolNode = 61,
    AxisNode = 62,
    CamDataSetNode = 63,
    CamNode = 64,
    SymbolConfigNode = 65,
    CouplerModuleNode = 66,
    CommunicationSettingsNode = 67,
    ConfigurationWizardNode = 68,
    LoopControlNode = 69,
    SpeedLoopControlNode = 70,
    CurrentLoopControlNode = 71,
    PositionLoopControlNode = 72,
    TensionLoopControlNode = 73,
    ApplicationSetupNode = 78,
    PositionPreConfigNode = 79,
    TensionPreConfigNode = 80,
    TensionTaperConfigNode = 81,
    AxisFunctionNode = 82,
    StopModeNode = 83,
    FrequencyDivisionOutputNode = 84,
    PulseCommandNode = 85,
    ElectronicGearNode = 86,
    ExpertModeNode = 87,
    MechanicalAnalysisFunctionNode = 88,
    FaultManagementNode = 89,
    ParameterMonitorNode = 90,
    CamSettingsNode = 91,
    DeviceFunctionNode = 92,
    DeviceFunctionGroupNode = 93,
};

struct ProjectTreeNodeInfo
{
    int nodeType = UnknownNode;
    QString nodeName;
    QString reservedText; // not filled by the tree
    QString nodeFullName; // the name exactly as given
    QString deviceName;
    QString nodeSubName;
    QWidget* bindWidget = nullptr; // not owned: the tree owns it
    QString treePath;

    // The kinds whose given name is "first:second".
    static bool isSplitKind(int kind)
    {
        switch (kind) {
        case ChildDeviceNode:
        case SlaveStationNode:
        case ChildDeviceIoNode:
        case BusProtocolNode:
        case BusSlaveNode:
        case ExpansionBusNode:
        case ExpansionSlaveNode:
        case AxisNode:
            return true;
        default:
            return false;
        }
    }

    // A record of that kind and name: split kinds take the text before the
    // first ":" as the name and the next part as the sub-name (further
    // parts are dropped); the full name keeps the whole text.
    static ProjectTreeNodeInfo make(int kind, const QString& name, QWidget* widget = nullptr)
    {
        ProjectTreeNodeInfo info;
        info.nodeType = kind;
        info.nodeName = name;
        info.nodeFullName = name;
        info.bindWidget = widget;
        if (isSplitKind(kind)) {
            const QStringList parts = name.split(QLatin1Char(':'));
            if (parts.size() >= 2) {
                info.nodeName = parts.at(0);
                info.nodeSubName = parts.at(1);
            }
        }
        return info;
    }
};

} // namespace ZELStudio

using SProjectTreeNodeInfo = ZELStudio::ProjectTreeNodeInfo;

Q_DECLARE_METATYPE(ZELStudio::ProjectTreeNodeInfo)
