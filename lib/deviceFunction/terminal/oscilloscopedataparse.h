#pragma once

// Decoder of the binary reply that a text-command servo drive gives to its
// scope read command "get". A reply is either a channel reply
//   "GET\r\n" AA 90 <12 header bytes> <28-byte channel entries> <2 bytes>
//   [AA 80 ... sample packet] "\r\n-->"
// or a sample reply (the sample packet alone)
//   AA 80 <4 header bytes> <rows of samples> <2 bytes> "\r\n-->".
// The channel table of the last channel reply is kept so that later sample
// replies decode with it. One instance per thread; no lock.

#include "base/sharedmetatypes.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ZELStudio {

class OscilloscopeDataParse : public QObject
{
    Q_OBJECT

public:
    explicit OscilloscopeDataParse(const QString& deviceName, QObject* parent = nullptr);

    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }
    // True when the last analyzeScopeData call read a channel table.
    bool isChannelInfoPack() const { return m_channelInfoPack; }

    static void getFrameHeadAndFrameTail(QByteArray& head, QByteArray& tail);
    QMap<int, OSCChannelInfo> getOSCChannelInfo() const { return m_channels; }

    // Rebuilds the channel table from a channel reply; the table is emptied
    // first, whatever the outcome.
    bool analyzeChannelInfo(const QByteArray& reply, const QByteArray& head, const QByteArray& tail);
    // Each channel name in double quotes, in channel order.
    QStringList getChannelNames() const;
    // Bytes of one sample row: the sum of the channels' byte lengths.
    int getChannelByteLength() const;
    // Cuts the sample rows out of a sample packet (from its AA 80 marker to
    // the end of the reply); a partial row is refused.
    bool analyzeScopeDataInfo(const QByteArray& packet, const QByteArray& tail, QByteArray& samples) const;
    // Raw form: sample rows for the acquisition; a new channel table is
    // broadcast on the signal bus with this parser's device name.
    bool analyzeScopeData(const QByteArray& reply, QByteArray& samples);
    // Sample rows as text: the row count, the quoted names, one line a row.
    bool scopeDataToString(const QByteArray& samples, QString& text) const;
    // Text form for the terminal; on failure the text is the prompt "\r\n-->".
    bool analyzeScopeData(const QByteArray& reply, QString& text);

private:
    // A sample of one channel as text.
    static QString sampleText(const OSCChannelInfo& channel, const char* bytes);
    bool failText(QString& text) const;

    QString m_deviceName;
    QMap<int, OSCChannelInfo> m_channels;
    bool m_channelInfoPack = false;
};

} // namespace ZELStudio
