// The output pane building the generated code of an in-memory project with
// the stand-in compiler and the real tool chain.

#include "../../project/storefixture.h"
#include "code/ieccodemanager.h"
#include "debughelpthread.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "pipelinefixture.h"
#include "pou.h"
#include "zelcompileinfoviewer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<Task> task(const QString& name, const QString& priority, const QString& offset, const QString& capture)
{
    auto t = std::make_shared<Task>();
    t->name = name;
    t->kind = IntervalTask;
    t->priority = priority;
    t->offset = offset;
    t->inputCapture = capture;
    return t;
}

} // namespace

class TestCompileInfoViewer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A project of one PLC, "PLC1", in the store.
    std::shared_ptr<Configuration> projectWithOnePlc(const QString& file)
    {
        auto* store = StoreFixture::store();
        store->setProjectInfo(std::make_shared<PLCOPENProject>(), m_dir.filePath(file), m_dir.path());
        auto description = StoreFixture::description("PLC-M");
        description->device.identification.type = "50001";
        auto device = std::make_shared<Configuration>();
        device->name = "PLC1";
        device->hardwareConfiguration = description;
        store->addDevice(device);
        return device;
    }

private slots:
    void init() { buildtest::resetSettings(); }

    void buildsTheGeneratedDevices()
    {
        auto device = projectWithOnePlc("P.project");
        device->taskConfig.addTask(task("Main", "1", "100", "10"));
        device->taskConfig.addTask(task("Second", "1", "0", "0"));
        auto* code = QSingleton<IECCodeManager>::getInstance();
        code->clearData();
        QVERIFY(code->saveIECCode("PLC1", buildtest::sampleText("plc"), {}));

        // The device's debug solution, as the project tree registers it before
        // a build: the loader thread reads the built program afterwards.
        const QString buildPath = code->getBuildPath("PLC1");
        auto solution = std::make_shared<DebugSolution>();
        solution->setElfFile((buildPath + "/task.elf").toStdString());
        solution->setIecToCFile((buildPath + "/iectoc.txt").toStdString());
        solution->setDeviceName("PLC1");
        QSingleton<DebugManager>::getInstance()->addOneDebugSolution("PLC1", solution);

        ZELCompileInfoViewer pane;
        QSignalSpy finished(&pane, &ZELCompileInfoViewer::compileFinishedSignals);
        QSignalSpy captured(&pane, &ZELCompileInfoViewer::handleCaptureOpt);
        QCOMPARE(pane.compileProject(), 0);
        QCOMPARE(pane.compileProject(), -1); // one build at a time
        QVERIFY(captured.wait(120000));
        QCOMPARE(captured.first().first().toInt(), 1);
        QVERIFY2(finished.isEmpty(), qPrintable(pane.toPlainText()));
        const QString build = code->getBuildPath("PLC1");
        QVERIFY(QFileInfo(build + "/task.bin").size() > 0);
        QFile offsets(build + "/TASKOFFSET.h");
        QVERIFY(offsets.open(QIODevice::ReadOnly));
        QVERIFY(offsets.readAll().startsWith("#define MAIN__OFFSET 100\n#define MAIN__INPUTCAPTURE 0x0000000a\n"));
        QVERIFY(pane.toPlainText().contains("warning: C0800: Tasks 'Main, Second' have the same priority [1]."));
        QCOMPARE(pane.getCompileWarningNum("PLC1"), 1);
        QCOMPARE(pane.getCompileErrorNum("PLC1"), 0);
        // The compiler says nothing when it succeeds: the device's build
        // still ends with its summary, once.
        QCOMPARE(pane.toPlainText().count(" error(s), "), 1);
        QVERIFY2(pane.toPlainText().contains("0 error(s), 1 warning(s) found."), qPrintable(pane.toPlainText()));
        // The variable zone's use is printed once the program's debug information is read.
        QVERIFY(solution->getIsInit());
        const QString zoneLine = DebugHelpThread::zoneUseText(solution->getSize());
        QVERIFY(solution->getSize() > 0);
        QVERIFY2(pane.toPlainText().contains(zoneLine), qPrintable(pane.toPlainText()));
        QSingleton<DebugManager>::getInstance()->removeDebugSolution("PLC1");
        code->clearData();
    }

    // A compiler error: the problem record names the built device and the
    // POU line of the error (whichever device the debugger is on), and the
    // progress line reports the error, not a completion.
    void failedBuildReportsItsProblems()
    {
        projectWithOnePlc("Q.project");
        auto* code = QSingleton<IECCodeManager>::getInstance();
        code->clearData();
        QVERIFY(code->saveIECCode("PLC1", buildtest::badText(), {}));
        auto* debug = QSingleton<DebugManager>::getInstance();
        debug->setCurDeviceName("OTHER");
        auto solution = std::make_shared<DebugSolution>();
        BreakPointInfo origin;
        origin.pouName = "x";
        origin.position = 2;
        solution->setIecToOrigin({{3, origin}}); // the line of "a := xyz;"
        debug->addOneDebugSolution("PLC1", solution);

        ZELCompileInfoViewer pane;
        QSignalSpy progress(&pane, &ZELCompileInfoViewer::compileProcessInfo);
        QString problemDevice;
        std::vector<std::shared_ptr<CompileErrorLineInfo>> records;
        connect(&pane, &ZELCompileInfoViewer::errorLines, this,
                [&](const QString& deviceName, const std::vector<std::shared_ptr<CompileErrorLineInfo>>& lines) {
                    problemDevice = deviceName;
                    records = lines;
                });
        QSignalSpy captured(&pane, &ZELCompileInfoViewer::handleCaptureOpt);
        QCOMPARE(pane.compileProject(), 0);
        QVERIFY(captured.wait(120000));
        QStringList texts;
        for (const auto& call : progress)
            texts << call.at(2).toString();
        QVERIFY2(texts.contains("Compilation error occurred"), qPrintable(texts.join('|')));
        QVERIFY2(!texts.contains("Compilation completed"), qPrintable(texts.join('|')));
        // The compiler's own summary line is the device's summary: not a second one.
        QCOMPARE(pane.toPlainText().count(" error(s), "), 1);
        QVERIFY2(pane.toPlainText().contains("1 error(s), 0 warning(s) found."), qPrintable(pane.toPlainText()));
        QCOMPARE(problemDevice, QStringLiteral("PLC1"));
        QVERIFY2(records.size() == 1, qPrintable(pane.toPlainText()));
        QCOMPARE(records.front()->deviceName, QStringLiteral("PLC1"));
        QCOMPARE(records.front()->stLine, quint64(3));
        QCOMPARE(records.front()->fileName, QStringLiteral("x"));
        QCOMPARE(records.front()->line, quint64(2));
        QVERIFY2(records.front()->message.startsWith("C0046"), qPrintable(records.front()->message));
        debug->removeDebugSolution("PLC1");
        code->clearData();
    }
};

QTEST_MAIN(TestCompileInfoViewer)
#include "tst_compileinfoviewer.moc"
