// A device description read in one pass over its bytes gives the same
// description as the same file read through the DOM reader (a document type
// line sends it there): both written back give the same bytes, for every
// description of the device library and of the tests and for forms other
// tools write (other line ends, white space, CDATA, comments and
// instructions between elements, references, array dimensions among other
// nodes).

#include "parser/xmlparser.h"
#include "readingpaths.h"

#include <QtTest>

using namespace ZELStudio;

class TestDeviceDescriptionPaths : public QObject
{
    Q_OBJECT

private:
    ReadingPaths::Files m_files;

    // The description written back; empty when it is not read.
    QByteArray readAndWrite(const QByteArray& bytes)
    {
        const QString path = m_files.write(bytes, QStringLiteral("device.xml"));
        XmlParser parser;
        auto description = std::make_shared<HardwareConfiguration>();
        if (path.isEmpty() || !parser.open(path) || !parser.parse(description))
            return QByteArray();
        const QString out = path + QStringLiteral(".out");
        if (!XmlParser().saveDeviceDescription(out, description))
            return QByteArray("not written");
        return ReadingPaths::Files::read(out);
    }

private slots:
    void bothPathsGiveTheSameDescription_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QMap<QByteArray, QByteArray> files = ReadingPaths::sourceFiles(
            {QStringLiteral("catalogue/devices"), QStringLiteral("tests")},
            QRegularExpression(QStringLiteral("<DeviceDescription")));
        QVERIFY(files.size() > 10);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QByteArray& name = it.key();
            const QByteArray& text = it.value();
            if (!name.endsWith("device.xml")) {
                QTest::newRow(name.constData()) << text;
                continue;
            }
            ReadingPaths::addForms(name, text);
            QTest::newRow(name + " CDATA") << ReadingPaths::replaced(text, ">([^<\\s][^<]*)<", "><![CDATA[\\1]]><");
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
        ReadingPaths::compareBothWays(text, "DeviceDescription",
                                      [this](const QByteArray& bytes) { return readAndWrite(bytes); });
    }
};

QTEST_MAIN(TestDeviceDescriptionPaths)
#include "tst_devicedescriptionpaths.moc"
