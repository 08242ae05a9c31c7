// Reading the whole table from the drive and showing each value read in its
// row. The rows to read are taken on the GUI thread before the worker
// starts; the worker sends one request per row, in row order, and hands
// every result back to the GUI thread in the same order (the pages, their
// models and cells belong to that thread). The worker never waits for the
// GUI thread, so closing the page while a read runs cannot deadlock.

#include "servoparameterviewer.h"

#include "log/log.h"
#include "parameteroperatorfailedtipsdialog.h"
#include "parametervaluecodec.h"
#include "parameterviewermanager.h"
#include "parameterworkqueue.h"
#include "treemodel.h"

#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>

namespace ZELStudio {

namespace {

int columnOf(const TreeModel* model, const char* name)
{
    return model ? model->findIndexByName(ParameterWorkbook::translatedName(name)) : -1;
}

QString cellText(const TreeModel* model, int row, int column)
{
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

} // namespace

QByteArray ServoParameterViewer::getParameterAddress(TreeModel* model, int row) const
{
    if (!model)
        return QByteArray();
    if (isRX7TLCDevice())
        return cellText(model, row, columnOf(model, "AsciiName")).toLatin1();
    const QString address = cellText(model, row, columnOf(model, "Address"));
    return HexStringToByteArrayUtils(address.left(2) + QLatin1Char(' ') + address.right(2));
}

QVector<ServoParameterViewer::PageRead> ServoParameterViewer::allPagesToRead() const
{
    QVector<PageRead> pages;
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return pages;
    const int first = tabs->count() > 0 && tabs->tabText(0) == nonDefaultTitle() ? 1 : 0;
    for (int tab = first; tab < tabs->count(); ++tab) {
        auto* view = qobject_cast<QTreeView*>(tabs->widget(tab));
        TreeModel* model = view ? m_mapTreeViewModel.value(view) : nullptr;
        if (!model || tabs->tabText(tab) == searchResultsTitle())
            continue;
        PageRead page;
        page.tab = tab;
        page.title = tabs->tabText(tab);
        page.model = model;
        page.rowCount = model->rowCount();
        const int lengthColumn = columnOf(model, "DataLength");
        const int axisColumn = columnOf(model, "axisNumber");
        // A row's axis number moves the station for the rows after it too.
        int station = ParameterWorkbook::getUnitID(page.title);
        for (int row = 0; row < page.rowCount; ++row) {
            if (axisColumn >= 0) {
                bool ok = false;
                const int axis = cellText(model, row, axisColumn).toInt(&ok, 10);
                if (ok)
                    station = axis + 1;
            }
            if (!isCanReadByUserRole(model, row))
                continue;
            bool ok = false;
            int length = cellText(model, row, lengthColumn).toInt(&ok, 10);
            if (lengthColumn < 0 || !ok)
                length = 2;
            RowRead read;
            read.row = row;
            read.address = getParameterAddress(model, row);
            read.count = ParameterValueCodec::registerCountBytes(length);
            ParameterViewerManager::EndianSwap(read.count.data(), read.count.size());
            read.station = station;
            read.type = length >= 9 ? QStringLiteral("STRING") : QString();
            read.hasInfo = getParameterInfo(model, row, page.title, read.info);
            page.rows.append(read);
        }
        pages.append(page);
    }
    return pages;
}

void ServoParameterViewer::on_btnUpdateAllParam_clicked()
{
    emit updateAllParametersRequested();
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::loadAllParam"), false);
    if (!m_bIsOnline) {
        emit showMessageTipsSignals(false, tr("Device not connected"));
        return;
    }
    const QVector<PageRead> pages = allPagesToRead();
    const int total = m_nTotalParameterCount;
    const QString title = tr("Update all parameters");
    threadOperation([this, pages, total, title] { readPages(pages, total, title); });
}

void ServoParameterViewer::readPages(const QVector<PageRead>& pages, int total, const QString& title)
{
    QPointer<ServoParameterViewer> self(this);
    emit showProgressSignal(true, title);
    QVector<ParameterTableInfo> failed;
    auto finish = [&](bool closeProgress) {
        if (closeProgress)
            emit showProgressSignal(false, QString());
        if (!failed.isEmpty())
            QMetaObject::invokeMethod(this, [self, failed] {
                if (self)
                    self->showFailedParameters(ParameterOperatorFailedTipsDialog::ReadFailed, failed);
            }, Qt::QueuedConnection);
    };
    int before = 0;
    for (const PageRead& page : pages) {
        // The value display finds its rows on the current page.
        const int tab = page.tab;
        QMetaObject::invokeMethod(this, [self, tab] {
            if (self && self->currentTabWidget())
                self->currentTabWidget()->setCurrentIndex(tab);
        }, Qt::QueuedConnection);
        for (const RowRead& row : page.rows) {
            QString error;
            const bool ok = m_pParameterViewerManager->updateParamerValue(3, row.address, row.count, row.station,
                                                                          error, row.type);
            setRowResult(page.model, row.row, ok);
            if (!ok && row.hasInfo) {
                ParameterTableInfo info = row.info;
                info.errorMessage = error;
                info.unitId = QString::number(row.station);
                failed.append(info);
            }
            if (total <= 0)
                continue;
            if (isBreakRequested()) {
                finish(false);
                return;
            }
            if (!m_bIsOnline) {
                emit showProgressSignal(false, QString());
                emit showMessageTipsSignals(false, tr("Device not connected"));
                finish(false);
                return;
            }
            emit updateProgressValueSignal(QString::number((before + row.row + 1) * 100.0 / total, 'f', 0));
        }
        before += page.rowCount;
    }
    finish(true);
}

void ServoParameterViewer::setRowResult(const QPointer<TreeModel>& model, int row, bool ok)
{
    QPointer<ServoParameterViewer> self(this);
    QMetaObject::invokeMethod(this, [self, model, row, ok] {
        if (!self || !model)
            return;
        const int flag = columnOf(model, "ErrorFlag");
        if (flag >= 0)
            model->setData(model->index(row, flag), ok ? QStringLiteral("0") : QStringLiteral("1"), Qt::EditRole);
    }, Qt::QueuedConnection);
}

void ServoParameterViewer::modifyParamValue(QByteArray buffer, QByteArray address)
{
    QTreeView* view = currentTreeView();
    TreeModel* model = view ? m_mapTreeViewModel.value(view) : nullptr;
    if (!model)
        return;
    const bool text = isRX7TLCDevice();
    const QString key = text ? QString::fromLatin1(address)
                             : ByteArrayToHexString(address).remove(QRegularExpression(QStringLiteral("\\s")));
    const int keyColumn = columnOf(model, text ? "AsciiName" : "Address");
    if (keyColumn < 0)
        return;
    int row = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r)
        if (cellText(model, r, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            row = r;
    if (row < 0)
        return;
    const int flag = columnOf(model, "ErrorFlag");
    if (flag >= 0)
        model->setData(model->index(row, flag), QStringLiteral("0"), Qt::EditRole);
    if (model->checkBoxColumn() >= 0)
        model->setData(model->index(row, model->checkBoxColumn()), Qt::Unchecked, Qt::CheckStateRole);
    bool ok = false;
    const int decimals = cellText(model, row, columnOf(model, "DecimalPoint")).toInt(&ok);
    const int signColumn = columnOf(model, "Sign");
    const bool isSigned =
        signColumn >= 0 && cellText(model, row, signColumn).compare(QLatin1String("UN_SIGN"), Qt::CaseInsensitive) != 0;
    QString value;
    if (text) {
        value = QString::fromLatin1(buffer);
    } else {
        ParameterViewerManager::EndianSwap(buffer.data(), buffer.size());
        value = ParameterValueCodec::valueFromBytes(buffer, ok ? decimals : 0, isSigned);
        if (cellText(model, row, columnOf(model, "MaxValue")).startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            value = QStringLiteral("0x") + QString::number(value.toLongLong(), 16).toUpper();
    }
    const int valueColumn = columnOf(model, "Value");
    if (valueColumn >= 0)
        model->setData(model->index(row, valueColumn), value, Qt::EditRole);
}

void ServoParameterViewer::showFailedParameters(int operatorType, const QVector<ParameterTableInfo>& failed)
{
    if (!m_pProgress->isEnabled())
        return;
    QMap<QVariant, ParameterTableInfo> records;
    for (const ParameterTableInfo& info : failed)
        records.insert(QVariant(info.address.toInt()), info);
    ParameterOperatorFailedTipsDialog dialog(DeviceName(), operatorType, m_workbook.columnNames(),
                                             m_workbook.comboItems(), this);
    dialog.updateParameterData(records);
    dialog.exec();
}

} // namespace ZELStudio
