// What every axis and bus page shares: the commit of an edit, the value
// forms, the unit tables, the drive link texts, and which page each key of
// an axis or EtherCAT master builds.

#include "axisconfigpage.h"
#include "axislinktext.h"
#include "axisvalues.h"
#include "buscycleoptionviewer.h"
#include "devicefactory.h"
#include "ethercatmasterstationconfigviewer.h"
#include "ibasedevice.h"
#include "motioncontrolaxisbaseconfigviewer.h"

#include "axisfixture.h"
#include "boxwatcher.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;
using namespace AxisFixture;

namespace {

// The smallest page on the commit helper.
class ProbePage : public AxisConfigPage
{
public:
    using AxisConfigPage::AxisConfigPage;
    bool loadData() override { return true; }
    bool saveData() override { return true; }
    void initText() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
};

} // namespace

class TestAxisConfigData : public QObject
{
    Q_OBJECT

private slots:
    void decimalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("twelve and a half") << 12.5 << "12.50";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("more decimals round up") << 12.345 << "12.35";
        QTest::newRow("binary below the half") << 2.675 << "2.68";
        QTest::newRow("negative") << -1.005 << "-1.01";
        QTest::newRow("tiny negative is no minus zero") << -0.001 << "0.00";
        QTest::newRow("large") << 123456789.125 << "123456789.13";
    }

    void decimalText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(AxisValues::decimalText(value), text);
    }

    void readersTakeBadTextsAsZero()
    {
        QCOMPARE(AxisValues::readDecimal(QString()), 0.0);
        QCOMPARE(AxisValues::readDecimal(QStringLiteral("abc")), 0.0);
        QCOMPARE(AxisValues::readDecimal(QStringLiteral(" 12.50 ")), 12.5);
        QCOMPARE(AxisValues::readInteger(QStringLiteral("12.5")), 0);
        QCOMPARE(AxisValues::readInteger(QStringLiteral("250")), 250);
        QCOMPARE(AxisValues::flagText(true), QStringLiteral("1"));
        QCOMPARE(AxisValues::flagText(false), QStringLiteral("0"));
    }

    void unitTables_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("motionControl");
        QTest::addColumn<QString>("pulse");
        QTest::newRow("0") << 0 << "mm" << "mm";
        QTest::newRow("1") << 1 << "cm" << "cm";
        QTest::newRow("2") << 2 << "m" << "m";
        QTest::newRow("3 differs by family") << 3 << QStringLiteral("\u00B0") << "Pulse";
        QTest::newRow("4") << 4 << "Pulse" << "Unit";
        QTest::newRow("other") << 9 << "Unit" << "Unit";
        QTest::newRow("negative") << -1 << "Unit" << "Unit";
    }

    void unitTables()
    {
        QFETCH(int, code);
        QFETCH(QString, motionControl);
        QFETCH(QString, pulse);
        QCOMPARE(AxisValues::unitText(code, AxisValues::AxisFamily::MotionControl), motionControl);
        QCOMPARE(AxisValues::unitText(code, AxisValues::AxisFamily::Pulse), pulse);
    }

    void rateUnits()
    {
        using AxisValues::AxisFamily;
        QCOMPARE(AxisValues::rateUnitText(0, AxisFamily::Pulse, 0), QStringLiteral("mm"));
        QCOMPARE(AxisValues::rateUnitText(0, AxisFamily::Pulse, 1), QStringLiteral("mm/s"));
        QCOMPARE(AxisValues::rateUnitText(3, AxisFamily::Pulse, 2), QStringLiteral("Pulse/s^2"));
        QCOMPARE(AxisValues::rateUnitText(4, AxisFamily::MotionControl, 3), QStringLiteral("Pulse/s^3"));
    }

    void commitWritesOnlyChanges()
    {
        Plc plc("commit");
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        PageOf<ProbePage> page(plc, axis, QStringLiteral("BasicConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        const QString section = AxisValues::axisConfigParameter();

        // The stored 12.345 is shown rounded and written back rounded at
        // its first commit, and only then.
        const double shown = AxisValues::readDecimal(value(axis, section, "MaxSpeed"));
        QCOMPARE(page->commitDecimal(section, "maxspeed", shown), AxisConfigPage::Commit::Written);
        QCOMPARE(value(axis, section, "MaxSpeed"), QStringLiteral("12.35"));
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page->commitDecimal(section, "MaxSpeed", 12.35), AxisConfigPage::Commit::Unchanged);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page->commitDecimal(section, "MaxSpeed", 0), AxisConfigPage::Commit::Written);
        QCOMPARE(value(axis, section, "MaxSpeed"), QStringLiteral("0.00"));
        QCOMPARE(page->commitFlag(section, "VirtualAxisMode", false), AxisConfigPage::Commit::Unchanged);
        QCOMPARE(modified.count(), 2);
    }

    void commitRefusedByRuleRestoresAndStoresNothing()
    {
        Plc plc("refuse");
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        PageOf<ProbePage> page(plc, axis, QStringLiteral("BasicConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QString restored = QStringLiteral("<none>");
        AxisCommitOptions options;
        options.refusal = QStringLiteral("The limit must be above zero.");
        options.restore = [&restored](const QString& stored) { restored = stored; };
        BoxWatcher boxes;
        QCOMPARE(page->commitValue(AxisValues::axisConfigParameter(), "MaxSpeed", "99.00", options),
                 AxisConfigPage::Commit::Refused);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.front().title, QStringLiteral("Warning"));
        QCOMPARE(boxes.boxes.front().text, options.refusal);
        QCOMPARE(restored, QStringLiteral("12.345"));
        QCOMPARE(value(axis, AxisValues::axisConfigParameter(), "MaxSpeed"), QStringLiteral("12.345"));
        QCOMPARE(modified.count(), 0);
    }

    void announceRunsBetweenStoreAndModified()
    {
        Plc plc("announce");
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        PageOf<ProbePage> page(plc, axis, QStringLiteral("BasicConfig"));
        QStringList order;
        connect(page.page.get(), &BaseDeviceViewer::modifyCacheSignals, this, [&order] { order << "modified"; });
        AxisCommitOptions options;
        options.comparison = Qt::CaseInsensitive;
        options.announce = [&] { order << value(axis, AxisValues::busCycleTaskConfigParameter(), "BusCycleTask"); };
        QCOMPARE(page->commitValue(AxisValues::busCycleTaskConfigParameter(), "BusCycleTask", "TASK1", options),
                 AxisConfigPage::Commit::Written);
        QCOMPARE(page->commitValue(AxisValues::busCycleTaskConfigParameter(), "BusCycleTask", "task1", options),
                 AxisConfigPage::Commit::Unchanged);
        QCOMPARE(order, (QStringList{"TASK1", "modified"}));
    }

    void missingIdentifierIsNeverCreated()
    {
        Plc plc("missing");
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        PageOf<ProbePage> page(plc, axis, QStringLiteral("BasicConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        page->commitValue(AxisValues::axisConfigParameter(), "NoSuchValue", "1");
        QCOMPARE(value(axis, AxisValues::axisConfigParameter(), "NoSuchValue"), QString());
        QVERIFY(!store()->getParameterByName(axis, "NoSuchValue"));
        QCOMPARE(modified.count(), 1);
    }

    void linkTexts_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("slave");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("axis");
        QTest::newRow("plain") << "SV1(M)#2" << "SV1" << "M" << 2;
        QTest::newRow("model with brackets") << "SV2(Servo (X))#1" << "SV2" << "Servo (X)" << 1;
        QTest::newRow("slave with a hash") << "S#1(M)#3" << "S#1" << "M" << 3;
        QTest::newRow("no hash") << "SV1(M)" << "" << "" << 0;
        QTest::newRow("number not decimal") << "SV1(M)#x" << "SV1" << "M" << 0;
        QTest::newRow("unknown names: first bracket") << "A(B(C))#4" << "A" << "B(C)" << 4;
    }

    void linkTexts()
    {
        QFETCH(QString, link);
        QFETCH(QString, slave);
        QFETCH(QString, model);
        QFETCH(int, axis);
        const QSet<QString> known{"SV1|M", "SV2|Servo (X)", "S#1|M"};
        const AxisLinkText parts = AxisLinkText::parse(link, [&known](const QString& s, const QString& m) {
            return known.contains(s + QLatin1Char('|') + m);
        });
        QCOMPARE(parts.slaveName, slave);
        QCOMPARE(parts.modelName, model);
        QCOMPARE(parts.axisNumber, axis);
        if (axis > 0 && !slave.isEmpty())
            QCOMPARE(AxisLinkText::make(slave, model, axis), link);
    }

    void pagesByKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("axis basic, any case") << 51402 << "basicconfig" << "ZELStudio::MotionControlAxisBaseConfigViewer";
        QTest::newRow("axis I/O mapping") << 51402 << "DEVICEIOMAPPING" << "ZELStudio::BusCycleOptionViewer";
        QTest::newRow("master I/O mapping") << 50301 << "DEVICEIOMAPPING" << "ZELStudio::BusCycleOptionViewer";
        QTest::newRow("master settings") << 50301 << "MasterStationConfig"
                                         << "ZELStudio::EtherCatMasterStationConfigViewer";
        QTest::newRow("pulse axis: no bus cycle page") << 51401 << "DeviceIOMapping" << "";
    }

    void pagesByKey()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, page);
        auto device = DeviceFactory::createDevice(code);
        QVERIFY(device);
        device->buildDeviceParameterView(QList<QString>{key});
        if (page.isEmpty()) {
            QVERIFY(device->pages.isEmpty());
            return;
        }
        QCOMPARE(device->pages.size(), 1);
        BaseDeviceViewer* built = device->pages.front()->page;
        QCOMPARE(QString::fromLatin1(built->metaObject()->className()), page);
        QCOMPARE(built->getSectionName(), key);
        delete built;
    }
};

QTEST_MAIN(TestAxisConfigData)
#include "tst_axisconfigdata.moc"
