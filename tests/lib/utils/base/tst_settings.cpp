#include "paths/apppaths.h"
#include "base/zelconfig.h"

#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>


// Settings, language and style keys, icon mapping, the per-user data
// directory and the look-up of data files.
class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QString m_dataDir;

    void writeRaw(const QString& key, const QString& value)
    {
        QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }

    void removeKey(const QString& key)
    {
        QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
        settings.remove(key);
        settings.sync();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        // A last path component with blanks, to see them removed.
        QCoreApplication::setApplicationName(QStringLiteral("Velmora Test Settings"));
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        m_dataDir = ZELStudio::AppPaths::appdataPath();
        QVERIFY(QDir().mkpath(m_dataDir));
    }

    void dataDirectoryDropsBlanksOfLastComponent()
    {
        QCOMPARE(m_dataDir, m_dataHome.path() + QStringLiteral("/VelmoraTestSettings"));
        QCOMPARE(ZELStudio::AppPaths::stripBlanksFromLastComponent(QStringLiteral("/a b/c\td e")),
                 QStringLiteral("/a b/cde"));
        // Kept for the rest of the process.
        qputenv("XDG_DATA_HOME", "/elsewhere");
        QCOMPARE(ZELStudio::AppPaths::appdataPath(), m_dataDir);
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    }

    void firstCallCreatesConfigFolder()
    {
        QVERIFY(!QFileInfo::exists(m_dataDir + QStringLiteral("/Config")));
        QCOMPARE(ZELConfig::getConfigPath(), m_dataDir + QStringLiteral("/Config/Config.ini"));
        QVERIFY(QFileInfo(m_dataDir + QStringLiteral("/Config")).isDir());
        QCOMPARE(ZELConfig::getSettingsPath(), m_dataDir + QStringLiteral("/Config/Settings.ini"));
    }

    void absentKeysGiveDefaults()
    {
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")), QString());
        QCOMPARE(ZELConfig::getLanguageType(), 1);
        QCOMPARE(ZELConfig::getUIStyleType(), 0);
        QCOMPARE(ZELConfig::getFileNameSuffixByLanguage(), QString());
        QCOMPARE(ZELConfig::getConfigData(QString()), QString());
        QVERIFY(!ZELConfig::containsKey(QStringLiteral("Language/ProgramLanguageId")));
    }

    void storedValuesAreReadBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("languageType");
        QTest::addColumn<int>("styleType");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("english") << "0" << "1" << 0 << 1 << "_en";
        QTest::newRow("chinese") << "1" << "2" << 1 << 2 << "";
        QTest::newRow("other id is chinese") << "2" << "0" << 2 << 0 << "";
        QTest::newRow("damaged values read as 0") << "en" << "dark" << 0 << 0 << "_en";
    }

    void storedValuesAreReadBack()
    {
        QFETCH(QString, language);
        QFETCH(QString, style);
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), language));
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), style));
        QTEST(ZELConfig::getLanguageType(), "languageType");
        QTEST(ZELConfig::getUIStyleType(), "styleType");
        QTEST(ZELConfig::getFileNameSuffixByLanguage(), "suffix");
        QVERIFY(ZELConfig::containsKey(QStringLiteral("UIStyle/TypeId")));
    }

    void emptyValueIsNeverWritten()
    {
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("openProject/path"), QStringLiteral("/p")));
        QVERIFY(!ZELConfig::setConfigData(QStringLiteral("openProject/path"), QString()));
        QVERIFY(!ZELConfig::setConfigData(QString(), QStringLiteral("x")));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("openProject/path")), QStringLiteral("/p"));
    }

    void chineseAndCommaValuesRoundTrip()
    {
        const QString chinese = QStringLiteral("工程/电机 1");
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("newProject/name"), chinese));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("newProject/name")), chinese);
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("ScanDevConf/range"), QStringLiteral("1,2,3")));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("ScanDevConf/range")), QStringLiteral("1,2,3"));
    }

    void unwritableSettingsAreReportedNotLost()
    {
        // A directory where the settings file should be cannot be written,
        // whatever the user's rights.
        const QString path = ZELConfig::getConfigPath();
        QVERIFY(QFile::rename(path, path + QStringLiteral(".aside")));
        QVERIFY(QDir().mkdir(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not stored")));
        QVERIFY(!ZELConfig::setConfigData(QStringLiteral("openProject/path"), QStringLiteral("/q")));
        QVERIFY(QDir().rmdir(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".aside"), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains("path=/p"));
        QVERIFY(!stored.contains("path=/q"));
    }

    void iconPathFollowsStyle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        const QString ld = QStringLiteral(":/resource/images/Pou/LD.png");
        QTest::newRow("green") << ld << 0 << ld;
        QTest::newRow("blue") << ld << 1 << ld;
        QTest::newRow("black") << ld << 2 << ":/resource/blackimages/Pou/LD.png";
        QTest::newRow("unknown style") << ld << 3 << ld;
        QTest::newRow("second folder") << ":/icons/image/link.svg" << 2 << ":/icons/blackimage/link.svg";
        QTest::newRow("case-sensitive") << ":/Resource/Images/x.png" << 2 << ":/Resource/Images/x.png";
    }

    void iconPathFollowsStyle()
    {
        QFETCH(QString, path);
        QFETCH(int, style);
        QTEST(ZELConfig::iconPathForStyle(path, style), "expected");
    }

    void blackStyleLoadsBlackIcon()
    {
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), QStringLiteral("2")));
        const QIcon icon = ZELConfig::getIcon(QStringLiteral(":/resource/images/Pou/LD.png"));
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(16, 16).toImage();
        // The black tree draws light strokes.
        QCOMPARE(QColor(image.pixel(0, 0)).name(), QStringLiteral("#dbdbdb"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("blackimages/missing.png is missing")));
        QVERIFY(ZELConfig::getIcon(QStringLiteral(":/resource/images/missing.png")).pixmap(16, 16).isNull());
        QVERIFY(ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), QStringLiteral("0")));
        QCOMPARE(QColor(ZELConfig::getImage(QStringLiteral(":/resource/images/Pou/LD.png")).toImage().pixel(0, 0)).name(),
                 QStringLiteral("#212b36"));
    }

    void uuidHasBraces()
    {
        const QString a = ZELConfig::getUUID();
        QCOMPARE(a.size(), 38);
        QVERIFY(a.startsWith(QLatin1Char('{')) && a.endsWith(QLatin1Char('}')));
        QVERIFY(a != ZELConfig::getUUID());
    }

    void shortcutKeyCodeCombinesOneModifierSet_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        const int s = Qt::Key_S;
        QTest::newRow("none") << int(Qt::NoModifier) << s;
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(s + Qt::CTRL + Qt::SHIFT);
        QTest::newRow("alt+shift") << int(Qt::AltModifier | Qt::ShiftModifier) << int(s + Qt::ALT + Qt::SHIFT);
        QTest::newRow("ctrl+alt") << int(Qt::ControlModifier | Qt::AltModifier) << int(s + Qt::CTRL + Qt::ALT);
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << int(s + Qt::CTRL);
        QTest::newRow("alt") << int(Qt::AltModifier) << int(s + Qt::ALT);
        QTest::newRow("shift") << int(Qt::ShiftModifier) << int(s + Qt::SHIFT);
        QTest::newRow("three modifiers") << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << s;
        QTest::newRow("meta") << int(Qt::MetaModifier) << s;
        QTest::newRow("keypad ctrl") << int(Qt::ControlModifier | Qt::KeypadModifier) << s;
    }

    void shortcutKeyCodeCombinesOneModifierSet()
    {
        QFETCH(int, modifiers);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        QTEST(ZELConfig::shortcutKeyCode(&event), "expected");
    }

    void fontsAreFixed()
    {
        QCOMPARE(ZELConfig::getCurrentFont().family(), QStringLiteral("微软雅黑"));
        QCOMPARE(ZELConfig::getEditFont().family(), QStringLiteral("Courier New"));
        QCOMPARE(ZELConfig::getEditFont().pointSize(), 10);
    }

    void userFileIsFoundBeforeInstalledFile()
    {
        const QString name = QStringLiteral("velmora-lookup-%1.txt").arg(QCoreApplication::applicationPid());
        QCOMPARE(ZELStudio::AppPaths::findDataFile(name), QString());
        const QString installed = ZELStudio::AppPaths::programDir() + QLatin1Char('/') + name;
        QFile a(installed);
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.close();
        QCOMPARE(ZELStudio::AppPaths::findDataFile(name), installed);
        const QString user = ZELStudio::AppPaths::userDataFile(name);
        QFile b(user);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        QCOMPARE(ZELStudio::AppPaths::findDataFile(name), user);
        QFile::remove(installed);
        QFile::remove(user);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
