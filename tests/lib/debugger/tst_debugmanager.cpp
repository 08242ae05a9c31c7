// The process-wide debug registry and the build's loader thread.

#include "debughelpthread.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "debugsolution.h"
#include "debugtestsupport.h"
#include "log/log.h"
#include "logtext.h"
#include "parser/opcuadebugsource.h"
#include "pou.h"
#include "../../project/storefixture.h"
#include "qsingleton.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

DebugManager* manager()
{
    return QSingleton<DebugManager>::getInstance();
}

// A program with a 32768-byte variable zone and one global.
const QByteArray kProgram = R"(
typedef short IEC_INT;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
__attribute__((section(".VARIABLE_ZONE"))) unsigned char zone[32768];
__IEC_INT_t CONFIG__G1;
)";

} // namespace

class TestDebugManager : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("debugger_manager");
    QString m_so;

    std::shared_ptr<DebugSolution> loadable(const std::string& device)
    {
        auto s = std::make_shared<DebugSolution>();
        s->setElfFile(m_so.toStdString());
        s->setIecToCFile(m_dir.filePath(QStringLiteral("iectoc.txt")).toStdString());
        s->setDeviceName(device);
        VarMap vars;
        vars["CONFIG"] = {};
        VariableInfo g;
        g.name = "CONFIG__G1";
        g.typeCode = 2;
        g.byteLen = 2;
        vars["CONFIG"].push_back(g);
        s->setVarMap(vars);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
        m_so = m_dir.filePath(QStringLiteral("program.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("program.c"), kProgram, m_so);
        QVERIFY2(error.isEmpty() || error == QLatin1String("gcc is not installed"), qPrintable(error));
        QVERIFY(debugtest::writeFile(m_dir.filePath(QStringLiteral("iectoc.txt")), QByteArray()));
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void cleanup()
    {
        manager()->clearDebugSolution();
        manager()->setCurDeviceName(std::string());
    }

    void unknownNamesAreLogged()
    {
        manager()->addOneDebugSolution("B1", std::make_shared<DebugSolution>());
        manager()->addOneDebugSolution("A1", std::make_shared<DebugSolution>());
        QVERIFY(!manager()->getDebugSolution("NOPE"));
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(
            QStringLiteral("DebugManager::getDebugSolution, m_mapDeviceDebug has device name:B1")));
        const QString log = VelmoraTest::logText(m_logDir.path());
        QVERIFY(log.contains(QStringLiteral("DebugManager::getDebugSolution, find null! name:NOPE")));
        QVERIFY(log.contains(QStringLiteral("DebugManager::getDebugSolution, m_mapDeviceDebug size:2")));
        // One line per registered device for each miss (the log may be kept in more than one file).
        QCOMPARE(log.count(QStringLiteral("m_mapDeviceDebug has device name:")),
                 2 * log.count(QStringLiteral("find null! name:NOPE")));
        QVERIFY(log.indexOf(QStringLiteral("has device name:A1")) < log.indexOf(QStringLiteral("has device name:B1")));
    }

    void registry()
    {
        auto first = std::make_shared<DebugSolution>();
        auto second = std::make_shared<DebugSolution>();
        manager()->addOneDebugSolution("D1", first);
        manager()->addOneDebugSolution("D1", second);
        QCOMPARE(manager()->getDebugSolution("D1"), second);

        // Renaming onto a name that has a solution keeps that one.
        auto other = std::make_shared<DebugSolution>();
        manager()->addOneDebugSolution("D2", other);
        manager()->renameDevice("D1", "D2");
        QCOMPARE(manager()->getDebugSolution("D2"), other);
        QVERIFY(!manager()->getDebugSolution("D1"));
        manager()->renameDevice("D2", "D3");
        QCOMPARE(manager()->getDebugSolution("D3"), other);

        // The breakpoints of the current device only.
        std::map<uint32_t, BreakPointInfo> out{{7, BreakPointInfo()}};
        manager()->getAllBreakPoint(out);
        QCOMPARE(out.size(), size_t(1)); // no current device: unchanged
        BreakPointInfo point;
        point.address = 99;
        other->setBreakPoint(point);
        manager()->setCurDeviceName("D3");
        QCOMPARE(manager()->getCurDebugSolution(), other);
        manager()->getAllBreakPoint(out);
        QCOMPARE(out.size(), size_t(1));
        QVERIFY(out.count(99));
    }

    void everyDeviceChoiceIsSignalled()
    {
        QSignalSpy switched(manager()->getDebugModule(), &ZELDebugger::DebugModule::switchDebugDeviceSignal);
        manager()->setCurDeviceName("PLC1");
        manager()->setCurDeviceName("PLC1");
        QCOMPARE(switched.size(), 2);
        QCOMPARE(switched.at(1).at(0).toString(), QStringLiteral("PLC1"));
        QCOMPARE(manager()->getCurDeviceName(), std::string("PLC1"));
        // A registered session takes over; none given back restores the own one.
        ZELDebugger::DebugModule session;
        QSignalSpy sessionSwitched(&session, &ZELDebugger::DebugModule::switchDebugDeviceSignal);
        ZELDebugger::DebugModule* own = manager()->getDebugModule();
        manager()->setDebugModule(&session);
        manager()->setCurDeviceName("PLC2");
        QCOMPARE(sessionSwitched.size(), 1);
        manager()->setDebugModule(nullptr);
        QCOMPARE(manager()->getDebugModule(), own);
    }

    void zoneUse_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0u << "Variable zone used percentage: 0.00%";
        QTest::newRow("1000") << 1000u << "Variable zone used percentage: 1.53%";
        QTest::newRow("half") << 32768u << "Variable zone used percentage: 50.00%";
        QTest::newRow("nearly full") << 65535u << "Variable zone used percentage: 100.00%";
        QTest::newRow("beyond") << 70000u << "Variable zone used percentage: 106.81%";
    }
    void zoneUse()
    {
        QFETCH(quint32, size);
        QFETCH(QString, text);
        QCOMPARE(DebugHelpThread::zoneUseText(size), text);
    }

    void loaderThreadHandsBack()
    {
        if (!QFile::exists(m_so))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        manager()->addOneDebugSolution("PLC1", loadable("PLC1"));
        DebugHelpThread thread(3, QStringLiteral("PLC1"));
        QSignalSpy back(&thread, &DebugHelpThread::handleElfDown);
        thread.start();
        QVERIFY(back.wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(!thread.isRunning(), 10000);
        QVERIFY(!thread.isBusy());
        QCOMPARE(back.at(0).at(0).toInt(), 3);
        QCOMPARE(back.at(0).at(1).toString(), QStringLiteral("Variable zone used percentage: 50.00%"));
        QVERIFY(manager()->getDebugSolution("PLC1")->getIsInit());

        // Reused for a device without a solution: an empty text, still handed back.
        thread.setDevice(4, QStringLiteral("NONE"));
        thread.start();
        QVERIFY(back.wait(60000));
        QCOMPARE(back.at(1).at(0).toInt(), 4);
        QCOMPARE(back.at(1).at(1).toString(), QString());
    }

    void overlappingLoadsAllSucceed()
    {
        if (!QFile::exists(m_so))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        std::vector<std::unique_ptr<DebugHelpThread>> threads;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "DEV" + std::to_string(i);
            manager()->addOneDebugSolution(name, loadable(name));
            threads.push_back(std::make_unique<DebugHelpThread>(i, QString::fromStdString(name)));
            spies.push_back(std::make_unique<QSignalSpy>(threads.back().get(), &DebugHelpThread::handleElfDown));
        }
        for (auto& thread : threads)
            thread->start();
        manager()->init(); // a project opening meanwhile
        for (size_t i = 0; i < spies.size(); ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(spies[i]->size(), 1, 60000);
            QCOMPARE(spies[i]->at(0).at(1).toString(), QStringLiteral("Variable zone used percentage: 50.00%"));
        }
        for (int i = 0; i < 4; ++i) {
            const auto solution = manager()->getDebugSolution("DEV" + std::to_string(i));
            QVERIFY(solution->getIsInit());
            QCOMPARE(solution->getVarInfo().at("CONFIG").size(), size_t(1)); // merged once
        }
    }

    void functionBlockInstancesReachTheSession()
    {
        // The store decides which typedefs are function blocks of the device.
        StoreFixture::freshProject({QStringLiteral("PLC1")});
        auto block = std::make_shared<Pou>();
        block->name = QStringLiteral("CTRL");
        block->pouType = FunctionBlockPou;
        StoreFixture::store()->addPou(QStringLiteral("PLC1"), block, {});
        const QString so = m_dir.filePath(QStringLiteral("blocks.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("blocks.c"), R"(
typedef short IEC_INT;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
typedef struct { __IEC_INT_t IN; } CTRL;
typedef struct { CTRL C1; __IEC_INT_t X; } MAIN;
MAIN RESOURCE1__INST;
CTRL CONFIG__GVL__C2;
)", so);
        if (error == QLatin1String("gcc is not installed"))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        auto solution = loadable("PLC1");
        solution->setElfFile(so.toStdString());
        manager()->addOneDebugSolution("PLC1", solution);
        DebugHelpThread thread(0, QStringLiteral("PLC1"));
        QSignalSpy back(&thread, &DebugHelpThread::handleElfDown);
        thread.start();
        QVERIFY(back.wait(60000));
        // Handed to the session on this (the manager's) thread after the load.
        QTRY_COMPARE(manager()->getDebugModule()->getFunctionBlockUseInfo(QStringLiteral("PLC1"), QStringLiteral("CTRL")),
                     (QSet<QString>{QStringLiteral("INST.C1"), QStringLiteral("CONFIG.CONFIG__GVL__C2")}));
        QVERIFY(manager()->getDebugModule()->getFunctionBlockUseInfo(QStringLiteral("PLC1"), QStringLiteral("MAIN")).isEmpty());
        StoreFixture::freshProject({});
    }

    void opcUaExportFindsTheDebugger()
    {
        if (!QFile::exists(m_so))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        manager()->setCurDeviceName("PLC1");
        auto solution = loadable("PLC1");
        QVERIFY(solution->init());
        manager()->addOneDebugSolution("PLC1", solution);
        const auto source = OpcUaDebugSource::installed();
        QVERIFY(source);
        QCOMPARE(source->getCurDeviceName(), QStringLiteral("PLC1"));
        QVERIFY(!source->getDebugSolution(QStringLiteral("OTHER")));
        const auto view = source->getDebugSolution(QStringLiteral("PLC1"));
        QVERIFY(view);
        view->buildFindMap();
        OpcUaVariableLocation location;
        QVERIFY(view->getOneVarInfo(QStringLiteral("CONFIG.CONFIG__G1"), location));
        QCOMPARE(location.area, NotLocated);
        QCOMPARE(quint64(location.address), debugtest::readelfSymbols(m_so).value(QStringLiteral("CONFIG__G1")));
        QVERIFY(!view->getOneVarInfo(QStringLiteral("CONFIG.NONE"), location));
    }
};

QTEST_GUILESS_MAIN(TestDebugManager)
#include "tst_debugmanager.moc"
