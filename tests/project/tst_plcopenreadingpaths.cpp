// A PLCopen XML project read in one pass over its bytes imports the same as
// the same file read through the DOM reader (a document type line sends it
// there): the same report of what was not imported, lines included, and the
// same document when both are exported again; for every project file of
// the tests and for forms other tools write (other line ends, white space,
// comments and instructions between elements, references).

#include "parser/xmlparser.h"
#include "readingpaths.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ZELStudio;

class TestPlcopenReadingPaths : public QObject
{
    Q_OBJECT

private:
    ReadingPaths::Files m_files;

    // The import report, then the project exported again.
    QByteArray importAndExport(const QByteArray& bytes)
    {
        const QString path = m_files.write(bytes, QStringLiteral("project.xml"));
        if (path.isEmpty())
            return QByteArray("not written");
        XmlParser parser;
        auto project = std::make_shared<PLCOPENProject>();
        if (!parser.open(path) || !parser.parse(project))
            return QByteArray("not imported");
        const QString out = path + QStringLiteral(".out");
        if (!XmlParser().save(out, project))
            return QByteArray("not exported");
        return parser.importReport().toUtf8() + "\n" + ReadingPaths::Files::read(out);
    }

private slots:
    void bothPathsImportTheSame_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QMap<QByteArray, QByteArray> files = ReadingPaths::sourceFiles(
            {QStringLiteral("tests")}, QRegularExpression(QStringLiteral("<project[ >]")));
        QVERIFY(files.size() > 5);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            ReadingPaths::addForms(it.key(), it.value());
    }

    void bothPathsImportTheSame()
    {
        QFETCH(QByteArray, text);
        ReadingPaths::compareBothWays(text, "project",
                                      [this](const QByteArray& bytes) { return importAndExport(bytes); });
    }
};

QTEST_MAIN(TestPlcopenReadingPaths)
#include "tst_plcopenreadingpaths.moc"
