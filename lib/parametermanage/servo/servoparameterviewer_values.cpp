// Values reaching the table: the value display of every transfer, edits in
// the value cells, monitored values, the "Send" button of command rows, the
// "Non default parameter" page that follows the values, and the comparison
// of the table with parameter files.

#include "servoparameterviewer.h"

#include "dataTypeConversion.h"
#include "elevatedrole.h"
#include "funccommmanage.h"
#include "parametertableuserpermissionsmanager.h"
#include "parametervaluecodec.h"
#include "qsingleton.h"
#include "parameterviewermanager.h"
#include "parameterworkqueue.h"
#include "servoparametercomparedialog.h"
#include "treemodel.h"

#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <memory>

namespace ZELStudio {

namespace {

int columnOf(const TreeModel* model, const char* name)
{
    return model ? model->findIndexByName(ParameterWorkbook::translatedName(name)) : -1;
}

QString cell(const TreeModel* model, int row, const char* name)
{
    const int column = columnOf(model, name);
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

void setCell(TreeModel* model, int row, const char* name, const QVariant& value)
{
    const int column = columnOf(model, name);
    if (column >= 0)
        model->setData(model->index(row, column), value, Qt::EditRole);
}

void setChecked(TreeModel* model, int row, bool checked)
{
    model->setData(model->index(row, model->checkBoxColumn()), checked ? Qt::Checked : Qt::Unchecked,
                   Qt::CheckStateRole);
}

bool isStringType(const TreeModel* model, int row)
{
    return cell(model, row, "DataType").compare(QLatin1String("STRING"), Qt::CaseInsensitive) == 0;
}

// The same value by the row's decimals and type: floating point with
// decimals, case-blind text for text parameters, integers otherwise (a
// current text that does not convert counts as 0).
bool sameValue(const TreeModel* model, int row, const QString& current, const QString& candidate)
{
    if (cell(model, row, "DecimalPoint").toInt() != 0)
        return TreeModel::valueCode(current).toDouble() == TreeModel::valueCode(candidate).toDouble();
    if (isStringType(model, row))
        return current.compare(candidate, Qt::CaseInsensitive) == 0;
    const QString type = cell(model, row, "DataType");
    bool ok = false;
    const QVariant now = strValueToIntValue(TreeModel::valueCode(current), type, ok);
    const QVariant next = strValueToIntValue(TreeModel::valueCode(candidate), type, ok);
    return ok && isValueEqual(next, now);
}

// A value text of register bytes, as the row shows it.
QString shownValue(const TreeModel* model, int row, QByteArray bytes, bool textDrive)
{
    if (textDrive)
        return QString::fromLatin1(bytes);
    bool ok = false;
    const int decimals = cell(model, row, "DecimalPoint").toInt(&ok);
    const bool isSigned = columnOf(model, "Sign") >= 0
                          && cell(model, row, "Sign").compare(QLatin1String("UN_SIGN"), Qt::CaseInsensitive) != 0;
    ParameterViewerManager::EndianSwap(bytes.data(), bytes.size());
    QString value = ParameterValueCodec::valueFromBytes(bytes, ok ? decimals : 0, isSigned);
    if (cell(model, row, "MaxValue").startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = QStringLiteral("0x") + QString::number(value.toLongLong(), 16).toUpper();
    return value;
}

// A key of the non-default page's removal list: the row key and, on tables
// with an axis column, the axis.
ParameterTableUserPermissionsManager* permissions()
{
    return QSingleton<ParameterTableUserPermissionsManager>::getInstance();
}

QString listKey(const QString& key, const QString& axis)
{
    return axis.isEmpty() ? key : key + QLatin1Char('\t') + axis;
}

} // namespace

QString ServoParameterViewer::rowKey(TreeModel* model, int row) const
{
    return cell(model, row, isRX7TLCDevice() ? "AsciiName" : "Address");
}

QTreeView* ServoParameterViewer::nonDefaultView() const
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || tabs->count() == 0 || tabs->tabText(0) != nonDefaultTitle())
        return nullptr;
    return qobject_cast<QTreeView*>(tabs->widget(0));
}

void ServoParameterViewer::modifyParamValue(QByteArray buffer, QByteArray address)
{
    if (!currentTabWidget())
        return;
    const bool text = isRX7TLCDevice();
    const QString key = text ? QString::fromLatin1(address)
                             : ByteArrayToHexString(address).remove(QRegularExpression(QStringLiteral("\\s")));
    TreeModel* model = nullptr;
    int row = -1;
    QString page;
    // The row being transferred takes the value: two axes share addresses.
    if (m_transferModel && m_nTransferRow >= 0 && m_nTransferRow < m_transferModel->rowCount()
        && rowKey(m_transferModel, m_nTransferRow).compare(key, Qt::CaseInsensitive) == 0) {
        model = m_transferModel;
        row = m_nTransferRow;
        page = m_sTransferPage;
    } else {
        model = m_mapTreeViewModel.value(currentTreeView());
        if (!model)
            return;
        for (int r = 0; r < model->rowCount() && row < 0; ++r)
            if (rowKey(model, r).compare(key, Qt::CaseInsensitive) == 0)
                row = r;
        page = currentTabWidget()->tabText(currentTabWidget()->currentIndex());
    }
    if (row < 0)
        return;
    setCell(model, row, "ErrorFlag", QStringLiteral("0"));
    setChecked(model, row, false);
    setCell(model, row, "Value", shownValue(model, row, buffer, text));
    keepNonDefaultPage(model, row, page, true);
}

void ServoParameterViewer::sendParameterValueSlot(const QMap<QVariant, QByteArray>& mapValue)
{
    QTreeView* view = currentTreeView();
    TreeModel* model = m_mapTreeViewModel.value(view);
    const bool text = isRX7TLCDevice();
    if (!model || columnOf(model, text ? "AsciiName" : "Address") < 0 || columnOf(model, "DataLength") < 0)
        return;
    const QString page = currentTabWidget()->tabText(currentTabWidget()->currentIndex());
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        const QString key = rowKey(model, row);
        bool ok = false;
        const int length = cell(model, row, "DataLength").toInt(&ok, 10);
        if (!ok)
            continue;
        QString mapKey = key;
        if (!text) {
            QString hex = key;
            if (!hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                hex.prepend(QStringLiteral("0x"));
            mapKey = QString::number(hex.mid(2).toLongLong(nullptr, 16));
        }
        const auto found = mapValue.constFind(QVariant(mapKey));
        if (found == mapValue.constEnd())
            continue;
        // A value of another size belongs to another parameter.
        if (!text && found.value().size() != length)
            continue;
        setCell(model, row, "Value", shownValue(model, row, found.value(), text));
        keepNonDefaultPage(model, row, page, false);
    }
    if (view)
        view->viewport()->update();
}

bool ServoParameterViewer::equalsDefault(TreeModel* model, int row, const QString& value) const
{
    const QString defaultValue = cell(model, row, "DefaultValue");
    if (cell(model, row, "DecimalPoint").toInt() != 0)
        return defaultValue.toDouble() == value.toDouble();
    if (isStringType(model, row))
        return defaultValue.compare(value, Qt::CaseInsensitive) == 0;
    const QString type = cell(model, row, "DataType");
    bool ok = false;
    const QVariant wanted = strValueToIntValue(TreeModel::valueCode(defaultValue), type, ok);
    const QVariant shown = strValueToIntValue(TreeModel::valueCode(value), type, ok);
    return ok && isValueEqual(shown, wanted);
}

void ServoParameterViewer::keepNonDefaultPage(TreeModel* model, int row, const QString& pageTitle, bool fromTransfer)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || !model)
        return;
    const QString value = cell(model, row, "Value");
    const bool isDefault = equalsDefault(model, row, value);
    const QString key = rowKey(model, row);
    const bool byAxis = columnOf(model, "axisNumber") >= 0;
    const QString axis = byAxis ? cell(model, row, "axisNumber") : QString();
    const bool special = pageTitle == nonDefaultTitle() || pageTitle == searchResultsTitle();
    if (special) {
        // The parameter's own row on its group page shows the value too.
        bool done = false;
        for (int tab = 1; tab < tabs->count() && !done; ++tab) {
            if (tabs->tabText(tab) == nonDefaultTitle() || tabs->tabText(tab) == searchResultsTitle())
                continue;
            TreeModel* group = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(tab)));
            for (int r = 0; group && r < group->rowCount() && !done; ++r) {
                if (rowKey(group, r) != key || (byAxis && cell(group, r, "axisNumber") != axis))
                    continue;
                setCell(group, r, "Value", value);
                if (fromTransfer) {
                    setCell(group, r, "ErrorFlag", QStringLiteral("0"));
                    setChecked(group, r, false);
                }
                done = true;
            }
        }
    }
    if (pageTitle == nonDefaultTitle()) {
        if (!isDefault)
            return;
        // The row stays in view until the operation's refresh.
        if (fromTransfer)
            m_listContrastDeleteItems << listKey(key, axis);
        else
            deleteDifferentValueItem(key, axis);
        return;
    }
    if (isDefault)
        deleteDifferentValueItem(key, axis);
    else
        insertDifferentValueItem(model, row);
}

void ServoParameterViewer::insertDifferentValueItem(TreeModel* model, int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return;
    QStringList copy;
    for (int column = 0; column < model->columnCount(); ++column)
        copy << model->data(model->index(row, column), Qt::EditRole).toString();
    const QString address = cell(model, row, "Address");
    const bool byAxis = columnOf(model, "axisNumber") >= 0;
    const QString axis = byAxis ? cell(model, row, "axisNumber") : QString();
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || tabs->count() == 0)
        return;
    int pageTab = -1;
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == nonDefaultTitle())
            pageTab = tab;
    if (pageTab < 0) {
        // Made as tab 0 without taking the view from the page shown.
        QWidget* shown = tabs->currentWidget();
        insertTabItem(tabs, 0, nonDefaultTitle(), m_workbook.columnNames(), {});
        tabs->setCurrentWidget(shown);
        pageTab = 0;
    }
    QTreeView* view = qobject_cast<QTreeView*>(tabs->widget(pageTab));
    TreeModel* page = m_mapTreeViewModel.value(view);
    if (!page)
        return;
    // The page is kept in plain string order of the addresses ("1000" comes
    // before "FF"): the place is found by halving, then among the rows of
    // that address the one of the same axis is replaced.
    int low = 0;
    int high = page->rowCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (cell(page, middle, "Address") < address)
            low = middle + 1;
        else
            high = middle;
    }
    for (; low < page->rowCount() && cell(page, low, "Address") == address; ++low) {
        if (byAxis && cell(page, low, "axisNumber") != axis)
            continue; // another axis: the copy goes after it
        for (int column = 0; column < copy.size() && column < page->columnCount(); ++column)
            page->setData(page->index(low, column), copy.at(column), Qt::EditRole);
        return;
    }
    if (!page->insertRows(low, 1))
        return;
    for (int column = 0; column < copy.size() && column < page->columnCount(); ++column)
        page->setData(page->index(low, column), copy.at(column), Qt::EditRole);
    // Only the new row needs the role's look; the page's count follows at
    // the operation's refresh.
    view->setRowHidden(low, QModelIndex(),
                       accessLevelHides(cell(page, low, "AccessLevel"), permissions()->isSuperAdminRole(DeviceName())));
}

void ServoParameterViewer::deleteDifferentValueItem(const QString& key, const QString& axis)
{
    TreeModel* page = m_mapTreeViewModel.value(nonDefaultView());
    if (!page)
        return;
    const char* keyColumn = isRX7TLCDevice() ? "AsciiName" : "Address";
    const bool byAxis = !axis.isEmpty() && columnOf(page, "axisNumber") >= 0;
    for (int row = 0; row < page->rowCount(); ++row) {
        if (cell(page, row, keyColumn) == key && (!byAxis || cell(page, row, "axisNumber") == axis)) {
            page->removeRows(row, 1);
            return;
        }
    }
}

void ServoParameterViewer::deleteContrastPageItems()
{
    for (const QString& entry : qAsConst(m_listContrastDeleteItems)) {
        const int tab = entry.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            deleteDifferentValueItem(entry);
        else
            deleteDifferentValueItem(entry.left(tab), entry.mid(tab + 1));
    }
    m_listContrastDeleteItems.clear();
}

void ServoParameterViewer::refreshContrastPageAfterRetry()
{
    qDebug() << "refreshContrastPageAfterRetry";
    deleteContrastPageItems();
    updateTreeItemShowHideByUserRole(nonDefaultView());
}

// ---- Edits ---------------------------------------------------------------

void ServoParameterViewer::modifyParamValue(const QModelIndex& index, const QString& value)
{
    setCurrentModifyInfo(index.row(), value);
}

void ServoParameterViewer::setCurrentModifyInfo(int row, const QString& value)
{
    m_nModifyRow = row;
    m_sModifyValue = value;
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const QString address = cell(model, row, "Address");
    setChecked(model, row, true);
    setCell(model, row, "ErrorFlag", QStringLiteral("2"));
    updateParameterValueSlots(currentTabWidget()->currentIndex(), row, address, value);
}

void ServoParameterViewer::updateParameterValueSlots(int currentIndex, int rowIndex, const QString& address,
                                                     const QString& value)
{
    QTabWidget* tabs = currentTabWidget();
    TreeModel* model = tabs ? m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(currentIndex))) : nullptr;
    if (!model || rowIndex < 0 || rowIndex >= model->rowCount() || cell(model, rowIndex, "Address") != address)
        return;
    const QString current = model->data(model->index(rowIndex, columnOf(model, "Value")), Qt::DisplayRole).toString();
    if (sameValue(model, rowIndex, current, value))
        return;
    setCell(model, rowIndex, "Value", value);
    if (cell(model, rowIndex, "ReadOnly") == QLatin1String("RW")) {
        setChecked(model, rowIndex, true);
        setCell(model, rowIndex, "ErrorFlag", QStringLiteral("2"));
    }
}

void ServoParameterViewer::parameterSendClicked(const QModelIndex& index)
{
    sendCommandParameter(index);
}

void ServoParameterViewer::sendCommandParameter(const QModelIndex& index)
{
    if (!getFuncCommManage() || !isRX7TLCDevice())
        return;
    if (!m_bIsOnline) {
        QMessageBox::critical(this, tr("Error"), tr("Device not connected"), QMessageBox::Ok);
        return;
    }
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (!model)
        return;
    const QString command = QString::fromLatin1(getParameterAddress(model, index.row())) + QStringLiteral("\r\n");
    qDebug().noquote() << QStringLiteral("sendCommandParameter : ") + command;
    if (!getFuncCommManage()->downloadModbusASCIIData(DeviceName(), command))
        QMessageBox::critical(this, tr("Error"), getFuncCommManage()->getErrorMessage(), QMessageBox::Ok);
}

// ---- Comparison ----------------------------------------------------------

bool ServoParameterViewer::collectCurrentParameterValuesByDisplayName(ServoCompareBaseline& out)
{
    out.clear();
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return false;
    // Rows hidden from the ordinary user count too: the role is raised for
    // the walk only.
    ElevatedRole role(DeviceName());
    role.raise();
    const bool text = isRX7TLCDevice();
    const uint reservedFrom = text ? 0xD000 : 0xC000;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == searchResultsTitle() || tabs->tabText(tab) == nonDefaultTitle())
            continue;
        TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(tab)));
        if (!model || columnOf(model, text ? "AsciiName" : "DisplayName") < 0 || columnOf(model, "Value") < 0)
            continue;
        const bool hasReadOnly = columnOf(model, "ReadOnly") >= 0;
        const bool hasAddress = columnOf(model, "Address") >= 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!isCanReadByUserRole(model, row))
                continue;
            if (hasReadOnly && cell(model, row, "ReadOnly") != QLatin1String("RW"))
                continue;
            const QString key = cell(model, row, text ? "AsciiName" : "DisplayName").trimmed().toUpper();
            ServoCompareBaselineEntry entry;
            entry.value = TreeModel::valueCode(cell(model, row, "Value"));
            if (hasAddress) {
                entry.address = cell(model, row, "Address").trimmed();
                QString hex = entry.address;
                if (!hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                    hex.prepend(QStringLiteral("0x"));
                const uint number = hex.mid(2).toUInt(nullptr, 16);
                if (number >= reservedFrom && number <= 0xDFFF)
                    continue;
            }
            entry.description = cell(model, row, "Description").trimmed();
            if (text)
                entry.asciiName = key;
            out.insert(key, entry);
        }
    }
    return !out.isEmpty();
}

void ServoParameterViewer::on_btnImportContrast_clicked()
{
    ServoCompareBaseline baseline;
    if (!collectCurrentParameterValuesByDisplayName(baseline)) {
        QMessageBox::warning(this, tr("Warning"), tr("No parameter data on current page tabs to compare"),
                             QMessageBox::Ok);
        return;
    }
    ServoParameterCompareDialog dialog(this);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setModeCurrentTableVersusXml(DeviceName(), baseline,
                                        isRX7TLCDevice() ? QStringLiteral("XML (*.xml);;SSV (*.ssv)")
                                                         : QStringLiteral("XML (*.xml)"));
    dialog.setComboItems(m_workbook.comboItems());
    connect(&dialog, &ServoParameterCompareDialog::uploadAllParametersSignal, &dialog,
            [this, &dialog] { uploadAllParametersForCompare(&dialog); }, Qt::DirectConnection);
    dialog.exec();
}

void ServoParameterViewer::on_btnFileContrast_clicked()
{
    ServoCompareBaseline baseline;
    collectCurrentParameterValuesByDisplayName(baseline);
    ServoParameterCompareDialog dialog(this);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setModeCompareTwoXml(baseline, isRX7TLCDevice() ? QStringLiteral("XML (*.xml);;SSV (*.ssv)")
                                                           : QStringLiteral("XML (*.xml)"));
    dialog.setComboItems(m_workbook.comboItems());
    dialog.exec();
}

void ServoParameterViewer::uploadAllParametersForCompare(ServoParameterCompareDialog* dialog)
{
    if (!m_bIsOnline) {
        dialog->setBreakCompare(true);
        QMessageBox::warning(dialog, tr("Warning"),
                             tr("Device not connected") + QStringLiteral("\r\n") + tr("Parameters cannot be uploaded"),
                             QMessageBox::Ok);
        return;
    }
    // Held by the device name: the role goes back even when the page goes
    // away while the loop below runs.
    ElevatedRole role(DeviceName());
    role.raise();
    QPointer<ServoParameterViewer> self(this);
    QPointer<ServoParameterCompareDialog> asking(dialog);
    auto done = std::make_shared<std::atomic<bool>>(false);
    const TransferPlan read = plan(Walk::AllPages, false, tr("Update all parameters"));
    m_pProgress->clearBreak();
    threadOperation([this, read, done, self] {
        runTransfer(read);
        // After every value report of the read.
        QMetaObject::invokeMethod(this, [done] { *done = true; }, Qt::QueuedConnection);
    });
    while (!*done && self) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!self || !asking)
        return;
    ServoCompareBaseline baseline;
    collectCurrentParameterValuesByDisplayName(baseline);
    asking->setBaseline(baseline);
    asking->setComboItems(m_workbook.comboItems());
    role.lower();
    updateTreeItemShowHideByUserRole(nonDefaultView());
}

} // namespace ZELStudio
