// The document load refuses exactly the texts that the full reader pass
// finds nested too deep, with the same place, whatever hides markup from a
// look at the bytes (comments, CDATA, attribute values, instructions,
// entities, other encodings), and over every XML file of the tests and
// of the device library.

#include "markupfiles.h"
#include "xmlbounds.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

QByteArray nested(int levels, const QByteArray& open = "<a>", const QByteArray& close = "</a>",
                  const QByteArray& inner = QByteArray())
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

} // namespace

class TestXmlBounds : public QObject
{
    Q_OBJECT

private:
    // The load's verdict against the full pass as the judge.
    static void checkAgainstFullPass(const QByteArray& xml)
    {
        const bool deep = XmlBounds::deeperThan(xml);
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        XmlBounds::loadDocument(document, xml, false, &message, &line, &column);
        QCOMPARE(message.contains(QStringLiteral("nested deeper than")), deep);
        if (!deep)
            return;
        QVERIFY(document.documentElement().isNull());
        QXmlStreamReader reader(xml);
        int depth = 0;
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::StartElement && ++depth > XmlBounds::MaxDepth)
                break;
            if (token == QXmlStreamReader::EndElement)
                --depth;
        }
        QCOMPARE(line, int(reader.lineNumber()));
        QCOMPARE(column, int(reader.columnNumber()));
    }

    static void collectTags(const QDomElement& element, QStringList& tags)
    {
        for (QDomElement child = element.firstChildElement(); !child.isNull() && tags.size() < 40;
             child = child.nextSiblingElement()) {
            if (!tags.contains(child.tagName()))
                tags << child.tagName();
            collectTags(child, tags);
        }
    }

private slots:
    void depthVerdictMatchesTheFullPass_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("deep");
        const int max = XmlBounds::MaxDepth;
        QTest::newRow("flat") << QByteArray("<?xml version=\"1.0\"?>\n<r><a/><b x=\"1\">t</b></r>") << false;
        QTest::newRow("at the bound") << nested(max) << false;
        QTest::newRow("one past the bound") << nested(max + 1) << true;
        QTest::newRow("empty element at the bound") << nested(max - 1, "<a>", "</a>", "<e/>") << false;
        QTest::newRow("empty element past the bound") << nested(max, "<a>", "</a>", "<e/>") << true;
        QTest::newRow("deep past the bound") << nested(5000) << true;
        QTest::newRow("tags in a comment") << "<r><!--" + nested(300) + "--></r>" << false;
        QTest::newRow("tags in CDATA") << "<r><![CDATA[" + nested(300) + "]]></r>" << false;
        QTest::newRow("tags in an instruction") << "<r><?pi " + nested(300) + "?></r>" << false;
        QTest::newRow("empty-tag marks in values")
            << nested(max + 1, "<a x=\"/>\" y='>'>", "</a>") << true;
        QTest::newRow("quotes of the other kind in values")
            << nested(max + 1, "<a x='\"/>' y=\"'\">", "</a>") << true;
        QTest::newRow("values with markup below the bound")
            << nested(max, "<a x=\"/>\">", "</a>") << false;
        QTest::newRow("entity expanding to elements")
            << "<!DOCTYPE r [<!ENTITY e \"" + nested(max + 5) + "\">]><r>&e;</r>" << true;
        QTest::newRow("document type without depth")
            << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>") << false;
        QTest::newRow("damaged value before deep tags")
            << "<r a=\"<" + nested(max + 5) + "\"></r>" << false;
        QTest::newRow("unclosed deep tag") << nested(max, "<a>", "") + "<b" << false;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + nested(max + 1) << true;
        const QString wide = QString::fromLatin1(nested(max + 1));
        QTest::newRow("UTF-16 deep")
            << "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2) << true;
        QTest::newRow("declared Latin-1")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + nested(max + 1) << true;
        QTest::newRow("declared other encoding")
            << "<?xml version='1.0' encoding='windows-1252'?>" + nested(max + 1) << true;
    }

    void depthVerdictMatchesTheFullPass()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, deep);
        QCOMPARE(XmlBounds::deeperThan(xml), deep);
        checkAgainstFullPass(xml);
    }

    void everyTestFileGetsTheSameVerdict()
    {
        const QMap<QString, QByteArray> files = markupFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            checkAgainstFullPass(it.value());
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(it.key()));
        }
        QVERIFY(files.size() > 10);
    }

    // One walk for several tags finds what one walk per tag finds, in the
    // same order, over every XML file of the tests.
    void oneWalkFindsWhatWalksPerTagFind()
    {
        int documents = 0;
        const QMap<QString, QByteArray> files = markupFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QDomDocument document;
            if (!XmlBounds::loadDocument(document, it.value(), false, nullptr))
                continue;
            const QDomElement root = document.documentElement();
            // Every tag of the document, so nested and repeated ones are met.
            QStringList tags;
            collectTags(root, tags);
            if (tags.isEmpty())
                continue;
            ++documents;
            const QVector<QList<QDomElement>> together = XmlBounds::everyBelowEach(root, tags);
            QCOMPARE(together.size(), tags.size());
            for (int i = 0; i < tags.size(); ++i) {
                const QList<QDomElement> alone = XmlBounds::everyBelow(root, tags.at(i));
                if (together.at(i) != alone)
                    QFAIL(qPrintable(it.key() + QStringLiteral(": ") + tags.at(i)));
            }
        }
        QVERIFY(documents > 10);
    }
};

QTEST_GUILESS_MAIN(TestXmlBounds)
#include "tst_xmlbounds.moc"
