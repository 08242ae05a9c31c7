// What the program installs at start: after ProgramSeams::install() the
// factory entries and hooks that have a real class make that class instead
// of their default.

#include "startup/programseams.h"

#include "configuration.h"
#include "debugmanager.h"
#include "connector.h"
#include "devicefunctionmoduleregistry.h"
#include "debugmodule.h"
#include "devicepagefactories.h"
#include "deviceparameterdownloadmanage.h"
#include "diagnosticfaultlist.h"
#include "hardwareconfiguration.h"
#include "messageboxsink.h"
#include "oscilloscopewidget.h"
#include "base/projecttreenodeinfo.h"
#include "plcopenproject.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "qsingleton.h"
#include "stpouviewer.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QtTest>

#include <memory>

using namespace ZELStudio;

namespace {

const QString kDevice = QStringLiteral("PLC");

std::shared_ptr<Pou> pouIn(const QString& name, int language)
{
    auto pou = std::make_shared<Pou>();
    pou->name = name;
    pou->language = language;
    return pou;
}

ZELDebugger::DebugModule* debugModule()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

} // namespace

class TestProgramSeams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSingleton<ZELParserManager>::getInstance()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(),
                                                                    QString());
        auto device = std::make_shared<Configuration>();
        device->name = kDevice;
        QVERIFY(QSingleton<ZELParserManager>::getInstance()->addDevice(device));
        QVERIFY(QSingleton<ZELParserManager>::getInstance()->addPou(kDevice, pouIn(QStringLiteral("P"), StLanguage), {}));
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(kDevice.toStdString());
    }

    void installReplacesEveryDefaultThatHasARealClass()
    {
        QWidget tree;
        const auto st = QSingleton<ZELParserManager>::getInstance()->getPou(kDevice, QStringLiteral("P"));
        const auto il = pouIn(QStringLiteral("Q"), IlLanguage);

        // The defaults: a plain page for any POU, no online instance views.
        ProjectTreeFactories::reset();
        std::unique_ptr<QWidget> plain(ProjectTreeFactories::pouEditor(&tree, kDevice, st));
        QVERIFY(plain);
        QVERIFY(!qobject_cast<ZELEditor::BaseViewer*>(plain.get()));
        ZELEditor::STPouViewer source(nullptr, kDevice, st);
        debugModule()->insertToBaseViewerMap(kDevice, QStringLiteral("P(INST)"), &source);
        debugModule()->createDebugView();
        QString key = QStringLiteral("P(INST)");
        QVERIFY(!debugModule()->getDebugViewer(key));

        // A drive whose description lists the oscilloscope function.
        auto drive = std::make_shared<HardwareConfiguration>();
        auto scopeFunction = std::make_shared<Connector>();
        scopeFunction->moduleType = QStringLiteral("60001");
        scopeFunction->strexplicit = QStringLiteral("true");
        scopeFunction->slotData->slotName = QStringLiteral("Oscilloscope");
        drive->device.connectors = {scopeFunction};
        DevicePageFactories::reset();
        QVERIFY(!DevicePageFactories::drivePage(&tree, kDevice, OscilloscopeNode, drive));
        // The store's messages go to the log only.
        ProjectMessages::setSink(nullptr);
        QVERIFY(!ProjectMessages::sink()->opensWindows());

        // By default a controller's configuration goes page by page, without
        // the start and end requests of the download session.
        const auto plainDownload = ProjectTreeFactories::parameterDownload();
        QVERIFY(plainDownload);
        QVERIFY(!dynamic_cast<DeviceParameterDownloadManage*>(plainDownload.get()));
        std::unique_ptr<QWidget> plainFaults(DevicePageFactories::treePage(&tree, kDevice, FaultListNode));
        QVERIFY(!qobject_cast<DiagnosticFaultList*>(plainFaults.get()));

        ProgramSeams::install();
        QVERIFY(ProgramSeams::installed().contains(QStringLiteral("POU editor")));
        // The project tree opens auto tuning (60022) through the registry.
        QVERIFY(ProgramSeams::installed().contains(QStringLiteral("auto tuning function")));
        QVERIFY(DeviceFunctionModuleRegistry::instance().isRegistered(60022));
        QVERIFY(ProgramSeams::installed().contains(QStringLiteral("debug views")));
        QVERIFY(ProgramSeams::installed().contains(QStringLiteral("message boxes")));

        // The store's messages open message boxes.
        QVERIFY(std::dynamic_pointer_cast<MessageBoxSink>(ProjectMessages::sink()));
        ProjectMessages::setSink(nullptr);
        QVERIFY(ProgramSeams::installed().contains(QStringLiteral("configuration download")));

        // Each tree gets a session of its own.
        const auto session = ProjectTreeFactories::parameterDownload();
        QVERIFY(dynamic_cast<DeviceParameterDownloadManage*>(session.get()));
        QVERIFY(ProjectTreeFactories::parameterDownload() != session);

        std::unique_ptr<QWidget> window(ProjectTreeFactories::pouEditor(&tree, kDevice, st));
        auto* editor = qobject_cast<ZELEditor::STPouViewer*>(window.get());
        QVERIFY(editor);
        QCOMPARE(editor->fileName(), QStringLiteral("P"));
        // A language whose window has not landed keeps its page.
        std::unique_ptr<QWidget> other(ProjectTreeFactories::pouEditor(&tree, kDevice, il));
        QVERIFY(other && !qobject_cast<ZELEditor::BaseViewer*>(other.get()));

        // The oscilloscope node opens the scope view; a drive without the
        // function has no such node.
        std::unique_ptr<QWidget> scope(DevicePageFactories::drivePage(&tree, kDevice, OscilloscopeNode, drive));
        auto* view = qobject_cast<TarselMonitor::OscilloscopeWidget*>(scope.get());
        QVERIFY(view);
        QVERIFY(view->isTreeNodeIsShow());
        QCOMPARE(view->getTreeNodeShowText(), QStringLiteral("Oscilloscope"));
        QVERIFY(!DevicePageFactories::drivePage(&tree, kDevice, OscilloscopeNode, std::make_shared<HardwareConfiguration>()));

        // A controller's "Fault List" node reads its faults.
        std::unique_ptr<QWidget> faultPage(DevicePageFactories::treePage(&tree, kDevice, FaultListNode));
        auto* faults = qobject_cast<DiagnosticFaultList*>(faultPage.get());
        QVERIFY(faults);
        QCOMPARE(faults->deviceName(), kDevice);

        // The debugger's view of an instance is a window of that instance.
        debugModule()->createDebugView();
        auto* copy = qobject_cast<ZELEditor::STPouViewer*>(debugModule()->getDebugViewer(key));
        QVERIFY(copy);
        QVERIFY(copy != &source);
        QCOMPARE(copy->instName(), QStringLiteral("INST"));
        debugModule()->removeFromDebugViewMap(kDevice);
        debugModule()->removeFromBaseViewMap(kDevice);
    }

    void installingTwiceKeepsOneWindow()
    {
        ProgramSeams::install();
        ProgramSeams::install();
        QWidget tree;
        const auto st = QSingleton<ZELParserManager>::getInstance()->getPou(kDevice, QStringLiteral("P"));
        std::unique_ptr<QWidget> window(ProjectTreeFactories::pouEditor(&tree, kDevice, st));
        QVERIFY(qobject_cast<ZELEditor::STPouViewer*>(window.get()));
        QCOMPARE(ProgramSeams::installed().count(QStringLiteral("POU editor")), 1);
    }
};

QTEST_MAIN(TestProgramSeams)
#include "tst_programseams.moc"
