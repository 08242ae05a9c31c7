// The homing road in the real window: a project of the installed RX7T-MQ
// servo drive, bound to the simulated drive on loopback. The drive's
// "Homing" node opens the homing page with the drive's settings, the
// animation and help of the drive's homing type; Start follows the homing
// the drive runs (begun at the drive) until it reports the end, and Stop
// ends the following without a write to the drive.
#include "e2eprogram.h"
#include "e2eservodrive.h"
#include "e2esteps.h"

#include "base/qsingleton.h"
#include "dbgtestsupport.h"
#include "extendtypes.h"
#include "homefunctionview.h"
#include "homepageview.h"
#include "simprocedure.h"
#include "simstationregisters.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidgetItem>
#include <QVector>

#include <memory>

using namespace ZELStudio;

namespace {

// The homing items of the installed description.
constexpr quint16 kStartHome = 0x0600;
constexpr quint16 kHomeType = 0x0601;
constexpr quint16 kHomeState = 0x0606;
// Type 35, acceleration 1000 rpm/s, speeds 55.5 and 10.0 rpm, offset -20.
const QVector<quint16> kSettings{35, 1000, 555, 100, quint16(-20)};

} // namespace

class TestHomingRoad : public QObject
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

    void homingPageFollowsTheDrivesHoming()
    {
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItem* item : E2E::itemsOfKind(m_device, DeviceFunctionNode))
            if (item->text(0) == QStringLiteral("Homing"))
                node = item;
        QVERIFY(node);
        auto* window = qobject_cast<HomeFunctionView*>(ZELProjectTreeViewer::nodeInfo(node).bindWidget);
        QVERIFY(window);
        HomePageView* page = window->homePage();
        QVERIFY(page);

        // The drive (the project's drive is unit 0 on Modbus TCP): its
        // homing settings, and a homing it runs itself.
        m_drive->registers().setRegisters(0, kHomeType, kSettings);
        DeviceSim::SimRegisterProcedure homing(m_drive->registers(), 0, kStartHome, kHomeState);
        homing.setSequence(1, {1, 1, 19});

        m_drive->bind(m_device);
        DbgTest::goOnline();
        E2E::projectTree()->treeItemDoubleClicked(node, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);

        // The page shows what the drive holds, with the type's animation
        // and help.
        QTRY_COMPARE_WITH_TIMEOUT(page->typeCombo()->currentText(), QStringLiteral("Current position"), 10000);
        QCOMPARE(page->input(HomePageView::Speed1)->value(), 55.5);
        QCOMPARE(page->input(HomePageView::Offset)->value(), -20.0);
        QCOMPARE(page->movie()->state(), QMovie::Running);
        QVERIFY(page->movie()->fileName().endsWith(QStringLiteral("/Movies/Homing_35.gif")));
        QVERIFY2(page->detailsBrowser()->toPlainText().startsWith(QStringLiteral("Current position\n\n")),
                 qPrintable(page->detailsBrowser()->toPlainText()));
        QVERIFY(page->startButton()->isEnabled());
        QVERIFY(!page->stopButton()->isEnabled());
        QCOMPARE(E2E::modalText(), QString());

        m_drive->registers().clearRequests();
        homing.startOnDrive();
        // No box may stand in the way (it is closed so that the road fails
        // instead of waiting).
        const auto box = E2E::whenShown("QMessageBox", [](QWidget* shown) { shown->close(); }, 5000);
        QTest::mouseClick(page->startButton(), Qt::LeftButton);
        QVERIFY(!*box);
        QVERIFY(page->stopButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(page->stateLabel()->text(), QStringLiteral("19 [Homing complete]"), 15000);
        // A register drive is followed until the user stops.
        QVERIFY(window->isRunActive());
        QTest::mouseClick(page->stopButton(), Qt::LeftButton);
        QVERIFY(!window->isRunActive());
        QVERIFY(page->startButton()->isEnabled());
        QVERIFY(!page->stopButton()->isEnabled());
        QVERIFY(homing.stateReads() >= 3);
        // Neither Start nor Stop wrote to the drive.
        for (const auto& request : m_drive->registers().requests())
            QVERIFY2(request.function != 6 && request.function != 16, qPrintable(QString::number(request.function)));
        QCOMPARE(E2E::modalText(), QString());
    }
};

VELMORA_E2E_MAIN(TestHomingRoad)
#include "tst_homingroad.moc"
