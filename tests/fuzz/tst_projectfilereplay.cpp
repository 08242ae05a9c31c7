// Replays the project-file fuzz corpus and every input that once crashed
// the reader through the same entry as the fuzz target, so the normal
// (sanitizer) build checks them on every run without libFuzzer.

#include "projectfileinput.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestProjectFileReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProjectFileFuzz::prepare(); }

    void replay_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sound");
        int rows = 0;
        for (const QString& folder : {QStringLiteral("corpus"), QStringLiteral("reproducers")}) {
            const QDir dir(QStringLiteral(VELMORA_FUZZ_DIR "/") + folder);
            for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + file.fileName()))
                    << file.filePath() << (folder == QLatin1String("corpus"));
                ++rows;
            }
        }
        QVERIFY2(rows > 0, "the fuzz corpus is missing");
    }

    void replay()
    {
        QFETCH(QString, path);
        QFETCH(bool, sound);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const bool opened = ProjectFileFuzz::openBytes(file.readAll());
        // The seeds are whole projects; an input that once crashed only has
        // to be read without harm, whatever the store decides.
        if (sound)
            QVERIFY(opened);
    }
};

QTEST_GUILESS_MAIN(TestProjectFileReplay)
#include "tst_projectfilereplay.moc"
