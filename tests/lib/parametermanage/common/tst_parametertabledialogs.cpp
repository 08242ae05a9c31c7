// User roles per device, the login dialog, the failed-parameter list and
// the column chooser.

#include "columncontroldialog.h"
#include "inputpassworddialog.h"
#include "messageboxcatcher.h"
#include "parameteroperatorfailedtipsdialog.h"
#include "parametertableuserpermissionsmanager.h"
#include "passwordverifier.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QThread>
#include <QTreeView>

using namespace ZELStudio;

namespace {

const QStringList kTableHeaders{"Index",      "DisplayName", "Description", "Value",       "Unit",
                                "Address",    "Sign",        "DecimalPoint", "MaxValue",   "MinValue",
                                "DefaultValue", "ReadOnly",  "RunSet",      "DataLength",  "AccessLevel",
                                "ActiveType", "ErrorFlag",   "DataType",    "axisNumber"};

ParameterTableInfo failed(int address, const QString& name, const QString& reason)
{
    ParameterTableInfo info;
    info.displayName = name;
    info.address = QString::number(address);
    info.value = QStringLiteral("5");
    info.errorMessage = reason;
    return info;
}

} // namespace

class TestParameterTableDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void rolesDecideAccess_data();
    void rolesDecideAccess();
    void renameMovesTheRole();
    void rolesAreSafeAcrossThreads();

    void loginChecksThePassword();
    void loginDefaultIsAVerifiedSetting();
    void showPasswordToggles();

    void failedListTitles_data();
    void failedListTitles();
    void failedListRows();
    void failedListToolTips();
    void chooserHidesOnEveryPage();
};

void TestParameterTableDialogs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(ZELConfig::getConfigPath());
    // The checks do not need the full cost of real verifiers.
    PasswordVerifier::setIterations(1000);
}

void TestParameterTableDialogs::rolesDecideAccess_data()
{
    QTest::addColumn<int>("role");   // -1: never set
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("untouched eng") << -1 << "REG_ACCLVL_ENG" << false;
    QTest::newRow("untouched plain") << -1 << "REG_ACCLVL_USR" << true;
    QTest::newRow("untouched empty") << -1 << "" << true;
    QTest::newRow("admin eng lower case") << 1 << "reg_acclvl_eng" << true;
    QTest::newRow("admin reserved") << 1 << "REG_ACCLVL_REV" << false;
    QTest::newRow("user reserved") << 0 << "reg_acclvl_rev" << false;
    QTest::newRow("role 2 eng") << 2 << "REG_ACCLVL_ENG" << false;
    QTest::newRow("role 2 plain") << 2 << "X" << true;
}

void TestParameterTableDialogs::rolesDecideAccess()
{
    QFETCH(int, role);
    QFETCH(QString, level);
    QFETCH(bool, allowed);
    ParameterTableUserPermissionsManager manager;
    const QString device = QStringLiteral("Servo1");
    if (role >= 0)
        manager.setUserRole(device, role);
    QCOMPARE(manager.getUserRole(device), qMax(role, 0));
    QCOMPARE(manager.isUserRole(device), role <= 0);
    QCOMPARE(manager.isSuperAdminRole(device), role == 1);
    QCOMPARE(manager.isCanWriteByUserRole(device, level), allowed);
    QCOMPARE(manager.isCanReadByUserRole(device, level), allowed);
}

void TestParameterTableDialogs::renameMovesTheRole()
{
    auto* manager = QSingleton<ParameterTableUserPermissionsManager>::getInstance();
    manager->setUserRole("Old", 1);
    manager->setUserRole("Taken", 0);
    manager->renameDevice("Missing", "Taken");
    QCOMPARE(manager->getUserRole("Taken"), 0);
    manager->renameDevice("Old", "Taken");
    QCOMPARE(manager->getUserRole("Taken"), 1);
    QVERIFY(manager->isUserRole("Old"));
    manager->renameDevice("Taken", "Taken");
    QCOMPARE(manager->getUserRole("Taken"), 1);
}

void TestParameterTableDialogs::rolesAreSafeAcrossThreads()
{
    ParameterTableUserPermissionsManager manager;
    QThread* writer = QThread::create([&manager] {
        for (int i = 0; i < 20000; ++i)
            manager.setUserRole(QStringLiteral("D%1").arg(i % 50), i % 2);
    });
    writer->start();
    int answers = 0;
    while (!writer->isFinished()) {
        manager.isCanWriteByUserRole(QStringLiteral("D7"), QStringLiteral("REG_ACCLVL_ENG"));
        ++answers;
    }
    QVERIFY(writer->wait(10000));
    delete writer;
    QVERIFY(answers > 0);
    QCOMPARE(manager.getUserRole("D49"), 1);
}

void TestParameterTableDialogs::loginChecksThePassword()
{
    InputPasswordDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User permission login"));
    QCOMPARE(dialog.findChild<QPushButton*>("pushButtonOk")->text(), QStringLiteral("Ok"));
    dialog.updateCheckPassword(QStringLiteral("secret"));
    dialog.show();
    auto* line = dialog.findChild<QLineEdit*>("lineEditPwd");
    QVERIFY(line);
    QCOMPARE(line->echoMode(), QLineEdit::Password);
    line->setText(QStringLiteral("8046"));
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(catcher.texts, QStringList{QStringLiteral("Invalid password，please re-enter")});
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(line->text(), QStringLiteral("8046"));

    line->setText(QStringLiteral("secret"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestParameterTableDialogs::loginDefaultIsAVerifiedSetting()
{
    QFile::remove(ZELConfig::getConfigPath());
    {
        InputPasswordDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit*>("lineEditPwd")->setText(QStringLiteral("8046"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    const QString stored = ZELConfig::getConfigData(QString::fromLatin1(InputPasswordDialog::DefaultPasswordKey));
    QVERIFY(PasswordVerifier::isVerifier(stored));
    QFile config(ZELConfig::getConfigPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(!config.readAll().contains("8046"));

    QVERIFY(InputPasswordDialog::setDefaultLoginPassword(QStringLiteral("4711")));
    InputPasswordDialog dialog;
    dialog.show();
    dialog.findChild<QLineEdit*>("lineEditPwd")->setText(QStringLiteral("8046"));
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(catcher.texts.size(), 1);
    }
    dialog.findChild<QLineEdit*>("lineEditPwd")->setText(QStringLiteral("4711"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QFile::remove(ZELConfig::getConfigPath());
}

void TestParameterTableDialogs::showPasswordToggles()
{
    InputPasswordDialog dialog;
    dialog.show();
    auto* line = dialog.findChild<QLineEdit*>("lineEditPwd");
    auto* box = dialog.findChild<QCheckBox*>("checkBoxShowPwd");
    line->setText(QStringLiteral("abc"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(line->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(line->echoMode(), QLineEdit::Password);
    QCOMPARE(line->text(), QStringLiteral("abc"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestParameterTableDialogs::failedListTitles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("buttons");
    QTest::newRow("read") << 0 << "List of parameters failed to read" << true;
    QTest::newRow("write") << 1 << "List of parameters failed to write" << true;
    QTest::newRow("import") << 2 << "List of parameters with imported values different from the currently displayed one"
                            << false;
    QTest::newRow("other") << 7 << "Dialog" << true;
}

void TestParameterTableDialogs::failedListTitles()
{
    QFETCH(int, type);
    QFETCH(bool, buttons);
    ParameterOperatorFailedTipsDialog dialog("Servo1", type, kTableHeaders, {});
    QTEST(dialog.windowTitle(), "title");
    dialog.show();
    QCOMPARE(dialog.findChild<QFrame*>("frameBtn")->isVisible(), buttons);
    QCOMPARE(dialog.findIndexByName("errormessage") >= 0, type != 2);
    QCOMPARE(dialog.model()->rowCount(), 0);
    if (buttons) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonRetry1"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(type == 0 || type == 1 ? QDialog::Accepted : QDialog::Rejected));
    }
}

void TestParameterTableDialogs::failedListRows()
{
    ParameterOperatorFailedTipsDialog dialog("Servo1", 0, kTableHeaders, {});
    QMap<QVariant, ParameterTableInfo> records;
    records.insert(8192, failed(8192, "P0-00", "Timeout error"));
    records.insert(255, failed(255, "P0-01", "first"));
    records.insert(255, failed(255, "P0-01", "Device not connected"));
    dialog.updateParameterData(records);
    TreeModel* model = dialog.model();
    QCOMPARE(model->rowCount(), 2);
    const int address = dialog.findIndexByName("Address");
    const int reason = dialog.findIndexByName("ErrorMessage");
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(0, address).data().toString(), QStringLiteral("00FF"));
    QCOMPARE(model->index(0, reason).data().toString(), QStringLiteral("Device not connected"));
    QCOMPARE(model->index(1, address).data().toString(), QStringLiteral("2000"));
    QCOMPARE(model->index(1, dialog.findIndexByName("ErrorFlag")).data().toString(), QStringLiteral("0"));
    QVERIFY(dialog.treeView()->isColumnHidden(address));
    QVERIFY(!dialog.treeView()->isColumnHidden(reason));
    // Index, DisplayName, Description, Value and ErrorMessage are shown.
    QCOMPARE(dialog.width(), 80 + 130 + 200 + 150 + 130 + 20);
}

void TestParameterTableDialogs::failedListToolTips()
{
    ParameterOperatorFailedTipsDialog dialog("Servo1", 1, kTableHeaders, {});
    QMap<QVariant, ParameterTableInfo> records;
    ParameterTableInfo info = failed(1, "P0-01", "Timeout error");
    info.description = QString(80, QLatin1Char('W'));
    records.insert(1, info);
    ParameterTableInfo shortOne = failed(2, "P0-02", "x");
    shortOne.description = QStringLiteral("ok");
    records.insert(2, shortOne);
    dialog.updateParameterData(records);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView* view = dialog.treeView();
    const int description = dialog.findIndexByName("Description");
    auto tipAt = [&](int row) {
        const QPoint at = view->visualRect(dialog.model()->index(row, description)).center();
        QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &event);
    };
    tipAt(0);
    QTRY_COMPARE(QToolTip::text(), info.description);
    tipAt(1);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TestParameterTableDialogs::chooserHidesOnEveryPage()
{
    QTabWidget tabs;
    TreeModel model({"Index", "Name", "Unit"}, QStringList(), {});
    for (int page = 0; page < 2; ++page) {
        auto* view = new QTreeView;
        view->setModel(&model);
        tabs.addTab(view, QString::number(page));
    }
    ColumnControlDialog chooser(&tabs, {1, 2, 5});
    QListWidget* list = chooser.listWidget();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Name"));
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    list->item(1)->setCheckState(Qt::Unchecked);
    for (int page = 0; page < 2; ++page)
        QVERIFY(static_cast<QTreeView*>(tabs.widget(page))->isColumnHidden(2));
    list->item(1)->setCheckState(Qt::Checked);
    QVERIFY(!static_cast<QTreeView*>(tabs.widget(1))->isColumnHidden(2));

    QTabWidget empty;
    QCOMPARE(ColumnControlDialog(&empty, {0, 1}).listWidget()->count(), 0);
}

QTEST_MAIN(TestParameterTableDialogs)
#include "tst_parametertabledialogs.moc"
