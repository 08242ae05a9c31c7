// STAND-INS of the device-side node creators: the drive-function,
// diagnostics, network, bus, axis, cam, symbol and HMI areas replace these
// bodies under the same names with the creators that build their nodes and
// pages. Until then no such node exists, which is what a device without
// those pages shows.

#include "zelprojecttreeviewer.h"

namespace ZELStudio {

void ZELProjectTreeViewer::initDeviceManageNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initDeviceViewNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initNetProNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initDiagnoseNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initCommunicationNode(QTreeWidgetItem*, QWidget*) {}
void ZELProjectTreeViewer::initWizardNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}

QWidget* ZELProjectTreeViewer::initDSONode(QTreeWidgetItem*, std::shared_ptr<HardwareConfiguration>)
{
    return nullptr;
}

QWidget* ZELProjectTreeViewer::initParameterTableNode(QTreeWidgetItem*, std::shared_ptr<HardwareConfiguration>)
{
    return nullptr;
}

void ZELProjectTreeViewer::initLoopControlNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initInstallationWizardNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initMechanicalCharacteristicsAnalysisNode(QTreeWidgetItem*,
                                                                     std::shared_ptr<Configuration>)
{
}
void ZELProjectTreeViewer::initSpeedLoopNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initPositionLoopNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initJogNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initSymbolConfigurationNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initCamDataSetNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initHMIViewNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}

QTreeWidgetItem* ZELProjectTreeViewer::initPdoList(QTreeWidgetItem* slaveItem, std::shared_ptr<HardwareConfiguration>,
                                                   QStandardItemModel*)
{
    return slaveItem;
}


} // namespace ZELStudio
