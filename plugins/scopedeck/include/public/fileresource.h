#pragma once

// The trace-file data source: reads a recorded trace (CSV or XLSX) into
// channels and sample containers, and writes the plotted channels into such
// a file. A file written here reads back to the same channel names, times
// (9 decimals) and values (3 decimals). Everything runs on the caller's
// thread and the result signals are emitted before the calls return.

#include "resource.h"

#include <qcustomplot.h>

#include <QMap>
#include <QString>

namespace TarselMonitor {

class FileResource : public Resource
{
    Q_OBJECT
public:
    FileResource();
    ~FileResource() override;

    SampleBufferMap getContainerValue() override;
    void setFrequency(int frequency) override;
    int getFrequency() override;

    // Replaces the source's channels and containers by the file's; emits
    // readFinished unless the path is empty.
    void setDataFile(const QString& path);
    // Writes the channels that have a plot graph; emits writeFinished unless
    // the path is empty.
    void saveData2File(QString path, const ChannelMap& channels);

    QString getImportFilePath() const { return m_importFilePath; }
    void clearImportFilePath() { m_importFilePath.clear(); }
    // The y ranges the channels had before the last import, by channel id.
    QMap<int, QCPRange> getFileRangeMap() const { return m_fileRangeMap; }

    // Every decimal digit of the text joined and read as an int (0 when it
    // does not fit); ok tells whether there was a digit.
    static int getIntFromQString(QString text, bool& ok);
    // The frequency a "sample time" text gives: its first decimal number is
    // the sample period in microseconds ("62.5" is 62.5 us, 16000 Hz).
    // ok is false for a text without a number, a period of 0 or one that
    // gives no whole hertz (longer than a second) or more than 100 MHz.
    static int frequencyFromSampleTime(const QString& text, bool& ok);
    // The column title of a channel in both formats.
    static QString columnTitle(const Channel& channel);

signals:
    void readFinished(bool ok);
    void writeFinished(bool ok);

private:
    bool onReadDataFromFile();
    bool readDataFromCsvFile(const QString& path);
    bool readDataFromExcelFile(const QString& path);
    bool exportAllData();
    bool writeData2CsvFile();
    bool writeData2ExcelFile();
    void applySampleTime(const QString& text);
    QSharedPointer<Channel> makeChannel(int id, const QString& name) const;

    int m_frequency = 5000;
    QString m_importFilePath;
    QString m_exportFilePath;
    ChannelMap m_exportChannels;
    QMap<int, QCPRange> m_fileRangeMap;
};

} // namespace TarselMonitor
