// An ESI file read in one pass over its bytes gives the same records, every
// field and its null-ness, as the same file read through the DOM reader (a
// document type line sends it there), for the fixture and for forms other
// tools write: other line ends, white space around texts, CDATA, comments
// and instructions inside texts, references, empty elements and values.

#include "esidump.h"
#include "ethercatxmlparser.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ESIParser;

class TestEsiReadingPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    QStringList read(const QByteArray& text, bool* parsed)
    {
        const QString path = m_dir.filePath(QStringLiteral("esi%1.xml").arg(++m_fileNumber));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {QStringLiteral("not written")};
        file.close();
        EtherCatXmlParser parser;
        auto info = std::make_shared<EtherCATInfo>();
        *parsed = parser.open(path) && parser.parse(info);
        return EsiDump::lines(*info);
    }

    static QByteArray replaced(QByteArray text, const char* pattern, const char* replacement)
    {
        QString decoded = QString::fromUtf8(text);
        decoded.replace(QRegularExpression(QLatin1String(pattern)), QString::fromUtf8(replacement));
        return decoded.toUtf8();
    }

private slots:
    void bothPathsGiveTheSameRecords_data()
    {
        QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/velmora_drives.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray fixture = file.readAll();
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("fixture") << fixture;
        QTest::newRow("CR LF line ends") << QByteArray(fixture).replace("\n", "\r\n");
        QTest::newRow("CR line ends") << QByteArray(fixture).replace("\n", "\r");
        QTest::newRow("white space around texts") << replaced(fixture, ">([^<\\s][^<]*)<", ">  \\1 \t<");
        QTest::newRow("CDATA names") << replaced(fixture, "<Name>([^<]*)</Name>", "<Name><![CDATA[\\1]]></Name>");
        QTest::newRow("blank CDATA") << replaced(fixture, "<Name>([^<]*)</Name>", "<Name> <![CDATA[ ]]> </Name>");
        QTest::newRow("comments and instructions in texts")
            << replaced(fixture, "<Name>([^<]*)</Name>", "<Name>a<!-- x -->\\1<?pi y?>b</Name>");
        QTest::newRow("references")
            << replaced(fixture, "<Name>([^<]*)</Name>", "<Name>&lt;\\1&amp;&#x41;&#66;&#160;</Name>");
        QTest::newRow("no-break space alone") << replaced(fixture, "<Name>([^<]*)</Name>", "<Name>\u00A0</Name>");
        QTest::newRow("empty elements") << replaced(fixture, "<Name>([^<]*)</Name>", "<Name/>");
        QTest::newRow("empty values") << replaced(fixture, "LcId=\"[^\"]*\"", "LcId=\"\"");
        QTest::newRow("white space in values") << replaced(fixture, "LcId=\"([^\"]*)\"", "LcId=\"\t\\1\n\"");
        QTest::newRow("elements inside texts") << replaced(fixture, "<Name>([^<]*)</Name>", "<Name>x<b>y</b>z</Name>");
    }

    void bothPathsGiveTheSameRecords()
    {
        QFETCH(QByteArray, text);
        bool direct = false;
        const QStringList once = read(text, &direct);
        QVERIFY(direct);
        QByteArray typed = text;
        const int root = typed.indexOf("<EtherCATInfo");
        QVERIFY(root >= 0);
        typed.insert(root, "<!DOCTYPE EtherCATInfo>\n");
        bool viaDom = false;
        const QStringList dom = read(typed, &viaDom);
        QVERIFY(viaDom);
        QCOMPARE(once.size(), dom.size());
        for (int i = 0; i < once.size(); ++i)
            QCOMPARE(once.at(i), dom.at(i));
        QVERIFY(once.size() > 50);
    }
};

QTEST_GUILESS_MAIN(TestEsiReadingPaths)
#include "tst_esireadingpaths.moc"
