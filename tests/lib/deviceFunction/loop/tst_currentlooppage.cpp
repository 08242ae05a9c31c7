// The current loop page: the diagram file beside the drive's description,
// the error shown in its place, and a diagram read once while it is bound.

#include "messageboxanswerer.h"
#include "steppagebench.h"

#include "commcontroller.h"
#include "currentlooppageview.h"
#include "diagramnodeitem.h"
#include "diagramparametercontroller.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "loopdiagramview.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;
using namespace DriveTest;

class TestCurrentLoopPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("currentlooppage");

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }
    void cleanupTestCase()
    {
        if (ZELDebugger::CommController::sm_pInstance)
            ZELDebugger::CommController::sm_pInstance->clearAllThread();
        ZELLogger::shutdownLogger();
    }

    void pathBesideTheDescription()
    {
        auto description = std::make_shared<HardwareConfiguration>();
        QCOMPARE(currentLoopDiagramConfigPath(description), QString());
        QCOMPARE(currentLoopDiagramConfigPath(nullptr), QString());
        description->devicePath = QStringLiteral("/lib/RX/1.0");
        QCOMPARE(currentLoopDiagramConfigPath(description), QStringLiteral("/lib/RX/1.0/current_loop.json"));
    }

    void missingFileShowsTheError()
    {
        Bench<CurrentLoopPageView> bench;
        QVERIFY(bench.start());
        QTemporaryDir folder;
        bench.hw->devicePath = folder.path();
        bench.page->loadData();
        const QString expected = QStringLiteral("Failed to load diagram configuration: cannot open config file: ")
                                 + folder.filePath(QStringLiteral("current_loop.json"));
        QCOMPARE(bench.page->errorLabel()->text(), expected);
        QVERIFY(!bench.page->errorLabel()->isHidden());
        QVERIFY(bench.page->diagramView()->isHidden());
        QVERIFY(!bench.page->hasParameterBinding());

        bench.hw->devicePath.clear();
        bench.page->loadData();
        QCOMPARE(bench.page->errorLabel()->text(),
                 QStringLiteral("Failed to load diagram configuration: Invalid path"));
    }

    void boundDiagramIsReadOnce()
    {
        Bench<CurrentLoopPageView> bench;
        QVERIFY(bench.start());
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_LOOP_TEMPLATE), folder.filePath(QStringLiteral("current_loop.json"))));
        bench.hw->devicePath = folder.path();
        bench.page->loadData();
        QVERIFY(bench.page->errorLabel()->isHidden());
        QVERIFY(!bench.page->diagramView()->isHidden());
        QVERIFY(bench.page->hasParameterBinding());
        const QList<DiagramNodeItem*> blocks = bench.page->diagramView()->paramNodeItems();
        QCOMPARE(blocks.size(), 3);
        // The filter's spin box is not one the controller binds.
        QCOMPARE(bench.page->diagramParameterController()->bindings().size(), 2);

        // The same path again, in other letters too: the same blocks.
        bench.page->loadData();
        QCOMPARE(bench.page->diagramView()->paramNodeItems(), blocks);
        // A path that differs only in letter case names the loaded file.
        bench.hw->devicePath = folder.path().toUpper();
        QVERIFY(bench.hw->devicePath != folder.path());
        bench.page->loadData();
        QVERIFY(bench.page->errorLabel()->isHidden());
        QCOMPARE(bench.page->diagramView()->paramNodeItems(), blocks);
    }

    // A diagram that was shown and then fails to load leaves nothing bound:
    // no poll, and Upload and Download say why instead of succeeding empty.
    void failedReloadLeavesNothingBound()
    {
        Bench<CurrentLoopPageView> bench;
        QVERIFY(bench.start());
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_LOOP_TEMPLATE), folder.filePath(QStringLiteral("current_loop.json"))));
        bench.hw->devicePath = folder.path();
        DbgTest::goOnline();
        bench.page->loadData();
        QCOMPARE(bench.page->diagramParameterController()->bindings().size(), 2);

        QTemporaryDir empty;
        bench.hw->devicePath = empty.path();
        bench.page->loadData();
        QVERIFY(!bench.page->errorLabel()->isHidden());
        QVERIFY(bench.page->diagramView()->paramNodeItems().isEmpty());
        QVERIFY(bench.page->diagramParameterController()->bindings().isEmpty());
        QVERIFY(!bench.page->diagramParameterController()->isPolling());

        bench.registers->clearRequests();
        MessageBoxAnswerer answers;
        QVERIFY(!bench.page->uploadStepData(true, false));
        QVERIFY(!bench.page->downloadStepData());
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 10000);
        for (const QString& text : answers.texts)
            QCOMPARE(text, QStringLiteral("Diagram parameters are not bound. Please check the diagram configuration."));
        QVERIFY(bench.registers->requests().isEmpty());
        DbgTest::goOffline();
    }
};

QTEST_MAIN(TestCurrentLoopPage)
#include "tst_currentlooppage.moc"
