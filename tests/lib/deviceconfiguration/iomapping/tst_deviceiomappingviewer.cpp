// The I/O mapping page: addresses and Modbus registers of analog and
// digital modules, default values over bit rows, the refusals of its
// editors, renames through the rename dialog, the area check of a
// controller, and the cross-reference search.

#include "deviceiomappingviewer.h"

#include "boxwatcher.h"
#include "configfixture.h"
#include "deviceiomappingdelegation.h"
#include "deviceparsemanage.h"
#include "refactordialog.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace ConfigFixture;
using Column = DeviceIoMappingDelegation::Column;

namespace {

std::vector<ParameterIoValueElement> words(const QString& stem, int count, int bits = 0)
{
    std::vector<ParameterIoValueElement> elements;
    for (int i = 0; i < count; ++i)
        elements.push_back(ioElement(QStringLiteral("%1%2").arg(stem).arg(i), QStringLiteral("std:WORD"), QString(), bits));
    return elements;
}

QModelIndex indexOf(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    QList<int> path;
    for (QTreeWidgetItem* it = item; it; it = it->parent())
        path.prepend(it->parent() ? it->parent()->indexOfChild(it) : tree->indexOfTopLevelItem(it));
    QModelIndex index;
    for (int i = 0; i < path.size(); ++i)
        index = tree->model()->index(path.at(i), i + 1 == path.size() ? column : 0, index);
    return index;
}

// The page of a project device made from the description.
struct PageFixture {
    explicit PageFixture(std::shared_ptr<HardwareConfiguration> d) : description(d), parse(d, QString())
    {
        store()->addMainConfiguration(description);
        page.setDeviceParseManage(&parse);
        page.setDeviceName(description->name);
        page.loadData();
        BaseDeviceViewer::resetInputOutputMappingAddress();
        page.calcuIoAddress(&page);
    }
    ~PageFixture() { store()->deleteDevice(description->name); }

    QTreeWidget* tree() { return page.treeWidget(); }
    QTreeWidgetItem* top(int i) { return tree()->topLevelItem(i); }

    // Types text into the cell's editor and commits it, as the user does.
    bool edit(QTreeWidgetItem* item, int column, const QString& text)
    {
        tree()->setCurrentItem(item);
        const QModelIndex index = indexOf(tree(), item, column);
        QStyleOptionViewItem option;
        std::unique_ptr<QWidget> editor(page.delegation()->createEditor(tree()->viewport(), option, index));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        if (!line)
            return false;
        line->setText(text);
        page.delegation()->setModelData(line, tree()->model(), index);
        return true;
    }

    std::shared_ptr<HardwareConfiguration> description;
    DeviceParseManage parse;
    DeviceIoMappingViewer page;
};

} // namespace

class TestDeviceIoMappingViewer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RefactorDialog::setExecHook(nullptr); DeviceIoMappingViewer::setCrossReferenceSearch(nullptr); }

    void analogRegisters()
    {
        auto d = description(QStringLiteral("AIO"), QStringLiteral("50601"));
        channel(d, QStringLiteral("AI"), QStringLiteral("input"), QStringLiteral("std:WORD"), words("AI", 3));
        channel(d, QStringLiteral("AQ"), QStringLiteral("output"), QStringLiteral("std:WORD"), words("AQ", 4));
        PageFixture f(d);
        QCOMPARE(f.tree()->topLevelItemCount(), 2);
        QTreeWidgetItem* inputs = f.top(0);
        QCOMPARE(inputs->text(Column::TypeColumn), QStringLiteral("ARRAY[0..2] OF WORD"));
        QCOMPARE(inputs->text(Column::AddressColumn), QStringLiteral("%IW2"));
        QTreeWidgetItem* third = inputs->child(2);
        QCOMPARE(third->text(Column::AddressColumn), QStringLiteral("%IW4"));
        QCOMPARE(third->text(Column::ModbusAddressColumn), QStringLiteral("4"));
        QCOMPARE(third->text(Column::ModbusTypeColumn), QStringLiteral("Input register"));
        QTreeWidgetItem* fourth = f.top(1)->child(3);
        QCOMPARE(fourth->text(Column::AddressColumn), QStringLiteral("%QW4"));
        QCOMPARE(fourth->text(Column::ModbusAddressColumn), QStringLiteral("61444"));
        QCOMPARE(fourth->text(Column::ModbusTypeColumn), QStringLiteral("Holding register"));
        QVERIFY(!f.tree()->isColumnHidden(Column::ModbusAddressColumn));
        // The element's address is in the description.
        QCOMPARE(d->device.connectors.front()->hostParameterSet.parameters.front()->ioValueElements.at(2).ioAddress,
                 QStringLiteral("%IW4"));
    }

    void bitRowsOfAWord()
    {
        auto d = description(QStringLiteral("DIO"), QStringLiteral("50702"));
        channel(d, QStringLiteral("DI"), QStringLiteral("input"), QStringLiteral("std:WORD"), words("DI", 2, 16));
        PageFixture f(d);
        BaseDeviceViewer::resetInputOutputMappingAddress();
        BaseDeviceViewer::m_iInputMapBitAddr = -1;
        f.page.calcuIoAddress(&f.page);
        QTreeWidgetItem* word = f.top(0)->child(0);
        QCOMPARE(word->text(Column::AddressColumn), QStringLiteral("%IW1"));
        QCOMPARE(word->childCount(), 16);
        QStringList addresses;
        QStringList modbus;
        for (int i = 0; i < 16; ++i) {
            addresses << word->child(i)->text(Column::AddressColumn);
            modbus << word->child(i)->text(Column::ModbusAddressColumn);
        }
        QCOMPARE(addresses.first(), QStringLiteral("%IX2.0"));
        QCOMPARE(addresses.at(7), QStringLiteral("%IX2.7"));
        QCOMPARE(addresses.at(8), QStringLiteral("%IX3.0"));
        QCOMPARE(addresses.last(), QStringLiteral("%IX3.7"));
        QCOMPARE(modbus.first(), QStringLiteral("16"));
        QCOMPARE(modbus.last(), QStringLiteral("31"));
        QCOMPARE(word->child(0)->text(Column::ModbusTypeColumn), QStringLiteral("Discrete input"));
        QCOMPARE(word->child(0)->text(Column::TypeColumn), QStringLiteral("BOOL"));

        // A second pass elsewhere moves the addresses of the rows in place.
        BaseDeviceViewer::resetInputOutputMappingAddress();
        f.page.calcuIoAddress(nullptr);
        QCOMPARE(f.top(0)->child(0), word);
        QCOMPARE(word->text(Column::AddressColumn), QStringLiteral("%IW2"));
        QCOMPARE(word->child(0)->text(Column::AddressColumn), QStringLiteral("%IX4.0"));
    }

    void defaultValueSetsTheBits()
    {
        auto d = description(QStringLiteral("DIO"), QStringLiteral("50702"));
        auto p = channel(d, QStringLiteral("DI"), QStringLiteral("input"), QStringLiteral("std:WORD"), words("DI", 2, 16));
        PageFixture f(d);
        QTreeWidgetItem* word = f.top(0)->child(0);
        QVERIFY(!f.edit(word, Column::DefaultColumn, QStringLiteral("5")));   // no variable yet
        QVERIFY(f.edit(word, Column::VariableColumn, QStringLiteral("Inputs")));
        QCOMPARE(word->text(Column::MappingColumn), QStringLiteral("New variable"));
        QCOMPARE(p->ioValueElements.front().extraText, QStringLiteral("Inputs"));
        QVERIFY(f.edit(word, Column::DefaultColumn, QStringLiteral("5")));
        QCOMPARE(word->text(Column::DefaultColumn), QStringLiteral("5"));
        QStringList bits;
        for (int i = 0; i < 16; ++i)
            bits << word->child(i)->text(Column::DefaultColumn);
        QCOMPARE(bits.mid(0, 4), (QStringList{"TRUE", "FALSE", "TRUE", "FALSE"}));
        QCOMPARE(bits.count(QStringLiteral("FALSE")), 14);
        QCOMPARE(p->ioValueElements.front().value, QStringLiteral("5"));
        QCOMPARE(p->ioValueElements.front().elements.at(2).value, QStringLiteral("TRUE"));

        // Toggling bit 1 gives 7.
        QSignalSpy saved(&f.page, &BaseDeviceViewer::modifyCacheSignals);
        emit f.tree()->itemDoubleClicked(word->child(1), Column::DefaultColumn);
        QCOMPARE(word->child(1)->text(Column::DefaultColumn), QStringLiteral("TRUE"));
        QCOMPARE(word->text(Column::DefaultColumn), QStringLiteral("7"));
        QCOMPARE(p->ioValueElements.front().value, QStringLiteral("7"));
        QCOMPARE(saved.count(), 2);

        // Locked while online: no toggles, no editors.
        f.page.setEnableModify(false);
        emit f.tree()->itemDoubleClicked(word->child(1), Column::DefaultColumn);
        QCOMPARE(word->child(1)->text(Column::DefaultColumn), QStringLiteral("TRUE"));
        QVERIFY(!f.edit(word, Column::DescribeColumn, QStringLiteral("x")));
    }

    void refusals()
    {
        auto d = description(QStringLiteral("PlcIo"), QStringLiteral("50001"));
        auto ints = ioElement(QStringLiteral("Count"), QStringLiteral("std:INT"), QStringLiteral("Counter"));
        auto word = ioElement(QStringLiteral("Word"), QStringLiteral("std:WORD"), QStringLiteral("Bound"), 8);
        channel(d, QStringLiteral("Count"), QStringLiteral("input"), QStringLiteral("std:INT"), {ints});
        channel(d, QStringLiteral("Word"), QStringLiteral("output"), QStringLiteral("std:WORD"), {word});
        channel(d, QStringLiteral("Real"), QStringLiteral("output"), QStringLiteral("std:REAL"),
                {ioElement(QStringLiteral("Real"), QStringLiteral("std:REAL"), QStringLiteral("Ratio"))});
        PageFixture f(d);
        BoxWatcher boxes;
        QTreeWidgetItem* count = f.top(0);
        QVERIFY(f.edit(count, Column::VariableColumn, QStringLiteral("1abc")));
        QVERIFY(f.edit(count, Column::DefaultColumn, QStringLiteral("-1")));
        QVERIFY(f.edit(count, Column::DefaultColumn, QStringLiteral("40000")));
        QVERIFY(f.edit(f.top(2), Column::DefaultColumn, QStringLiteral("1e39")));
        QVERIFY(f.edit(f.top(2), Column::DefaultColumn, QStringLiteral("2.5")));
        QVERIFY(!f.edit(f.top(1)->child(0), Column::VariableColumn, QStringLiteral("Bit0")));
        QVERIFY(f.edit(count, Column::VariableColumn, QStringLiteral("bound")));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 6, 5000);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("Illegal variable name"));
        QCOMPARE(boxes.boxes.at(1).text, QStringLiteral("Illegal variable value"));
        QCOMPARE(boxes.boxes.at(2).text, QStringLiteral("Illegal variable value"));
        QCOMPARE(boxes.boxes.at(3).text, QStringLiteral("Illegal variable value"));
        QCOMPARE(boxes.boxes.at(4).title, QStringLiteral("Error"));
        QCOMPARE(boxes.boxes.at(4).text, QStringLiteral("Multiple mappings to output are not allowed"));
        QCOMPARE(boxes.boxes.at(5).title, QStringLiteral("Warning"));
        QCOMPARE(boxes.boxes.at(5).text, QStringLiteral("Variable has been used"));
        QCOMPARE(count->text(Column::VariableColumn), QStringLiteral("Counter"));
        QCOMPARE(count->text(Column::DefaultColumn), QString());
        QCOMPARE(f.top(2)->text(Column::DefaultColumn), QStringLiteral("2.5"));
        // A bound bit refuses its word as well.
        f.top(1)->child(0)->setText(Column::VariableColumn, QStringLiteral("B0"));
        f.top(1)->setText(Column::VariableColumn, QString());
        QVERIFY(!f.edit(f.top(1), Column::VariableColumn, QStringLiteral("Whole")));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 7, 5000);
    }

    void renames()
    {
        auto d = description(QStringLiteral("PlcRename"), QStringLiteral("50001"));
        auto p = channel(d, QStringLiteral("X"), QStringLiteral("input"), QStringLiteral("std:BOOL"),
                         {ioElement(QStringLiteral("X0"), QStringLiteral("std:BOOL"), QStringLiteral("Start"))});
        PageFixture f(d);
        QList<QVariantList> renamed;
        connect(&f.page, &BaseDeviceViewer::refactorVarNameSignal, this,
                [&](const QString& device, const QString& pou, const QString& from, const QString& to,
                    RefactorInfoMap& references, int type) {
                    renamed << QVariantList{device, pou, from, to, references.size(), type};
                });
        QString asked;
        RefactorDialog::setExecHook([&](const RefactorDialog& dialog, RefactorInfoMap&) {
            asked = dialog.oldName() + QLatin1Char('>') + dialog.newName();
            return 0;
        });
        QTreeWidgetItem* row = f.top(0);
        QVERIFY(f.edit(row, Column::VariableColumn, QStringLiteral("Go")));
        QCOMPARE(asked, QStringLiteral("Start>Go"));
        QCOMPARE(row->text(Column::VariableColumn), QStringLiteral("Start"));
        QCOMPARE(p->ioValueElements.front().extraText, QStringLiteral("Start"));
        QCOMPARE(renamed.count(), 0);

        int kind = 0;
        RefactorDialog::setExecHook([&](const RefactorDialog& dialog, RefactorInfoMap& references) -> int {
            kind = int(dialog.kind());
            references.insert(QStringLiteral("MAIN"), {std::make_pair(CrossReferenceInfo(), true)});
            return 1;
        });
        QVERIFY(f.edit(row, Column::VariableColumn, QStringLiteral("Go")));
        QCOMPARE(p->ioValueElements.front().extraText, QStringLiteral("Go"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(kind, 16);
        QCOMPARE(renamed.at(0).at(1).toString(), QStringLiteral("PlcRenameCategory"));
        QCOMPARE(renamed.at(0).at(2).toString(), QStringLiteral("Start"));
        QCOMPARE(renamed.at(0).at(3).toString(), QStringLiteral("Go"));
        QCOMPARE(renamed.at(0).at(4).toInt(), 1);
        QCOMPARE(renamed.at(0).at(5).toInt(), 16);
    }

    void areaCheckOfTheController()
    {
        auto d = description(QStringLiteral("PlcArea"), QStringLiteral("50001"));
        zoneSizes(d, QStringLiteral("64"), QStringLiteral("16"), QStringLiteral("64"));
        channel(d, QStringLiteral("Out"), QStringLiteral("output"), QStringLiteral("std:DWORD"), words("Q", 4));
        d->device.connectors.front()->hostParameterSet.parameters.back()->ioValueElements.back().extraText =
            QStringLiteral("Far");
        for (auto& element : d->device.connectors.front()->hostParameterSet.parameters.back()->ioValueElements)
            element.dataType = QStringLiteral("std:DWORD");
        d->device.connectors.front()->hostParameterSet.parameters.back()->type = QStringLiteral("std:DWORD");
        PageFixture f(d);
        // Outputs from byte 2: %QD1, %QD2, %QD3 fit 16 bytes, %QD4 does not.
        QCOMPARE(f.top(0)->child(3)->text(Column::AddressColumn), QStringLiteral("%QD4"));
        const AddressExceedInfo info = f.page.getAddressExceedInfo();
        QCOMPARE(info.keys(), QStringList{QStringLiteral("Q")});
        QCOMPARE(info.value("Q").value(16), qMakePair(QStringLiteral("%QD4"), QStringLiteral("Far")));
    }

    void otherDevicesHaveNoModbusColumns()
    {
        auto d = description(QStringLiteral("Coupler"), QStringLiteral("51801"));
        channel(d, QStringLiteral("X"), QStringLiteral("input"), QStringLiteral("std:BOOL"),
                {ioElement(QStringLiteral("X0"), QStringLiteral("std:BOOL"))});
        PageFixture f(d);
        QVERIFY(f.tree()->isColumnHidden(Column::ModbusAddressColumn));
        QVERIFY(f.tree()->isColumnHidden(Column::ModbusTypeColumn));
        QCOMPARE(f.top(0)->text(Column::ModbusTypeColumn), QString());
    }

    void crossReferences()
    {
        auto d = description(QStringLiteral("PlcRefs"), QStringLiteral("50001"));
        channel(d, QStringLiteral("AI"), QStringLiteral("input"), QStringLiteral("std:WORD"), words("AI", 2));
        d->device.connectors.front()->hostParameterSet.parameters.back()->ioValueElements.back().extraText =
            QStringLiteral("Level");
        PageFixture f(d);
        QList<CrossReferenceInfo> found;
        QVERIFY(!f.page.searchForCrossReference(QStringLiteral("none"), found, QString()));
        QVERIFY(f.page.searchForCrossReference(QStringLiteral("LEVEL"), found, QStringLiteral("Height")));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.front().line, 3);   // array row, first element, second element
        QCOMPARE(found.front().objectName, QStringLiteral("PlcRefsCategory"));
        QCOMPARE(found.front().positionText, QStringLiteral("Variable table: Row 3"));
        QCOMPARE(f.top(0)->child(1)->text(Column::VariableColumn), QStringLiteral("Level"));

        f.page.setRefactorState(true);
        QVERIFY(f.page.searchForCrossReference(QStringLiteral("level"), found, QStringLiteral("Height")));
        QCOMPARE(f.top(0)->child(1)->text(Column::VariableColumn), QStringLiteral("Height"));

        QStringList searched;
        DeviceIoMappingViewer::setCrossReferenceSearch(
            [&](const QString& name, const QString& file, const QString& device) { searched << name << file << device; });
        QVERIFY(QMetaObject::invokeMethod(&f.page, "handleCrossReference", Q_ARG(QString, QStringLiteral(" Level "))));
        QCOMPARE(searched, (QStringList{"Level", "_Default__", "PlcRefs"}));

        f.page.setRefactorState(false);
        f.page.jumpToIoMapping(QStringLiteral("height"), QStringLiteral("%iw3"));
        QCOMPARE(f.tree()->currentItem(), f.top(0)->child(1));
    }

    void refactorStateKeepsAddresses()
    {
        auto d = description(QStringLiteral("PlcKeep"), QStringLiteral("50001"));
        auto x = ioElement(QStringLiteral("X0"), QStringLiteral("std:BOOL"));
        x.ioAddress = QStringLiteral("%IX9.1");
        channel(d, QStringLiteral("X"), QStringLiteral("input"), QStringLiteral("std:BOOL"), {x});
        store()->addMainConfiguration(d);
        DeviceParseManage parse(d, QString());
        DeviceIoMappingViewer page;
        page.setDeviceParseManage(&parse);
        page.setDeviceName(d->name);
        page.setRefactorState(true);
        QVERIFY(page.loadData());
        QCOMPARE(page.treeWidget()->topLevelItemCount(), 1);
        BaseDeviceViewer::resetInputOutputMappingAddress();
        page.calcuIoAddress(&page);
        QCOMPARE(page.treeWidget()->topLevelItem(0)->text(Column::AddressColumn), QStringLiteral("%IX9.1"));
        QCOMPARE(page.treeWidget()->editTriggers(), QAbstractItemView::NoEditTriggers);
        store()->deleteDevice(d->name);
    }
};

QTEST_MAIN(TestDeviceIoMappingViewer)
#include "tst_deviceiomappingviewer.moc"
