// The object dictionary entry dialog: what a click on a tree row fills in
// (unique names, vendor type names, default values) and what Ok accepts or
// refuses with which message.

#include "addobjectdictionarydialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace ZELStudio;

namespace {

const std::vector<std::pair<int, QString>> kOptions{{0, "BYTE"},  {1, "BOOL"}, {2, "USINT"}, {3, "UINT"},
                                                    {4, "UDINT"}, {5, "INT"},  {6, "DINT"},  {7, "BIT"},
                                                    {8, "REAL"},  {9, "ULINT"}};

QList<QStandardItem*> row(const QString& key, const QString& name, const QString& type, const QString& bits,
                          const QString& defaultValue)
{
    auto* keyCell = new QStandardItem(key);
    keyCell->setData(key, Qt::UserRole);
    auto* typeCell = new QStandardItem(type);
    typeCell->setData(bits, Qt::UserRole);
    return {keyCell, new QStandardItem(name), new QStandardItem(), typeCell, new QStandardItem(defaultValue)};
}

// Rows: 0 Counter (UINT), 1 heading with sub-entries, 2 WORD16/16 bits,
// 3 WORD16/24 bits, 4 16#FFFFFFFF as UDINT, 5 the same as DINT, 6 key
// without ":", 7 unreadable default.
std::unique_ptr<QStandardItemModel> dictionary()
{
    auto model = std::make_unique<QStandardItemModel>();
    model->appendRow(row("16#6000:16#00", "Counter", "UINT", "16", "16#0"));
    QList<QStandardItem*> heading = row("16#7000:16#00", "Outputs", "", "", "");
    heading.front()->appendRow(row("16#7000:16#01", "Out1", "BYTE", "8", "16#FF"));
    model->appendRow(heading);
    model->appendRow(row("16#6010:16#02", "Vendor", "WORD16", "16", ""));
    model->appendRow(row("16#6010:16#03", "Wide", "WORD16", "24", ""));
    model->appendRow(row("16#6020:16#01", "Full", "UDINT", "32", "16#FFFFFFFF"));
    model->appendRow(row("16#6020:16#02", "Signed", "DINT", "32", "16#FFFFFFFF"));
    model->appendRow(row("6030", "NoColon", "USINT", "8", ""));
    model->appendRow(row("16#6040:16#01", "Odd", "USINT", "8", "16#XYZ"));
    return model;
}

// Presses Ok; the first error box, if any, is answered and its text returned.
QString pressOk(AddObjectDictionaryDialog& dialog)
{
    QString text;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answerer.start(10);
    dialog.on_pushButtonOk_clicked();
    return text;
}

} // namespace

class TestAddObjectDictionaryDialog : public QObject
{
    Q_OBJECT

private slots:
    void addModeStartsEmpty()
    {
        auto model = dictionary();
        AddObjectDictionaryDialog dialog(0, PDOObjectDictionary(), kOptions, model.get());
        auto* name = dialog.findChild<QLineEdit*>("lineEditName");
        QVERIFY(name->text().isEmpty());
        QVERIFY(!name->isEnabled());
        QVERIFY(!dialog.findChild<QLineEdit*>("lineEditValue")->isEnabled());
        QCOMPARE(dialog.findChild<QSpinBox*>("spinBoxBitLen")->value(), 0);
        QCOMPARE(pressOk(dialog), QStringLiteral("Name cannot be empty"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void clickFillsEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("subIndex");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<qint64>("value");
        QTest::newRow("taken names get the next number") << 0 << -1 << "Counter_2" << 0x6000 << 0 << 16 << 3 << qint64(0);
        QTest::newRow("heading row clears") << 1 << -1 << "" << 0 << 0 << 0 << 0 << qint64(0);
        QTest::newRow("sub-entry with default 16#FF") << 1 << 0 << "Out1" << 0x7000 << 1 << 8 << 0 << qint64(255);
        QTest::newRow("vendor type 16 bits is UINT") << 2 << -1 << "Vendor" << 0x6010 << 2 << 16 << 3 << qint64(0);
        QTest::newRow("vendor type 24 bits is USINT") << 3 << -1 << "Wide" << 0x6010 << 3 << 8 << 2 << qint64(0);
        QTest::newRow("UDINT keeps all bits") << 4 << -1 << "Full" << 0x6020 << 1 << 32 << 4 << qint64(4294967295LL);
        QTest::newRow("DINT shows signed") << 5 << -1 << "Signed" << 0x6020 << 2 << 32 << 6 << qint64(-1);
        QTest::newRow("key without colon") << 6 << -1 << "NoColon" << 0 << 0 << 8 << 2 << qint64(0);
        QTest::newRow("unreadable default") << 7 << -1 << "Odd" << 0x6040 << 1 << 8 << 2 << qint64(0);
    }

    // Kinds 0 and 1: the value comes back through its display form, unchecked.
    void clickFillsEntry()
    {
        QFETCH(int, row);
        QFETCH(int, child);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, subIndex);
        QFETCH(int, bits);
        QFETCH(int, dataType);
        QFETCH(qint64, value);
        auto model = dictionary();
        AddObjectDictionaryDialog dialog(1, PDOObjectDictionary(), kOptions, model.get());
        dialog.setExitChannelName({"COUNTER", "COUNTER_1", "OTHER"});
        QStandardItem* item = model->item(row, 1);
        if (child >= 0)
            item = model->item(row, 0)->child(child, 1);
        dialog.treeItemClicked(item->index());
        auto* nameEdit = dialog.findChild<QLineEdit*>("lineEditName");
        QCOMPARE(nameEdit->text(), name);
        QCOMPARE(nameEdit->isEnabled(), !name.isEmpty());
        if (name.isEmpty()) {
            QCOMPARE(dialog.findChild<QSpinBox*>("spinBoxMaster")->value(), 0);
            return;
        }
        QCOMPARE(pressOk(dialog), QString());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const PDOObjectDictionary entry = dialog.getObjectDictionary();
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.index, index);
        QCOMPARE(entry.subIndex, subIndex);
        QCOMPARE(entry.bitLength, bits);
        QCOMPARE(entry.dataType, dataType);
        QCOMPARE(entry.value, value);
    }

    void okChecks_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("USINT 255") << 2 << "v" << "255" << "" << qint64(255);
        QTest::newRow("USINT 256") << 2 << "v" << "256" << "Value is not in valid range" << qint64(0);
        QTest::newRow("USINT -1") << 2 << "v" << "-1" << "Value is not in valid range" << qint64(0);
        QTest::newRow("fraction") << 2 << "v" << "1.5" << "Invalid value" << qint64(0);
        QTest::newRow("empty value") << 2 << "v" << "" << "Value cannot be empty" << qint64(0);
        QTest::newRow("empty name") << 2 << "" << "1" << "Name cannot be empty" << qint64(0);
        QTest::newRow("name taken in other case") << 2 << "speed" << "1" << "Name already exists" << qint64(0);
        // The value goes out as typed: it must fit uncut.
        QTest::newRow("INT 70000") << 5 << "v" << "70000" << "Value is not in valid range" << qint64(0);
        QTest::newRow("INT 32768") << 5 << "v" << "32768" << "Value is not in valid range" << qint64(0);
        QTest::newRow("INT -32768") << 5 << "v" << "-32768" << "" << qint64(-32768);
        QTest::newRow("BOOL 1") << 1 << "v" << "1" << "" << qint64(1);
        QTest::newRow("BOOL 2") << 1 << "v" << "2" << "Value is not in valid range" << qint64(0);
        QTest::newRow("BIT 1") << 7 << "v" << "1" << "" << qint64(1);
        QTest::newRow("REAL only 0") << 8 << "v" << "1" << "Value is not in valid range" << qint64(0);
    }

    // Kind 2 (start-up values): the value field is shown and checked.
    void okChecks()
    {
        QFETCH(int, dataType);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(qint64, stored);
        PDOObjectDictionary entry;
        entry.name = QStringLiteral("start");
        entry.index = 0x2000;
        entry.bitLength = 8;
        entry.dataType = dataType;
        AddObjectDictionaryDialog dialog(2, entry, kOptions, nullptr);
        dialog.setExitChannelName({"SPEED"});
        dialog.findChild<QLineEdit*>("lineEditName")->setText(name);
        dialog.findChild<QLineEdit*>("lineEditValue")->setText(value);
        QCOMPARE(pressOk(dialog), message);
        QCOMPARE(dialog.result(), int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        if (message.isEmpty()) {
            QCOMPARE(dialog.getObjectDictionary().value, stored);
            QCOMPARE(dialog.getObjectDictionary().index, 0x2000);
        }
    }

    void sdoShowsIntAsSigned()
    {
        PDOObjectDictionary entry;
        entry.name = QStringLiteral("start");
        entry.dataType = 5;
        entry.value = 65535;
        AddObjectDictionaryDialog dialog(2, entry, kOptions, nullptr);
        QCOMPARE(dialog.findChild<QLineEdit*>("lineEditValue")->text(), QStringLiteral("-1"));
        QVERIFY(dialog.findChild<QLineEdit*>("lineEditValue")->isEnabled());
    }

    void editingKeepsOwnName()
    {
        PDOObjectDictionary entry;
        entry.name = QStringLiteral("Speed");
        entry.index = 0x6040;
        entry.bitLength = 16;
        entry.dataType = 3;
        AddObjectDictionaryDialog dialog(0, entry, kOptions, nullptr);
        // The caller leaves the entry's own name out of the set.
        dialog.setExitChannelName({"OTHER"});
        QCOMPARE(pressOk(dialog), QString());
        QCOMPARE(dialog.getObjectDictionary().name, QStringLiteral("Speed"));
        QCOMPARE(dialog.getObjectDictionary().index, 0x6040);
        QCOMPARE(dialog.getObjectDictionary().bitLength, 16);
    }
};

QTEST_MAIN(TestAddObjectDictionaryDialog)
#include "tst_addobjectdictionarydialog.moc"
