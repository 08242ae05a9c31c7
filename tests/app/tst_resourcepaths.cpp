// Every resource path the sources name exists in the compiled resources,
// and every style-dependent picture has its twin for the black style: a
// missing one shows as a blank button only for the users of that style.

#include "base/zelconfig.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class TestResourcePaths : public QObject
{
    Q_OBJECT

    // ":/…" literals with a file name, from the program's own sources.
    static QMap<QString, QString> namedPaths()
    {
        QMap<QString, QString> paths;   // path -> first file naming it
        const QRegularExpression literal(QStringLiteral("\":(/[^\"%\\s]+\\.[A-Za-z0-9]+)\""));
        for (const char* folder : {"lib", "app", "project", "plugins"}) {
            QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                QFile source(file);
                if (!source.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(source.readAll());
                auto matches = literal.globalMatch(text);
                while (matches.hasNext()) {
                    const QString path = QLatin1Char(':') + matches.next().captured(1);
                    if (!paths.contains(path))
                        paths.insert(path, QDir(QStringLiteral(VELMORA_SOURCE_DIR)).relativeFilePath(file));
                }
            }
        }
        return paths;
    }

private slots:
    void namedPathsExist()
    {
        const QMap<QString, QString> paths = namedPaths();
        QVERIFY2(paths.size() > 50, "the sources name hardly any resource: the scan is broken");
        QStringList missing;
        for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
            if (!QFile::exists(it.key()))
                missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
            const QString black = ZELConfig::iconPathForStyle(it.key(), 2);
            if (black != it.key() && !QFile::exists(black))
                missing << black + QStringLiteral(" (black twin of ") + it.key() + QLatin1Char(')');
        }
        for (const QString& line : missing)
            qWarning("missing: %s", qPrintable(line));
        QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + QStringLiteral(" missing, listed above")));
    }

    void searchPanelPictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"top.png", "up1.png", "down1.png", "exchange.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void searchPanelPictures()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::exists(QStringLiteral(":/resource/images/") + name));
        QVERIFY(QFile::exists(QStringLiteral(":/resource/blackimages/") + name));
    }
};

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
