// The name rules as the name, add-POU and add-data-type dialogs apply them,
// the return-type picker's groups, and the timer interval dialog.

#include "adddialog.h"
#include "adddutdialog.h"
#include "addpoudialog.h"
#include "entryhelperdialog.h"
#include "timercfgdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace ZELStudio;

namespace {
const QString kTaken = QStringLiteral("An object with the specified name already exists, please choose another name");
const QString kInvalid = QStringLiteral("Name is not a valid identifier");
const QString kEmpty = QStringLiteral("Please specify a name for the new object");
} // namespace

class NameDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void addDialog_data();
    void addDialog();
    void addPou_data();
    void addPou();
    void addPouDefaultsAndPicker();
    void addDut_data();
    void addDut();
    void timer_data();
    void timer();
    void timerEditedUnshown();
};

void NameDialogsTest::addDialog_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    for (const char* ok : {"_1abc", "a_b_c", "Motor1"})
        QTest::newRow(ok) << "identifier" << ok << "";
    for (const char* bad : {"1abc", "__a", "a__b", "a_", "_", "a b"})
        QTest::newRow(bad) << "identifier" << bad << kInvalid;
    QTest::newRow("keyword task") << "identifier" << "task" << "task is a keyword. It can't be used!";
    QTest::newRow("library name") << "identifier" << "Ton" << "Ton is a keyword. It can't be used!";
    QTest::newRow("taken keyword") << "identifier" << "Main" << kTaken;
    QTest::newRow("empty folder") << "folder" << "" << kEmpty;
    QTest::newRow("cjk folder") << "folder" << QStringLiteral("新建_1") << "";
    QTest::newRow("folder keyword") << "folder" << "PROGRAM" << "";
    QTest::newRow("folder dash") << "folder" << "a-b" << kInvalid;
    QTest::newRow("project name") << "project" << "My Project-2.0" << "";
    QTest::newRow("project slash") << "project" << "a/b" << kInvalid;
    QTest::newRow("project dot") << "project" << "." << kInvalid;
    QTest::newRow("project dotdot") << "project" << ".." << kInvalid;
    QTest::newRow("project keyword") << "project" << "Program" << "Program is a keyword. It can't be used!";
}

void NameDialogsTest::addDialog()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QString, message);
    AddDialog dialog(nullptr, mode == QLatin1String("project"));
    QSet<QString> taken{QStringLiteral("main")};
    dialog.setNames(taken);
    dialog.setLibNames({QStringLiteral("TON"), QStringLiteral("main")});
    dialog.setIsFolder(mode == QLatin1String("folder"));
    dialog.setEditDefaultText(name);
    QCOMPARE(dialog.refusal(), message);
    QCOMPARE(dialog.getName(), name);
}

void NameDialogsTest::addPou_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("returnType");
    QTest::addColumn<QString>("message");
    QTest::newRow("program") << "Motor1" << 0 << "" << "";
    QTest::newRow("function without return") << "F1" << 2 << "" << "Please specify the return type of the function";
    QTest::newRow("function blank return") << "F1" << 2 << "   " << "Please specify the return type of the function";
    QTest::newRow("function") << "F1" << 2 << "INT" << "";
    QTest::newRow("keyword before taken") << "Ton" << 0 << "" << "Ton is a keyword. It can't be used!";
    QTest::newRow("taken") << "USED" << 1 << "" << kTaken;
    QTest::newRow("invalid") << "a__b" << 1 << "" << kInvalid;
}

void NameDialogsTest::addPou()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, returnType);
    QFETCH(QString, message);
    AddPouDialog dialog;
    QSet<QString> taken{QStringLiteral("used"), QStringLiteral("ton")};
    dialog.setPousName(taken);
    dialog.setLibNames({QStringLiteral("TON")});
    dialog.setPouType(PouType(type));
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEditName"))->setText(name);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEditRtType"))->setText(returnType);
    QCOMPARE(dialog.refusal(), message);
    QCOMPARE(dialog.getPouType(), type);
}

void NameDialogsTest::addPouDefaultsAndPicker()
{
    AddPouDialog dialog;
    auto* returnType = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditRtType"));
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonPrg"))->isChecked());
    QCOMPARE(dialog.getPouLanguage(), 1);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBoxLan"))->currentText(),
             QStringLiteral("Ladder diagram (LD)"));
    QVERIFY(!returnType->isEnabled());
    dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonFun"))->setChecked(true);
    QVERIFY(returnType->isEnabled());
    dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonFb"))->setChecked(true);
    QVERIFY(!returnType->isEnabled());
    dialog.setPouType(FunctionPou);

    QStringList dataTypes{QStringLiteral("MyStruct")};
    dialog.setDataTypeList(dataTypes);
    LibManager::TypeName lib;
    lib.name = QStringLiteral("Standard");
    lib.attrs << LibManager::Attr(QStringLiteral("TON"), QStringLiteral("FUNCTION_BLOCK"));
    QList<LibManager::TypeName> groups{lib};
    dialog.setLibCategoryList(groups);
    dialog.runPicker = [](ZELEditor::EntryHelperDialog& picker) {
        QTreeWidget* tree = picker.entryTree();
        // Struct Type is the second category; pick the project's type.
        picker.categoryList()->setCurrentRow(1);
        const auto found = tree->findItems(QStringLiteral("MyStruct"), Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return int(QDialog::Rejected);
        tree->setCurrentItem(found.first());
        return int(QDialog::Accepted);
    };
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonRtType"));
    button->click();
    button->click();
    QCOMPARE(returnType->text(), QStringLiteral("MyStruct"));
    QCOMPARE(dialog.typeGroups().size(), 2);
    QCOMPARE(dialog.typeGroups().first().name, QStringLiteral("Application"));
    QCOMPARE(dialog.typeGroups().first().attrs.last().name, QStringLiteral("MyStruct"));
    QCOMPARE(dialog.typeGroups().at(1).name, QStringLiteral("Standard"));
}

void NameDialogsTest::addDut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("struct keyword") << "struct" << "struct is a keyword. It can't be used!";
    QTest::newRow("keyword and taken") << "Int" << "Int is a keyword. It can't be used!";
    QTest::newRow("taken") << "MAIN" << kTaken;
    QTest::newRow("fine") << "MyStruct" << "";
    QTest::newRow("double underscore") << "my__type" << kInvalid;
    QTest::newRow("leading digit") << "2type" << kInvalid;
}

void NameDialogsTest::addDut()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    AddDUTDialog dialog;
    dialog.setNames({QStringLiteral("main"), QStringLiteral("int")});
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_name"))->setText(name);
    QCOMPARE(dialog.refusal(), message);
    QCOMPARE(dialog.getDataType(), 0);
    dialog.enumButton()->setChecked(true);
    QCOMPARE(dialog.getDataType(), 1);
}

void NameDialogsTest::timer_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("returned");
    QTest::newRow("ms") << "T#200MS" << "t#200ms";
    QTest::newRow("all units") << "T#1D2H3M4S5MS6US" << "t#1d2h3m4s5ms6us";
    QTest::newRow("hour minute") << "T#1H30M" << "t#1h30m";
    QTest::newRow("minutes carry") << "T#90M" << "t#1h30m";
    QTest::newRow("hours carry") << "T#25H" << "t#1d1h";
    QTest::newRow("ms carry") << "T#1500MS" << "t#1s500ms";
    QTest::newRow("us carry, no exponent") << "T#1000000US" << "t#1s";
    QTest::newRow("leading zero") << "T#01H" << "t#1h";
    QTest::newRow("zero") << "T#0S" << "t#0ms";
    QTest::newRow("fraction") << "T#1.5S" << "t#1s500ms";
    QTest::newRow("lower case") << "t#200ms" << "t#200ms";
    QTest::newRow("no duration unchanged") << "T#" << "T#";
    QTest::newRow("nanoseconds unchanged") << "T#10NS" << "T#10NS";
    QTest::newRow("too large unchanged") << "T#99999999999999999999MS" << "T#99999999999999999999MS";
}

void NameDialogsTest::timer()
{
    QFETCH(QString, given);
    QFETCH(QString, returned);
    TimerCfgDialog dialog;
    dialog.setInterval(given);
    QCOMPARE(dialog.getInterval(), returned);
}

void NameDialogsTest::timerEditedUnshown()
{
    TimerCfgDialog dialog;
    dialog.setInterval(QStringLiteral("T#10NS"));
    dialog.msBox()->setValue(20);
    QCOMPARE(dialog.getInterval(), QStringLiteral("t#20ms"));
    dialog.setInterval(QStringLiteral("T#200MS"));
    QCOMPARE(dialog.msBox()->value(), 200);
}

QTEST_MAIN(NameDialogsTest)
#include "tst_namedialogs.moc"
