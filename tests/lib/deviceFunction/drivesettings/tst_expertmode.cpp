// Expert mode against the simulated drive: how a row's address, count and
// value become register requests, and how replies are shown.

#include "expertmodefunctionview.h"
#include "settingstestsupport.h"

#include "commcontroller.h"
#include "toastTipWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace ZELStudio;
using namespace SettingsTest;

namespace {

struct Row {
    QLineEdit* address;
    QLineEdit* value;
    QLineEdit* count;
};

Row row(QWidget* page, int index)
{
    return {page->findChild<QLineEdit*>(QStringLiteral("lineEditAddr%1").arg(index)),
            page->findChild<QLineEdit*>(QStringLiteral("lineEditValue%1").arg(index)),
            page->findChild<QLineEdit*>(QStringLiteral("lineEditNum%1").arg(index))};
}

QString tipText(QWidget* page)
{
    const auto tips = page->window()->findChildren<ToastTipWidget*>();
    return tips.isEmpty() ? QString() : tips.last()->textLabel()->text();
}

} // namespace

class TestExpertMode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pageByConnector();
    void read_data();
    void read();
    void write_data();
    void write();
    void formatSwitchKeepsTexts();

private:
    std::unique_ptr<Bench> m_bench;
    std::unique_ptr<BaseExpertModeView> m_page;
};

void TestExpertMode::initTestCase()
{
    QVERIFY(installFunction(60015, "0"));
    m_bench = std::make_unique<Bench>();
    QVERIFY(m_bench->online());
    m_page.reset(BaseExpertModeView::getExpertModeFunctionView(
        m_bench->device, m_bench->servo, connector("60015", "0"), nullptr));
    QVERIFY(m_page);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestExpertMode::init()
{
    DbgTest::goOnline();
    m_bench->registers->clearRequests();
    for (const QString& tip : {"radioButtonHex1", "radioButtonHex2"})
        m_page->findChild<QRadioButton*>(tip)->click();
    ToastTipWidget::closeExistingTips(m_page->window());
}

void TestExpertMode::cleanupTestCase()
{
    m_page.reset();
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestExpertMode::pageByConnector()
{
    QVERIFY(qobject_cast<ExpertModeFunctionView*>(m_page.get()));
    QCOMPARE(row(m_page.get(), 2).count->text(), QStringLiteral("1"));
    QVERIFY(!BaseExpertModeView::getExpertModeFunctionView(m_bench->device, m_bench->servo,
                                                           connector("60011", "0"), nullptr));
}

void TestExpertMode::read_data()
{
    QTest::addColumn<bool>("decimalAddress");
    QTest::addColumn<bool>("decimalValue");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("registers"); // 0: nothing may be sent
    QTest::addColumn<QString>("shown");
    QTest::newRow("hex") << false << false << "1000" << "2" << 2 << "1234ABCD";
    QTest::newRow("dec") << false << true << "1000" << "2" << 2 << "305441741";
    QTest::newRow("count is hex") << false << false << "1000" << "10" << 16
                                  << "1234ABCD000000000000000000000000000000000000000000000000000000FF";
    QTest::newRow("dec longer than 64 bits stays hex") << false << true << "1000" << "5" << 5 << "1234ABCD000000000000";
    QTest::newRow("hex address FFFF") << false << false << "FFFF" << "1" << 1 << "0000";
    QTest::newRow("hex address 10000") << false << false << "10000" << "1" << 0 << "";
    QTest::newRow("dec address 65535") << true << false << "65535" << "1" << 1 << "0000";
    QTest::newRow("dec address 65536") << true << false << "65536" << "1" << 0 << "";
    QTest::newRow("count 0") << false << false << "1000" << "0" << 0 << "";
    QTest::newRow("count above 125") << false << false << "1000" << "7E" << 0 << "";
}

void TestExpertMode::read()
{
    QFETCH(bool, decimalAddress);
    QFETCH(bool, decimalValue);
    QFETCH(QString, address);
    QFETCH(QString, count);
    QFETCH(int, registers);
    QFETCH(QString, shown);
    m_bench->registers->setRegisters(0, 0x1000, {0x1234, 0xABCD});
    m_bench->registers->setRegister(0, 0x100F, 0x00FF);
    if (decimalAddress)
        m_page->findChild<QRadioButton*>("radioButtonDec1")->click();
    if (decimalValue)
        m_page->findChild<QRadioButton*>("radioButtonDec2")->click();
    Row fields = row(m_page.get(), 1);
    fields.address->setText(address);
    fields.count->setText(count);
    fields.value->setText(QStringLiteral("untouched"));
    m_page->findChild<QPushButton*>("pushButtonRead1")->click();
    const auto reads = m_bench->requests(3);
    QCOMPARE(reads.size(), registers ? 1 : 0);
    if (registers) {
        QCOMPARE(reads.first().count, registers);
        QCOMPARE(int(reads.first().unit), 0);
        QCOMPARE(fields.value->text(), shown);
        QCOMPARE(tipText(m_page.get()), QStringLiteral("Operator successful"));
    } else {
        QCOMPARE(fields.value->text(), QStringLiteral("untouched"));
        QCOMPARE(tipText(m_page.get()), QStringLiteral("Operator failed"));
    }
}

void TestExpertMode::write_data()
{
    QTest::addColumn<bool>("decimalValue");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("function"); // 0: nothing may be sent
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0X prefix") << false << "0X1234" << "1" << 6 << QByteArray("\x12\x34", 2);
    QTest::newRow("odd digits padded") << false << "123" << "1" << 6 << QByteArray("\x01\x23", 2);
    QTest::newRow("short hex padded to the count") << false << "1234" << "2" << 16
                                                   << QByteArray("\x00\x00\x12\x34", 4);
    QTest::newRow("longer than the count") << false << "123456" << "1" << 0 << QByteArray();
    QTest::newRow("not hex") << false << "12G4" << "1" << 0 << QByteArray();
    QTest::newRow("dec single") << true << "258" << "1" << 6 << QByteArray("\x01\x02", 2);
    QTest::newRow("dec six registers") << true << "258" << "6" << 16
                                       << QByteArray(10, '\0') + QByteArray("\x01\x02", 2);
    QTest::newRow("dec does not fit") << true << "65536" << "1" << 0 << QByteArray();
    QTest::newRow("dec not a number") << true << "abc" << "1" << 0 << QByteArray();
    QTest::newRow("count 0") << false << "1234" << "0" << 0 << QByteArray();
    QTest::newRow("count above 123") << false << "1234" << "7C" << 0 << QByteArray();
}

void TestExpertMode::write()
{
    QFETCH(bool, decimalValue);
    QFETCH(QString, value);
    QFETCH(QString, count);
    QFETCH(int, function);
    QFETCH(QByteArray, bytes);
    if (decimalValue)
        m_page->findChild<QRadioButton*>("radioButtonDec2")->click();
    Row fields = row(m_page.get(), 3);
    fields.address->setText(QStringLiteral("2000"));
    fields.count->setText(count);
    fields.value->setText(value);
    m_page->findChild<QPushButton*>("pushButtonWrite3")->click();
    const auto writes = m_bench->requests(6) + m_bench->requests(16);
    QCOMPARE(writes.size(), function ? 1 : 0);
    QCOMPARE(fields.value->text(), value);
    if (!function) {
        QCOMPARE(tipText(m_page.get()), QStringLiteral("Operator failed"));
        return;
    }
    QCOMPARE(int(writes.first().function), function);
    QCOMPARE(Bench::addressOf(writes.first()), 0x2000);
    QCOMPARE(writes.first().data.right(bytes.size()), bytes);
    QCOMPARE(tipText(m_page.get()), QStringLiteral("Operator successful"));
}

void TestExpertMode::formatSwitchKeepsTexts()
{
    Row fields = row(m_page.get(), 2);
    fields.address->setText(QStringLiteral("1A"));
    fields.value->setText(QStringLiteral("00FF"));
    m_page->findChild<QRadioButton*>("radioButtonDec1")->click();
    m_page->findChild<QRadioButton*>("radioButtonDec2")->click();
    QCOMPARE(fields.address->text(), QStringLiteral("1A"));
    QCOMPARE(fields.value->text(), QStringLiteral("00FF"));
    fields.address->setText(QStringLiteral("26"));
    fields.value->setText(QStringLiteral("255"));
    DbgTest::goOffline();
    m_page->findChild<QPushButton*>("pushButtonWrite2")->click();
    QCOMPARE(tipText(m_page.get()), QStringLiteral("Operator failed"));
    QCOMPARE(m_bench->registers->requests().size(), 0);
}

QTEST_MAIN(TestExpertMode)
#include "tst_expertmode.moc"
