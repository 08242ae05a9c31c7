#include "widgets/customProgressDialog.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using ZELStudio::CustomProgressDialog;

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void progressValue_data();
    void progressValue();
    void closeButtonInterruptsOnce();
    void modalRunEndsOnCompletionFromWorker();
    void tips_data();
    void tips();

private:
    static QProgressBar* bar(CustomProgressDialog& dialog);
};

void TestProgressDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

QProgressBar* TestProgressDialog::bar(CustomProgressDialog& dialog)
{
    return dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
}

void TestProgressDialog::form()
{
    CustomProgressDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CustomProgressDialog"));
    QCOMPARE(int(dialog.windowFlags()), 0x803);
    QVERIFY(!dialog.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.font().pointSize(), 10);
    QProgressBar* progress = bar(dialog);
    QVERIFY(progress);
    QCOMPARE(progress->value(), 0);
    QCOMPARE(progress->maximumWidth(), 300);
    QCOMPARE(progress->minimumHeight(), 20);
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("tbtClose"));
    QVERIFY(close);
    QVERIFY(!close->icon().availableSizes().isEmpty());
}

void TestProgressDialog::progressValue_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("closes");
    QTest::newRow("99 stays") << QString() << QStringLiteral("99") << 99 << false;
    QTest::newRow("100 closes") << QStringLiteral("40") << QStringLiteral("100") << 100 << true;
    QTest::newRow("250 closes") << QStringLiteral("40") << QStringLiteral("250") << 40 << true;
    QTest::newRow("not a number reads 0") << QStringLiteral("40") << QStringLiteral("abc") << 0 << false;
    QTest::newRow("hex is not decimal") << QStringLiteral("40") << QStringLiteral("0x10") << 0 << false;
}

void TestProgressDialog::progressValue()
{
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, closes);
    CustomProgressDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!start.isEmpty())
        dialog.updateProgressValueSlot(start);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.updateProgressValueSlot(text);
    QCOMPARE(bar(dialog)->value(), value);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    if (closes) {
        QCOMPARE(finished.first().first().toInt(), 1);
        QCOMPARE(dialog.result(), 1);
    }
}

void TestProgressDialog::closeButtonInterruptsOnce()
{
    CustomProgressDialog dialog;
    QSignalSpy interrupted(&dialog, &CustomProgressDialog::interruptProcess);
    int result = -1;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.updateProgressValueSlot(QStringLiteral("30"));
        QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("tbtClose")), Qt::LeftButton);
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(42); });
    result = dialog.exec();
    QCOMPARE(result, 1);
    QCOMPARE(interrupted.count(), 1);
}

void TestProgressDialog::modalRunEndsOnCompletionFromWorker()
{
    // The way the pages use it: the worker's progress signal arrives through
    // a queued connection while the dialog runs modally.
    CustomProgressDialog dialog;
    QThread worker;
    QObject sender;
    sender.moveToThread(&worker);
    worker.start();
    QSignalSpy interrupted(&dialog, &CustomProgressDialog::interruptProcess);
    QTimer::singleShot(0, &sender, [&dialog] {
        for (int value = 0; value <= 100; value += 25)
            QMetaObject::invokeMethod(&dialog, "updateProgressValueSlot", Qt::BlockingQueuedConnection,
                                      Q_ARG(QString, QString::number(value)));
    });
    QTimer::singleShot(10000, &dialog, [&] { dialog.done(42); });
    const int result = dialog.exec();
    worker.quit();
    worker.wait();
    QCOMPARE(result, 1);
    QCOMPARE(bar(dialog)->value(), 100);
    QCOMPARE(interrupted.count(), 0);
}

void TestProgressDialog::tips_data()
{
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QStringLiteral("%p%") << QStringLiteral("42%");
    QTest::newRow("caption") << QStringLiteral("Reading") << QStringLiteral("Reading: %p%")
                             << QStringLiteral("Reading: 42%");
}

void TestProgressDialog::tips()
{
    QFETCH(QString, tips);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    CustomProgressDialog dialog;
    dialog.setTips(QStringLiteral("Earlier"));
    dialog.setTips(tips);
    dialog.updateProgressValueSlot(QStringLiteral("42"));
    QCOMPARE(bar(dialog)->format(), format);
    QCOMPARE(bar(dialog)->text(), shown);
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
