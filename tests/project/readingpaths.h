#pragma once

// What the tests comparing the one-pass reading with the DOM reading share:
// the forms other tools write a file in, and the same file sent to the DOM
// reader by a document type line.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QString>
#include <QtTest>

#include <functional>

namespace ReadingPaths {

inline QByteArray replaced(const QByteArray& text, const char* pattern, const char* replacement)
{
    QString decoded = QString::fromUtf8(text);
    decoded.replace(QRegularExpression(QLatin1String(pattern)), QString::fromUtf8(replacement));
    return decoded.toUtf8();
}

// Rows of the file as written and in the forms other tools write: other line
// ends, white space around texts, comments and instructions between
// elements, references in texts.
inline void addForms(const QByteArray& name, const QByteArray& text)
{
    QTest::newRow(name.constData()) << text;
    QTest::newRow(name + " CR LF") << QByteArray(text).replace("\n", "\r\n");
    QTest::newRow(name + " white space") << replaced(text, ">([^<\\s][^<]*)<", "> \\1\t<");
    QTest::newRow(name + " comments") << replaced(text, "(<[A-Za-z][^>]*[^/]>)", "\\1<!--c-->");
    QTest::newRow(name + " instructions") << replaced(text, "(</[A-Za-z][^>]*>)", "<?p x?>\\1");
    QTest::newRow(name + " references") << replaced(text, ">([^<\\s][^<]*)<", ">&lt;\\1&#x41;&amp;<");
}

// The text with a document type before its root element, on the root's line
// so that the lines a report names stay the same; empty when there is no
// such root.
inline QByteArray withDocumentType(const QByteArray& text, const QByteArray& root)
{
    const int at = text.indexOf("<" + root);
    if (at < 0)
        return QByteArray();
    return QByteArray(text).insert(at, "<!DOCTYPE " + root + ">");
}

// The files below the given folders of the source tree (up to 4 MiB) whose
// text matches root, by their path in the tree.
inline QMap<QByteArray, QByteArray> sourceFiles(const QStringList& folders, const QRegularExpression& root)
{
    QMap<QByteArray, QByteArray> files;
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/") + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() >= 4 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = file.readAll();
            if (root.match(QString::fromUtf8(text)).hasMatch())
                files.insert(file.fileName().mid(int(qstrlen(VELMORA_SOURCE_DIR)) + 1).toUtf8(), text);
        }
    }
    return files;
}

// The text read both ways, by read, gives the same.
inline void compareBothWays(const QByteArray& text, const QByteArray& root,
                            const std::function<QByteArray(const QByteArray&)>& read)
{
    const QByteArray once = read(text);
    const QByteArray typed = withDocumentType(text, root);
    QVERIFY(!typed.isEmpty());
    QCOMPARE(once, read(typed));
}

// Files written for one test, each in a folder of its own (a description
// names pictures beside itself).
class Files
{
public:
    // The path written, with the given file name; empty when not written.
    QString write(const QByteArray& bytes, const QString& name)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1/").arg(++m_count) + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The text of a file, or why there is none.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read back");
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace ReadingPaths
