// Importing ESI and EDS files into a device library in a temporary folder:
// the folders and files written, the refusals, the checks made before
// anything is written, atomic replacement, and the catalogue finding the
// imported descriptions and their bus files again after a restart.

#include "busdescriptionimporter.h"
#include "buildertesthelpers.h"
#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "esirecords.h"
#include "parser/xmlparser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ZELStudio;
using namespace BuilderTest;

namespace {

const QString kEsiFixture = QStringLiteral(ESI_FIXTURE_DIR "/velmora_drives.xml");
const QString kEdsFixture = QStringLiteral(VELMORA_TEST_DATA_DIR "/velmora_drive.eds");
const QString kServoFolder = QStringLiteral("50302/00000002_10CC3052_00120000/1.1.0.1179648");
const QString kCouplerFolder = QStringLiteral("50302/00000002_00001000_00000001/1.1.0.1");
const QString kModuleFolder = QStringLiteral("51802/00000002_00001234_0/1.1.0.0");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

ino_t inodeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray esiWithIdentity(const QByteArray& vendor, const QByteArray& product, const QByteArray& revision)
{
    return "<EtherCATInfo><Vendor><Id>" + vendor + "</Id><Name>V</Name></Vendor><Descriptions><Devices><Device>"
           "<Type ProductCode=\"" + product + "\" RevisionNo=\"" + revision + "\">T</Type></Device></Devices>"
           "</Descriptions></EtherCATInfo>";
}

} // namespace

class TestBusDescriptionImporter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString root() const { return m_dir->filePath("user/devices"); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanupTestCase() { DeviceLibraryRoots::resetRoots(); }

    void importsEverySlaveAndModule()
    {
        BusDescriptionImporter importer(root());
        const auto slaves = importer.importEsiFile(kEsiFixture);
        QCOMPARE(importer.errorText(), QString());
        QCOMPARE(slaves.size(), 2);
        QCOMPARE(importer.modules().size(), 1);
        QCOMPARE(importer.writtenDescriptions().size(), 3);
        QCOMPARE(importer.esiInfo()->fileName, QStringLiteral("velmora_drives.xml"));

        const QByteArray original = readAll(kEsiFixture);
        QStringList expected;
        for (const QString& folder : {kServoFolder, kCouplerFolder, kModuleFolder})
            expected << folder + "/device.xml" << folder + "/velmora_drives.xml";
        expected.sort();
        QCOMPARE(filesBelow(root()), expected);
        for (const QString& folder : {kServoFolder, kCouplerFolder, kModuleFolder})
            QCOMPARE(readAll(root() + "/" + folder + "/velmora_drives.xml"), original);

        QCOMPARE(slaves[0]->devicePath, root() + "/" + kServoFolder);
        QCOMPARE(importer.modules()[0]->devicePath, root() + "/" + kModuleFolder);

        // The written description reads back with its identity and parameters.
        XmlParser reader;
        auto back = std::make_shared<HardwareConfiguration>();
        QVERIFY(reader.open(root() + "/" + kServoFolder + "/device.xml"));
        QVERIFY(reader.parse(back));
        QCOMPARE(back->device.identification.id, QStringLiteral("00000002_10CC3052_00120000"));
        QCOMPARE(back->device.identification.version, QStringLiteral("1.1.0.1179648"));
        QCOMPARE(back->device.connectors.size(), slaves[0]->device.connectors.size());
        QCOMPARE(value(parameter(connector(*back, "50302"), "SlaveStationConfigParameter"), "VendorCode"),
                 QStringLiteral("0x00000002"));
        QCOMPARE(BusDescriptionImporter::busFileInDescriptionFolder(*slaves[0]),
                 root() + "/" + kServoFolder + "/velmora_drives.xml");

        // I/O values name their types alike right after the import and
        // after the description is read again.
        QMap<QString, QStringList> imported;
        QMap<QString, QStringList> readBack;
        auto ioTypes = [](const HardwareConfiguration& description, QMap<QString, QStringList>& into) {
            for (const auto& c : description.device.connectors) {
                for (const auto& p : c->hostParameterSet.parameters) {
                    for (const ParameterIoValueElement& io : p->ioValueElements) {
                        QStringList types{io.dataType};
                        for (const ParameterIoValueElement& bit : io.elements)
                            types << bit.dataType;
                        into.insert(p->name, types);
                    }
                }
            }
        };
        ioTypes(*slaves[0], imported);
        ioTypes(*back, readBack);
        QVERIFY(!imported.isEmpty());
        QVERIFY(imported.contains("Statusword"));
        QCOMPARE(imported, readBack);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("malformed") << QStringLiteral(ESI_FIXTURE_DIR "/malformed.xml") << "File parse failed";
        QTest::newRow("wrong root") << QStringLiteral(ESI_FIXTURE_DIR "/wrong_root.xml") << "File parse failed";
        QTest::newRow("missing") << QStringLiteral(ESI_FIXTURE_DIR "/no_such_file.xml") << "File open failed";
        QTest::newRow("folder") << QStringLiteral(ESI_FIXTURE_DIR) << "File open failed";
    }
    void refusedFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(path).isEmpty());
        QCOMPARE(importer.errorText(), error);
        QVERIFY(!QFileInfo::exists(root()));
    }

    // A file whose objects and sub-objects exceed what one dictionary can
    // address is refused as unreadable, before anything is written.
    void tooManyObjectsAreRefused()
    {
        QByteArray text = "<EtherCATInfo><Vendor><Id>#x2</Id></Vendor><Descriptions><Devices><Device>"
                          "<Type ProductCode=\"#x1\" RevisionNo=\"#x1\">D</Type><Profile><Dictionary>"
                          "<DataTypes><DataType><Name>REC</Name>";
        for (int m = 0; m < 256; ++m)
            text += "<SubItem><SubIdx>" + QByteArray::number(m) + "</SubIdx><Type>UINT</Type></SubItem>";
        text += "</DataType></DataTypes><Objects>";
        for (int o = 0; o < 20000; ++o)
            text += "<Object><Index>#x" + QByteArray::number(0x1000 + o, 16) + "</Index><Type>REC</Type></Object>";
        text += "</Objects></Dictionary></Profile></Device></Devices></Descriptions></EtherCATInfo>";
        const QString path = m_dir->filePath("many_objects.xml");
        QVERIFY(writeText(path, text));
        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(path).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File parse failed"));
        QVERIFY(!QFileInfo::exists(root()));
    }

    void fileWithoutDevicesWritesNothing()
    {
        const QString path = m_dir->filePath("modules_only.xml");
        QVERIFY(writeText(path, "<EtherCATInfo><Descriptions><Modules><Module><Type ModuleIdent=\"#x1\">M</Type>"
                                "</Module></Modules></Descriptions></EtherCATInfo>"));
        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(path).isEmpty());
        QCOMPARE(importer.errorText(), QString());
        QVERIFY(!QFileInfo::exists(root()));
    }

    void identityTexts_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("revision");
        QTest::addColumn<QString>("folder");
        QTest::newRow("hex") << QByteArray("#x2") << QByteArray("#x1F") << QByteArray("#x1") << "50302/2_1F_1/1.1.0.1";
        QTest::newRow("upper hash X") << QByteArray("#X2") << QByteArray("#X1f") << QByteArray("#x1")
                                      << "50302/2_1F_1/1.1.0.1";
        QTest::newRow("decimal") << QByteArray("2") << QByteArray("4300") << QByteArray("0") << "50302/2_10CC_0/1.1.0.0";
        QTest::newRow("0X prefix") << QByteArray("#x2") << QByteArray("0X1F") << QByteArray("#x1") << "";
        QTest::newRow("above 31 bits") << QByteArray("#x2") << QByteArray("4294967295") << QByteArray("#x1") << "";
        QTest::newRow("negative") << QByteArray("-1") << QByteArray("#x1") << QByteArray("#x1") << "";
        QTest::newRow("no number") << QByteArray("#x2") << QByteArray("abc") << QByteArray("#x1") << "";
        QTest::newRow("bare prefix") << QByteArray("#x") << QByteArray("#x1") << QByteArray("#x1") << "";
        QTest::newRow("path parts") << QByteArray("#x2") << QByteArray("#x../../x") << QByteArray("#x1") << "";
        QTest::newRow("separator") << QByteArray("#x2") << QByteArray("#x1/2") << QByteArray("#x1") << "";
        QTest::newRow("second hash prefix") << QByteArray("#x2") << QByteArray("#x12#x34") << QByteArray("#x1") << "";
        QTest::newRow("second 0x prefix") << QByteArray("#x2") << QByteArray("0x0x12") << QByteArray("#x1") << "";
        QTest::newRow("0x after hash") << QByteArray("#x2") << QByteArray("#x0x12") << QByteArray("#x1") << "";
        QTest::newRow("prefix inside") << QByteArray("#x2") << QByteArray("12#x34") << QByteArray("#x1") << "";
        QTest::newRow("bare product prefix") << QByteArray("#x2") << QByteArray("#x") << QByteArray("#x1") << "";
        QTest::newRow("hash prefix") << QByteArray("#x2") << QByteArray("#x1234") << QByteArray("#x1")
                                     << "50302/2_1234_1/1.1.0.1";
        QTest::newRow("0x prefix") << QByteArray("#x2") << QByteArray("0x1234") << QByteArray("#x1")
                                   << "50302/2_1234_1/1.1.0.1";
    }
    void identityTexts()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, revision);
        QFETCH(QString, folder);
        const QString path = m_dir->filePath("identity.xml");
        QVERIFY(writeText(path, esiWithIdentity(vendor, product, revision)));
        BusDescriptionImporter importer(root());
        const auto slaves = importer.importEsiFile(path);
        if (folder.isEmpty()) {
            QVERIFY(slaves.isEmpty());
            QCOMPARE(importer.errorText(), QStringLiteral("File parse failed"));
            QVERIFY(!QFileInfo::exists(root()));
        } else {
            QCOMPARE(slaves.size(), 1);
            QVERIFY(QFileInfo::exists(root() + "/" + folder + "/device.xml"));
            QVERIFY(QFileInfo::exists(root() + "/" + folder + "/identity.xml"));
        }
    }

    void importingAgainReplacesOnlyItsOwnFiles()
    {
        BusDescriptionImporter first(root());
        QCOMPARE(first.importEsiFile(kEsiFixture).size(), 2);
        const QString folder = root() + "/" + kServoFolder;
        QVERIFY(writeText(folder + "/notes.txt", "keep me"));
        QVERIFY(writeText(folder + "/velmora_drives.xml", "stale copy"));
        QVERIFY(writeText(folder + "/device.xml", "stale description"));

        BusDescriptionImporter second(root());
        QCOMPARE(second.importEsiFile(kEsiFixture).size(), 2);
        QCOMPARE(readAll(folder + "/notes.txt"), QByteArray("keep me"));
        QCOMPARE(readAll(folder + "/velmora_drives.xml"), readAll(kEsiFixture));
        QVERIFY(readAll(folder + "/device.xml").contains("DeviceDescription"));
        // No temporary files are left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    }

    void theCopyInTheFolderIsNotCopiedOntoItself()
    {
        BusDescriptionImporter first(root());
        QCOMPARE(first.importEsiFile(kEsiFixture).size(), 2);
        const QString copy = root() + "/" + kServoFolder + "/velmora_drives.xml";
        const ino_t before = inodeOf(copy);
        BusDescriptionImporter again(root());
        QCOMPARE(again.importEsiFile(copy).size(), 2);
        QCOMPARE(readAll(copy), readAll(kEsiFixture));
        QCOMPARE(inodeOf(copy), before); // a replacement would be a new file

        // The same file reached through a linked folder is the same file.
        const QString link = m_dir->filePath("linked");
        QVERIFY(QFile::link(root() + "/" + kServoFolder, link));
        BusDescriptionImporter throughLink(root());
        QCOMPARE(throughLink.importEsiFile(link + "/velmora_drives.xml").size(), 2);
        QCOMPARE(inodeOf(copy), before);
        // Other folders do get their copy replaced.
        QVERIFY(inodeOf(root() + "/" + kModuleFolder + "/velmora_drives.xml") != 0);
    }

    void neverOverwritesAnotherIdentity()
    {
        // A hand-made description sits where the servo would go.
        auto other = std::make_shared<HardwareConfiguration>();
        other->device.identification.type = QStringLiteral("50302");
        other->device.identification.id = QStringLiteral("SOMETHING_ELSE");
        other->device.identification.version = QStringLiteral("1.0");
        const QString target = root() + "/" + kServoFolder + "/device.xml";
        QDir().mkpath(QFileInfo(target).path());
        QVERIFY(XmlParser().saveDeviceDescription(target, other));
        const QByteArray before = readAll(target);

        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(kEsiFixture).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        QCOMPARE(readAll(target), before);
        QCOMPARE(filesBelow(root()), QStringList{kServoFolder + "/device.xml"});
    }

    void linkedTypeFolderIsRefused()
    {
        // The servo's type folder is a link to a folder outside the library.
        const QString outside = m_dir->filePath("outside");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(root()));
        QVERIFY(QFile::link(outside, root() + "/50302"));

        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(kEsiFixture).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        QCOMPARE(filesBelow(outside), QStringList());
        QVERIFY(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void linkedDescriptionIsReplacedNotWrittenThrough()
    {
        const QString outsideFile = m_dir->filePath("outside/precious.xml");
        QVERIFY(writeText(outsideFile, "keep me"));
        const QString folder = root() + "/" + kServoFolder;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(outsideFile, folder + "/device.xml"));
        QVERIFY(QFile::link(outsideFile, folder + "/velmora_drives.xml"));

        BusDescriptionImporter importer(root());
        QCOMPARE(importer.importEsiFile(kEsiFixture).size(), 2);
        QCOMPARE(readAll(outsideFile), QByteArray("keep me"));
        for (const QString& name : {QStringLiteral("device.xml"), QStringLiteral("velmora_drives.xml")}) {
            const QFileInfo written(folder + "/" + name);
            QVERIFY2(!written.isSymLink(), qPrintable(name));
            QVERIFY(written.isFile());
        }
        QVERIFY(readAll(folder + "/device.xml").contains("DeviceDescription"));
        QCOMPARE(readAll(folder + "/velmora_drives.xml"), readAll(kEsiFixture));
    }

    void copyMustNotReplaceTheDescription()
    {
        const QString path = m_dir->filePath("esi/DEVICE.XML");
        QVERIFY(writeText(path, esiWithIdentity("#x2", "#x1", "#x1")));
        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(path).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        QVERIFY(!QFileInfo::exists(root()));
    }

    void unwritableLibrary()
    {
        // A library root below a plain file can hold no folder.
        QVERIFY(writeText(m_dir->filePath("blocked"), "file"));
        BusDescriptionImporter importer(m_dir->filePath("blocked/devices"));
        QVERIFY(importer.importEsiFile(kEsiFixture).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        QVERIFY(importer.writtenDescriptions().isEmpty());
    }

    void stopsAtTheFirstFailureKeepingWhatWasWritten()
    {
        // The module's type folder is taken by a plain file.
        QVERIFY(writeText(root() + "/51802", "in the way"));
        BusDescriptionImporter importer(root());
        QVERIFY(importer.importEsiFile(kEsiFixture).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        QCOMPARE(importer.writtenDescriptions().size(), 2);
        QVERIFY(QFileInfo::exists(root() + "/" + kCouplerFolder + "/device.xml"));
    }

    void libraryRootIsRequired()
    {
        DeviceLibraryRoots::setRoots({});
        BusDescriptionImporter importer;
        QVERIFY(importer.libraryRoot().isEmpty());
        QVERIFY(importer.importEsiFile(kEsiFixture).isEmpty());
        QCOMPARE(importer.errorText(), QStringLiteral("File import failed"));
        DeviceLibraryRoots::setRoots({m_dir->filePath("installed/devices"), root()});
        QCOMPARE(BusDescriptionImporter().libraryRoot(), root());
    }

    // The descriptions written from the ESI and EDS fixtures stay byte for
    // byte what the readers gave before they were bounded.
    void writtenDescriptionsMatchTheReferences()
    {
        BusDescriptionImporter esi(root());
        QCOMPARE(esi.importEsiFile(kEsiFixture).size(), 2);
        BusDescriptionImporter eds(root());
        QCOMPARE(eds.importEdsFile(kEdsFixture).size(), 1);
        int compared = 0;
        for (const QString& file : filesBelow(root())) {
            if (!file.endsWith(QLatin1String("/device.xml")))
                continue;
            QString name = file;
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            const QString reference = QStringLiteral(VELMORA_TEST_DATA_DIR "/reference/") + name;
            QVERIFY2(QFile::exists(reference), qPrintable(reference));
            QCOMPARE(readAll(root() + "/" + file), readAll(reference));
            ++compared;
        }
        QCOMPARE(compared, 4);
    }

    void importsAnEdsFile()
    {
        BusDescriptionImporter importer(root());
        const auto slaves = importer.importEdsFile(kEdsFixture);
        QCOMPARE(importer.errorText(), QString());
        QCOMPARE(slaves.size(), 1);
        const QString folder = QStringLiteral("50405/2_1A_10000/1.1.0.65536");
        QCOMPARE(filesBelow(root()), QStringList({folder + "/device.xml", folder + "/velmora_drive.eds"}));
        QCOMPARE(readAll(root() + "/" + folder + "/velmora_drive.eds"), readAll(kEdsFixture));
        QVERIFY(importer.edsDescription());

        BusDescriptionImporter missing(root());
        QVERIFY(missing.importEdsFile(m_dir->filePath("none.eds")).isEmpty());
        QCOMPARE(missing.errorText(), QStringLiteral("File open failed"));
        const QString noIdentity = m_dir->filePath("bad.eds");
        QVERIFY(writeText(noIdentity, "[DeviceInfo]\nVendorName=V\n"));
        BusDescriptionImporter refused(root());
        QVERIFY(refused.importEdsFile(noIdentity).isEmpty());
        QCOMPARE(refused.errorText(), QStringLiteral("File parse failed"));
    }

    void edsFileNameThatIsNoPlainNameIsFoundAfterARestart()
    {
        QByteArray text = readAll(kEdsFixture);
        const QRegularExpression declared(QStringLiteral("(?im)^FileName=.*$"));
        QVERIFY(QString::fromLatin1(text).contains(declared));
        text = QString::fromLatin1(text).replace(declared, QStringLiteral("FileName=../../x.eds")).toLatin1();
        const QString path = m_dir->filePath("import/drive_copy.eds");
        QVERIFY(writeText(path, text));

        const QString installed = m_dir->filePath("installed/devices");
        QVERIFY(QDir().mkpath(installed));
        DeviceLibraryRoots::setRoots({installed, root()});
        BusDescriptionImporter importer;
        const auto slaves = importer.importEdsFile(path);
        QCOMPARE(slaves.size(), 1);
        const QString folder = root() + "/50405/2_1A_10000/1.1.0.65536";
        QCOMPARE(filesBelow(root()), QStringList({"50405/2_1A_10000/1.1.0.65536/device.xml",
                                                  "50405/2_1A_10000/1.1.0.65536/drive_copy.eds"}));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("x.eds")));

        // A fresh catalogue still finds the slave's EDS beside its description.
        DeviceListManager catalogue;
        const auto slave = catalogue.getAppointTypeDevice("50405", "2_1A_10000", "1.1.0.65536");
        QVERIFY(slave);
        QCOMPARE(BusDescriptionImporter::busFileInDescriptionFolder(*slave), folder + "/drive_copy.eds");
    }

    void catalogueFindsTheImportAfterARestart()
    {
        const QString installed = m_dir->filePath("installed/devices");
        QVERIFY(QDir().mkpath(installed));
        DeviceLibraryRoots::setRoots({installed, root()});
        BusDescriptionImporter importer;
        QCOMPARE(importer.importEsiFile(kEsiFixture).size(), 2);

        // A fresh catalogue reads the per-user library.
        DeviceListManager catalogue;
        const auto servo = catalogue.getAppointTypeDevice("50302", "00000002_10CC3052_00120000", "1.1.0.1179648");
        QVERIFY(servo);
        QCOMPARE(servo->device.info.name, QStringLiteral("VM-Servo2"));
        QVERIFY(catalogue.getAppointTypeDevice("51802", "00000002_00001234_0", "1.1.0.0"));
        QCOMPARE(BusDescriptionImporter::busFileInDescriptionFolder(*servo),
                 root() + "/" + kServoFolder + "/velmora_drives.xml");
        const auto slave = catalogue.getECSlaveHardwareByDeviceInfo(2, 0x10CC3052, 0x00120000);
        QVERIFY(slave);
    }
};

QTEST_GUILESS_MAIN(TestBusDescriptionImporter)
#include "tst_busdescriptionimporter.moc"
