#include "firmwarefixtures.h"

#include "dbgtestsupport.h"
#include "parser/xmlparser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace FirmwareTest {

QByteArray header(quint8 type, quint32 length, const QByteArray& version, const QByteArray& data)
{
    QByteArray bytes(1, char(type));
    char word[4];
    qToLittleEndian<quint32>(length, word);
    bytes.append(word, 4);
    bytes.append(version.left(4));
    bytes.append(QCryptographicHash::hash(data, QCryptographicHash::Md5));
    return bytes;
}

QByteArray headedFile(quint8 type, const QByteArray& data, const QByteArray& version)
{
    return header(type, quint32(data.size()), version, data) + data;
}

QByteArray cpuPackage(const QByteArray& arm, const QByteArray& fpga)
{
    const QByteArray inner = headedFile(0, arm, QByteArray("\x01\x00\x00\x00", 4))
                             + headedFile(5, fpga, QByteArray("\x02\x00\x00\x00", 4));
    return headedFile(16, inner);
}

QByteArray pattern(int n, quint8 seed)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 31 + seed + (i >> 8)) & 0xFF);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}

namespace {

QString member(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return QString();
    return QStringLiteral("            <Component identifier=\"%1\" type=\"std:string\"><Default>%2</Default></Component>\n")
        .arg(name, value);
}

} // namespace

std::shared_ptr<ZELStudio::HardwareConfiguration> addServo(const QString& folder, const QString& deviceName,
                                                           const ServoSpec& spec)
{
    QFile source(QStringLiteral(VELMORA_TEST_DATA_DIR "/bootservo.xml"));
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    QString text = QString::fromUtf8(source.readAll());
    text.replace(QStringLiteral("@SPECIAL@"), member(QStringLiteral("LowBaudrate"), spec.lowBaudrate)
                                                  + member(QStringLiteral("HighBaudrate"), spec.highBaudrate)
                                                  + member(QStringLiteral("StationNumForBootMode"), spec.bootStation));
    QString status;
    if (!spec.statusAddress.isEmpty())
        status = QStringLiteral("            <Component identifier=\"ServoOnStatus\" type=\"UINT16\"><Default>0</Default>"
                                "<Custom><address Modbus=\"%1\"/></Custom></Component>\n")
                     .arg(spec.statusAddress);
    text.replace(QStringLiteral("@STATUS@"), status);
    const QString dir = QDir(folder).filePath(deviceName);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("device.xml"));
    if (!writeFile(path, text.toUtf8()))
        return nullptr;
    ZELStudio::XmlParser parser;
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    if (!parser.open(path) || !parser.parse(description))
        return nullptr;
    description->devicePath = QFileInfo(path).path();
    description->name = deviceName;
    description->deviceCategory = spec.category;
    DbgTest::addToProject(description);
    return description;
}

} // namespace FirmwareTest
