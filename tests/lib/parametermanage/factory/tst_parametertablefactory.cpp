#include "parametertablefactory.h"

#include "driverparametermainviewer.h"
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

QTEST_MAIN(TestParameterTableFactory)
#include "tst_parametertablefactory.moc"
