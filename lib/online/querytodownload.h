#pragma once

// The program download dialog: one press of "Ok" sends the device's
// configuration parameters, the compiled program image and, when the
// device's OPC UA server is on, its information model, each with the
// chosen start mode; one progress bar covers the chain and a failure at any
// step stops it.

#include "groupunpackbase.h"

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ZELStudio {

class QueryToDownload : public QDialog, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // What the dialog asks of the project; by default the project store and
    // the project tree.
    struct ProjectSide
    {
        std::function<QString(const QString& device)> buildPath;
        // The device kind text; empty when the project has no such device.
        std::function<QString(const QString& device)> deviceKind;
        std::function<bool(const QString& device)> opcuaEnabled;
        // Downloads the device parameters to their end; false on failure.
        std::function<bool(const QString& device)> downloadParameters;
    };

    // tree: the project tree, whose updateProgressValueSignal(QString)
    // moves the bar while the parameters go out.
    QueryToDownload(QObject* tree, const QString& deviceName, QWidget* parent = nullptr);
    ~QueryToDownload() override;

    void setProjectSide(ProjectSide side) { m_side = std::move(side); }
    ProjectSide projectSide() const { return m_side; }
    // Where the failure texts go; by default an information box "Error".
    void setMessageSink(std::function<void(const QString&)> sink) { m_messageSink = std::move(sink); }

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setIsDownload(bool wanted) { m_downloadWanted = wanted; }
    bool getIsDownload() const { return m_downloadWanted; }
    void bottonCanUse(bool enable);
    bool downLoadFile(const QString& path, TarselMonitor::ProgramType type);
    void errorHandle(int code);
    QProgressBar* progressBar() const { return m_progress; }
    QComboBox* modeBox() const { return m_mode; }

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    void downloadProgress(const QString& deviceName, char type, quint16 done, quint16 total) override;

public slots:
    void on_pushButtonSure_clicked();
    void on_pushButtonCancel_clicked();
    void updateProgressValueSlot(const QString& text);

private:
    void fail(const QString& text);
    QString joinErrors();
    void setRanges(bool opcua);
    QString programFile(const QString& kind, const QString& buildDir) const;

    QLabel* m_message;
    QGroupBox* m_option;
    QLabel* m_modeLabel;
    QComboBox* m_mode;
    QProgressBar* m_progress;
    QPushButton* m_sure;
    QPushButton* m_cancel;
    QObject* m_tree;
    QString m_deviceName;
    QStringList m_errors;
    bool m_downloadWanted = true;
    QMap<int, QPair<int, int>> m_ranges; // program type -> (start, span) percent
    int m_inFlight = 0;                  // the program type of the transfer under way
    ProjectSide m_side;
    std::function<void(const QString&)> m_messageSink;
};

} // namespace ZELStudio
