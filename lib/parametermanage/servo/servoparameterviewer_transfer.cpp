// Reading the table from the drive and writing it back, row by row. The
// rows to transfer are planned on the GUI thread before the worker starts
// (pages, stations, request bytes, refusals); the worker sends one request
// per row, in order, and hands every change of a page or cell back to the
// GUI thread in the same order (the pages and their models belong to that
// thread). The worker never waits for the GUI thread, so closing the page
// while an operation runs cannot deadlock.

#include "servoparameterviewer.h"

#include "elevatedrole.h"
#include "dataTypeConversion.h"
#include "inputpassworddialog.h"
#include "log/log.h"
#include "parameteroperatorfailedtipsdialog.h"
#include "parametervaluecodec.h"
#include "parameterviewermanager.h"
#include "parameterworkqueue.h"
#include "treemodel.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
#include <QTreeView>

#include <cmath>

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

QString cell(const TreeModel* model, int row, const char* name)
{
    return cellText(model, row, columnOf(model, name));
}

int dataLength(const TreeModel* model, int row)
{
    bool ok = false;
    const int length = cell(model, row, "DataLength").toInt(&ok, 10);
    return ok ? length : 2;
}

// A number of the table: decimal, or hexadecimal after "0x".
bool parseNumber(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = double(trimmed.mid(2).toULongLong(&ok, 16));
    else
        value = trimmed.toDouble(&ok);
    return ok;
}

ParameterTableUserPermissionsManager* permissions()
{
    return QSingleton<ParameterTableUserPermissionsManager>::getInstance();
}

} // namespace

QByteArray ServoParameterViewer::getParameterAddress(TreeModel* model, int row) const
{
    if (!model)
        return QByteArray();
    if (isRX7TLCDevice())
        return cell(model, row, "AsciiName").toLatin1();
    const QString address = cell(model, row, "Address");
    return HexStringToByteArrayUtils(address.left(2) + QLatin1Char(' ') + address.right(2));
}

int ServoParameterViewer::rowStation(TreeModel* model, int row, int pageStation) const
{
    bool ok = false;
    const int axis = cell(model, row, "axisNumber").toInt(&ok, 10);
    return ok ? axis + 1 : pageStation;
}

QString ServoParameterViewer::writeRefusal(TreeModel* model, int row, const QString& valueText) const
{
    const QString invalid = tr("invalid parameter");
    const QString outOfRange = tr("Parameter is not in valid range");
    const QString value = valueText.trimmed();
    if (value.isEmpty())
        return invalid;
    const int length = dataLength(model, row);
    const QString type = cell(model, row, "DataType");
    if (type.compare(QLatin1String("STRING"), Qt::CaseInsensitive) == 0 || length >= 9)
        return value.toLatin1().size() <= qMax(length, 1) || length < 9 ? QString() : outOfRange;
    bool ok = false;
    const int decimals = cell(model, row, "DecimalPoint").toInt(&ok);
    const double scale = std::pow(10.0, ok ? decimals : 0);
    double number = 0;
    if (!parseNumber(value, number))
        return invalid;
    if (decimals == 0 && std::floor(number) != number)
        return invalid;
    double minimum = 0;
    double maximum = 0;
    const bool hasMin = parseNumber(cell(model, row, "MinValue"), minimum);
    const bool hasMax = parseNumber(cell(model, row, "MaxValue"), maximum);
    if ((hasMin && number < minimum) || (hasMax && number > maximum))
        return outOfRange;
    // The scaled integer must fit the row's registers.
    const double raw = std::round(number * scale);
    if (length < 1 || length > 8)
        return invalid;
    const bool isSigned = cell(model, row, "Sign").compare(QLatin1String("UN_SIGN"), Qt::CaseInsensitive) != 0
                          && columnOf(model, "Sign") >= 0;
    const double span = std::ldexp(1.0, 8 * length);
    const bool fits = isSigned || raw < 0 ? (raw >= -span / 2 && raw < span / 2) : raw < span;
    return fits ? QString() : outOfRange;
}

bool ServoParameterViewer::planRow(TreeModel* model, int row, int station, const QString& pageName, bool write,
                                   RowTransfer& out, const QString* value) const
{
    out.model = model;
    out.row = row;
    out.pageName = pageName;
    out.address = getParameterAddress(model, row);
    out.station = station;
    out.key = rowKey(model, row);
    const int length = dataLength(model, row);
    out.type = length >= 9 ? QStringLiteral("STRING") : QString();
    out.hasInfo = getParameterInfo(model, row, pageName, out.info);
    if (!write) {
        out.function = 3;
        out.data = ParameterValueCodec::registerCountBytes(length);
        ParameterViewerManager::EndianSwap(out.data.data(), out.data.size());
        return true;
    }
    if (columnOf(model, "ReadOnly") >= 0 && cell(model, row, "ReadOnly") != QLatin1String("RW")) {
        out.transfer = false;
        return false;
    }
    const QString text = TreeModel::valueCode(value ? *value : cell(model, row, "Value"));
    bool ok = false;
    const int decimals = cell(model, row, "DecimalPoint").toInt(&ok);
    out.refusal = writeRefusal(model, row, text);
    out.data = ParameterValueCodec::bytesFromValue(text, length, ok ? decimals : 0, isRX7TLCDevice());
    if (out.refusal.isEmpty() && out.data.isEmpty())
        out.refusal = tr("invalid parameter");
    out.function = out.data.size() >= 3 ? 16 : 6;
    return true;
}

ServoParameterViewer::TransferPlan ServoParameterViewer::plan(Walk walk, bool write, const QString& title)
{
    TransferPlan plan;
    plan.title = title;
    plan.operatorType = write ? ParameterOperatorFailedTipsDialog::WriteFailed
                              : ParameterOperatorFailedTipsDialog::ReadFailed;
    QTabWidget* tabs = currentTabWidget();
    const bool superAdmin = permissions()->isSuperAdminRole(DeviceName());

    // One page's rows; `only` limits them to the listed ones (checked walks).
    auto planPage = [&](TreeModel* model, int tab, const QString& pageName, const QVector<int>* only, int& handled) {
        int station = ParameterWorkbook::getUnitID(pageName);
        QVector<int> stations(model->rowCount());
        for (int row = 0; row < model->rowCount(); ++row)
            stations[row] = station = rowStation(model, row, station);
        bool first = true;
        auto add = [&](RowTransfer& transfer) {
            if (first && tab >= 0)
                transfer.tab = tab;
            first = false;
            plan.rows.append(transfer);
        };
        const int count = only ? only->size() : model->rowCount();
        for (int i = 0; i < count; ++i) {
            const int row = only ? only->at(i) : i;
            RowTransfer transfer;
            transfer.progress = only ? ++handled : handled + row + 1;
            if (row < 0 || row >= model->rowCount() || (only && !model->isChecked(model->index(row, model->checkBoxColumn())))) {
                transfer.transfer = false;
                transfer.stopTest = false;
                add(transfer);
                continue;
            }
            if (!isCanReadByRole(model, row, superAdmin)) {
                const bool privileged = plan.privileged && isCanReadByRole(model, row, true);
                if (!only) {
                    continue; // passed over without a progress step
                }
                if (!privileged) {
                    setRowChecked(model, row, false);
                    transfer.transfer = false;
                    transfer.stopTest = false;
                    add(transfer);
                    continue;
                }
                transfer.needsPrivilege = true;
            }
            if (!planRow(model, row, stations.at(row), pageName, write, transfer) && only)
                setRowChecked(model, row, false);
            add(transfer);
        }
        if (!only)
            handled += model->rowCount();
    };

    // Whether a checked row of the pages (tab to rows; no rows: every checked
    // row of the tab) is refused now but open to the administrator.
    auto needsPrivilege = [&](const QMap<int, QVector<int>>& pages) {
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            TreeModel* model = tabs ? m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(it.key())))
                                    : nullptr;
            for (int row = 0; model && row < model->rowCount(); ++row) {
                if ((it.value().isEmpty() || it.value().contains(row))
                    && model->isChecked(model->index(row, model->checkBoxColumn()))
                    && !isCanReadByRole(model, row, false) && isCanReadByRole(model, row, true))
                    return true;
            }
        }
        return false;
    };

    int handled = 0;
    if (walk == Walk::AllPages) {
        plan.denominator = m_nTotalParameterCount;
        const int first = tabs && tabs->count() > 0 && tabs->tabText(0) == nonDefaultTitle() ? 1 : 0;
        for (int tab = first; tabs && tab < tabs->count(); ++tab) {
            TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(tab)));
            if (!model || tabs->tabText(tab) == searchResultsTitle())
                continue;
            const int before = plan.rows.size();
            planPage(model, tab, tabs->tabText(tab), nullptr, handled);
            if (plan.rows.size() == before) { // the page is made current all the same
                RowTransfer visit;
                visit.tab = tab;
                visit.transfer = visit.stopTest = false;
                visit.progress = -1;
                plan.rows.append(visit);
            }
        }
    } else if (walk == Walk::CurrentPage) {
        TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
        if (model) {
            plan.denominator = model->rowCount();
            planPage(model, -1, labelTabName->text(), nullptr, handled);
        }
    } else if (walk == Walk::CheckedCurrentPage) {
        bool restricted = false;
        plan.denominator = getCurrentPageSelectedItemCount(restricted);
        if (plan.denominator == 0) {
            plan.empty = true;
            return plan;
        }
        plan.privileged = write && restricted && !superAdmin && needsPrivilege({{tabs ? tabs->currentIndex() : -1, {}}})
                          && askAdministratorLogin();
        plan.privilegeEntered = QStringLiteral("下载当前页选中进入特权模式");
        plan.privilegeLeft = QStringLiteral("下载当前页选中离开特权模式");
        TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
        if (model) {
            QVector<int> checked;
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->isChecked(model->index(row, model->checkBoxColumn())))
                    checked << row;
            planPage(model, -1, labelTabName->text(), &checked, handled);
        }
    } else {
        QMap<int, QVector<int>> pages;
        bool restricted = false;
        plan.denominator = getAllPageSelectedItemCount(pages, restricted);
        if (plan.denominator == 0) {
            plan.empty = true;
            return plan;
        }
        plan.privileged = write && restricted && !superAdmin && needsPrivilege(pages) && askAdministratorLogin();
        plan.privilegeEntered = QStringLiteral("下载全部页选中进入特权模式");
        plan.privilegeLeft = QStringLiteral("下载全部页选中离开特权模式");
        plan.restoreTab = tabs ? tabs->currentIndex() : -1;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(it.key())));
            if (!model) {
                handled += it.value().size();
                continue;
            }
            planPage(model, it.key(), tabs->tabText(it.key()), &it.value(), handled);
        }
    }
    return plan;
}

bool ServoParameterViewer::askAdministratorLogin()
{
    // Restricted rows reach the drive only after the administrator's login,
    // asked once, here on the GUI thread, before the operation starts.
    InputPasswordDialog dialog(this);
    // The description's own password when it has one, else the default.
    const QString password = getParameterValue(QStringLiteral("ParameterTableParameter"), QStringLiteral("AdminPassword"));
    if (!password.isEmpty())
        dialog.updateCheckPassword(password);
    return dialog.exec() == QDialog::Accepted;
}

void ServoParameterViewer::startTransfer(Walk walk, bool write, const QString& title)
{
    startPlan(plan(walk, write, title));
}

void ServoParameterViewer::startPlan(const TransferPlan& plan)
{
    if (plan.empty) {
        emit showMessageTipsSignals(false, tr("Please select parameter"));
        return;
    }
    m_pProgress->clearBreak();
    threadOperation([this, plan] { runTransfer(plan); });
}

bool ServoParameterViewer::enterPrivilegedMode()
{
    const auto set = getParameter(QStringLiteral("PrivilegedModeParameter"));
    if (!set)
        return false;
    insertCommParameterItems(set, true);
    return downloadData(set);
}

bool ServoParameterViewer::modifyPrivilegedMode()
{
    if (!permissions()->isSuperAdminRole(DeviceName()))
        return true;
    return enterPrivilegedMode();
}

bool ServoParameterViewer::transferRow(const RowTransfer& row, QString& error)
{
    setTransferTarget(row.model, row.row, row.pageName);
    if (!row.refusal.isEmpty()) {
        error = row.refusal;
        ZELLogger::writeLogInfo(2, QStringLiteral("参数未下发，地址[%1]，原因[%2]").arg(row.info.address, error), false);
        return false;
    }
    return m_pParameterViewerManager->updateParamerValue(row.function, row.address, row.data, row.station, error,
                                                         row.type);
}

void ServoParameterViewer::runTransfer(const TransferPlan& plan)
{
    QPointer<ServoParameterViewer> self(this);
    if (plan.showProgress)
        emit showProgressSignal(true, plan.title);
    QVector<ParameterTableInfo> failed;
    ElevatedRole role(DeviceName());
    bool privileged = false;
    if (plan.privileged) {
        privileged = enterPrivilegedMode();
        if (privileged) {
            qDebug().noquote() << plan.privilegeEntered;
            role.raise();
        } else {
            ZELLogger::writeLogInfo(2, QStringLiteral("下载全部选中进入特权模式失败"), false);
        }
    }
    auto end = [&](bool closeProgress, bool lost) {
        if (role.isRaised()) {
            qDebug().noquote() << plan.privilegeLeft;
            role.lower();
        }
        QMetaObject::invokeMethod(this, [self] {
            if (self) {
                self->setTransferTarget(nullptr, -1, QString());
                self->refreshContrastPageAfterRetry();
            }
        }, Qt::QueuedConnection);
        if (closeProgress && plan.showProgress)
            emit showProgressSignal(false, QString());
        if (lost)
            emit showMessageTipsSignals(false, tr("Device not connected"));
        reportFailed(plan.operatorType, failed);
    };
    int currentTab = -1;
    for (const RowTransfer& row : plan.rows) {
        if (row.tab >= 0 && row.tab != currentTab) {
            setCurrentTabFromWorker(row.tab);
            currentTab = row.tab;
        }
        if (plan.retry && !m_bIsOnline) {
            ParameterTableInfo info = row.info;
            info.errorMessage = tr("Device not connected");
            failed.append(info);
        } else if (row.transfer && row.needsPrivilege && !privileged) {
            setRowChecked(row.model, row.row, false);
        } else if (row.transfer) {
            QString error;
            const bool ok = transferRow(row, error);
            if (row.model)
                setRowResult(row.model, row.row, ok);
            if (!ok && row.hasInfo) {
                ParameterTableInfo info = row.info;
                info.errorMessage = error;
                if (!plan.retry)
                    info.unitId = QString::number(row.station);
                failed.append(info);
            }
        }
        if (row.stopTest && !plan.retry) {
            if (isBreakRequested()) {
                end(false, false);
                return;
            }
            if (!m_bIsOnline) {
                end(true, true);
                return;
            }
        }
        if (row.progress >= 0 && plan.denominator > 0 && plan.showProgress)
            emit updateProgressValueSignal(QString::number(row.progress * 100.0 / plan.denominator, 'f', 0));
        if (plan.retry && row.transfer && row.model && isBreakRequested())
            break;
    }
    if (plan.restoreTab >= 0)
        setCurrentTabFromWorker(plan.restoreTab);
    end(true, false);
}

void ServoParameterViewer::reportFailed(int operatorType, const QVector<ParameterTableInfo>& failed)
{
    if (!failed.isEmpty())
        emit showParameterOperatorFailedTipsDialogSignal(operatorType, failed);
}

void ServoParameterViewer::setCurrentTabFromWorker(int tab)
{
    QPointer<ServoParameterViewer> self(this);
    QMetaObject::invokeMethod(this, [self, tab] {
        if (self && self->currentTabWidget())
            self->currentTabWidget()->setCurrentIndex(tab);
    }, Qt::QueuedConnection);
}

void ServoParameterViewer::setRowChecked(const QPointer<TreeModel>& model, int row, bool checked)
{
    auto apply = [model, row, checked] {
        if (model && row >= 0 && row < model->rowCount())
            model->setData(model->index(row, model->checkBoxColumn()), checked ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole);
    };
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}

void ServoParameterViewer::setRowResult(const QPointer<TreeModel>& model, int row, bool ok)
{
    QPointer<ServoParameterViewer> self(this);
    QMetaObject::invokeMethod(this, [self, model, row, ok] {
        if (!self || !model || row >= model->rowCount())
            return;
        const int flag = columnOf(model, "ErrorFlag");
        if (flag >= 0)
            model->setData(model->index(row, flag), ok ? QStringLiteral("0") : QStringLiteral("1"), Qt::EditRole);
    }, Qt::QueuedConnection);
}

void ServoParameterViewer::setTransferTarget(const QPointer<TreeModel>& model, int row, const QString& pageName)
{
    auto apply = [this, model, row, pageName] {
        m_transferModel = model;
        m_nTransferRow = row;
        m_sTransferPage = pageName;
    };
    if (QThread::currentThread() == thread()) {
        apply();
        return;
    }
    QPointer<ServoParameterViewer> self(this);
    QMetaObject::invokeMethod(this, [self, apply] {
        if (self)
            apply();
    }, Qt::QueuedConnection);
}

// ---- Entry points --------------------------------------------------------

bool ServoParameterViewer::isOnlineOrTell()
{
    if (!m_bIsOnline)
        emit showMessageTipsSignals(false, tr("Device not connected"));
    return m_bIsOnline;
}

void ServoParameterViewer::on_btnUpdateAllParam_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::loadAllParam"), false);
    if (!isOnlineOrTell())
        return;
    startTransfer(Walk::AllPages, false, tr("Update all parameters"));
}

void ServoParameterViewer::on_btnLoadCurrPageParam_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::loadParam"), false);
    if (!isOnlineOrTell())
        return;
    if (currentTreeView())
        startTransfer(Walk::CurrentPage, false, tr("Update current page parameters"));
}

void ServoParameterViewer::on_btnUpdateSel_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_pushButtonLoadSelect_clicked"), false);
    if (!isOnlineOrTell())
        return;
    if (stackedWidget->count() > 0)
        startTransfer(Walk::CheckedCurrentPage, false, tr("Update selected parameters"));
}

void ServoParameterViewer::updateSelectTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::updateSelectTreeItem"), false);
    if (!isOnlineOrTell())
        return;
    startTransfer(Walk::CheckedCurrentPage, false, tr("Update selected parameters"));
}

void ServoParameterViewer::on_pushButtonUpdateAllSel_clicked()
{
    if (!isOnlineOrTell())
        return;
    startTransfer(Walk::CheckedAllPages, false, tr("Update all selected parameters"));
}

void ServoParameterViewer::updateCurrentTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::updateCurrentTreeItem"), false);
    if (!isOnlineOrTell())
        return;
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (!model || m_nCurrentRow < 0 || m_nCurrentRow >= model->rowCount() || !isCanReadByUserRole(model, m_nCurrentRow))
        return;
    TransferPlan single;
    single.showProgress = false;
    RowTransfer row;
    row.stopTest = false;
    row.progress = -1;
    int station = ParameterWorkbook::getUnitID(labelTabName->text());
    for (int r = 0; r <= m_nCurrentRow; ++r)
        station = rowStation(model, r, station);
    planRow(model, m_nCurrentRow, station, labelTabName->text(), false, row);
    single.rows << row;
    startPlan(single);
}

void ServoParameterViewer::on_btnDownloadAllParam_clicked()
{
    if (!isOnlineOrTell())
        return;
    if (isCanWriteByServoOnState())
        startTransfer(Walk::AllPages, true, tr("Download all parameters"));
}

void ServoParameterViewer::on_btnDownloadCurrPageParam_clicked()
{
    if (!isOnlineOrTell())
        return;
    if (currentTabWidget() && currentTabWidget()->currentWidget() && isCanWriteByServoOnState())
        startTransfer(Walk::CurrentPage, true, tr("Download current page parameters"));
}

void ServoParameterViewer::on_btnDownloadSel_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_pushButtonDownload_clicked"), false);
    if (!isOnlineOrTell())
        return;
    // Writing checked rows of one page is allowed while the servo runs.
    if (currentTabWidget() && currentTabWidget()->count() > 0)
        startTransfer(Walk::CheckedCurrentPage, true, tr("Download selected parameters"));
}

void ServoParameterViewer::on_pushButtonDownloadAllSel_clicked()
{
    if (!isOnlineOrTell())
        return;
    if (isCanWriteByServoOnState())
        startTransfer(Walk::CheckedAllPages, true, tr("Download all selected parameters"));
}

void ServoParameterViewer::downloadCurrentTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::downloadCurrentTreeItem"), false);
    if (!isOnlineOrTell())
        return;
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (!model || m_nCurrentRow < 0 || m_nCurrentRow >= model->rowCount())
        return;
    m_nModifyRow = m_nCurrentRow;
    m_sModifyValue = TreeModel::valueCode(cell(model, m_nCurrentRow, "Value"));
    modifyParameterValueSlots();
}

void ServoParameterViewer::modifyParameterValueSlots()
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (!model || m_nModifyRow < 0 || m_nModifyRow >= model->rowCount() || !isCanReadByUserRole(model, m_nModifyRow))
        return;
    TransferPlan single;
    single.operatorType = ParameterOperatorFailedTipsDialog::WriteFailed;
    single.denominator = 1;
    RowTransfer row;
    row.stopTest = false;
    row.progress = 1;
    int station = ParameterWorkbook::getUnitID(labelTabName->text());
    for (int r = 0; r <= m_nModifyRow; ++r)
        station = rowStation(model, r, station);
    if (!planRow(model, m_nModifyRow, station, labelTabName->text(), true, row, &m_sModifyValue))
        return;
    single.rows << row;
    startPlan(single);
}

bool ServoParameterViewer::isCanWriteByServoOnState()
{
    const int status = getServoOnStatus();
    const bool running = isRX7TLCDevice() ? status == 1 : status == 2;
    if (!running)
        return true;
    QMessageBox::warning(this, tr("Warning"),
                         tr("The servo is in a running and cannot be operated") + QStringLiteral(",\r\n")
                             + tr("After the servo is disabled，re-operate to import parameters") + QStringLiteral("."),
                         QMessageBox::Ok);
    return false;
}

// ---- Failed rows and retry -----------------------------------------------

bool ServoParameterViewer::findParameterRowByAddress(const QString& pageName, const QString& address,
                                                     TreeModel*& model, int& row, const QString& unitId) const
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return false;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != pageName)
            continue;
        TreeModel* page = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(tab)));
        if (!page || columnOf(page, "Address") < 0)
            return false;
        bool ok = false;
        const int wanted = address.toInt(&ok, 10);
        // Two axes share addresses: the record's station tells them apart.
        const bool byAxis = columnOf(page, "axisNumber") >= 0 && !unitId.isEmpty();
        int station = ParameterWorkbook::getUnitID(pageName);
        for (int r = 0; r < page->rowCount(); ++r) {
            station = rowStation(page, r, station);
            QString text = cell(page, r, "Address");
            if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                text.prepend(QStringLiteral("0x"));
            bool isNumber = false;
            const int value = text.mid(2).toInt(&isNumber, 16);
            if (ok && isNumber && value == wanted && (!byAxis || QString::number(station) == unitId)) {
                model = page;
                row = r;
                return true;
            }
        }
        return false;
    }
    return false;
}

void ServoParameterViewer::retryFailedParameters(int operatorType, const QVector<ParameterTableInfo>& records)
{
    if (!isOnlineOrTell())
        return;
    const bool write = operatorType == ParameterOperatorFailedTipsDialog::WriteFailed;
    if (!write && operatorType != ParameterOperatorFailedTipsDialog::ReadFailed)
        return;
    TransferPlan retry;
    retry.retry = true;
    retry.operatorType = operatorType;
    retry.title = write ? tr("Retry write parameters") : tr("Retry read parameters");
    retry.denominator = records.size();
    for (int k = 0; k < records.size(); ++k) {
        const ParameterTableInfo& record = records.at(k);
        RowTransfer row;
        row.progress = k + 1;
        row.info = record;
        row.hasInfo = true;
        TreeModel* model = nullptr;
        int found = -1;
        if (!findParameterRowByAddress(record.pageName, record.address, model, found, record.unitId)) {
            row.refusal = tr("Parameter not found");
            retry.rows << row;
            continue;
        }
        bool ok = false;
        const int station = rowStation(model, found, record.unitId.toInt(&ok, 10));
        if (!planRow(model, found, station, record.pageName, write, row))
            row.transfer = false; // became read-only: dropped
        row.info.pageName = record.pageName;
        row.info.unitId = record.unitId;
        if (write)
            qDebug().noquote() << QStringLiteral("Retry Write : ") + record.description;
        else
            qDebug().noquote() << QStringLiteral("Retry Read : ") + record.description;
        retry.rows << row;
    }
    startPlan(retry);
}

void ServoParameterViewer::showParameterOperatorFailedTipsDialogSlot(int operatorType,
                                                                     QVector<ParameterTableInfo> records)
{
    if (!m_pProgress->isEnabled())
        return;
    // Rows of two axes share addresses; the station keeps them apart.
    const bool byAxis = m_workbook.columnNames().contains(ParameterWorkbook::translatedName("axisNumber"));
    QMap<QVariant, ParameterTableInfo> sorted;
    for (const ParameterTableInfo& info : records) {
        const qlonglong axis = byAxis ? info.unitId.toLongLong() : 0;
        sorted.insert(QVariant(axis * 0x10000 + info.address.toLongLong()), info);
    }
    ParameterOperatorFailedTipsDialog dialog(DeviceName(), operatorType, m_workbook.columnNames(),
                                             m_workbook.comboItems(), this);
    dialog.updateParameterData(sorted);
    if (dialog.exec() == QDialog::Accepted)
        retryFailedParameters(operatorType, sorted.values().toVector());
}

} // namespace ZELStudio
