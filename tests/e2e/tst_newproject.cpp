// A new PLC project as a user makes one: Project > New, the wizard's online
// picker finds the simulated PLC on the network, and the project holds that
// PLC, ready for programs. "Add device" on the project root then opens the
// add-device dialog.

#include "e2eprogram.h"
#include "e2esteps.h"

#include "boxwatcher.h"
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "onlinedeviceview.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simplc.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace ZELStudio;

class TestNewProject : public QObject
{
    Q_OBJECT

    DeviceSim::DeviceSimulator sim{QStringLiteral("127.0.0.1")};
    QTemporaryDir folder;
    std::unique_ptr<BoxWatcher> boxes;

    static ZELParserManager* store() { return QSingleton<ZELParserManager>::getInstance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::Plc);
        QString why;
        QVERIFY2(E2E::prepareNewProject(folder.path(), sim.startLan(), &why), qPrintable(why));
        boxes.reset(new BoxWatcher);
    }

    void newProjectHoldsTheFoundPlc()
    {
        QString why;
        const bool made = E2E::newProjectOnline(QStringLiteral("PlcProject"), &why);
        QVERIFY2(made, qPrintable(why + boxes->texts()));
        ZELProjectTreeViewer* tree = E2E::projectTree();
        QTreeWidgetItem* device = tree->getDeviceNode(QStringLiteral("device"));
        QVERIFY(device);
        const auto description = store()->getMainConfiguration(QStringLiteral("device"));
        QVERIFY(description);
        QCOMPARE(description->deviceCategory, QStringLiteral("PLC"));
        QCOMPARE(description->device.info.name, QStringLiteral("VP500"));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("projects/PlcProject"))).isDir());

        // A PLC takes programs: its node offers "Add POU".
        QStringList entries;
        E2E::runTreeCommand(tree, device, QString(), &entries);
        QVERIFY2(entries.contains(QStringLiteral("Add POU")), qPrintable(entries.join(QLatin1Char(','))));
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->boxes.isEmpty() ? QString() : boxes->boxes.first().text));
    }

    void addDeviceOpensItsDialog()
    {
        ZELProjectTreeViewer* tree = E2E::projectTree();
        QVERIFY(tree && tree->getProjectItem());
        QString title;
        int candidates = -1;
        auto shown = E2E::whenShown("ZELStudio::addDeviceDialog", [&](QWidget* dialog) {
            title = dialog->windowTitle();
            candidates = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->topLevelItemCount();
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
        }, 10000);
        QVERIFY(E2E::runTreeCommand(tree, tree->getProjectItem(), QStringLiteral("Add device")));
        QVERIFY(*shown);
        QCOMPARE(title, QStringLiteral("Add device"));
        QVERIFY(candidates > 0);   // the installed servo drives
        // Cancelled: the project keeps its one device.
        QCOMPARE(int(store()->getProjectNode()->configurations.configurations.size()), 1);
    }
};

VELMORA_E2E_MAIN(TestNewProject)
#include "tst_newproject.moc"
