// The parameter table model and its cell delegate: rows from text lines,
// option texts, colours, change reports, editors and the value checks.

#include "messageboxcatcher.h"
#include "parameterdelegation.h"
#include "treemodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace ZELStudio;

namespace {

const QStringList kHeaders{"Index", "DisplayName", "Value", "DefaultValue", "DecimalPoint",
                           "DataType", "ReadOnly", "MaxValue", "MinValue", "ErrorFlag"};

// One row in kHeaders order.
QString row(const QString& name, const QString& value, const QString& def, const QString& decimals,
            const QString& type, const QString& access = "RW", const QString& max = "100",
            const QString& min = "0", const QString& flag = "0")
{
    return QStringList{"1", name, value, def, decimals, type, access, max, min, flag}.join('\t');
}

ParameterComboItems options()
{
    ParameterComboItems items;
    items.insert("P0-001", {{"1", "Enabled"}, {"0", "Disabled"}});
    return items;
}

} // namespace

class TestParameterTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void linesBuildRowsAndChildren();
    void optionTextIsAppended_data();
    void optionTextIsAppended();
    void valueIsRedOnlyWhenItDiffers_data();
    void valueIsRedOnlyWhenItDiffers();
    void backgroundsByFlag();
    void equalValueEmitsNothing();
    void checkBoxesCoverTheSubtree();
    void getDataSkipsEmptyRows();

    void delegateRoundsAndChecks_data();
    void delegateRoundsAndChecks();
    void delegateEditorsByAccess();
    void delegateComboSendsTheCode();
    void sendButtonNeedsPressAndReleaseOnTheCell();
};

void TestParameterTreeModel::linesBuildRowsAndChildren()
{
    TreeModel model({"A", "B"}, QStringLiteral("a\tb\n c\td\n   \nx\ty\tz"), {});
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.data(first, Qt::DisplayRole).toString(), QStringLiteral("a"));
    QCOMPARE(model.rowCount(first), 1);
    const QModelIndex child = model.index(0, 1, first);
    QCOMPARE(child.data().toString(), QStringLiteral("d"));
    QCOMPARE(model.parent(child), first.siblingAtColumn(0));
    // A third cell under two titles is dropped.
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("y"));
    QCOMPARE(model.getData(), QStringList({"a\tb", "x\ty"}));
    QCOMPARE(model.findIndexByName("B"), 1);
    QCOMPARE(TreeModel({"Value "}, QStringList(), {}).findIndexByName("Value"), -1);
}

void TestParameterTreeModel::optionTextIsAppended_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("listed code") << "1" << "1[Enabled]";
    QTest::newRow("unlisted code") << "3" << "3";
    QTest::newRow("already carries it") << "1[Enabled]" << "1[Enabled]";
}

void TestParameterTreeModel::optionTextIsAppended()
{
    QFETCH(QString, value);
    TreeModel model(kHeaders, QStringList{row("p0-001", value, "1", "0", "INT16")}, options());
    QTEST(model.index(0, 2).data(Qt::EditRole).toString(), "stored");
    QCOMPARE(model.getShowValueBindText(model.getItem(model.index(0, 2)), 2, "1[Enabled]").toString(),
             QStringLiteral("1"));
}

void TestParameterTreeModel::valueIsRedOnlyWhenItDiffers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("red");
    QTest::newRow("1.50 vs 1.5") << "1.50" << "1.5" << "2" << "INT16" << false;
    QTest::newRow("1.51 vs 1.5") << "1.51" << "1.5" << "2" << "INT16" << true;
    QTest::newRow("0x10 vs 16") << "0x10" << "16" << "0" << "INT16" << false;
    QTest::newRow("17 vs 16") << "17" << "16" << "0" << "INT16" << true;
    QTest::newRow("string leading space") << " abc" << "abc" << "0" << "STRING" << false;
    QTest::newRow("string differs") << "abd" << "abc" << "0" << "STRING" << true;
    QTest::newRow("unsigned 64") << "18446744073709551615" << "0xFFFFFFFFFFFFFFFF" << "0" << "UINT64" << false;
}

void TestParameterTreeModel::valueIsRedOnlyWhenItDiffers()
{
    QFETCH(QString, value);
    QFETCH(QString, def);
    QFETCH(QString, decimals);
    QFETCH(QString, type);
    TreeModel model(kHeaders, QStringList{row("X", value, def, decimals, type)}, {});
    const QVariant colour = model.index(0, 2).data(Qt::ForegroundRole);
    QFETCH(bool, red);
    QCOMPARE(colour.isValid(), red);
    if (red)
        QCOMPARE(colour.value<QColor>(), QColor(Qt::red));
}

void TestParameterTreeModel::backgroundsByFlag()
{
    TreeModel model(kHeaders, QStringList{row("X", "1", "1", "0", "INT16", "RW", "100", "0", "2")}, {});
    QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(184, 187, 138));
    QVERIFY(!model.index(0, 1).data(Qt::BackgroundRole).value<QColor>().isValid()
            || model.index(0, 1).data(Qt::BackgroundRole).value<QColor>() == QColor(255, 255, 255));

    model.setDataDiffFlag(model.index(0, 1), true);
    QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    model.setData(model.index(0, 9), "0", Qt::EditRole);
    QVERIFY(!model.index(0, 2).data(Qt::BackgroundRole).isValid());
    model.setData(model.index(0, 9), "1", Qt::EditRole);
    QVERIFY(model.index(0, 2).data(Qt::BackgroundRole).isValid());
}

void TestParameterTreeModel::equalValueEmitsNothing()
{
    TreeModel model(kHeaders, QStringList{row("X", "16", "16", "0", "INT16"), row("Y", "1.5", "1", "1", "INT16")},
                    {});
    QSignalSpy changed(&model, &TreeModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 2), "0x10", Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(1, 2), "1.50", Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(0, 2), "17", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("17"));

    // Marking the row as changed repaints its value cell too.
    changed.clear();
    QVERIFY(model.setData(model.index(0, 9), "2", Qt::EditRole));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model.index(0, 2));
}

void TestParameterTreeModel::checkBoxesCoverTheSubtree()
{
    TreeModel model({"A"}, QStringLiteral("a\n b\n c"), {});
    const QModelIndex top = model.index(0, 0);
    QSignalSpy changed(&model, &TreeModel::dataChanged);
    model.setData(top, Qt::Checked, Qt::CheckStateRole);
    QVERIFY(model.isChecked(top));
    QVERIFY(model.isChecked(model.index(1, 0, top)));
    QCOMPARE(changed.count(), 3);
    QVERIFY(!model.setData(top, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 3);
    model.setData(top, Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(!model.isChecked(model.index(0, 0, top)));
    QCOMPARE(model.data(top, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    model.showCheckBox(false);
    QVERIFY(!model.data(top, Qt::CheckStateRole).isValid());
    QVERIFY(!(model.flags(top) & Qt::ItemIsUserCheckable));
}

void TestParameterTreeModel::getDataSkipsEmptyRows()
{
    TreeModel model({"A", "B"}, QStringList(), {});
    QVERIFY(model.insertRows(0, 2));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.getData().isEmpty());
    QVERIFY(!model.insertRows(5, 1));
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 0);
}

void TestParameterTreeModel::delegateRoundsAndChecks_data()
{
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");    // empty: nothing
    QTest::addColumn<QString>("error");   // empty: no error box
    QTest::newRow("1.005") << "2" << "INT16" << "-100" << "100" << "0" << "1.005" << "1.01" << "";
    QTest::newRow("-1.005") << "2" << "INT16" << "-100" << "100" << "0" << "-1.005" << "-1.01" << "";
    QTest::newRow("1.5") << "2" << "INT16" << "0" << "100" << "0" << "1.5" << "1.50" << "";
    QTest::newRow("same after rounding") << "2" << "INT16" << "0" << "100" << "1.50" << "1.499999" << "" << "";
    QTest::newRow("10.04 in range") << "1" << "INT16" << "0" << "10" << "0" << "10.04" << "10.0" << "";
    QTest::newRow("10.06 out") << "1" << "INT16" << "0" << "10" << "0" << "10.06" << ""
                               << "Parameter is not in valid range";
    QTest::newRow("0x10 equals 16") << "0" << "INT16" << "0" << "100" << "16" << "0x10" << "" << "";
    QTest::newRow("101 out") << "0" << "INT16" << "0" << "100" << "16" << "101" << ""
                             << "Parameter is not in valid range";
    QTest::newRow("abc") << "0" << "INT16" << "0" << "100" << "16" << "abc" << "" << "invalid parameter";
    QTest::newRow("abc decimals") << "2" << "INT16" << "0" << "100" << "0" << "abc" << "" << "invalid parameter";
    QTest::newRow("uint64 above signed range") << "0" << "UINT64" << "0" << "18446744073709551615" << "0"
                                              << "18446744073709551614" << "18446744073709551614" << "";
    QTest::newRow("string trimmed") << "0" << "STRING" << "" << "" << "abc" << " abd " << "abd" << "";
    QTest::newRow("string same") << "0" << "STRING" << "" << "" << "abc" << " abc" << "" << "";
}

void TestParameterTreeModel::delegateRoundsAndChecks()
{
    QFETCH(QString, decimals);
    QFETCH(QString, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, error);
    TreeModel model(kHeaders, QStringList{row("X", current, current, decimals, type, "RW", max, min)}, {});
    ParameterDelegation delegate;
    QSignalSpy spy(&delegate, &ParameterDelegation::modifyParamValue);
    QWidget host;
    const QModelIndex value = model.index(0, 2);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, QStyleOptionViewItem(), value));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(line);
    delegate.setEditorData(line, value);
    QCOMPARE(line->text(), current);
    line->setText(typed);
    MessageBoxCatcher catcher;
    delegate.setModelData(line, &model, value);
    QCOMPARE(spy.count(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty()) {
        QCOMPARE(spy.at(0).at(0).toModelIndex(), value);
        QCOMPARE(spy.at(0).at(1).toString(), sent);
    }
    QCOMPARE(catcher.texts, error.isEmpty() ? QStringList() : QStringList{error});
    if (!error.isEmpty())
        QCOMPARE(catcher.titles, QStringList{"Error"});
    // The model is never written by the delegate.
    QCOMPARE(model.index(0, 2).data().toString(), current);
}

void TestParameterTreeModel::delegateEditorsByAccess()
{
    TreeModel model(kHeaders,
                    QStringList{row("A", "1", "1", "0", "INT16", "RW"), row("B", "1", "1", "0", "INT16", "rw"),
                                row("C", "1", "1", "0", "INT16", "RO"), row("D", "1", "1", "0", "INT16", "")},
                    {});
    ParameterDelegation delegate;
    QWidget host;
    auto editorOf = [&](int r, int c) {
        return std::unique_ptr<QWidget>(delegate.createEditor(&host, QStyleOptionViewItem(), model.index(r, c)));
    };
    QVERIFY(editorOf(0, 2));
    QVERIFY(!editorOf(0, 1));
    QVERIFY(!editorOf(1, 2));
    QVERIFY(!editorOf(2, 2));
    QVERIFY(!editorOf(3, 2));
    QVERIFY(!delegate.isShowPushButton(&model, model.index(0, 2)));
    QVERIFY(!delegate.isShowPushButton(&model, model.index(2, 2)));
    QVERIFY(delegate.isShowPushButton(&model, model.index(3, 2)));
    QVERIFY(!delegate.isShowPushButton(&model, model.index(3, 1)));
    QStandardItemModel other(1, 3);
    QVERIFY(!delegate.createEditor(&host, QStyleOptionViewItem(), other.index(0, 2)));
}

void TestParameterTreeModel::delegateComboSendsTheCode()
{
    TreeModel model(kHeaders, QStringList{row("p0-001", "1", "1", "0", "INT16")}, options());
    ParameterDelegation delegate;
    delegate.setMapComboItems(options());
    QSignalSpy sent(&delegate, &ParameterDelegation::modifyParamValue);
    QWidget host;
    const QModelIndex value = model.index(0, 2);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, QStyleOptionViewItem(), value));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("0[Disabled]"));
    delegate.setEditorData(combo, value);
    QCOMPARE(combo->currentIndex(), 0);
    delegate.setModelData(combo, &model, value);
    QCOMPARE(sent.count(), 0);
    combo->setCurrentIndex(1);
    delegate.setModelData(combo, &model, value);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(1).toString(), QStringLiteral("0"));
}

void TestParameterTreeModel::sendButtonNeedsPressAndReleaseOnTheCell()
{
    TreeModel model(kHeaders, QStringList{row("A", "1", "1", "0", "INT16", ""), row("B", "1", "1", "0", "INT16", "")},
                    {});
    QTreeView view;
    auto* delegate = new ParameterDelegation(&view);
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.resize(800, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(delegate, &ParameterDelegation::parameterSendClicked);
    const QRect first = view.visualRect(model.index(0, 2));
    const QRect second = view.visualRect(model.index(1, 2));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex(), model.index(0, 2));
}

QTEST_MAIN(TestParameterTreeModel)
#include "tst_parametertreemodel.moc"
