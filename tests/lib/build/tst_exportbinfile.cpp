#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "exportbinfiledialog.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

struct Message
{
    bool critical;
    QString text;
};

} // namespace

class TestExportBinFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_buildDir;

    QByteArray read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void writeProgram(const QByteArray& bytes)
    {
        QFile f(m_buildDir + "/task.bin");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        auto* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(QDir().mkpath(m_root.filePath("proj")));
        QVERIFY(store->newProject(m_root.filePath("proj"), "plant"));
        m_buildDir = QSingleton<IECCodeManager>::getInstance()->getBuildPath("PLC1");
        QVERIFY(QDir().mkpath(m_buildDir));
    }

    void emptyProgram()
    {
        writeProgram(QByteArray());
        QTemporaryDir out;
        ExportBinFileDialog dialog({"PLC1"});
        dialog.folderEdit()->setText(out.path());
        QVERIFY(dialog.exportBinFile());
        const QByteArray file = read(out.filePath("PLC1task.ubin"));
        QCOMPARE(file.size(), 25);
        QCOMPARE(int(file.at(0)), 6);
        QCOMPARE(file.mid(1, 8), QByteArray(8, '\0'));
        QCOMPARE(file.mid(9, 16).toHex(), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    }

    void programAndReplace()
    {
        QTemporaryDir out;
        ExportBinFileDialog dialog({"PLC1"});
        dialog.folderEdit()->setText(out.path());
        writeProgram(QByteArray(300, 'x'));
        QVERIFY(dialog.exportBinFile());
        writeProgram("abc");
        QVERIFY(dialog.exportBinFile());
        const QByteArray file = read(out.filePath("PLC1task.ubin"));
        QCOMPARE(file.size(), 28);
        QCOMPARE(file.mid(1, 4), QByteArray("\x03\x00\x00\x00", 4));
        QCOMPARE(file.mid(25), QByteArray("abc"));
        QCOMPARE(file.mid(9, 16).toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("programThere");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no device") << QStringList() << true << true << QStringList{"Export failed!"};
        QTest::newRow("no program") << QStringList{"PLC1"} << false << true
                                    << QStringList{"File open failed!", "Export failed!"};
        QTest::newRow("folder missing") << QStringList{"PLC1"} << true << false << QStringList{"Export failed!"};
        QTest::newRow("success") << QStringList{"PLC1"} << true << true << QStringList{"Export successful!"};
    }
    void failures()
    {
        QFETCH(QStringList, devices);
        QFETCH(bool, programThere);
        QFETCH(bool, folderThere);
        QFETCH(QStringList, messages);
        QFile::remove(m_buildDir + "/task.bin");
        if (programThere)
            writeProgram("p");
        QTemporaryDir out;
        ExportBinFileDialog dialog(devices);
        dialog.folderEdit()->setText(folderThere ? out.path() : out.filePath("gone"));
        QStringList shown;
        dialog.setNotifier([&](bool, const QString&, const QString& text) { shown << text; });
        dialog.on_pushButtonExport_clicked();
        QCOMPARE(shown, messages);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), messages.last() == "Export successful!" ? 1 : 0);
    }

    void folderSetting()
    {
        QSettings(ZELConfig::getConfigPath(), QSettings::IniFormat).setValue("exportBin/path", m_root.filePath("deleted"));
        ExportBinFileDialog dialog({"PLC1"});
        QCOMPARE(dialog.folderEdit()->text(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(ZELConfig::getConfigData("exportBin/path"), m_root.filePath("deleted"));
        QCOMPARE(dialog.deviceCombo()->count(), 1);
    }
};

QTEST_MAIN(TestExportBinFile)
#include "tst_exportbinfile.moc"
