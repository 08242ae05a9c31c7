// A device description read in one pass over its bytes gives the same
// description as the same file read through the DOM reader (a document type
// line sends it there): both written back give the same bytes, for every
// description of the device library and of the tests and for forms other
// tools write (other line ends, white space, CDATA, comments and
// instructions between elements, references, array dimensions among other
// nodes).

#include "parser/xmlparser.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

class TestDeviceDescriptionPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("d%1/device.xml").arg(++m_fileNumber));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The description written back; empty when it is not read.
    QByteArray readAndWrite(const QByteArray& bytes)
    {
        const QString path = write(bytes);
        XmlParser parser;
        auto description = std::make_shared<HardwareConfiguration>();
        if (path.isEmpty() || !parser.open(path) || !parser.parse(description))
            return QByteArray();
        const QString out = path + QStringLiteral(".out");
        if (!XmlParser().saveDeviceDescription(out, description))
            return QByteArray("not written");
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read back");
    }

    static QByteArray replaced(const QByteArray& text, const char* pattern, const char* replacement)
    {
        QString decoded = QString::fromUtf8(text);
        decoded.replace(QRegularExpression(QLatin1String(pattern)), QString::fromUtf8(replacement));
        return decoded.toUtf8();
    }

private slots:
    void bothPathsGiveTheSameDescription_data()
    {
        QTest::addColumn<QByteArray>("text");
        QStringList files;
        for (const char* folder : {"/catalogue/devices", "/tests"}) {
            QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR) + QLatin1String(folder), QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                if (file.size() < 4 * 1024 * 1024 && file.open(QIODevice::ReadOnly)
                    && file.readAll().contains("<DeviceDescription"))
                    files << path;
            }
        }
        files.sort();
        QVERIFY(files.size() > 10);
        for (const QString& path : qAsConst(files)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            const QByteArray name = path.mid(int(qstrlen(VELMORA_SOURCE_DIR)) + 1).toUtf8();
            QTest::newRow(name.constData()) << text;
            if (!path.endsWith(QLatin1String("device.xml")))
                continue;
            QTest::newRow(name + " CR LF") << QByteArray(text).replace("\n", "\r\n");
            QTest::newRow(name + " white space") << replaced(text, ">([^<\\s][^<]*)<", "> \\1\t<");
            QTest::newRow(name + " CDATA") << replaced(text, ">([^<\\s][^<]*)<", "><![CDATA[\\1]]><");
            QTest::newRow(name + " comments") << replaced(text, "(<[A-Za-z][^>]*[^/]>)", "\\1<!--c-->");
            QTest::newRow(name + " instructions") << replaced(text, "(</[A-Za-z][^>]*>)", "<?p x?>\\1");
            QTest::newRow(name + " references") << replaced(text, ">([^<\\s][^<]*)<", ">&lt;\\1&#x41;&amp;<");
            QTest::newRow(name + " array dimensions")
                << QByteArray(text).replace(
                       "</Types>",
                       "<ArrayType name=\"A\" basetype=\"std:INT\"><Dimension><LowerBorder>0</LowerBorder>"
                       "<UpperBorder>3</UpperBorder></Dimension><!--x--><Dimension><LowerBorder>1</LowerBorder>"
                       "</Dimension> t <?p?></ArrayType></Types>");
        }
    }

    void bothPathsGiveTheSameDescription()
    {
        QFETCH(QByteArray, text);
        const QByteArray once = readAndWrite(text);
        QByteArray typed = text;
        const int root = typed.indexOf("<DeviceDescription");
        QVERIFY(root >= 0);
        typed.insert(root, "<!DOCTYPE DeviceDescription>\n");
        const QByteArray dom = readAndWrite(typed);
        QCOMPARE(once, dom);
    }
};

QTEST_MAIN(TestDeviceDescriptionPaths)
#include "tst_devicedescriptionpaths.moc"
