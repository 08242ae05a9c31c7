// One port's protocol boxes: how elements map to the enumeration, the
// questions before a change, what is written into the port parameter and
// what is reported.

#include "busprotocolgroupviewer.h"

#include "menuactionmanager.h"
#include "messageboxanswerer.h"
#include "portfixture.h"
#include "quietperiod.h"
#include "zelundomanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;
using PortFixture::Port;

namespace {

QAbstractButton* box(BusProtocolGroupViewer& group, const QString& name)
{
    for (QAbstractButton* button : group.boxes()) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

QStringList reports(const QSignalSpy& spy)
{
    QStringList lines;
    for (const auto& call : spy)
        lines << QStringLiteral("%1/%2/%3").arg(call.at(0).toString(), call.at(1).toString(),
                                                call.at(2).toBool() ? "true" : "false");
    return lines;
}

} // namespace

class TestBusProtocolGroupViewer : public QObject
{
    Q_OBJECT

    QAction m_save{nullptr};
    QAction m_menuSave{nullptr};

    std::shared_ptr<Parameter> serial(const QString& master, const QString& slave, const QString& freedom)
    {
        return PortFixture::port({QStringLiteral("COM1"), QStringLiteral("local:comInfo"),
                                  {{"Master", master}, {"Slave", slave}, {"Freedom", freedom}}});
    }

private slots:
    void initTestCase()
    {
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&m_save);
        QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::SaveProject, &m_menuSave);
    }

    void init()
    {
        m_save.setEnabled(false);
        m_menuSave.setEnabled(false);
    }

    void initialState_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        QTest::newRow("serial master gets the Modbus prefix") << "local:comInfo" << "COM1" << "Master" << "1" << true;
        QTest::newRow("serial master with another value") << "local:comInfo" << "COM1" << "Master" << "2" << false;
        QTest::newRow("free protocol has no prefix, any case") << "local:cominfo" << "COM1" << "freedom" << "0" << true;
        QTest::newRow("blanks are removed") << "local:comInfo" << "COM1" << "Mas ter" << "1" << true;
        QTest::newRow("CAN prefixes the port name") << "local:CanInfo" << "CAN1" << "Master" << "5" << true;
        QTest::newRow("CAN is not a Modbus port") << "local:CanInfo" << "CAN1" << "Master" << "1" << false;
        QTest::newRow("Ethernet gets the Modbus prefix") << "local:EthernetInfo" << "ETH" << "TcpServer" << "7" << true;
        QTest::newRow("text reads as 0, identifier not 0") << "local:comInfo" << "COM1" << "Master" << "abc" << false;
        QTest::newRow("text reads as 0, identifier 0") << "local:comInfo" << "COM1" << "Freedom" << "abc" << true;
        QTest::newRow("no identifier") << "local:comInfo" << "COM1" << "Other" << "0" << false;
    }

    void initialState()
    {
        QFETCH(QString, type);
        QFETCH(QString, portName);
        QFETCH(QString, element);
        QFETCH(QString, value);
        QFETCH(bool, checked);
        BusProtocolGroupViewer group(nullptr, PortFixture::port({portName, type, {{element, value}}}),
                                     PortFixture::options());
        QCOMPARE(group.boxes().size(), 1);
        QCOMPARE(group.boxes().first()->objectName(), element);
        QCOMPARE(group.boxes().first()->isChecked(), checked);
        QCOMPARE(group.title(), portName);
    }

    void singleChoiceConfirmed()
    {
        const auto parameter = serial("1", "-1", "-1");
        BusProtocolGroupViewer group(nullptr, parameter, PortFixture::options());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        answers.queue(QMessageBox::Yes);
        box(group, "Slave")->click();
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.titles.first(), QStringLiteral("Tips"));
        QCOMPARE(answers.texts.first(),
                 QStringLiteral("COM1 has been configured with 'Master visible'. Do you want to remove it first?"));
        QCOMPARE(reports(spy), (QStringList{"COM1/Master/false", "COM1/Freedom/false", "COM1/Slave/true"}));
        QCOMPARE(PortFixture::values(parameter), (QStringList{"-1", "2", "-1"}));
        QVERIFY(!box(group, "Master")->isChecked());
        QVERIFY(box(group, "Slave")->isChecked());
        QVERIFY(m_save.isEnabled());
        QVERIFY(m_menuSave.isEnabled());
    }

    void refusedSecondQuestionChangesNothing()
    {
        // Two protocols checked in the model (a file written elsewhere).
        const auto parameter = serial("1", "-1", "0");
        BusProtocolGroupViewer group(nullptr, parameter, PortFixture::options());
        QVERIFY(box(group, "Master")->isChecked());
        QVERIFY(box(group, "Freedom")->isChecked());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::No);
        box(group, "Slave")->click();
        QCOMPARE(answers.count(), 2);
        QVERIFY(!box(group, "Slave")->isChecked());
        QVERIFY(box(group, "Master")->isChecked());
        QVERIFY(box(group, "Freedom")->isChecked());
        QCOMPARE(PortFixture::values(parameter), (QStringList{"1", "-1", "0"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_save.isEnabled());
    }

    void uncheckingTheOnlyProtocol()
    {
        const auto parameter = serial("1", "-1", "-1");
        BusProtocolGroupViewer group(nullptr, parameter, PortFixture::options());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        answers.queue(QMessageBox::Yes);
        box(group, "Master")->click();
        QCOMPARE(answers.texts, (QStringList{"Are you sure to remove COM1 'Master visible' ?"}));
        QCOMPARE(reports(spy), (QStringList{"COM1/Slave/false", "COM1/Freedom/false", "COM1/Master/false"}));
        QCOMPARE(PortFixture::values(parameter), (QStringList{"-1", "-1", "-1"}));

        answers.queue(QMessageBox::No);
        box(group, "Slave")->setChecked(true);
        parameter->valueElements[1].value = QStringLiteral("2");
        spy.clear();
        box(group, "Slave")->click();
        QVERIFY(box(group, "Slave")->isChecked());
        QCOMPARE(PortFixture::values(parameter), (QStringList{"-1", "2", "-1"}));
        QCOMPARE(spy.count(), 0);
    }

    void ethernetPortAsksOnlyToRemove()
    {
        const auto parameter = PortFixture::port(
            {QStringLiteral("ETH"), QStringLiteral("local:EthernetInfo"), {{"TcpServer", "-1"}, {"Master", "1"}}});
        BusProtocolGroupViewer group(nullptr, parameter, PortFixture::options());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        box(group, "TcpServer")->click();
        quietPeriod(50);
        QCOMPARE(answers.count(), 0);
        QCOMPARE(PortFixture::values(parameter), (QStringList{"7", "1"}));
        QCOMPARE(reports(spy), (QStringList{"ETH/TcpServer/true"}));

        answers.queue(QMessageBox::Yes);
        box(group, "Master")->click();
        QCOMPARE(answers.texts, (QStringList{"Are you sure to remove ETH 'Master visible' ?"}));
        QCOMPARE(PortFixture::values(parameter), (QStringList{"7", "-1"}));
        QVERIFY(box(group, "TcpServer")->isChecked());
    }

    void withoutEnumerationNothingIsWrittenForTheBox()
    {
        const auto parameter = serial("1", "-1", "-1");
        BusProtocolGroupViewer group(nullptr, parameter, {});
        for (QAbstractButton* button : group.boxes())
            QVERIFY(!button->isChecked());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        box(group, "Slave")->click();
        QCOMPARE(PortFixture::values(parameter), (QStringList{"-1", "-1", "-1"}));
        QCOMPARE(spy.count(), 3);
        QVERIFY(!m_save.isEnabled());
    }

    void typeWithoutKindGivesNoBoxes()
    {
        BusProtocolGroupViewer group(nullptr, PortFixture::port({"COM1", "comInfo", {{"Master", "1"}}}),
                                     PortFixture::options());
        QCOMPARE(group.title(), QStringLiteral("COM1"));
        QVERIFY(group.boxes().isEmpty());
        BusProtocolGroupViewer empty(nullptr, nullptr, PortFixture::options());
        QCOMPARE(empty.title(), QStringLiteral("GroupBox"));
    }

    void changeFromElsewhere()
    {
        const auto parameter = serial("1", "-1", "-1");
        BusProtocolGroupViewer group(nullptr, parameter, PortFixture::options());
        QSignalSpy spy(&group, &BusProtocolGroupViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        group.busProtocolConfigChangeSlots(QStringLiteral("com1"), QStringLiteral("Slave"), true);
        group.busProtocolConfigChangeSlots(QStringLiteral("COM2"), QStringLiteral("Freedom"), true);
        quietPeriod(50);
        QVERIFY(box(group, "Slave")->isChecked());
        QVERIFY(box(group, "Master")->isChecked());
        QVERIFY(!box(group, "Freedom")->isChecked());
        QCOMPARE(PortFixture::values(parameter), (QStringList{"1", "2", "-1"}));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(answers.count(), 0);
    }
};

QTEST_MAIN(TestBusProtocolGroupViewer)
#include "tst_busprotocolgroupviewer.moc"
