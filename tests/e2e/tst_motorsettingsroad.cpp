// The motor settings road in the real window: a project of the installed
// RX7T-MQ servo drive bound to the simulated drive on loopback. The tree's
// motor settings node opens the wizard, Next leads to its phase
// identification step, which shows what the drive holds, follows the
// encoder angle while shown, and runs the drive's phase identification to
// its outcome.
#include "e2eprogram.h"
#include "e2eservodrive.h"
#include "e2esteps.h"

#include "dbgtestsupport.h"
#include "extendtypes.h"
#include "inputLineEdit.h"
#include "motorfeedbackpageview.h"
#include "motorsettingsfunctionview.h"
#include "simprocedure.h"
#include "simstationregisters.h"
#include "zelprojecttreeviewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

using namespace ZELStudio;

namespace {

// The drive (unit 0 on Modbus TCP) and the registers of its motor settings
// description.
constexpr uint8_t kUnit = 0;
constexpr quint16 kServoStatus = 0x0301;
constexpr quint16 kCurrent = 0x0C00;
constexpr quint16 kCurrentLimit = 0x0C01;
constexpr quint16 kStart = 0x0C02;
constexpr quint16 kState = 0x0C10;
constexpr quint16 kPositionOffset = 0x0C20;
constexpr quint16 kAngleOffset = 0x0C21;

} // namespace

class TestMotorSettingsRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::unique_ptr<E2E::SimServoDrive> m_drive;
    QString m_device;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_drive = std::make_unique<E2E::SimServoDrive>();
        QString why;
        m_device = E2E::openServoProject(m_work.filePath(QStringLiteral("servo")), &why);
        QVERIFY2(!m_device.isEmpty(), qPrintable(why));
    }

    void cleanupTestCase() { E2E::leaveOnline(); }

    void phaseIdentificationRunsToItsOutcome()
    {
        MotorSettingsFunctionView* window = nullptr;
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItem* item : E2E::itemsOfKind(m_device, DeviceFunctionNode)) {
            QWidget* bound = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
            window = qobject_cast<MotorSettingsFunctionView*>(bound);
            if (!window && bound)
                window = bound->findChild<MotorSettingsFunctionView*>();
            if (window) {
                node = item;
                break;
            }
        }
        QVERIFY2(node, "no motor settings node under the servo");
        MotorFeedbackPageView* page = window->feedbackPage();
        QVERIFY(page);

        DeviceSim::SimStationRegisters& registers = m_drive->registers();
        registers.setRegister(kUnit, kServoStatus, 1);
        registers.setRegister(kUnit, kCurrent, 60);
        registers.setRegister(kUnit, kCurrentLimit, 300);
        registers.setRegister(kUnit, kPositionOffset, 1234);
        registers.setRegister(kUnit, kAngleOffset, 16384);
        DeviceSim::SimRegisterProcedure run(registers, kUnit, kStart, kState);
        run.setSequence(1, {4, 4, 1});

        // The user opens the wizard first and goes online with it open.
        E2E::projectTree()->treeItemDoubleClicked(node, 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
        m_drive->bind(m_device);
        DbgTest::goOnline();

        // The user steps forward to the phase identification page, which
        // shows what the drive holds.
        QTest::mouseClick(window->nextButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        QCOMPARE(page->getStepText(), QStringLiteral("Phase identification"));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentEdit()->text(), QStringLiteral("60"), 10000);
        QCOMPARE(page->positionOffsetEdit()->text(), QStringLiteral("1234"));
        QCOMPARE(page->stateEdit()->text(), QStringLiteral("Not running yet"));
        QVERIFY(page->startButton()->isEnabled());
        QCOMPARE(E2E::modalText(), QString());

        // While shown, the page follows the drive's encoder angle.
        QVERIFY(window->monitorTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(page->angleOffsetEdit()->text(), QStringLiteral("16384"), 10000);

        // Start runs the drive's procedure until it reports its end; the
        // outcome box names the offsets read back.
        QString outcome;
        const auto box = E2E::whenShown(
            "QMessageBox",
            [&outcome](QWidget* shown) {
                auto* message = qobject_cast<QMessageBox*>(shown);
                outcome = message ? message->text() : QStringLiteral("?");
                shown->close();
            },
            30000);
        QTest::mouseClick(page->startButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 30000);
        QCOMPARE(outcome, QStringLiteral("Phase identification successful\nEncoder position offset\uFF1A1234\n"
                                         "Encoder angle offset\uFF1A16384"));
        QCOMPARE(run.startWrites(), QVector<uint16_t>({1}));
        QVERIFY(run.stateReads() >= 3);
        QCOMPARE(page->stateEdit()->text(), QStringLiteral("Phase identification successful"));
        QTRY_VERIFY_WITH_TIMEOUT(page->startButton()->isEnabled(), 10000);
        QVERIFY(!window->isRunActive());
    }
};

VELMORA_E2E_MAIN(TestMotorSettingsRoad)
#include "tst_motorsettingsroad.moc"
