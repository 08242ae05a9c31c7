#include "widgets/inputLineEdit.h"
#include "widgets/ipAddress.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValidator>
#include <QtTest>

// A window with the widget under test and one more edit to move focus to.
template <typename W>
struct Harness
{
    QWidget window;
    W* widget;
    QLineEdit* other;

    Harness()
    {
        auto* layout = new QVBoxLayout(&window);
        widget = new W(&window);
        other = new QLineEdit(&window);
        layout->addWidget(widget);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

class TestInputWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultRangeAcceptsOnlyZero();
    void validity_data();
    void validity();
    void editingFinishedKeepsOrRestores();
    void leavingEmptyEditRestores();
    void returnClearsFocus();
    void styleFollowsState();
    void validators();

    void typingJumpsToNextField();
    void outOfRangeNumberRefused();
    void dotAndSpaceMoveOn();
    void backspaceAndLeftMoveBack();
    void setIPChecksAddress_data();
    void setIPChecksAddress();
    void setIPSignals();
    void clearEmptiesFields();
    void keepsOneLineHeightInATallPage();
};

void TestInputWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestInputWidgets::defaultRangeAcceptsOnlyZero()
{
    InputLineEdit edit;
    QVERIFY(!edit.isInitValueRange());
    edit.setText("0");
    QVERIFY(edit.valueIsValid());
    edit.setText("1");
    QVERIFY(!edit.valueIsValid());
    edit.setText("   ");
    QVERIFY(!edit.valueIsValid());
    QCOMPARE(edit.getPreValue(), QStringLiteral("0"));
}

void TestInputWidgets::validity_data()
{
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    const QVariant dmin(0.0);
    const QVariant dmax(1.01);
    QTest::newRow("1.005 rounds up into range") << dmin << dmax << 2 << "1.005" << true;
    QTest::newRow("1.006") << dmin << dmax << 2 << "1.006" << true;
    QTest::newRow("1.016 rounds out of range") << dmin << dmax << 2 << "1.016" << false;
    QTest::newRow("negative decimal") << QVariant(-1.5) << QVariant(0.0) << 1 << "-1.54" << true;
    QTest::newRow("not a number") << dmin << dmax << 2 << "abc" << false;
    QTest::newRow("unsigned refuses -1") << QVariant(qulonglong(0)) << QVariant(qulonglong(10)) << 0 << "-1"
                                         << false;
    QTest::newRow("unsigned large") << QVariant(qulonglong(0)) << QVariant(qulonglong(18446744073709551615ULL))
                                    << 0 << "18446744073709551615" << true;
    QTest::newRow("signed below") << QVariant(qlonglong(-5)) << QVariant(qlonglong(5)) << 0 << "-6" << false;
    QTest::newRow("signed with spaces") << QVariant(qlonglong(-5)) << QVariant(qlonglong(5)) << 0 << " 5 "
                                        << true;
    QTest::newRow("int kind by default") << QVariant(int(0)) << QVariant(int(9)) << 0 << "9" << true;
}

void TestInputWidgets::validity()
{
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    QFETCH(int, places);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    InputLineEdit edit;
    edit.setValueRange(minimum, maximum);
    edit.setDecimalPoint(places);
    edit.setText(text);
    QCOMPARE(edit.valueIsValid(), valid);
}

void TestInputWidgets::editingFinishedKeepsOrRestores()
{
    InputLineEdit edit;
    edit.setValueRange(qlonglong(0), qlonglong(100));
    edit.setValidValue("10");
    edit.setText(" 50 ");
    edit.onEditingFinished();
    QCOMPARE(edit.text(), QStringLiteral(" 50 "));
    QCOMPARE(edit.getPreValue(), QStringLiteral(" 50 "));

    edit.setText("500");
    edit.onEditingFinished();
    QCOMPARE(edit.text(), QStringLiteral(" 50 "));

    edit.setText("");
    edit.onEditingFinished();
    QCOMPARE(edit.text(), QStringLiteral(" 50 "));
}

void TestInputWidgets::leavingEmptyEditRestores()
{
    Harness<InputLineEdit> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.widget->setFocus();
    QVERIFY(h.widget->hasFocus());
    h.other->setFocus();
    // Nothing stored yet: stays empty.
    QCOMPARE(h.widget->text(), QString());

    h.widget->setValidValue("7");
    h.widget->setFocus();
    h.widget->clear();
    h.other->setFocus();
    QCOMPARE(h.widget->text(), QStringLiteral("7"));
}

void TestInputWidgets::returnClearsFocus()
{
    Harness<InputLineEdit> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.widget->setValueRange(qlonglong(0), qlonglong(9));
    h.widget->setValidValue("3");
    h.widget->setFocus();
    h.widget->clear();
    QTest::keyClicks(h.widget, "5");
    h.widget->setFocusOutStyle("background-color: #020202;");
    QSignalSpy finished(h.widget, &QLineEdit::editingFinished);
    QTest::keyClick(h.widget, Qt::Key_Return);
    QVERIFY(!h.widget->hasFocus());
    QCOMPARE(h.widget->text(), QStringLiteral("5"));
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("background-color: #020202;"));
    QCOMPARE(finished.count(), 1);
}

void TestInputWidgets::styleFollowsState()
{
    Harness<InputLineEdit> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.other->setFocus();
    h.widget->setFocusInStyle("background-color: #010101;");
    h.widget->setFocusOutStyle("background-color: #020202;");
    h.widget->setDisabledStyle("color: #030303;");
    h.widget->setReadOnlyStyle("color: #040404;");
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("background-color: #020202;"));
    h.widget->setFocus();
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("background-color: #010101;"));
    h.widget->setEnabled(false);
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("color: #030303;"));
    h.widget->setEnabled(true);
    h.widget->setReadOnly(true);
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("color: #040404;"));
    h.widget->setReadOnly(false);
    h.other->setFocus();
    QCOMPARE(h.widget->styleSheet(), QStringLiteral("background-color: #020202;"));
}

void TestInputWidgets::validators()
{
    InputLineEdit edit;
    int pos = 0;
    QString text = "12.5";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Invalid);
    text = "-12";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);

    edit.setDecimalPoint(2);
    text = "1.25";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);
    text = "1.255";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Invalid);
    text = ".5";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);

    // Zero places keep the decimal validator in place.
    edit.setDecimalPoint(0);
    QCOMPARE(edit.getDecimalPoint(), 0);
    text = "1.25";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);

    edit.setExpression("[A-F]+");
    text = "ABC";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Acceptable);
    text = "abc";
    QCOMPARE(edit.validator()->validate(text, pos), QValidator::Invalid);
}

void TestInputWidgets::typingJumpsToNextField()
{
    Harness<IPAddress> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QLineEdit* first = h.widget->numberEdit(0);
    QLineEdit* second = h.widget->numberEdit(1);
    first->setFocus();
    QTest::keyClicks(first, "19");
    QVERIFY(first->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(first->text(), QStringLiteral("192"));
    QVERIFY(second->hasFocus());

    // 0 9 then a third digit is refused: no jump.
    QLineEdit* third = h.widget->numberEdit(2);
    third->setFocus();
    QTest::keyClicks(third, "091");
    QCOMPARE(third->text(), QStringLiteral("09"));
    QVERIFY(third->hasFocus());
}

void TestInputWidgets::outOfRangeNumberRefused()
{
    Harness<IPAddress> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QLineEdit* first = h.widget->numberEdit(0);
    first->setFocus();
    QTest::keyClicks(first, "256");
    QCOMPARE(first->text(), QStringLiteral("25"));
    QVERIFY(first->hasFocus());
}

void TestInputWidgets::dotAndSpaceMoveOn()
{
    Harness<IPAddress> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QLineEdit* first = h.widget->numberEdit(0);
    QLineEdit* second = h.widget->numberEdit(1);
    QLineEdit* third = h.widget->numberEdit(2);
    first->setFocus();
    QTest::keyClick(first, '.');
    QVERIFY(first->hasFocus());
    QCOMPARE(first->text(), QString());

    QTest::keyClicks(first, "10");
    QTest::keyClick(first, '.');
    QVERIFY(second->hasFocus());
    QCOMPARE(first->text(), QStringLiteral("10"));
    QCOMPARE(second->text(), QString());

    QTest::keyClick(second, Qt::Key_Space);
    QVERIFY(third->hasFocus());
    QCOMPARE(second->text(), QString());
}

void TestInputWidgets::backspaceAndLeftMoveBack()
{
    Harness<IPAddress> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QLineEdit* first = h.widget->numberEdit(0);
    QLineEdit* second = h.widget->numberEdit(1);
    QLineEdit* third = h.widget->numberEdit(2);
    second->setFocus();
    QTest::keyClicks(second, "7");
    QTest::keyClick(second, Qt::Key_Backspace);
    QCOMPARE(second->text(), QString());
    QVERIFY(first->hasFocus());

    third->setFocus();
    QTest::keyClick(third, Qt::Key_Left);
    QVERIFY(second->hasFocus());
}

void TestInputWidgets::setIPChecksAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stored");
    QTest::newRow("valid") << "192.168.1.20" << "192.168.1.20";
    QTest::newRow("last number 300") << "192.168.1.300" << "";
    QTest::newRow("three numbers") << "192.168.1" << "";
    QTest::newRow("letters") << "192.168.a.1" << "";
    QTest::newRow("leading zeros") << "010.001.002.003" << "010.001.002.003";
}

void TestInputWidgets::setIPChecksAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, stored);
    IPAddress ip;
    ip.setIP(address);
    QCOMPARE(ip.getIP(), stored);
    if (!stored.isEmpty())
        QCOMPARE(ip.numberEdit(3)->text(), stored.section('.', 3));
}

void TestInputWidgets::setIPSignals()
{
    IPAddress ip;
    QSignalSpy spy(&ip, &IPAddress::textChangedSignals);
    ip.setIP("192.168.0.1");
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("192..."));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("192.168.."));
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("192.168.0.1"));
    QCOMPARE(ip.property("ip").toString(), QStringLiteral("192.168.0.1"));

    spy.clear();
    ip.setIP("192.168.0.1");
    QCOMPARE(spy.count(), 0);

    ip.setIP("192.168.0.2");
    QCOMPARE(spy.count(), 1);
}

void TestInputWidgets::clearEmptiesFields()
{
    Harness<IPAddress> h;
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.widget->setIP("10.0.0.1");
    h.other->setFocus();
    h.widget->clear();
    QCOMPARE(h.widget->getIP(), QStringLiteral("..."));
    QVERIFY(h.widget->numberEdit(0)->hasFocus());
}

// A page with spare height gives it to what can use it (the list),
// not to the address field.
void TestInputWidgets::keepsOneLineHeightInATallPage()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* row = new QHBoxLayout;
    auto* ip = new IPAddress(&page);
    ip->setMinimumSize(180, 25);
    row->addWidget(ip);
    auto* plain = new IPAddress(&page);
    row->addWidget(plain);
    layout->addLayout(row);
    layout->addWidget(new QListWidget(&page));
    page.resize(600, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(ip->height(), 25);
    QCOMPARE(plain->height(), plain->sizeHint().height());
}

QTEST_MAIN(TestInputWidgets)
#include "tst_inputwidgets.moc"
