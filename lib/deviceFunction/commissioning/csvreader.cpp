#include "csvreader.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

CSVReader* CSVReader::m_instance = nullptr;
QMutex CSVReader::m_mutex;

namespace {

constexpr int kFieldCount = 8;
constexpr int kKeyField = 4;
constexpr int kEnglishField = 5;
constexpr int kChineseField = 7;

} // namespace

CSVReader* CSVReader::getInstance()
{
    QMutexLocker lock(&m_mutex);
    if (!m_instance)
        m_instance = new CSVReader();
    return m_instance;
}

CSVReader::CSVReader(QObject* parent) : QObject(parent) {}

bool CSVReader::loadCSV(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("无法打开文件:") + path;
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool result = true;
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = parseCSVLine(line);
        if (fields.size() < kFieldCount) {
            qWarning().noquote() << QStringLiteral("第%1行数据不足7列，跳过该行").arg(lineNumber);
            result = false;
            continue;
        }
        const QString key = fields.at(kKeyField).trimmed();
        if (key.isEmpty()) {
            qWarning().noquote() << QStringLiteral("第%1行第5列为空，跳过该行").arg(lineNumber);
            result = false;
            continue;
        }
        m_data.insert(key, {fields.at(kEnglishField).trimmed(), fields.at(kChineseField).trimmed()});
    }
    file.close();
    if (result) {
        m_filePath = path;
        qDebug().noquote() << QStringLiteral("成功加载CSV文件，共%1行数据").arg(m_data.size());
    }
    return result;
}

bool CSVReader::reload()
{
    QString path;
    {
        QMutexLocker lock(&m_mutex);
        path = m_filePath;
    }
    if (path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("没有已加载的文件路径");
        return false;
    }
    // loadCSV takes the lock itself; the mutex is not recursive.
    return loadCSV(path);
}

void CSVReader::clear()
{
    QMutexLocker lock(&m_mutex);
    m_data.clear();
    m_filePath.clear();
}

QString CSVReader::getEnglish(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.value(key).english;
}

QString CSVReader::getChinese(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.value(key).chinese;
}

LanguageData CSVReader::getLanguageData(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.value(key);
}

bool CSVReader::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_data.contains(key);
}

QMap<QString, LanguageData> CSVReader::getAllData() const
{
    QMutexLocker lock(&m_mutex);
    return m_data;
}

QStringList CSVReader::parseCSVLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    const QChar quote(QLatin1Char('"'));
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == quote && i + 1 < line.size() && line.at(i + 1) == quote) {
            field.append(quote);
            ++i;
        } else if (c == quote) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    fields.append(field);
    return fields;
}
