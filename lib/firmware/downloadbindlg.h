#pragma once

#include "downloadtypes.h"
#include "firmwareimagecheck.h"
#include "groupunpackbase.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class Ui_DownloadBinDlg;

// "Firmware download": sends a firmware or user code file to a device over
// its ordinary link. Files of kinds that carry the 25-byte header are checked
// before Download is offered; user code goes through the device's boot
// loader at a raised baud rate, with the parameters backed up before and
// restored after. Every step is a time-stamped line of a coloured log; the
// outcome also shows as a toast.
//
// The outcome is taken from the device's final reply, the error path and the
// refusals themselves, never from the words of a log line: a file name or a
// parameter-log line may hold any text.
class DownloadBinDlg : public QDialog, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // The toast as shown, kept for whoever looks after the dialog.
    struct ToastRecord {
        QString text;
        QString icon;
        QColor fill;
        QColor border;
        QColor textColour;
        int durationMs = 0;
    };

    explicit DownloadBinDlg(const QString& deviceName, QWidget* parent = nullptr);
    ~DownloadBinDlg() override;

    void setDeviceName(const QString& deviceName);
    QString deviceName() const { return m_deviceName; }
    void clearHistory();

    // Checks a firmware file against the selected kind; the verdict goes to
    // the log. True when the file passes.
    bool checkFile(const QString& path, TarselMonitor::ProgramType type, TarselMonitor::FileHeaderInfo& info);
    // What picking a file in the file dialog does with the picked path.
    void acceptPickedFile(const QString& path);
    // Queues every "*.bin" file of a folder as user code and starts the queue.
    bool downLoadFiles(const QString& directory);

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    void downloadProgress(const QString& deviceName, char dataType, quint16 index, quint16 total) override;

    Ui_DownloadBinDlg* form() const { return ui.get(); }
    QString logPlainText() const;
    const QList<ToastRecord>& toasts() const { return m_toasts; }
    quint32 highBaudrate() const { return m_highBaudrate; }

    static constexpr qint64 kMaxImageBytes = FirmwareImageCheck::kMaxImageBytes;
    static constexpr qint64 kServoUserCodeOffset = FirmwareImageCheck::kServoUserCodeOffset;

signals:
    void log(const QString& text, int ret = 1);

public slots:
    void errorHandle(int errCode);

protected:
    void showEvent(QShowEvent* event) override;
    // The warning box of a Download without a link; a hook so the shell's
    // headless runs need no modal box.
    virtual void showWarning(const QString& title, const QString& text);

private slots:
    void on_btnSelectBin_clicked();
    void on_btnDownload_clicked();
    void on_btnOK_clicked();
    void on_btnClearLog_clicked();
    void on_cbbBinType_currentTextChanged(const QString& text);
    void printLog(const QString& text, int ret);
    void parameterLogForFirmwareDownloadSlot(const QString& deviceName, bool success, const QString& logInfo);
    void threadStart();

private:
    void initView();
    void setupConnect();
    TarselMonitor::ProgramType getCurrentProgramType() const;
    QString getDownloadFilePath() const;
    void printOptTips(const QString& text, const QString& colour);
    void startDownloadTask();
    bool downLoadSingleFile(const QString& path);
    bool bootLoaderSequence(const QString& device);
    bool refuseUserCodeImage(const QString& path, const QString& device);
    bool readIndexes(quint8& bus, quint8& board);
    void getDefinedBaudrate();
    int getServoOnStatus(bool& readFailed);
    void backupParameters();
    void restoreParameters();
    void beginToChangeButton(bool enable);
    static void pauseScanning(bool paused);
    QString currentTime() const;
    int getCurrentResetMode() const;
    QString startLine(TarselMonitor::ProgramType type) const;
    QString refusalLine(TarselMonitor::ProgramType type) const;
    QString endLine(int kindByte) const;
    int replyKind(const TarselMonitor::DeviceBase::CommandBaseFrame& reply) const;
    bool restoreLowBaudrate(const QString& device);
    void updateBars(int percent);

    // Outcomes.
    void logFailed(int kind);
    void downloadSucceeded();
    void downloadFailed();
    void showToast(const ToastRecord& toast);
    void endTransfer();

    std::unique_ptr<Ui_DownloadBinDlg> ui;
    QString m_deviceName;
    int m_progressPercent = 0;
    int m_resetMode = 0;
    TarselMonitor::ProgramType m_downloadType = TarselMonitor::ProgramUserCode;
    bool m_checkHeader = false;
    QList<QPair<TarselMonitor::ProgramType, QString>> m_queue;
    quint32 m_lowBaudrate = 115200;
    quint32 m_highBaudrate = 921600;
    quint8 m_bootStation = 1;
    quint8 m_deviceStation = 1;
    char m_chipCode = 0;
    QColor m_colour = Qt::black;
    // The device whose backup was asked for and not yet restored: a restore
    // writes back only a backup of the same update, never an older one.
    QString m_backupDevice;
    QList<ToastRecord> m_toasts;
};
