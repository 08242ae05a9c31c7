// The element tree read in one pass over the bytes equals the tree copied
// from the DOM reader's document: same elements, names, attributes and
// element texts, for every markup file of the tests and the device library
// and for the forms where the two readers could part (line ends, white
// space, references, CDATA, comments); texts the pass does not judge itself
// still give the DOM reader's tree, and texts it refuses an empty one.

#include "markupfiles.h"
#include "xmlbounds.h"
#include "xmltree.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QtTest>

namespace {

// Compares two subtrees; the first difference, or empty.
QString difference(XmlTree::Element a, XmlTree::Element b, const QDomElement& dom, const QString& path)
{
    const QString here = path + QLatin1Char('/') + a.tagName();
    if (a.tagName() != b.tagName())
        return here + QStringLiteral(": tag ") + b.tagName();
    if (a.text() != b.text() || a.text().isNull() != b.text().isNull() || a.text() != dom.text())
        return here + QStringLiteral(": text [") + a.text() + QStringLiteral("] [") + b.text() + QLatin1Char(']');
    if (a.fullText() != b.fullText())
        return here + QStringLiteral(": full text [") + a.fullText() + QStringLiteral("] [") + b.fullText() + QLatin1Char(']');
    const QDomNamedNodeMap attributes = dom.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (!a.hasAttribute(name) || a.attribute(name) != dom.attribute(name) || b.attribute(name) != dom.attribute(name))
            return here + QStringLiteral(": attribute ") + name;
    }
    if (a.lineNumber() != dom.lineNumber() || b.lineNumber() != dom.lineNumber())
        return here + QStringLiteral(": line %1 %2 %3").arg(a.lineNumber()).arg(b.lineNumber()).arg(dom.lineNumber());
    const QDomElement domParent = dom.parentNode().toElement();
    if (a.parentNode().tagName() != domParent.tagName() || b.parentNode().tagName() != domParent.tagName()
        || a.parentNode().isNull() != domParent.isNull())
        return here + QStringLiteral(": parent");
    const QDomNodeList nodes = dom.childNodes();
    if (a.childNodeCount() != nodes.count() || b.childNodeCount() != nodes.count()
        || a.hasChildNodes() != dom.hasChildNodes())
        return here + QStringLiteral(": child nodes %1 %2 %3").arg(a.childNodeCount()).arg(b.childNodeCount()).arg(nodes.count());
    for (int i = 0; i < nodes.count(); ++i) {
        if (a.childNode(i).isNull() == nodes.at(i).isElement() || b.childNode(i).isNull() == nodes.at(i).isElement()
            || (nodes.at(i).isElement() && a.childNode(i).tagName() != nodes.at(i).toElement().tagName()))
            return here + QStringLiteral(": child node %1").arg(i);
    }
    // An attribute the element lacks: absent in both, with the fallback.
    if (a.hasAttribute(QStringLiteral("x-none"))
        || a.attribute(QStringLiteral("x-none"), QStringLiteral("d")) != QLatin1String("d"))
        return here + QStringLiteral(": attribute it lacks");
    XmlTree::Element childA = a.firstChildElement();
    XmlTree::Element childB = b.firstChildElement();
    QDomElement childDom = dom.firstChildElement();
    for (; !childDom.isNull(); childDom = childDom.nextSiblingElement()) {
        if (childA.isNull() || childB.isNull())
            return here + QStringLiteral(": fewer children");
        if (a.firstChildElement(childDom.tagName()).tagName() != dom.firstChildElement(childDom.tagName()).tagName()
            || a.firstChildElement(childDom.tagName()).text() != dom.firstChildElement(childDom.tagName()).text())
            return here + QStringLiteral(": look-up by tag");
        const QString below = difference(childA, childB, childDom, here);
        if (!below.isEmpty())
            return below;
        childA = childA.nextSiblingElement();
        childB = childB.nextSiblingElement();
    }
    if (!childA.isNull() || !childB.isNull())
        return here + QStringLiteral(": more children");
    return QString();
}

// The one-pass tree (when the pass judges the text) against the DOM copy.
void compareReaders(const QByteArray& xml, bool expectDirect)
{
    XmlTree direct;
    const bool read = direct.readDirect(xml);
    if (expectDirect)
        QVERIFY2(read, "the one-pass reading left the text to the DOM reader");
    QDomDocument document;
    const bool domRead = XmlBounds::loadDocument(document, xml, false, nullptr);
    XmlTree loaded;
    QCOMPARE(loaded.load(xml), domRead);
    if (!domRead) {
        QVERIFY(!read);
        QVERIFY(loaded.root().isNull());
        return;
    }
    XmlTree copied;
    copied.copy(document);
    copied.addBlankTexts(xml);
    const QString fault = difference(read ? direct.root() : copied.root(), loaded.root(),
                                     document.documentElement(), QString());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The blank texts the DOM reader drops are found alike on both paths.
    const QString blankFault = difference(read ? direct.root() : loaded.root(), copied.root(),
                                          document.documentElement(), QString());
    QVERIFY2(blankFault.isEmpty(), qPrintable(blankFault));
}

} // namespace

class TestXmlTree : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeTheDomReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("direct");
        QTest::newRow("plain") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\"><b>t</b><c/></r>\n") << true;
        QTest::newRow("line ends kept") << QByteArray("<r>x\r\ny\rz</r>") << true;
        QTest::newRow("lines of tags")
            << QByteArray("<?xml version='1.0'?>\n<!-- c\n -->\n<r>\n<a\n x='1'\n/>\n<b>t\n</b><c/><d x='\n\n'/>"
                          "<![CDATA[\n]]><e\n>\r\n<f/>\r<g/>\n\r<h/>\r\r\n<i/></e></r>")
            << true;
        QTest::newRow("attribute white space kept") << QByteArray("<r v=\"x\ty\nz\r\nw\"/>") << true;
        QTest::newRow("white space runs dropped") << QByteArray("<r> <b>q</b>\n\t</r>") << true;
        QTest::newRow("no-break space run dropped") << QByteArray("<r>\xC2\xA0</r>") << true;
        QTest::newRow("character reference space dropped") << QByteArray("<r>&#32;</r>") << true;
        QTest::newRow("references") << QByteArray("<r v='&lt;&#10;&#x41;&quot;'>&amp;&gt;&apos;&#233;</r>") << true;
        QTest::newRow("comment splits text") << QByteArray("<r>x<!--c-->y<!-- --> </r>") << true;
        QTest::newRow("CDATA kept") << QByteArray("<r>  <![CDATA[ ]]>  <![CDATA[<a>&amp;]]></r>") << true;
        QTest::newRow("instructions") << QByteArray("<?pi x?><r><?pi y?>t</r><?pi z?>") << true;
        QTest::newRow("child nodes of every kind")
            << QByteArray("<r><!--c--><a/> <?p?>t<![CDATA[d]]><b><!--e--></b><c> </c></r>") << true;
        QTest::newRow("nested texts") << QByteArray("<r>a<b>b<c>c</c></b>d</r>") << true;
        QTest::newRow("prefixed names") << QByteArray("<x:r xmlns:x=\"u\" x:a=\"1\"><x:b/></x:r>") << true;
        QTest::newRow("UTF-8 text") << QByteArray("<r n=\"\xE4\xB8\xAD\">\xE6\x96\x87\xF0\x9F\x98\x80</r>") << true;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<r>t</r>") << true;
        QTest::newRow("standalone") << QByteArray("<?xml version='1.0' standalone='yes'?><r/>") << true;
        QTest::newRow("blank texts") << QByteArray("<r><a> </a><b>\n\n</b><c>\r\n</c><d> <!--x--> </d><e>&#32;</e>"
                                                   "<f>\t<g/></f><h/><i></i><j> <![CDATA[ ]]></j></r>")
                                     << true;
        QTest::newRow("blank texts, document type")
            << QByteArray("<!DOCTYPE r><r><a> </a><b>\n\n</b><d> <!--x--> </d><f>\t<g/></f></r>") << false;
        QTest::newRow("blank in end tag") << QByteArray("<r><b></b ></r>") << true;
        // Left to the DOM reader.
        QTest::newRow("document type") << QByteArray("<!DOCTYPE r [<!ENTITY e \"v\">]><r>&e;</r>") << false;
        QTest::newRow("Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>") << false;
        QTest::newRow("name beyond ASCII") << QByteArray("<r\xC3\xA9>t</r\xC3\xA9>") << false;
        QTest::newRow("unknown entity") << QByteArray("<r>&nbsp;</r>") << false;
        QTest::newRow("duplicate attribute") << QByteArray("<r a=\"1\" a=\"2\"/>") << false;
        QTest::newRow("mismatched end") << QByteArray("<r><b></c></r>") << false;
        QTest::newRow("unclosed") << QByteArray("<r><b>") << false;
        QTest::newRow("two roots") << QByteArray("<r/><s/>") << false;
        QTest::newRow("text after root") << QByteArray("<r/>x") << false;
        QTest::newRow("control character") << QByteArray("<r>\x01</r>") << false;
        QTest::newRow("damaged UTF-8") << QByteArray("<r>\xC3</r>") << false;
        QTest::newRow("empty CDATA") << QByteArray("<r><![CDATA[]]></r>") << false;
        QTest::newRow("markup end in text") << QByteArray("<r>]]></r>") << false;
        QTest::newRow("double dash in comment") << QByteArray("<r><!-- a -- b --></r>") << false;
        QTest::newRow("less-than in value") << QByteArray("<r a=\"<\"/>") << false;
        QTest::newRow("attributes without blank") << QByteArray("<r a=\"1\"b=\"2\"/>") << false;
        QTest::newRow("too deep") << QByteArray("<a>").repeated(XmlBounds::MaxDepth + 1) + QByteArray("</a>").repeated(XmlBounds::MaxDepth + 1) << false;
        QTest::newRow("at the depth bound") << QByteArray("<a>").repeated(XmlBounds::MaxDepth) + QByteArray("</a>").repeated(XmlBounds::MaxDepth) << true;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void readsLikeTheDomReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, direct);
        compareReaders(xml, direct);
        if (!direct) {
            XmlTree tree;
            QVERIFY(!tree.readDirect(xml));
        }
    }

    // Texts damaged at random (a fixed sequence, so every run reads the
    // same texts): whatever the one pass accepts, the DOM reader reads alike.
    // White space that is all an element holds is that element's full text;
    // text() still drops it, as the DOM reader does.
    void blankTextsAreKept()
    {
        const QByteArray plain("<r><a> </a><b>\n\n</b><c> <!--x--> </c><d>\t<e/></d><f>x</f><g/></r>");
        const QByteArray viaDom = "<!DOCTYPE r>" + plain;
        for (const QByteArray& xml : {plain, viaDom}) {
            XmlTree tree;
            QVERIFY(tree.load(xml));
            const XmlTree::Element root = tree.root();
            QCOMPARE(root.firstChildElement("a").fullText(), QStringLiteral(" "));
            QCOMPARE(root.firstChildElement("a").text(), QString(""));
            QCOMPARE(root.firstChildElement("b").fullText(), QStringLiteral("\n\n"));
            QCOMPARE(root.firstChildElement("c").fullText(), QString(""));
            QCOMPARE(root.firstChildElement("d").fullText(), QString(""));
            QCOMPARE(root.firstChildElement("f").fullText(), QStringLiteral("x"));
            QCOMPARE(root.firstChildElement("g").fullText(), QString(""));
        }
    }

    void damagedTextsReadAlike()
    {
        const QList<QByteArray> seeds{
            "<?xml version='1.0' encoding='UTF-8'?><a x='1' y=\"2\">t&amp;u<b/><!--c--><?p q?><![CDATA[x]]>"
            "&#65;&#x42;<c d='&lt;'>\r\n</c></a>",
            "<r><a>1</a> <b> 2 </b><c><![CDATA[ ]]></c>\n<d\n e='\t'\n/></r>",
            "<?xml version=\"1.0\" standalone=\"no\"?><!--x--><r a:b='c' xmlns:a='u'><a:e>&quot;&apos;</a:e></r><!--y-->"};
        const char alphabet[] = "<>&\"';/!?-][ \r\n\tax=#:0";
        quint32 state = 12345;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return int(state >> 8);
        };
        for (int round = 0; round < 4000; ++round) {
            QByteArray text = seeds.at(next() % seeds.size());
            for (int change = 1 + next() % 3; change > 0 && !text.isEmpty(); --change) {
                const int at = next() % text.size();
                const char c = next() % 5 == 0 ? char(next() % 256) : alphabet[next() % (sizeof(alphabet) - 1)];
                switch (next() % 3) {
                case 0: text.insert(at, c); break;
                case 1: text.remove(at, 1); break;
                default: text[at] = c; break;
                }
            }
            compareReaders(text, false);
            if (QTest::currentTestFailed())
                QFAIL(text.toPercentEncoding().constData());
        }
    }

    void everyMarkupFileReadsAlike()
    {
        int files = 0;
        int xmlFiles = 0;
        int direct = 0;
        const QMap<QString, QByteArray> markup = markupFiles();
        for (auto it = markup.cbegin(); it != markup.cend(); ++it) {
            ++files;
            compareReaders(it.value(), false);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(it.key()));
            if (it.key().endsWith(QLatin1String(".xml"))) {
                ++xmlFiles;
                XmlTree tree;
                direct += tree.readDirect(it.value()) ? 1 : 0;
            }
        }
        QVERIFY(files > 10);
        // The shipped and test files are plain UTF-8: all but the damaged
        // and the too deeply nested ones take the one pass.
        QVERIFY2(direct * 10 >= xmlFiles * 9, qPrintable(QStringLiteral("%1 of %2").arg(direct).arg(xmlFiles)));
    }
};

QTEST_GUILESS_MAIN(TestXmlTree)
#include "tst_xmltree.moc"
