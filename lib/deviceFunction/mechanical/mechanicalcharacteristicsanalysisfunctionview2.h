#pragma once

// The mechanical analysis page of function version 2 (serial-command
// drives): the drive excites its loop with its own pseudo-random binary
// sequence, set up, recorded and uploaded by text commands; the page decodes
// the two recorded channels and shows the response.

#include "base/sharedmetatypes.h"
#include "mechanicalanalysisbodeview.h"

#include <QMap>

namespace ZELStudio {

class MechanicalAnalysisParamConfig2;

class MechanicalCharacteristicsAnalysisFunctionView2 : public MechanicalAnalysisBodeView
{
    Q_OBJECT
public:
    MechanicalCharacteristicsAnalysisFunctionView2(const QString& deviceName,
                                                   std::shared_ptr<HardwareConfiguration> hardware,
                                                   QWidget* parent = nullptr);
    ~MechanicalCharacteristicsAnalysisFunctionView2() override;

    bool download() override;
    void onlineState() override;

    bool downloadPRBInfo(const QString& section);
    bool restorePRBMode();
    bool downloadTriggerScope();
    bool downloadTriggerScope(const QString& section);
    // A raw value of channel index scaled by the channel's divisor, to three
    // decimals; unchanged for an unknown channel or a divisor of 0.
    double scopeDataConversion(int index, double value) const;

    MechanicalAnalysisParamConfig2* settingsPage() const { return m_page; }
    const QMap<int, OSCChannelInfo>& channelTable() const { return m_channels; }

public slots:
    void updateTriggerOscPlotSlot(const QByteArray& recvData);
    void sendOSCChannelInfoSlot(const QString& deviceName, QMap<int, OSCChannelInfo> mapOSCChannelInfo);

protected slots:
    void stopScanFrequency() override;

protected:
    void startMeasurement() override;
    void decodeRecording(const QByteArray& data) override { updateTriggerOscPlotSlot(data); }

private:
    // The drive's stop commands, each retried once; the refused ones named.
    QStringList stopDrive();
    QString commandWord(const QString& item) const;
    static QString setValueLine(const QString& word, const QString& value);
    bool confirmedWrite(const QString& line);
    // expectedReplyBytes sizes the wait of a long reply (0: the usual wait).
    bool rawExchange(const QString& line, QByteArray& reply, int expectedReplyBytes = 0);
    // Sends one recorder line; true only for the bare prompt as reply.
    bool recorderCommand(const QString& line);
    // getLine, deadlineMs and recordBytes are taken on the GUI thread: the
    // worker never reads the parameter model.
    void startTriggerScope(const QString& getLine, int deadlineMs, int recordBytes);
    // The most bytes the record of samples can have on the line: both
    // channels at the widest field the recorder has, with the frame around.
    static int recordReplyBytes(int samples);

    MechanicalAnalysisParamConfig2* m_page = nullptr;
    QMap<int, OSCChannelInfo> m_channels;
};

} // namespace ZELStudio
