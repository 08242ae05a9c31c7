#include "faultmanagementfunctionview.h"

#include "faultdictionarydialog.h"
#include "faultdictionarymanager.h"
#include "faultmanagementfunctionviewform.h"
#include "log/log.h"
#include "qsingleton.h"
#include "uploadpackagemanager.h"
#include "zelconfig.h"

#include <QDateTime>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

namespace TarselMonitor {

bool OneFaultInfoAck::fromBytes(const QByteArray& bytes, int offset, OneFaultInfoAck& out)
{
    if (offset < 0 || bytes.size() - offset < kSize)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + offset);
    const auto u16 = [p](int at) { return quint16(p[at] | (p[at + 1] << 8)); };
    const auto u32 = [p](int at) {
        return quint32(p[at]) | (quint32(p[at + 1]) << 8) | (quint32(p[at + 2]) << 16) | (quint32(p[at + 3]) << 24);
    };
    out.code = u16(0);
    out.timeStamp = u32(2);
    out.currentU = qint16(u16(6));
    out.currentV = qint16(u16(8));
    out.currentQ = qint16(u16(10));
    out.dcVoltage = u16(12);
    out.digitalInputs = u16(14);
    out.digitalOutputs = u16(16);
    out.encoderStatus = u16(18);
    const quint32 bits = u32(20);
    std::memcpy(&out.velocity, &bits, sizeof(float));
    return true;
}

} // namespace TarselMonitor

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using TarselMonitor::OneFaultInfoAck;

namespace {

QString statusWord(quint16 value)
{
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"),
                                                                                          QLatin1String("0x"));
}

} // namespace

FaultManagementFunctionView::FaultManagementFunctionView(const QString& deviceName,
                                                         std::shared_ptr<HardwareConfiguration> hardware,
                                                         QWidget* parent)
    : BaseFaultManagementFunctionView(deviceName, hardware, parent), ui(new Ui_FaultManagementFunctionView)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TarselFaultManagementView"));
    ui->plainTextEditOccurReason->setReadOnly(true);
    ui->plainTextEditConfirmMethod->setReadOnly(true);
    ui->plainTextEditSolution->setReadOnly(true);

    m_faultModel = new QStandardItemModel(this);
    m_faultModel->setHorizontalHeaderLabels(
        {tr("Fault code"), tr("Fault name"), tr("Can it be reset"), tr("Fault category")});
    initTabView(ui->tableViewFaultDiag, m_faultModel);
    m_monitorModel = new QStandardItemModel(this);
    m_monitorModel->setHorizontalHeaderLabels({tr("Name"), tr("Value"), tr("Unit")});
    initTabView(ui->tableViewMonitor, m_monitorModel);
    m_historyModel = new QStandardItemModel(this);
    m_historyModel->setHorizontalHeaderLabels({QStringLiteral("ID"), tr("Fault code"), tr("Fault name"),
                                               tr("Time stamp"), tr("Velocity"), tr("Current U"), tr("Current V"),
                                               tr("Current Q"), tr("DC voltage"), tr("Digital inputs"),
                                               tr("Digital outputs"), tr("Encoder status")});
    initTabView(ui->tableViewFaultHistory, m_historyModel);
    ui->tableViewMonitor->hide();
    ui->labelMonitor->hide();
    if (ZELConfig::getLanguageType() == 0) {
        ui->tableViewFaultDiag->setColumnWidth(2, 115);
        for (int column : {9, 10, 11})
            ui->tableViewFaultHistory->setColumnWidth(column, 125);
    }
}

FaultManagementFunctionView::~FaultManagementFunctionView()
{
    // The history worker and every queued request still refer to this page:
    // stop the worker between two records, fail its pending request, and
    // wait for it before anything of the page goes.
    m_breakProcess = true;
    if (m_progressDialog)
        delete m_progressDialog.data();
    clearAllCommandByCaller(m_deviceName);
    m_historyFuture.waitForFinished();
    stopDeviceTraffic();
    delete ui;
}

void FaultManagementFunctionView::initLanguageText()
{
    ui->groupBoxFaultDiag->setTitle(tr("Fault diagnosis"));
    ui->btnBlackBoxAnalyze->setText(tr("Black box analysis"));
    ui->btnFaultDic->setText(tr("Fault dictionary"));
    ui->btnFaultDiagReset->setText(tr("Reset"));
    ui->labelOccurReason->setText(tr("Fault reason"));
    ui->labelConfirmMethod->setText(tr("Confirmation method"));
    ui->labelSolution->setText(tr("Solution"));
    ui->labelMonitor->setText(tr("Monitoring that occurs during an alarm"));
    ui->groupBoxFaultHistory->setTitle(tr("Fault history"));
    ui->btnFaultHistoryUpdate->setText(tr("Update"));
    ui->btnFaultHistoryClear->setText(tr("Clear"));
    ui->btnFaultHistoryExport->setText(tr("Export"));
}

void FaultManagementFunctionView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void FaultManagementFunctionView::onlineState()
{
    m_faultModel->removeRows(0, m_faultModel->rowCount());
    m_cycleWarning = m_cycleFault = -1;
    m_cycleFailed = false;
    const QModelIndex index = ui->tableViewFaultDiag->currentIndex();
    updatePageInfo(index, 0);
    m_currentPage = 0;
    updateFaultReason(index);
    ui->btnFaultDiagReset->setEnabled(true);
    ui->btnFaultHistoryUpdate->setEnabled(true);
    ui->btnFaultHistoryClear->setEnabled(true);
    startTimer(true, 1);
    if (isVisible() && !m_readingHistory) {
        m_refreshPending = false;
        on_btnFaultHistoryUpdate_clicked();
    }
}

void FaultManagementFunctionView::offlineState()
{
    ui->btnFaultDiagReset->setEnabled(false);
    ui->btnFaultHistoryUpdate->setEnabled(false);
    ui->btnFaultHistoryClear->setEnabled(false);
    startTimer(false, 500);
    clearAllCommandByCaller(m_deviceName);
}

void FaultManagementFunctionView::showEvent(QShowEvent* event)
{
    startTimer(true, 500);
    if (m_refreshPending && isOnline() && !m_readingHistory) {
        m_refreshPending = false;
        QTimer::singleShot(0, this, &FaultManagementFunctionView::on_btnFaultHistoryUpdate_clicked);
    }
    QWidget::showEvent(event);
}

void FaultManagementFunctionView::handleData(DeviceBase::ErrorType error, qint64 requestId,
                                             const DeviceBase::CommandBaseFrame& reply)
{
    const int code = getCommFunctionCode(requestId);
    if (code == -1) {
        ZELLogger::writeLogInfo(2, tr("modbus异步读取失败,功能码不存在"), false);
        return;
    }
    deleteCommFunctionCode(requestId);
    bool isFault = true;
    const bool pollRead = takePollReply(requestId, isFault);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("modbus异步读取失败，错误码[%1]，功能码[%2]").arg(int(error)).arg(code), false);
        if (pollRead)
            m_cycleFailed = true;
    } else if (code == kPollCode && pollRead) {
        // A Modbus TCP reply carries its function code in the TCP header.
        const bool isRead = reply.rtuFunction == 3 || reply.tcpFunction == 3;
        const QByteArray& data = reply.data;
        bool good = false;
        qint64 value = 0;
        if (!isRead) {
            // Text answers are not this page's to read.
        } else if (data.isEmpty()) {
            ZELLogger::writeLogInfo(2, tr("读取故障码失败,返回数据长度为0"), false);
        } else if (uchar(data.at(0)) != data.size() - 1 || data.size() - 1 > 8) {
            ZELLogger::writeLogInfo(2, tr("读取故障码失败,返回数据有误"), false);
        } else {
            // Registers arrive high byte first.
            quint64 number = 0;
            for (int i = 1; i < data.size(); ++i)
                number = (number << 8) | uchar(data.at(i));
            value = qint64(number);
            good = true;
        }
        if (!good)
            m_cycleFailed = true;
        else if (isFault)
            m_cycleFault = value;
        else
            m_cycleWarning = value;
    }
    if (pollRead && !pollPending())
        evaluateCycle();
}

void FaultManagementFunctionView::evaluateCycle()
{
    // The warning and the fault read of one tick are judged together: on
    // their own, a warning reading 0 would empty the table that the fault
    // reply fills again, every tick.
    const bool failed = m_cycleFailed;
    const qint64 fault = m_cycleFault;
    const qint64 warning = m_cycleWarning;
    m_cycleFailed = false;
    m_cycleFault = m_cycleWarning = -1;
    if (failed || (fault < 0 && warning < 0))
        return;
    const qint64 value = fault > 0 ? fault : (warning > 0 ? warning : 0);
    const int number = int(quint32(value));
    if (isFaultSame(number)) {
        emitFaultState(getCurrentFaultType(3, tr("Warning")));
        return;
    }
    updateLastFault(number);
    on_tableViewFaultDiag_clicked(currentOrFirstFaultIndex());
    QList<FaultWarningInfo> list;
    if (value > 0) {
        FaultWarningInfo info;
        info.code = QString::number(value);
        list.append(info);
    }
    updateFaultTipsDialog(list);
}

QModelIndex FaultManagementFunctionView::currentOrFirstFaultIndex()
{
    if (!ui->tableViewFaultDiag->currentIndex().isValid() && m_faultModel->rowCount() > 0)
        ui->tableViewFaultDiag->setCurrentIndex(m_faultModel->index(0, 0));
    return ui->tableViewFaultDiag->currentIndex();
}

bool FaultManagementFunctionView::isFaultSame(int code)
{
    return getFaultCode(currentOrFirstFaultIndex(), 0) == QString::number(code);
}

bool FaultManagementFunctionView::updateLastFault(int code)
{
    QList<OneFaultInfoAck> records;
    if (code > 0) {
        OneFaultInfoAck record;
        record.code = quint16(code);
        records.append(record);
    }
    updateTableViewData(records, false);
    emitFaultState(getCurrentFaultType(3, tr("Warning")));
    writePackageRows(m_faultModel, 0, 1, UploadPackageManager::FaultList);
    return true;
}

void FaultManagementFunctionView::updateTableViewData(const QList<OneFaultInfoAck>& records, bool history)
{
    if (history) {
        m_historyModel->removeRows(0, m_historyModel->rowCount());
    } else {
        m_faultModel->removeRows(0, m_faultModel->rowCount());
        m_monitorModel->removeRows(0, m_monitorModel->rowCount());
    }
    const auto* dictionary = QSingleton<FaultDictionaryManager>::getInstance();
    for (int j = 0; j < records.size(); ++j) {
        const OneFaultInfoAck& record = records.at(j);
        QString codeKey, category, faultCode, faultName, resettable;
        dictionary->getFaultDictionaryInfo(m_productModel, QString::number(record.code), codeKey, category,
                                           faultCode, faultName, resettable);
        auto* codeItem = new QStandardItem(
            faultCode.isEmpty() ? QStringLiteral("0x") + QString::number(record.code, 16).toUpper() : faultCode);
        codeItem->setData(QString::number(record.code), Qt::UserRole + 1);
        const QString time = QString::number(record.timeStamp / 10.0, 'f', 1);
        const QString velocity = QString::number(double(record.velocity), 'f', 1);
        const QString currentU = QString::number(record.currentU / 100.0, 'f', 2);
        const QString currentV = QString::number(record.currentV / 100.0, 'f', 2);
        const QString currentQ = QString::number(record.currentQ / 100.0, 'f', 2);
        const QString voltage = QString::number(record.dcVoltage);
        const QString inputs = statusWord(record.digitalInputs);
        const QString outputs = statusWord(record.digitalOutputs);
        const QString encoder = statusWord(record.encoderStatus);
        if (history) {
            m_historyModel->appendRow(
                {new QStandardItem(QString::number(j + 1)), codeItem, new QStandardItem(faultName),
                 new QStandardItem(time + QStringLiteral("s")), new QStandardItem(velocity + QStringLiteral("rpm")),
                 new QStandardItem(currentU + QStringLiteral("A")), new QStandardItem(currentV + QStringLiteral("A")),
                 new QStandardItem(currentQ + QStringLiteral("A")), new QStandardItem(voltage + QStringLiteral("V")),
                 new QStandardItem(inputs), new QStandardItem(outputs), new QStandardItem(encoder)});
            continue;
        }
        if (j > 0) {
            delete codeItem;
            break;
        }
        if (resettable == QLatin1String("0"))
            resettable = tr("No");
        else if (resettable == QLatin1String("1"))
            resettable = tr("Yes");
        // Category "4" is a fault, shown as the other fault windows show it.
        const QString categoryText = faultCategoryText(category);
        m_faultModel->appendRow({codeItem, new QStandardItem(faultName), new QStandardItem(resettable),
                                 new QStandardItem(categoryText)});
        const QList<QStringList> monitor = {
            {tr("Time stamp"), time, QStringLiteral("s")},     {tr("Velocity"), velocity, QStringLiteral("rpm")},
            {tr("Current U"), currentU, QStringLiteral("A")},  {tr("Current V"), currentV, QStringLiteral("A")},
            {tr("Current Q"), currentQ, QStringLiteral("A")},  {tr("DC voltage"), voltage, QStringLiteral("V")},
            {tr("Digital inputs"), inputs, QString()},         {tr("Digital outputs"), outputs, QString()},
            {tr("Encoder status"), encoder, QString()}};
        for (const QStringList& row : monitor)
            m_monitorModel->appendRow({new QStandardItem(row.at(0)), new QStandardItem(row.at(1)),
                                       new QStandardItem(row.at(2))});
    }
}

void FaultManagementFunctionView::writePackageRows(const QStandardItemModel* model, int firstColumn, int lastColumn,
                                                   int category)
{
    if (model->rowCount() == 0)
        return;
    QStringList lines;
    lines << QStringLiteral("[%1]").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    for (int row = 0; row < model->rowCount(); ++row) {
        QString line;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QStandardItem* item = model->item(row, column);
            line += QStringLiteral("[%1] ").arg(item ? item->text() : QString());
        }
        lines << line;
    }
    lines << QStringLiteral(" ");
    QSingleton<UploadPackageManager>::getInstance()->writeFile(m_deviceName, category, lines.join(QLatin1Char('\n')),
                                                               true);
}

void FaultManagementFunctionView::updateFaultReason(const QModelIndex& index)
{
    ui->plainTextEditOccurReason->clear();
    ui->plainTextEditConfirmMethod->clear();
    ui->plainTextEditSolution->clear();
    QString reason, confirm, solution;
    if (QSingleton<FaultDictionaryManager>::getInstance()->getFaultDictionaryInfo(
            m_productModel, getFaultCode(index, 0), reason, confirm, solution, m_currentPage)) {
        ui->plainTextEditOccurReason->setPlainText(reason);
        ui->plainTextEditConfirmMethod->setPlainText(confirm);
        ui->plainTextEditSolution->setPlainText(solution);
        ui->labelPage->setText(QStringLiteral("%1/%2").arg(m_currentPage + 1).arg(m_pageCount));
    } else {
        ui->labelPage->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_pageCount));
    }
}

void FaultManagementFunctionView::on_tableViewFaultDiag_clicked(const QModelIndex& index)
{
    updatePageInfo(index, 0);
    m_currentPage = 0;
    updateFaultReason(index);
}

void FaultManagementFunctionView::on_pushButtonPrePage_clicked()
{
    if (m_currentPage > 0) {
        --m_currentPage;
        updateFaultReason(ui->tableViewFaultDiag->currentIndex());
    }
}

void FaultManagementFunctionView::on_pushButtonNextPage_clicked()
{
    if (m_currentPage < m_pageCount - 1) {
        ++m_currentPage;
        updateFaultReason(ui->tableViewFaultDiag->currentIndex());
    }
}

bool FaultManagementFunctionView::isCanReset() const
{
    for (int row = 0; row < m_faultModel->rowCount(); ++row) {
        const QStandardItem* item = m_faultModel->item(row, 2);
        if (item && item->text().compare(tr("No"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

void FaultManagementFunctionView::enableLater(QWidget* button)
{
    QPointer<FaultManagementFunctionView> self(this);
    QPointer<QWidget> target(button);
    QTimer::singleShot(1000, this, [self, target]() {
        if (self && target)
            target->setEnabled(self->isOnline());
    });
}

void FaultManagementFunctionView::resetCurrentFaultSlot()
{
    on_btnFaultDiagReset_clicked();
}

void FaultManagementFunctionView::on_btnFaultDiagReset_clicked()
{
    if (getServoOnStatus() == 2) {
        QMessageBox::warning(this, tr("Warning"), tr("The servo is in a running and cannot be operated"));
        return;
    }
    if (!isCanReset()) {
        QMessageBox::critical(this, tr("Error"), tr("There is a non resettable fault present"));
        return;
    }
    ui->btnFaultDiagReset->setEnabled(false);
    QString errorText;
    if (downloadParameters(QStringLiteral("FaultResetParameter"), {QStringLiteral("FaultReset").toUpper()},
                           errorText)) {
        enableLater(ui->btnFaultDiagReset);
        return;
    }
    ui->btnFaultDiagReset->setEnabled(isOnline());
    if (errorText.isEmpty())
        errorText = tr("Operator failed");
    QMessageBox::critical(this, tr("Error"), errorText);
}

void FaultManagementFunctionView::on_btnFaultDic_clicked()
{
    FaultDictionaryDialog dialog(m_deviceName, this);
    dialog.exec();
}

void FaultManagementFunctionView::on_btnBlackBoxAnalyze_clicked()
{
    emit jumpBlackBoxAnalyzeSignal(m_deviceName);
}

} // namespace ZELStudio
