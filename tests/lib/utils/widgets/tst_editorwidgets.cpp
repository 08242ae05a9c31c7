#include "widgets/codeEditor.h"
#include "widgets/comboBoxHideItemDelegate.h"
#include "widgets/comboDelegate.h"
#include "widgets/customTableModel.h"
#include "widgets/tableEdit.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

class TestEditorWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineNumberWidth_data();
    void lineNumberWidth();
    void currentLineHighlight();
    void comboDelegateEditing();
    void hiddenComboItems();
    void pouTableModel();
    void tableEditFocus();
};

void TestEditorWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditorWidgets::lineNumberWidth_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("1 line") << 1 << 1;
    QTest::newRow("9 lines") << 9 << 1;
    QTest::newRow("10 lines") << 10 << 2;
    QTest::newRow("100 lines") << 100 << 3;
}

void TestEditorWidgets::lineNumberWidth()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    CodeEditor editor;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString::number(i);
    editor.setPlainText(text.join('\n'));
    QCOMPARE(editor.blockCount(), lines);
    const int expected = 3 + editor.fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
    QCOMPARE(editor.lineNumberAreaWidth(), expected);
    // The text starts right of the margin.
    QCOMPARE(editor.viewport()->geometry().left() - editor.contentsRect().left(), expected);
}

void TestEditorWidgets::currentLineHighlight()
{
    CodeEditor editor;
    editor.setPlainText("a\nb");
    QCOMPARE(editor.extraSelections().size(), 1);
    QVERIFY(editor.extraSelections().first().format.property(QTextFormat::FullWidthSelection).toBool());
    QVERIFY(!editor.extraSelections().first().cursor.hasSelection());

    editor.setReadOnly(true);
    editor.moveCursor(QTextCursor::End);
    QVERIFY(editor.extraSelections().isEmpty());
}

void TestEditorWidgets::comboDelegateEditing()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral(u"医生"));
    ComboDelegate delegate;
    QWidget parent;
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    auto* combo = qobject_cast<QComboBox*>(editor);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(0), QStringLiteral(u"工人"));
    QCOMPARE(combo->itemText(4), QStringLiteral(u"军人"));

    delegate.setEditorData(combo, model.index(0, 0));
    QCOMPARE(combo->currentIndex(), 2);

    model.setData(model.index(0, 0), QStringLiteral("nobody"));
    delegate.setEditorData(combo, model.index(0, 0));
    QCOMPARE(combo->currentIndex(), -1);

    combo->setCurrentIndex(1);
    delegate.setModelData(combo, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral(u"农民"));
}

void TestEditorWidgets::hiddenComboItems()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("never marked"));
    auto* shown = new QStandardItem("allowed");
    shown->setData(true, Qt::UserRole + 1);
    model.appendRow(shown);
    auto* hidden = new QStandardItem("refused");
    hidden->setData(false, Qt::UserRole + 1);
    model.appendRow(hidden);

    ZELStudio::ComboBoxHideItemDelegate delegate;
    QStyleOptionViewItem option;
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(0, 0));
    QCOMPARE(delegate.sizeHint(option, model.index(2, 0)), QSize(0, 0));
    const QSize visible = delegate.sizeHint(option, model.index(1, 0));
    QVERIFY(visible.width() > 0 && visible.height() > 0);
}

void TestEditorWidgets::pouTableModel()
{
    CustomTableModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    model.updateData({{"Main", "entry"}, {"Motion", ""}});
    QCOMPARE(model.rowCount(), 2);

    const QModelIndex name = model.index(0, 0);
    const QModelIndex note = model.index(0, 1);
    QVERIFY(name.isValid());
    QVERIFY(!model.index(2, 0).isValid());
    QCOMPARE(model.data(name).toString(), QStringLiteral("Main"));
    QCOMPARE(model.data(note).toString(), QStringLiteral("entry"));
    QCOMPARE(model.data(name, Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.data(name, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(!model.data(name, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("POU"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Notes"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 0x81);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(name, "Other", Qt::EditRole));
    QCOMPARE(model.data(name).toString(), QStringLiteral("Main"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(note, "changed", Qt::DisplayRole));
    QCOMPARE(model.data(note).toString(), QStringLiteral("changed"));
    QCOMPARE(changed.count(), 1);

    QVERIFY(!model.insertRows(0, 1));
    QVERIFY(!model.removeRows(0, 1));
    QCOMPARE(model.flags(name), Qt::NoItemFlags);
}

void TestEditorWidgets::tableEditFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* cell = new QWidget(&window);
    cell->setFocusPolicy(Qt::StrongFocus);
    auto* cellLayout = new QVBoxLayout(cell);
    auto* button = new QPushButton("...", cell);
    auto* edit = new ZELEditor::TableEdit(button, cell);
    cellLayout->addWidget(edit);
    cellLayout->addWidget(button);
    auto* other = new QLineEdit(&window);
    layout->addWidget(cell);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Going to the cell's own button keeps the cell editor focused there.
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    button->setFocus();
    QVERIFY(button->hasFocus());

    // Going anywhere else takes the focus off the whole cell editor.
    edit->setFocus();
    other->setFocus();
    QVERIFY(!edit->hasFocus());
    QVERIFY(!cell->hasFocus());
}

QTEST_MAIN(TestEditorWidgets)
#include "tst_editorwidgets.moc"
