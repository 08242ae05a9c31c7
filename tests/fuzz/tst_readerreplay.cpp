// Replays each reader's fuzz corpus and every input that once crashed it
// or cost it unbounded time or memory, through the same entry as the fuzz
// targets, so the normal (sanitizer) build checks them on every run.

#include "readerinput.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestReaderReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReaderFuzz::prepare(); }

    void replay_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("path");
        // -1: any outcome; 0: must be refused; 1: must be read.
        QTest::addColumn<int>("expected");
        for (const QString& reader : ReaderFuzz::readers()) {
            int seeds = 0;
            for (const QString& folder : {QStringLiteral("corpus"), QStringLiteral("reproducers")}) {
                const QDir dir(QStringLiteral(VELMORA_FUZZ_DIR "/%1/%2").arg(folder, reader));
                for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
                    // Seeds are files real tools write; a reproducer named
                    // "refused-…" or "read-…" says what the reader must do
                    // with it, any other only has to be read without harm.
                    const bool sound = folder == QLatin1String("corpus");
                    int expected = sound ? 1 : -1;
                    if (!sound && file.fileName().startsWith(QLatin1String("refused-")))
                        expected = 0;
                    else if (!sound && file.fileName().startsWith(QLatin1String("read-")))
                        expected = 1;
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2/%3").arg(folder, reader, file.fileName())))
                        << reader << file.filePath() << expected;
                    seeds += sound ? 1 : 0;
                }
            }
            QVERIFY2(seeds > 0, qPrintable(QStringLiteral("no seeds for %1").arg(reader)));
        }
    }

    void replay()
    {
        QFETCH(QString, reader);
        QFETCH(QString, path);
        QFETCH(int, expected);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const bool read = ReaderFuzz::read(reader, file.readAll());
        if (expected >= 0)
            QCOMPARE(read, expected == 1);
    }
};

QTEST_GUILESS_MAIN(TestReaderReplay)
#include "tst_readerreplay.moc"
