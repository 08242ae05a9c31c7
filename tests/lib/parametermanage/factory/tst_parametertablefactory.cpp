#include "parametertablefactory.h"

#include "driverparametermainviewer.h"
#include "drivefunctiontestsupport.h"
#include "hardwareconfiguration.h"
#include "servoparametermainviewer.h"

#include <QtTest>

#include <memory>

class TestParameterTableFactory : public QObject
{
    Q_OBJECT
private slots:
    void pageByProtocolType_data();
    void pageByProtocolType();
    void pageOfTheParameterTableFunction_data();
    void pageOfTheParameterTableFunction();
};

void TestParameterTableFactory::pageByProtocolType_data()
{
    QTest::addColumn<QString>("protocolType");
    QTest::addColumn<QString>("page"); // class name, empty: none
    QTest::newRow("0") << "0" << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("2") << "2" << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("1") << "1" << "ZELStudio::DriverParameterMainViewer";
    QTest::newRow("3") << "3" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no number") << "x" << "";
}

void TestParameterTableFactory::pageByProtocolType()
{
    QFETCH(QString, protocolType);
    QFETCH(QString, page);
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    std::unique_ptr<ZELStudio::BaseParameterTableView> made(
        ZELStudio::ParameterTableFactory::createForDescription(QStringLiteral("Drive5"), description, protocolType,
                                                               nullptr));
    QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), page);
    if (made)
        QCOMPARE(made->DeviceName(), QStringLiteral("Drive5"));
    QVERIFY(!ZELStudio::ParameterTableFactory::createForDescription(QStringLiteral("Drive5"), nullptr, protocolType,
                                                                    nullptr));
}

void TestParameterTableFactory::pageOfTheParameterTableFunction_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("page");
    QTest::newRow("servo") << "type0.xml" << 60002 << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("converter") << "type1.xml" << 60002 << "ZELStudio::DriverParameterMainViewer";
    QTest::newRow("unknown type") << "type3.xml" << 60002 << "";
    QTest::newRow("another function") << "type1.xml" << 60001 << "";
}

void TestParameterTableFactory::pageOfTheParameterTableFunction()
{
    QFETCH(QString, file);
    QFETCH(int, function);
    QFETCH(QString, page);
    auto description = DriveTest::loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + file);
    QVERIFY(description);
    std::unique_ptr<ZELStudio::BaseParameterTableView> made(ZELStudio::ParameterTableFactory::getParameterTableView(
        function, DriveTest::uniqueName("table"), description, nullptr));
    QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), page);
}

QTEST_MAIN(TestParameterTableFactory)
#include "tst_parametertablefactory.moc"
