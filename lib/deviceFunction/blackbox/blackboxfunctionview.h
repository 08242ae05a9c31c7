#pragma once

#include "baseblackboxfunctionview.h"
#include "channalitemstruct.h"

#include <QFuture>

#include <atomic>

class QFrame;
class QLabel;
class QPushButton;
class QSplitter;

namespace ZELStudio {

class BlackboxFunctionPlot;
class BlackboxSettingFrame;

// The black box page: command buttons over the settings and the plot. It
// reads and writes the recorder's configuration, channel list and state by
// Modbus registers, clears the record and reads it out of drive memory on
// a worker thread.
class BlackBoxFunctionView : public BaseBlackBoxFunctionView
{
    Q_OBJECT

public:
    BlackBoxFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                         QWidget* parent = nullptr);
    ~BlackBoxFunctionView() override;

    void loadData() override;
    bool download() override { return true; }
    bool upload() override { return true; }
    void onlineState() override;
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    quint16 getChannalNumLimit() const;
    bool getBlackboxDataState();
    bool getDeviceConfigChannals();
    bool setDeviceConfigChannals();
    bool getBlackboxConfiguration();
    bool setBlackboxConfiguration();
    bool getBlackBoxState();
    // Reads the record in chunks; what arrived before a failed or short
    // chunk (the caller compares the length). Runs on a worker thread.
    QByteArray readBlackBoxScopeData(int totalLength, int chunkLength, unsigned startAddress);

    BlackboxSettingFrame* settingFrame() const { return m_settingFrame; }
    BlackboxFunctionPlot* functionPlot() const { return m_plot; }
    bool isReadingData() const { return m_bIsReadingData; }

private slots:
    void on_btnReadBlackBoxData_clicked();
    void on_btnCleanBlackBoxData_clicked();
    void on_btnGetBlackBoxState_clicked();
    void on_btnParamSetting_clicked();
    void on_btnReadPreviousSetting_clicked();
    void updateChannelParameterOptionSlot(const QString& deviceName) override;

private:
    struct Block
    {
        QByteArray address; // first register, big-endian
        QVector<StructValueDesc> members;
    };

    void setupForm();
    void initView();
    bool busyWarning();
    bool structBlock(const QString& type, Block& block) const;
    bool readRegisters(const Block& block, quint16 count, QByteArray& data);
    bool writeRegisters(const Block& block, const QByteArray& bytes);
    void finishReadOut(const QString& failure);
    void toast(bool success, const QString& text) { showMessageTipsSlot(success, text); }

    QFrame* frameTitle = nullptr;
    QLabel* labelMain = nullptr;
    QLabel* labelSub = nullptr;
    QFrame* frameBtn = nullptr;
    QPushButton* btnReadBlackBoxData = nullptr;
    QPushButton* btnCleanBlackBoxData = nullptr;
    QPushButton* btnGetBlackBoxState = nullptr;
    QPushButton* btnParamSetting = nullptr;
    QPushButton* btnReadPreviousSetting = nullptr;
    QFrame* frameMain = nullptr;
    QSplitter* m_splitter = nullptr;
    BlackboxSettingFrame* m_settingFrame = nullptr;
    BlackboxFunctionPlot* m_plot = nullptr;
    QList<ChannalItemStruct> m_channalList;
    quint16 m_channalNumLimit = 16;
    bool m_bIsReadingData = false;
    std::atomic<bool> m_stopReading{false};
    QFuture<QByteArray> m_reading;
};

} // namespace ZELStudio
