// Device type codes to device classes and their pages: the default pages
// of every code with their titles, the common keys, the axis variants and
// rebuilds.

#include "basedeviceviewer.h"
#include "buscycleoptionviewer.h"
#include "devicefactory.h"
#include "deviceiomappingviewer.h"
#include "ibasedevice.h"
#include "placeholderpages.h"

#include <QPointer>
#include <QtTest>

using namespace ZELStudio;

namespace {

QStringList titles(const IBaseDevice& device)
{
    QStringList list;
    for (const auto& view : device.pages)
        list << view->title;
    return list;
}

void deletePages(IBaseDevice& device)
{
    for (const auto& view : device.pages)
        delete view->page;
    device.pages.clear();
}

} // namespace

class TestDeviceClasses : public QObject
{
    Q_OBJECT

private slots:
    void defaultPages_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("expected");
        const QStringList plc{"Communication settings", "System settings", "Log", "Library Manager", "Status",
                              "Information"};
        const QStringList common{"Status", "Information"};
        QTest::newRow("plc and motion controllers") << QList<int>{50001, 51201, 51202} << plc;
        QTest::newRow("drives") << QList<int>{51001, 51002, 51003, 51004, 51051, 51101, 51102, 51103}
                                << QStringList{"Communication settings", "Information"};
        QTest::newRow("modbus master") << QList<int>{50101}
                                       << QStringList{"Modbus common settings", "Device diagnostics"} + common;
        QTest::newRow("modbus master with broadcast")
            << QList<int>{50105}
            << QStringList{"Modbus common settings", "Broadcast Comm Settings", "Device diagnostics",
                           "Internal I/O Mapping"} + common;
        QTest::newRow("modbus slave") << QList<int>{50102, 50106}
                                      << QStringList{"Modbus common settings", "Modbus channel settings",
                                                     "Device diagnostics", "Internal I/O Mapping"} + common;
        QTest::newRow("free protocol") << QList<int>{50103, 50107} << QStringList{"Free protocol configuration"} + common;
        QTest::newRow("modbus local slave") << QList<int>{50104, 50108}
                                            << QStringList{"Modbus common settings", "Device diagnostics"} + common;
        QTest::newRow("modbus tcp master") << QList<int>{50201}
                                           << QStringList{"ModbusTCP common settings", "Device diagnostics"} + common;
        QTest::newRow("modbus tcp slave") << QList<int>{50202}
                                          << QStringList{"ModbusTCP common settings", "ModbusTCP channel settings",
                                                         "Device diagnostics", "Internal I/O Mapping"} + common;
        QTest::newRow("modbus tcp local slave")
            << QList<int>{50203} << QStringList{"ModbusTCP slave settings", "Device diagnostics"} + common;
        QTest::newRow("ethercat master") << QList<int>{50301}
                                         << QStringList{"Basic parameter settings", "I/O Mapping", "Online"} + common;
        QTest::newRow("ethercat slave") << QList<int>{50302}
                                        << QStringList{"Basic parameter settings", "Process data", "Startup parameter",
                                                       "Slot Configuration", "Servo function code",
                                                       "Internal I/O Mapping", "Online"} + common;
        QTest::newRow("canopen master and local slave")
            << QList<int>{50401, 50403}
            << QStringList{"Basic parameter settings", "Object dictionary settings", "Internal I/O Mapping"} + common;
        QTest::newRow("canopen slave") << QList<int>{50402}
                                       << QStringList{"Basic parameter settings", "PDO settings",
                                                      "Internal I/O Mapping"} + common;
        QTest::newRow("communication boards") << QList<int>{50501, 50502} << QStringList{"Information"};
        QTest::newRow("analog and 50701") << QList<int>{50601, 50602, 50901, 50701}
                                          << QStringList{"Basic configuration", "I/O Mapping", "Information"};
        QTest::newRow("digital 50702") << QList<int>{50702}
                                       << QStringList{"Basic configuration", "Shutdown output setting", "I/O Mapping",
                                                      "Information"};
        QTest::newRow("high-speed io") << QList<int>{50801}
                                       << QStringList{"Hardware port settings", "Counter parameter settings",
                                                      "Input filtering time setting", "Shutdown output setting"};
        QTest::newRow("local axis") << QList<int>{51401}
                                    << QStringList{"Basic settings", "Unit conversion settings",
                                                   "Mode/parameter settings", "Home return settings"};
        QTest::newRow("motion control axis") << QList<int>{51402}
                                             << QStringList{"Basic settings", "Unit conversion settings",
                                                            "Mode/parameter settings", "I/O Mapping", "IEC Object"};
        QTest::newRow("opc ua") << QList<int>{51701}
                                << QStringList{"Basic settings", "Device certificate manager",
                                               "Client certificate manager", "User manager"};
        QTest::newRow("coupler module") << QList<int>{51802} << QStringList{"Startup parameter"} + common;
    }

    void defaultPages()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, expected);
        for (int code : codes) {
            auto device = DeviceFactory::createDevice(code);
            QVERIFY2(device, qPrintable(QString::number(code)));
            QCOMPARE(device->typeCode, QString::number(code));
            device->buildDeviceParameterView(device->getParameterViewOption());
            QCOMPARE(titles(*device), expected);
            for (const auto& view : device->pages) {
                QVERIFY(view->page);
                QVERIFY(!view->page->parent());
                QCOMPARE(view->page->getSectionName(), view->key);
            }
            deletePages(*device);
        }
    }

    void codesWithoutClass()
    {
        for (int code : {50404, 50405, 12345, 51801, 0})
            QVERIFY(!DeviceFactory::createDevice(code));
        QVERIFY(!DeviceFactory::createCanOpenTypeDevice(50404));
        QVERIFY(!DeviceFactory::createPLCTypeDevice(51201));
        auto motion = DeviceFactory::createDevice(51201);
        QVERIFY(std::dynamic_pointer_cast<LZ650Device>(motion));
        QCOMPARE(motion->typeCode, QStringLiteral("51201"));
        QVERIFY(std::dynamic_pointer_cast<DigitIOTypeDevice>(DeviceFactory::createDigitalTypeDevice(50701)));
    }

    void keysAndRebuilds()
    {
        auto device = DeviceFactory::createDevice(50001);
        device->buildDeviceParameterView(QList<QString>{"deviceinfo", "DeviceInfo", "Unknown", "deviceiomapping"});
        QCOMPARE(titles(*device), (QStringList{"Information", "Information", "I/O Mapping"}));
        QCOMPARE(device->pages.at(0)->key, QStringLiteral("deviceinfo"));
        QVERIFY(device->pages.at(0)->page != device->pages.at(1)->page);
        QVERIFY(qobject_cast<DeviceIoMappingViewer*>(device->pages.at(2)->page));
        QPointer<BaseDeviceViewer> first = device->pages.at(0)->page;
        const auto old = device->pages;
        device->buildDeviceParameterView(QList<QString>{"RTC"});
        QCOMPARE(titles(*device), QStringList{"System settings"});
        QVERIFY(first);   // a rebuild deletes no page
        for (const auto& view : old)
            delete view->page;
        deletePages(*device);

        auto master = DeviceFactory::createDevice(50301);
        master->buildDeviceParameterView(QList<QString>{"DeviceIOMapping", "FuncCodeConfig"});
        QCOMPARE(titles(*master), QStringList{"I/O Mapping"});
        QVERIFY(dynamic_cast<BusCycleOptionViewer*>(master->pages.front()->page));
        deletePages(*master);

        auto slave = DeviceFactory::createDevice(50302);
        slave->buildDeviceParameterView(QList<QString>{"Expert process data"});
        QVERIFY(qobject_cast<EtherCATSlavePDOViewer*>(slave->pages.front()->page));
        deletePages(*slave);

        auto axis = DeviceFactory::createDevice(51401);
        axis->buildDeviceParameterView(QList<QString>{"DeviceIOMapping", "Online monitoring", "DeviceInfo"});
        QCOMPARE(titles(*axis), QStringList{"Information"});
        deletePages(*axis);
    }
};

QTEST_MAIN(TestDeviceClasses)
#include "tst_deviceclasses.moc"
