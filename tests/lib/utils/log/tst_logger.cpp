#include "paths/apppaths.h"
#include "log/log.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The logger writes its files into the log folder of the support package
// tree; lines carry glog's severity letter (I, W, E) as their first character.
class TestLogger : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QTemporaryDir m_otherFolder;
    QString m_logFolder;
    int m_tagCounter = 0;

    QString nextTag() { return QStringLiteral("tag-%1-").arg(++m_tagCounter); }

    // All lines of the information files (they hold every severity).
    QStringList infoLines() const
    {
        QStringList lines;
        const QDir dir(m_logFolder);
        for (const QString& name : dir.entryList({QStringLiteral("*.log.INFO.*.log")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
        }
        return lines;
    }

    // The severity letter of the line carrying tag, or '-' when none does.
    QChar severityOf(const QString& tag) const
    {
        for (const QString& line : infoLines()) {
            if (line.contains(tag))
                return line.at(0);
        }
        return QLatin1Char('-');
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid() && m_otherFolder.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        m_logFolder = ZELStudio::AppPaths::appdataPath() + QStringLiteral("/PackageInfo/SoftwareInfo/SoftwareLog");
    }

    void shutdownBeforeStartDoesNothing()
    {
        QVERIFY(!ZELLogger::isLoggerRunning());
        ZELLogger::shutdownLogger();
        QVERIFY(!ZELLogger::isLoggerRunning());
    }

    void startCreatesLogFolderAndFiles()
    {
        QVERIFY(!QFileInfo::exists(m_logFolder));
        static QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
        ZELLogger::initLogger(program.data());
        QVERIFY(ZELLogger::isLoggerRunning());
        QVERIFY(QFileInfo(m_logFolder).isDir());
        ZELLogger::writeLogInfo(0, QStringLiteral("started"), false);
        const QStringList logs = QDir(m_logFolder).entryList({QStringLiteral("*.log")}, QDir::Files);
        QVERIFY2(!logs.isEmpty(), qPrintable(QDir(m_logFolder).entryList().join(' ')));
        // The links to the newest file of each severity carry the program's
        // name, as the files do.
        const QString link = m_logFolder + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(program)).fileName()
                             + QStringLiteral(".INFO");
        QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(QDir(m_logFolder).entryList(QDir::System | QDir::Files).join(' ')));
        QVERIFY(QDir(m_logFolder).entryList({QStringLiteral("UNKNOWN*")}, QDir::System | QDir::Files).isEmpty());
    }

    void secondStartKeepsFirstFolder()
    {
        static QByteArray program("other");
        ZELLogger::initLogger(program.data(), m_otherFolder.path());
        const QString tag = nextTag();
        ZELLogger::writeLogInfo(0, tag, false);
        QCOMPARE(severityOf(tag), QLatin1Char('I'));
        QVERIFY(QDir(m_otherFolder.path()).entryList(QDir::Files).isEmpty());
    }

    void timingLines_data()
    {
        QTest::addColumn<quint64>("elapsed");
        QTest::addColumn<int>("onlySlow");
        QTest::addColumn<QChar>("severity");
        QTest::newRow("299 ms") << quint64(299) << 0 << QChar('I');
        QTest::newRow("299 ms, only slow") << quint64(299) << 1 << QChar('-');
        // Slow lines are written even when only slow ones are asked for, but
        // as information: a duration is no fault.
        QTest::newRow("300 ms") << quint64(300) << 0 << QChar('I');
        QTest::newRow("300 ms, only slow") << quint64(300) << 1 << QChar('I');
        QTest::newRow("999 ms") << quint64(999) << 1 << QChar('I');
        QTest::newRow("1000 ms") << quint64(1000) << 0 << QChar('I');
        QTest::newRow("above 32 bits") << quint64(4294967296ULL) << 1 << QChar('I');
    }

    void timingLines()
    {
        QFETCH(quint64, elapsed);
        QFETCH(int, onlySlow);
        QFETCH(QChar, severity);
        const QString tag = nextTag();
        ZELLogger::writeLogInfo(elapsed, tag, onlySlow);
        QCOMPARE(severityOf(tag), severity);
        if (severity != QLatin1Char('-')) {
            const QString expected = QStringLiteral("%1, executed:%2ms").arg(tag).arg(elapsed);
            QVERIFY(infoLines().filter(tag).first().endsWith(expected));
        }
    }

    void timingLineKeepsPercentMarkersOfTheText()
    {
        const QString prefix = nextTag();
        const QString tag = prefix + QStringLiteral(" load 100%1 done %2");
        ZELLogger::writeLogInfo(quint64(350), tag, 0);
        const QStringList lines = infoLines().filter(prefix);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().endsWith(tag + QStringLiteral(", executed:350ms")), qPrintable(lines.first()));
    }

    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("condition");
        QTest::addColumn<QChar>("severity");
        QTest::newRow("information") << 0 << false << true << QChar('I');
        QTest::newRow("warning") << 1 << false << true << QChar('W');
        QTest::newRow("error") << 2 << false << true << QChar('E');
        QTest::newRow("level 7 is information") << 7 << false << true << QChar('I');
        QTest::newRow("negative level is information") << -1 << false << true << QChar('I');
        QTest::newRow("silent") << 2 << true << true << QChar('-');
        QTest::newRow("condition false") << 2 << false << false << QChar('-');
    }

    void levels()
    {
        QFETCH(int, level);
        QFETCH(bool, silent);
        QFETCH(bool, condition);
        const QString tag = nextTag();
        ZELLogger::writeConditionLogInfo(level, tag, condition, silent);
        QTEST(severityOf(tag), "severity");
    }

    void emptyTextWritesNothing()
    {
        const int before = infoLines().size();
        ZELLogger::writeLogInfo(2, QString(), false);
        ZELLogger::writeLogInfo(quint64(5000), QString(), 0);
        ZELLogger::writeConditionLogInfo(2, QString(), true, false);
        QCOMPARE(infoLines().size(), before);
    }

    void chineseTextIsWritten()
    {
        const QString tag = nextTag() + QStringLiteral("通信超时");
        ZELLogger::writeLogInfo(1, tag, false);
        QCOMPARE(severityOf(tag), QLatin1Char('W'));
    }

    void qtMessagesReachTheLog()
    {
        ZELLogger::installQtMessageHandler();
        const QString tag = nextTag();
        qWarning("%s", qPrintable(tag));
        qInstallMessageHandler(nullptr);
        QCOMPARE(severityOf(tag), QLatin1Char('W'));
    }

    void cleanupTestCase()
    {
        ZELLogger::shutdownLogger();
        QVERIFY(!ZELLogger::isLoggerRunning());
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
