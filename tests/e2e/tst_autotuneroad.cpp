// The auto-tune road in the real window: a project of a servo whose
// description lists auto tuning (function 60022, version 0), bound to the
// simulated drive on loopback. The tree shows the function; its page is the
// first-generation wizard, which goes through its steps and shows the tuned
// values the drive reports in the compare dialog.
#include "e2eprogram.h"
#include "e2esteps.h"

#include "autotunefunctionview.h"
#include "autotuneparametercomparedialog.h"
#include "base/qsingleton.h"
#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "statemachine.h"
#include "devicelistmanager.h"
#include "devicesimulator.h"
#include "simservomodel.h"
#include "simstationregisters.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

using namespace ZELStudio;

namespace {

// The wizard servo of the auto-tune tests, filed as a servo of the RX7T
// family, and its auto tuning function at version 0, both read into the
// catalogue as an imported description would be.
bool installWizardServo(const QString& folder, QString* why)
{
    const QList<QPair<QString, QList<QPair<QString, QString>>>> files{
        {QStringLiteral(VELMORA_AUTOTUNE_DATA_DIR "/devices/Servo/AT-WIZARD/1.0/device.xml"),
         {{QStringLiteral("51103"), QStringLiteral("51101")}}},
        {QStringLiteral(VELMORA_AUTOTUNE_DATA_DIR "/devices/Functions/AT-TUNE/device.xml"),
         {{QStringLiteral("VERSION"), QStringLiteral("0")}}},
    };
    int n = 0;
    for (const auto& file : files) {
        QFile source(file.first);
        if (!source.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read %1").arg(file.first);
            return false;
        }
        QString text = QString::fromUtf8(source.readAll());
        for (const auto& replacement : file.second)
            text.replace(replacement.first, replacement.second);
        const QString path = folder + QStringLiteral("/description%1.xml").arg(++n);
        QFile target(path);
        if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0) {
            *why = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        target.close();
        if (!QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(path)) {
            *why = QStringLiteral("the catalogue refused %1").arg(file.first);
            return false;
        }
    }
    // As at start-up with the two in the per-user library: the window knows
    // the servo as a device it may open.
    E2E::window()->setValidDevices(QSingleton<DeviceListManager>::getInstance()->getMainDevices());
    return true;
}

} // namespace

class TestAutoTuneRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> m_registers;
    std::unique_ptr<DeviceSim::SimServoModel> m_drive;
    QString m_device;

    ZELProjectTreeViewer* tree() const { return E2E::window() ? E2E::window()->projectTree() : nullptr; }

    QTreeWidgetItem* autoTuneItem() const
    {
        for (QTreeWidgetItem* item : E2E::itemsOfKind(m_device, DeviceFunctionNode))
            if (item->text(0) == QLatin1String("Auto tuning"))
                return item;
        return nullptr;
    }

    // Both stations the window may address.
    void setRegister(quint16 address, quint16 value)
    {
        m_registers->setRegister(0, address, value);
        m_registers->setRegister(1, address, value);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window() && E2E::window()->isVisible(), 20000);
        QString why;
        QVERIFY2(installWizardServo(m_work.path(), &why), qPrintable(why));

        // The drive: ready, its last run listed, three tuned gains.
        m_sim = std::make_unique<DeviceSim::DeviceSimulator>();
        // The drive names a model of the wizard servo's description.
        DeviceSim::Identity identity = m_sim->device().identity();
        identity.modelName = "AT-WIZARD-100";
        m_sim->device().setIdentity(identity);
        m_registers = std::make_unique<DeviceSim::SimStationRegisters>(m_sim->device());
        // It answers the link's heartbeat as a servo does.
        m_drive = std::make_unique<DeviceSim::SimServoModel>(m_sim->device(), *m_registers, 0);
        m_drive->setParameterTableVersion("1.0");
        setRegister(0x1000, 1);
        setRegister(0x4100, 1);
        for (int n = 1; n <= 3; ++n) {
            setRegister(quint16(0x5000 + 0x10 * n), quint16(10 * n));
            setRegister(quint16(0x5001 + 0x10 * n), quint16(10 * n + 5));
        }

        m_device = E2E::openModelProject(m_work.filePath(QStringLiteral("tuning")), QStringLiteral("tuning"),
                                         QStringLiteral("AT-WIZARD"), &why);
        QVERIFY2(!m_device.isEmpty(), qPrintable(why));
        DbgTest::bindLanDevice(m_device, m_sim->host(), m_sim->startUdapTcp(), m_sim->startLan(),
                               TarselMonitor::DeviceBase::MODBUS_TCP);
        DbgTest::goOnline();
        QCOMPARE(ZELDebugger::StateMachine::sm_pInstance->getCurrentState(), ZELDebugger::StateMachine::Online);
    }

    void cleanupTestCase()
    {
        DbgTest::goOffline();
        if (ZELDebugger::CommController::sm_pInstance)
            ZELDebugger::CommController::sm_pInstance->clearAllThread();
    }

    void wizardWalksItsSteps()
    {
        QTreeWidgetItem* item = autoTuneItem();
        QVERIFY(item);
        QVERIFY(!item->isHidden());
        auto* wizard = qobject_cast<AutoTuneFunctionView*>(ZELProjectTreeViewer::nodeInfo(item).bindWidget);
        QVERIFY(wizard);
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(wizard->isVisible(), 10000);

        // The first step: Next only.
        QPushButton* previous = wizard->findChild<QPushButton*>(QStringLiteral("pushBtnPrevious"));
        QPushButton* next = wizard->findChild<QPushButton*>(QStringLiteral("pushBtnNext"));
        QPushButton* use = wizard->findChild<QPushButton*>(QStringLiteral("pushBtnUse"));
        auto* stack = wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(previous && next && use && stack);
        QCOMPARE(next->text(), QStringLiteral("Next step"));
        QCOMPARE(stack->currentIndex(), 0);
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isVisible());
        QVERIFY(!use->isVisible());

        // The last step: Download, enabled while the drive is online.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(previous->isEnabled());
        QVERIFY(!next->isVisible());
        QVERIFY(use->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(use->isEnabled(),
                                  qPrintable(QStringLiteral("online %1, %2 requests, device %3/%4")
                                                 .arg(wizard->isOnline())
                                                 .arg(m_registers->requests().size())
                                                 .arg(wizard->DeviceName(), m_device)
                                                 + QStringLiteral(" state %1 debug %2")
                                                       .arg(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()))
                                                       .arg(QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName()))),
                                  10000);

        // Download shows what the drive tuned; Cancel writes nothing.
        int rows = -1;
        QString before;
        m_registers->clearRequests();
        // The dialog reads the drive while it shows; it is answered from a
        // timer once it has listed, never by waiting inside its reads.
        bool answered = false;
        auto shown = E2E::whenShown("ZELStudio::AutoTuneParameterCompareDialog", [&](QWidget* widget) {
            QPointer<AutoTuneParameterCompareDialog> dialog = static_cast<AutoTuneParameterCompareDialog*>(widget);
            auto* poll = new QTimer(dialog);
            QObject::connect(poll, &QTimer::timeout, poll, [&, dialog, poll]() {
                if (!dialog || !dialog->isIdle() || !dialog->downloadButton()->isEnabled())
                    return;
                poll->stop();
                rows = dialog->model()->rowCount();
                before = dialog->model()->item(0, 1)->text();
                answered = true;
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel")),
                                  Qt::LeftButton);
            });
            poll->start(50);
            // A dialog that never lists is closed, so that the road goes on.
            QTimer::singleShot(30000, dialog, [dialog]() {
                if (dialog)
                    dialog->reject();
            });
        });
        QTest::mouseClick(use, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(*shown, 30000);
        QVERIFY(answered);
        QCOMPARE(rows, 3);
        QCOMPARE(before, QStringLiteral("10"));
        for (const auto& request : m_registers->requests())
            QVERIFY(request.function != 6 && request.function != 16);

        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(stack->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(E2E::modalText(), QString(), 10000);
    }
};

VELMORA_E2E_MAIN(TestAutoTuneRoad)
#include "tst_autotuneroad.moc"
