// The 25-byte firmware header check of the download dialog and what picking
// a file does with its verdict. No device is involved.

#include "downloadbindlg.h"
#include "downloadbindlgui.h"
#include "firmwarefixtures.h"

#include "serialportmap.h"
#include "zelconfig.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TarselMonitor::FileHeaderInfo;
using TarselMonitor::ProgramType;
using namespace FirmwareTest;

class TestFirmwareFileCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QTemporaryDir m_files;
    int m_counter = 0;

    QString write(const QByteArray& bytes, const QString& name = QString())
    {
        const QString path = m_files.filePath(name.isEmpty() ? QStringLiteral("f%1.bin").arg(++m_counter) : name);
        return writeFile(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid() && m_files.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    }

    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("lastKind");

        const QByteArray version("\x01\x02\x0a\xff", 4);
        const QByteArray empty = QByteArray(1, '\0') + QByteArray(4, '\0') + version
                                 + QByteArray::fromHex("d41d8cd98f00b204e9800998ecf8427e");
        const QString versionLine = QStringLiteral("File version: 01.02.0a.ff");
        QTest::newRow("24 bytes") << empty.left(24) << 0 << false << QStringLiteral("File length error!") << -3;
        QTest::newRow("empty data") << empty << 0 << true << versionLine << 0;
        QTest::newRow("one extra byte") << (headedFile(0, pattern(40)) + 'x') << 0 << false
                                        << QStringLiteral("File corrupted, Raw data length error!") << -3;
        QByteArray flipped = headedFile(0, pattern(40));
        flipped[30] = char(flipped.at(30) ^ 0x01);
        QTest::newRow("flipped data byte") << flipped << 0 << false << QStringLiteral("File corrupted, MD5 error!")
                                           << -3;
        QByteArray high = headedFile(0, pattern(8));
        high[0] = char(0x80);
        QTest::newRow("type 0x80") << high << 0 << false << QStringLiteral("File type error!") << -3;
        QTest::newRow("type 0x80 as FPGA") << high << 5 << false << QStringLiteral("File type error!") << -3;
        QTest::newRow("user file chosen as FPGA") << headedFile(3, pattern(8)) << 5 << false
                                                  << QStringLiteral("File type error!") << -3;
        QTest::newRow("length 0A 00 00 00") << headedFile(0, pattern(10)) << 0 << true << versionLine << 0;
        QTest::newRow("user file") << headedFile(3, pattern(100)) << 3 << true << versionLine << 0;
        QTest::newRow("FPGA") << headedFile(5, pattern(600)) << 5 << true << versionLine << 0;
        QTest::newRow("option board") << headedFile(7, pattern(77)) << 7 << true << versionLine << 0;
        QTest::newRow("CPU package") << cpuPackage(pattern(300), pattern(200, 9)) << 16 << true << versionLine
                                     << 0;
        // The check reads only the outer header: nested lengths beyond the
        // data are the transfer's concern.
        QByteArray broken = headedFile(0, pattern(30)) + headedFile(5, pattern(20));
        broken[1] = char(0xFF);
        QTest::newRow("CPU package with a broken nested header") << headedFile(16, broken) << 16 << true
                                                                 << versionLine << 0;
    }

    void verdicts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, type);
        QFETCH(bool, passes);
        QFETCH(QString, lastLine);
        QFETCH(int, lastKind);

        DownloadBinDlg dialog(QStringLiteral("nobody"));
        QSignalSpy lines(&dialog, &DownloadBinDlg::log);
        const QString path = write(bytes);
        FileHeaderInfo info;
        QCOMPARE(dialog.checkFile(path, ProgramType(type), info), passes);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.first().at(0).toString(), QStringLiteral("Checking file:") + path);
        QCOMPARE(lines.last().at(0).toString(), lastLine);
        QCOMPARE(lines.last().at(1).toInt(), lastKind);
        // The dialog's log shows the line behind a time stamp.
        QVERIFY(dialog.logPlainText().endsWith(QLatin1Char(' ') + lastLine));
        if (passes) {
            QCOMPARE(info.type, type);
            QCOMPARE(info.dataLength, quint32(bytes.size() - 25));
            QCOMPARE(info.version, 0xff0a0201u);
            QCOMPARE(info.md5, bytes.mid(9, 16));
        }
    }

    void missingFileCannotBeOpened()
    {
        DownloadBinDlg dialog(QStringLiteral("nobody"));
        QSignalSpy lines(&dialog, &DownloadBinDlg::log);
        FileHeaderInfo info;
        info.version = 77;
        QVERIFY(!dialog.checkFile(m_files.filePath(QStringLiteral("none.bin")), TarselMonitor::ProgramArm, info));
        QCOMPARE(lines.last().at(0).toString(), QStringLiteral("File open failed!"));
        QCOMPARE(info.version, 77u);
    }

    void failedChecksStoreOnlyWhatWasRead()
    {
        DownloadBinDlg dialog(QStringLiteral("nobody"));
        FileHeaderInfo info;
        QVERIFY(!dialog.checkFile(write(headedFile(7, pattern(40)) + 'x'), TarselMonitor::ProgramOptionBoard, info));
        QCOMPARE(info.type, 7);
        QCOMPARE(info.dataLength, 0u);
        QCOMPARE(info.version, 0u);
    }

    // A picked file of a header-carrying kind offers Download only when it
    // passes; a failing one empties the path.
    void pickingChecksHeaderKinds()
    {
        DownloadBinDlg dialog(QStringLiteral("nobody"));
        auto* ui = dialog.form();
        ui->cbbBinType->addItem(QStringLiteral("ARM"));
        ui->cbbBinType->setCurrentText(QStringLiteral("ARM"));
        QVERIFY(!ui->btnDownload->isEnabled());

        dialog.acceptPickedFile(write(headedFile(5, pattern(40))));
        QVERIFY(ui->leBinPath->text().isEmpty());
        QVERIFY(!ui->btnDownload->isEnabled());

        const QString good = write(headedFile(0, pattern(40)));
        dialog.acceptPickedFile(good);
        QCOMPARE(ui->leBinPath->text(), good);
        QVERIFY(ui->btnDownload->isEnabled());
        // Header-carrying files are not remembered as user code.
        QVERIFY(ZELConfig::getConfigData(QStringLiteral("downloadFilePath/UserCode")) != good);
    }

    // User code has no header: it is offered at once and remembered for
    // the next dialog.
    void userCodeIsRemembered()
    {
        const QString path = write(pattern(1000), QStringLiteral("user code.bin"));
        {
            DownloadBinDlg dialog(QStringLiteral("nobody"));
            QSignalSpy lines(&dialog, &DownloadBinDlg::log);
            dialog.acceptPickedFile(path);
            QVERIFY(dialog.form()->btnDownload->isEnabled());
            QCOMPARE(lines.size(), 0);
        }
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("downloadFilePath/UserCode")), path);
        DownloadBinDlg next(QStringLiteral("nobody"));
        QCOMPARE(next.form()->leBinPath->text(), path);
        QVERIFY(next.form()->btnDownload->isEnabled());
        QVERIFY(next.form()->topFrame->isHidden());
        QCOMPARE(next.form()->cbbBinType->count(), 1);

        QVERIFY(QFile::remove(path));
        DownloadBinDlg gone(QStringLiteral("nobody"));
        QVERIFY(gone.form()->leBinPath->text().isEmpty());
        QVERIFY(!gone.form()->btnDownload->isEnabled());
    }
};

QTEST_MAIN(TestFirmwareFileCheck)
#include "tst_firmwarefilecheck.moc"
