// The fault history half of the first-generation fault page: read on a
// pool thread behind the progress dialog, cleared in the drive, exported
// and recorded in the diagnostic package.

#include "faultmanagementfunctionview.h"

#include "faultmanagementfunctionviewform.h"
#include "log/log.h"
#include "uploadpackagemanager.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using TarselMonitor::OneFaultInfoAck;

namespace {

constexpr uchar kFaultCommand = 0x40;
constexpr uchar kCountFunction = 0x2E;
constexpr uchar kRecordFunction = 0x2F;

DeviceBase::CommandBaseFrame historyRequest(uchar function, const QByteArray& data)
{
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = kFaultCommand;
    frame.udapCommand = kFaultCommand;
    frame.serviceCode = function;
    frame.data = data;
    frame.dataLength = data.size();
    return frame;
}

void appendLe16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

int le16(const QByteArray& bytes, int at)
{
    return uchar(bytes.at(at)) | (uchar(bytes.at(at + 1)) << 8);
}

} // namespace

int FaultManagementFunctionView::queryFaultCount(ZELDebugger::CommandPriority priority)
{
    if (!isOnline())
        return -1;
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(m_deviceName, historyRequest(kCountFunction, QByteArray(1, char(kCountFunction))), error, reply,
                     priority, false, true);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("获取故障数量失败，错误码[%1]").arg(int(error)), false);
        return -1;
    }
    if (reply.data.size() < 3) {
        ZELLogger::writeLogInfo(2, tr("获取故障数量失败，返回包长度错误"), false);
        return -1;
    }
    return le16(reply.data, 1);
}

bool FaultManagementFunctionView::queryFaultInfo(int first, int count, QList<OneFaultInfoAck>& records,
                                                 ZELDebugger::CommandPriority priority)
{
    records.clear();
    if (!isOnline())
        return false;
    QByteArray data(1, char(kRecordFunction));
    appendLe16(data, first);
    appendLe16(data, count);
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(m_deviceName, historyRequest(kRecordFunction, data), error, reply, priority, false, true);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("获取故障信息失败，错误码[%1]").arg(int(error)), false);
        return false;
    }
    if (reply.data.size() < 5) {
        ZELLogger::writeLogInfo(2, tr("返回故障信息大小错误，编号[%1]").arg(first), false);
        return false;
    }
    const int returnedFirst = le16(reply.data, 1);
    const int n = le16(reply.data, 3);
    for (int j = 0; j < n; ++j) {
        OneFaultInfoAck record;
        if (!OneFaultInfoAck::fromBytes(reply.data, 5 + OneFaultInfoAck::kSize * j, record)) {
            ZELLogger::writeLogInfo(2, tr("返回故障信息大小错误，编号[%1]").arg(returnedFirst + j), false);
            return false;
        }
        records.append(record);
    }
    return true;
}

FaultManagementFunctionView::HistoryOutcome FaultManagementFunctionView::updateFaultHistory()
{
    HistoryOutcome outcome;
    const int n = queryFaultCount(ZELDebugger::AppendPrece);
    if (n > 0)
        return queryAllFaultInfo(0, n);
    if (n == 0) {
        outcome.kind = HistoryOutcome::Fill;
        return outcome;
    }
    outcome.failed = true;
    emit showTimerMessageTipsSignal(false, tr("Operator failed"));
    return outcome;
}

FaultManagementFunctionView::HistoryOutcome FaultManagementFunctionView::queryAllFaultInfo(int first, int count)
{
    HistoryOutcome outcome;
    outcome.kind = HistoryOutcome::Fill;
    emit showProgressSignal(true);
    QString shown;
    while (first < count && !m_breakProcess) {
        QList<OneFaultInfoAck> records;
        if (!queryFaultInfo(first, 1, records, ZELDebugger::AppendPrece)) {
            outcome.failed = true;
            emit showProgressSignal(false);
            emit showTimerMessageTipsSignal(false, tr("Operator failed"));
            return outcome;
        }
        outcome.records += records;
        ++first;
        // The bar shows whole percents: a long history repaints it only when
        // the figure changes.
        const QString percent = QString::number(double(first) / count * 100.0, 'f', 0);
        if (percent != shown) {
            shown = percent;
            emit updateProgressValueSignal(percent);
        }
    }
    emit showProgressSignal(false);
    return outcome;
}

void FaultManagementFunctionView::on_btnFaultHistoryUpdate_clicked()
{
    // onlineState may arrive while a read runs in the wait loop below.
    if (m_readingHistory)
        return;
    m_readingHistory = true;
    ui->btnFaultHistoryUpdate->setEnabled(false);
    QPointer<FaultManagementFunctionView> self(this);
    m_historyFuture = QtConcurrent::run([this]() { return updateFaultHistory(); });
    const QFuture<HistoryOutcome> future = m_historyFuture;
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<HistoryOutcome> watcher;
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        loop.exec();
    }
    // The destructor waits for the worker, so a page deleted from inside the
    // loop is gone only after it finished; nothing below may touch it then.
    if (!self)
        return;
    const HistoryOutcome outcome = future.result();
    if (outcome.kind == HistoryOutcome::Fill)
        updateTableViewData(outcome.records, true);
    m_readingHistory = false;
    enableLater(ui->btnFaultHistoryUpdate);
    writePackageRows(m_historyModel, 1, 11, UploadPackageManager::DiagnosisInfo);
}

void FaultManagementFunctionView::on_btnFaultHistoryClear_clicked()
{
    if (getServoOnStatus() == 2) {
        QMessageBox::warning(this, tr("Warning"), tr("The servo is in a running and cannot be operated"));
        return;
    }
    ui->btnFaultHistoryClear->setEnabled(false);
    QString errorText;
    if (downloadParameters(QStringLiteral("FaultHistoryClearParameter"),
                           {QStringLiteral("FaultHistoryClear").toUpper()}, errorText)) {
        QPointer<FaultManagementFunctionView> self(this);
        QTimer::singleShot(500, this, [self]() {
            if (!self)
                return;
            self->on_btnFaultHistoryUpdate_clicked();
            if (self)
                self->enableLater(self->ui->btnFaultHistoryClear);
        });
        return;
    }
    ui->btnFaultHistoryClear->setEnabled(isOnline());
    if (errorText.isEmpty())
        errorText = tr("Operator failed");
    QMessageBox::critical(this, tr("Error"), errorText);
}

QString FaultManagementFunctionView::csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool FaultManagementFunctionView::writeData2CsvFile(const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList header;
    for (int column = 1; column < 12; ++column)
        header << csvField(m_historyModel->headerData(column, Qt::Horizontal).toString());
    stream << header.join(QLatin1Char(',')) << "\n";
    for (int row = 0; row < m_historyModel->rowCount(); ++row) {
        QStringList fields;
        for (int column = 1; column < 12; ++column) {
            const QStandardItem* item = m_historyModel->item(row, column);
            fields << csvField(item ? item->text() : QString());
        }
        stream << fields.join(QLatin1Char(',')) << "\n";
    }
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

void FaultManagementFunctionView::on_btnFaultHistoryExport_clicked()
{
    if (m_historyModel->rowCount() == 0) {
        emit showTimerMessageTipsSignal(false, tr("No record"));
        return;
    }
    const QString name = QFileDialog::getSaveFileName(this, tr("Save"), m_productModel + QStringLiteral("_Fault.csv"),
                                                      QStringLiteral("CSV(*.csv)"));
    if (name.isEmpty())
        return;
    if (writeData2CsvFile(name))
        emit showTimerMessageTipsSignal(true, tr("Export file successed"));
    else
        emit showTimerMessageTipsSignal(false, tr("Export file failed"));
}

} // namespace ZELStudio
