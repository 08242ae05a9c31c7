// The three loop tuning modules: which descriptions get a view, the
// single loop page of their built-in layout, and a device's layout file
// that changes only the module it names.

#include "drivefunctiontestsupport.h"

#include "devicefunctionmoduleregistry.h"
#include "devicefunctionstepcontainer.h"
#include "devicelistmanager.h"
#include "log.h"
#include "loopmodules.h"
#include "positionlooppageview.h"
#include "qsingleton.h"
#include "speedlooppageview.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;

namespace {

QByteArray loopDescription(const QString& version)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<DeviceDescription><Strings namespace=\"local\"><Language lang=\"en\">"
               "<String identifier=\"ModelName\">VT Loop</String></Language></Strings>"
               "<Types namespace=\"local\"/>"
               "<Device><DeviceIdentification><Type>4713</Type><Id>9</Id><Version>%1</Version>"
               "</DeviceIdentification><DeviceInfo><Name>VT-LOOP</Name></DeviceInfo>"
               "<Connector moduleType=\"60032\" interface=\"Common.Local\" role=\"parent\"/>"
               "<Connector moduleType=\"60033\" interface=\"Common.Local\" role=\"parent\"/>"
               "<Connector moduleType=\"60034\" interface=\"Common.Local\" role=\"parent\"/>"
               "</Device></DeviceDescription>\n")
        .arg(version)
        .toUtf8();
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

using Builder = SDeviceFunctionModuleLayout (*)(const std::shared_ptr<HardwareConfiguration>&);

} // namespace

class TestLoopModules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_catalogue;
    QTemporaryDir m_logDir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        static char name[] = "tst_loop_modules";
        ZELLogger::initLogger(name, m_logDir.path());
        DeviceFunctionModuleRegistry::instance();
        for (const QString& version : {QStringLiteral("0"), QStringLiteral("1.0"), QStringLiteral("1")}) {
            const QString folder = m_catalogue.filePath(version);
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(folder + QStringLiteral("/device.xml"), loopDescription(version)));
            QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(folder + QStringLiteral("/device.xml"));
        }
    }
    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void factoryTakesVersionZeroOnly_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("made");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1.0 is no integer") << "1.0" << true;
        QTest::newRow("1") << "1" << false;
    }
    void factoryTakesVersionZeroOnly()
    {
        QFETCH(QString, version);
        QFETCH(bool, made);
        QWidget parent;
        const QString type = QStringLiteral("4713");
        const QString id = QStringLiteral("9");
        DeviceFunctionBaseView* views[] = {
            CurrentLoopFunctionFactory::createCurrentLoopFunctionView("d", type, id, version, &parent),
            SpeedLoopFunctionFactory::createSpeedLoopFunctionView("d", type, id, version, &parent),
            PositionLoopFunctionFactory::createPositionLoopFunctionView("d", type, id, version, &parent)};
        for (DeviceFunctionBaseView* view : views)
            QCOMPARE(view != nullptr, made);
        if (!made)
            return;
        QVERIFY(dynamic_cast<CurrentLoopFunctionView*>(views[0]));
        QVERIFY(dynamic_cast<SpeedLoopFunctionView*>(views[1]));
        QVERIFY(dynamic_cast<PositionLoopFunctionView*>(views[2]));
        auto* speed = static_cast<SpeedLoopFunctionView*>(views[1]);
        QCOMPARE(speed->objectName(), QStringLiteral("SpeedLoopFunctionView"));
        QCOMPARE(speed->windowTitle(), QStringLiteral("Speed Loop"));
        QVERIFY(!speed->hasContentError());
        QCOMPARE(speed->stepContainer()->stepPages().size(), 1);
        QVERIFY(dynamic_cast<SpeedLoopPageView*>(speed->stepContainer()->stepPages().value(0)));
        auto* position = static_cast<PositionLoopFunctionView*>(views[2]);
        QVERIFY(dynamic_cast<PositionLoopPageView*>(position->stepContainer()->stepPages().value(0)));
    }

    void builtinLayoutIsOnePage_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("step");
        QTest::newRow("current") << 0 << "currentloop.config";
        QTest::newRow("speed") << 1 << "speedloop.config";
        QTest::newRow("position") << 2 << "positionloop.config";
    }
    void builtinLayoutIsOnePage()
    {
        QFETCH(int, module);
        QFETCH(QString, step);
        SDeviceFunctionModuleLayout (*builtins[])(int) = {&buildCurrentLoopModuleLayout, &buildSpeedLoopModuleLayout,
                                                          &buildPositionLoopModuleLayout};
        const Builder fromDescription[] = {&buildCurrentLoopModuleLayout, &buildSpeedLoopModuleLayout,
                                           &buildPositionLoopModuleLayout};
        for (const SDeviceFunctionModuleLayout& layout : {builtins[module](0), builtins[module](3),
                                                          fromDescription[module](nullptr)}) {
            QCOMPARE(layout.navigationMode, EStepNavigationMode::SinglePage);
            QCOMPARE(layout.stepIds, QStringList{step});
            QVERIFY(!layout.showUploadButton && !layout.showDownloadButton && !layout.showStepIndicator
                    && !layout.showPrevNextButtons && !layout.enforceSequential);
        }
        QCOMPARE(DeviceFunctionModuleRegistry::instance().iconPath(60033),
                 QStringLiteral(":/resource/images/ProjectTree/speed_ring.png"));
    }

    void layoutFileChangesOnlyItsModule()
    {
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("moduleLayout.xml")),
                          "<DeviceFunctionModuleConfig module=\"SpeedLoop\"><Layout navigation=\"tab\" "
                          "showUploadButton=\"true\"/><Steps><Step id=\"speedloop.config\" title=\"Tuning\"/>"
                          "</Steps></DeviceFunctionModuleConfig>"));
        auto hw = std::make_shared<HardwareConfiguration>();
        hw->devicePath = folder.path();
        const SDeviceFunctionModuleLayout speed = buildSpeedLoopModuleLayout(hw);
        QCOMPARE(speed.navigationMode, EStepNavigationMode::Tab);
        QVERIFY(speed.showUploadButton);
        QCOMPARE(speed.stepIds, QStringList{QStringLiteral("speedloop.config")});
        QCOMPARE(buildCurrentLoopModuleLayout(hw).navigationMode, EStepNavigationMode::SinglePage);
        QCOMPARE(buildPositionLoopModuleLayout(hw).navigationMode, EStepNavigationMode::SinglePage);
        QCOMPARE(buildPositionLoopModuleLayout(hw).stepIds, QStringList{QStringLiteral("positionloop.config")});
    }

    void unusableLayoutFileFallsBack_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("not XML") << QByteArray("<DeviceFunctionModuleConfig module=\"speedloop\"><Layout");
        QByteArray nested("<DeviceFunctionModuleConfig module=\"speedloop\"><Layout navigation=\"tab\"/><Steps>"
                          "<Step id=\"speedloop.config\"/></Steps>");
        for (int depth = 0; depth < 400; ++depth)
            nested += "<g>";
        for (int depth = 0; depth < 400; ++depth)
            nested += "</g>";
        nested += "</DeviceFunctionModuleConfig>";
        QTest::newRow("nested too deep") << nested;
        QTest::newRow("unregistered step only")
            << QByteArray("<DeviceFunctionModuleConfig module=\"speedloop\"><Layout navigation=\"tab\"/><Steps>"
                          "<Step id=\"speedloop.none\"/></Steps></DeviceFunctionModuleConfig>");
    }
    void unusableLayoutFileFallsBack()
    {
        QFETCH(QByteArray, xml);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("moduleLayout.xml")), xml));
        auto hw = std::make_shared<HardwareConfiguration>();
        hw->devicePath = folder.path();
        const SDeviceFunctionModuleLayout layout = buildSpeedLoopModuleLayout(hw);
        QCOMPARE(layout.navigationMode, EStepNavigationMode::SinglePage);
        QCOMPARE(layout.stepIds, QStringList{QStringLiteral("speedloop.config")});
        QVERIFY(!layout.showUploadButton);
    }
};

QTEST_MAIN(TestLoopModules)
#include "tst_loopmodules.moc"
