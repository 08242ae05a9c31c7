#include "querytodownload.h"

#include "code/ieccodemanager.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr uint8_t kDownloadCommand = 0x51; // the bulk download "Q"
constexpr int kStatusByte = 17;             // 1: the device found a checksum failure
const char* const kNodeSetFile = "PLCopen-Nodes.xml";

QueryToDownload::ProjectSide defaultProjectSide(QObject* tree)
{
    QueryToDownload::ProjectSide side;
    side.buildPath = [](const QString& device) { return QSingleton<IECCodeManager>::getInstance()->getBuildPath(device); };
    side.deviceKind = [](const QString& device) {
        const auto configuration = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(device);
        return configuration ? configuration->deviceCategory : QString();
    };
    side.opcuaEnabled = [](const QString& device) {
        return QSingleton<ZELParserManager>::getInstance()->isEnableForOPCUAServer(device);
    };
    QPointer<QObject> guarded(tree);
    side.downloadParameters = [guarded](const QString& device) {
        bool done = false;
        if (!guarded || guarded->metaObject()->indexOfMethod("downloadDeviceParameterOut(QString)") < 0)
            return false;
        QMetaObject::invokeMethod(guarded, "downloadDeviceParameterOut", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, done), Q_ARG(QString, device));
        return done;
    };
    return side;
}

} // namespace

QueryToDownload::QueryToDownload(QObject* tree, const QString& deviceName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_message(new QLabel(this))
    , m_option(new QGroupBox(this))
    , m_modeLabel(new QLabel(m_option))
    , m_mode(new QComboBox(m_option))
    , m_progress(new QProgressBar(this))
    , m_sure(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_tree(tree)
    , m_deviceName(deviceName)
    , m_side(defaultProjectSide(tree))
{
    setObjectName(QStringLiteral("QueryToDownload"));
    setFixedSize(500, 230);
    setWindowTitle(tr("Download"));
    m_message->setObjectName(QStringLiteral("labelMessage"));
    m_message->setText(tr("State is changed. Need to download?"));
    m_option->setObjectName(QStringLiteral("groupBoxOption"));
    m_option->setTitle(tr("Option"));
    m_modeLabel->setObjectName(QStringLiteral("labelMode"));
    m_modeLabel->setText(tr("Startup Mode"));
    m_mode->setObjectName(QStringLiteral("comboBoxMode"));
    m_mode->addItems({tr("Keep Stop(default)"), tr("Cold Reset"), tr("Hot Reset")});
    m_mode->setCurrentIndex(0);
    m_progress->setObjectName(QStringLiteral("progressDownload"));
    m_progress->setRange(0, 100);
    m_progress->setMinimumSize(400, 24);
    m_progress->setValue(0);
    m_sure->setObjectName(QStringLiteral("pushButtonSure"));
    m_sure->setText(tr("Ok"));
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_cancel->setText(tr("Cancel"));

    auto* optionLayout = new QHBoxLayout(m_option);
    optionLayout->addWidget(m_modeLabel);
    optionLayout->addWidget(m_mode, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sure);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_option);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);

    if (tree && tree->metaObject()->indexOfSignal("updateProgressValueSignal(QString)") >= 0)
        connect(tree, SIGNAL(updateProgressValueSignal(QString)), this, SLOT(updateProgressValueSlot(QString)));
    m_messageSink = [this](const QString& text) {
        QMessageBox::information(this, tr("Error"), text, QMessageBox::Ok);
    };
}

QueryToDownload::~QueryToDownload()
{
    waitCommandQuit();
}

void QueryToDownload::bottonCanUse(bool enable)
{
    setEnabled(enable);
    if (enable) {
        m_progress->setValue(0);
        m_mode->setCurrentIndex(0);
    }
}

void QueryToDownload::on_pushButtonCancel_clicked()
{
    reject();
}

void QueryToDownload::updateProgressValueSlot(const QString& text)
{
    m_progress->setValue(text.toInt() / 2);
}

void QueryToDownload::fail(const QString& text)
{
    m_messageSink(text);
    reject();
}

QString QueryToDownload::joinErrors()
{
    const QString text = m_errors.join(QLatin1Char('\n'));
    m_errors.clear();
    return text;
}

void QueryToDownload::setRanges(bool opcua)
{
    m_ranges.clear();
    if (opcua) {
        m_ranges.insert(TarselMonitor::ProgramUserCode, {50, 30});
        m_ranges.insert(TarselMonitor::ProgramNodeSet, {80, 20});
    } else {
        m_ranges.insert(TarselMonitor::ProgramUserCode, {50, 50});
    }
}

QString QueryToDownload::programFile(const QString& kind, const QString& buildDir) const
{
    if (kind.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        return buildDir + QStringLiteral("/task.bin");
    if (kind.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        return buildDir + QStringLiteral("/plc_app.so");
    return QString();
}

void QueryToDownload::on_pushButtonSure_clicked()
{
    setEnabled(false);
    if (!m_downloadWanted) {
        m_progress->setValue(100);
        accept();
        return;
    }
    m_ranges.clear();
    const QString buildDir = m_side.buildPath(m_deviceName);
    const QString program = programFile(m_side.deviceKind(m_deviceName), buildDir);
    const QString notCompiled = tr("Project did not compile, please compile") + QStringLiteral("!\n")
                                + tr("Download failed") + QLatin1Char('!');
    if (program.isEmpty() || !QFileInfo::exists(program)) {
        ZELLogger::writeLogInfo(2, tr("task.bin不存在"), false);
        fail(notCompiled);
        return;
    }
    const bool opcua = m_side.opcuaEnabled(m_deviceName);
    if (opcua && !QFileInfo::exists(buildDir + QLatin1Char('/') + QLatin1String(kNodeSetFile))) {
        ZELLogger::writeLogInfo(2, QLatin1String(kNodeSetFile) + tr("不存在"), false);
        fail(notCompiled);
        return;
    }
    setRanges(opcua);
    // The program follows only a whole configuration: the controller must
    // not run the new program on an old or half-written configuration.
    if (!m_side.downloadParameters(m_deviceName)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Configuration download failed: %1").arg(m_deviceName), false);
        fail(tr("Configuration download failed") + QStringLiteral("!\n") + tr("Download failed") + QLatin1Char('!'));
        return;
    }
    if (!downLoadFile(program, TarselMonitor::ProgramUserCode))
        fail(joinErrors());
}

bool QueryToDownload::downLoadFile(const QString& path, TarselMonitor::ProgramType type)
{
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = m_deviceName;
    info.filePath = path;
    info.programType = type;
    info.resetMode = m_mode->currentIndex();
    info.externIndex = 0;
    info.busIndex = 0;
    m_inFlight = type;
    const bool queued = downloadFile(info, false);
    if (!queued)
        m_errors << tr("Download failed") + QLatin1Char('!');
    return queued;
}

void QueryToDownload::errorHandle(int code)
{
    static const QMap<int, const char*> texts{{3, QT_TR_NOOP("Timeout error")},  {5, QT_TR_NOOP("Length error")},
                                              {7, QT_TR_NOOP("CRC error")},      {13, QT_TR_NOOP("MD5 error")},
                                              {14, QT_TR_NOOP("Check sum error")}, {15, QT_TR_NOOP("Index error")}};
    if (texts.contains(code))
        m_errors << tr(texts.value(code)) + QLatin1Char('!');
    m_errors << tr("Download failed") + QLatin1Char('!');
}

void QueryToDownload::downloadProgress(const QString&, char type, quint16 done, quint16 total)
{
    if (type != TarselMonitor::ProgramUserCode && type != TarselMonitor::ProgramNodeSet)
        return;
    const QPair<int, int> range = m_ranges.value(type, {50, 50});
    if (total == 0)
        return;
    m_progress->setValue(int(range.first + double(done) * range.second / total));
}

void QueryToDownload::handleData(DeviceBase::ErrorType error, qint64, const DeviceBase::CommandBaseFrame& reply)
{
    const bool shown = isVisible();
    // The end frame starts with its own marker, not a kind: the kind is the
    // one of the transfer under way unless the reply names one.
    int type = m_inFlight;
    if (!reply.data.isEmpty() && (uint8_t(reply.data.at(0)) == 1 || uint8_t(reply.data.at(0)) == 9))
        type = uint8_t(reply.data.at(0));
    if (reply.commandCode != kDownloadCommand || (type != 1 && type != 9)) {
        if (shown) {
            ZELLogger::writeLogInfo(2, tr("程序下载失败，返回类型错误[%1]").arg(int(int8_t(type))), false);
            fail(tr("Download failed") + QLatin1Char('!'));
        }
        return;
    }
    const bool program = type == TarselMonitor::ProgramUserCode;
    if (error != DeviceBase::ERR_OK) {
        errorHandle(int(error));
        const QString text = joinErrors();
        if (shown) {
            ZELLogger::writeLogInfo(
                2, (program ? tr("程序下载失败，错误码[%1]") : tr("OPCUA下载失败，错误码[%1]")).arg(int(error)), false);
            fail(text);
        }
        return;
    }
    // A reply without the status byte cannot confirm the download.
    if (reply.data.size() <= kStatusByte || reply.data.at(kStatusByte) == 1) {
        if (reply.data.size() > kStatusByte)
            m_errors << tr("Check sum error") + QLatin1Char('!');
        m_errors << tr("Download failed") + QLatin1Char('!');
        const QString text = joinErrors();
        if (shown) {
            ZELLogger::writeLogInfo(2,
                                    reply.data.size() <= kStatusByte ? tr("Program download reply too short")
                                    : program                        ? tr("程序下载校验和失败")
                                                                     : tr("OPCUA下载校验和失败"),
                                    false);
            fail(text);
        }
        return;
    }
    if (!shown)
        return;
    if (program && m_side.opcuaEnabled(m_deviceName)) {
        if (!downLoadFile(m_side.buildPath(m_deviceName) + QLatin1Char('/') + QLatin1String(kNodeSetFile),
                          TarselMonitor::ProgramNodeSet))
            fail(joinErrors());
        return;
    }
    accept();
}

} // namespace ZELStudio
