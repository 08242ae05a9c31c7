// The project root and what it holds directly: devices with their buses,
// modules and folders, user accounts, password verifiers and the PLC trace
// settings; and the readers' behaviour on damaged project bodies.

#include "fixturedescriptions.h"
#include "streamtesthelpers.h"

#include "devicelibraryroots.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "projectsettings.h"

#include <QTemporaryDir>
#include <QSettings>
#include <QtTest>

using namespace ZELStudio;
using ModelTest::bytesOf;
using ModelTest::fixture;
using ModelTest::fixtureDescription;
using ModelTest::readInto;
using ModelTest::StreamBuilder;

Q_DECLARE_METATYPE(ZELStudio::PasswordVerifier::StoredForm)

namespace {

QByteArray utf16be(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

std::shared_ptr<HardwareConfiguration> description(const QString& name)
{
    auto d = std::make_shared<HardwareConfiguration>();
    d->name = name;
    d->device.info.image = "IMG";
    d->device.identification = DeviceIdentification{"51802", name, "1.0"};
    return d;
}

// A device "PLC1" whose task "MainTask" calls PLC_PRG.
std::shared_ptr<Configuration> deviceWithMainTask()
{
    auto device = std::make_shared<Configuration>();
    device->name = "PLC1";
    auto task = std::make_shared<Task>();
    task->name = "MainTask";
    auto call = std::make_shared<PouInstance>();
    call->name = "PLC_PRG";
    task->addPouInstance(call);
    device->addTask(task);
    return device;
}

// A device with something of everything that a device streams.
std::shared_ptr<Configuration> richDevice()
{
    auto device = deviceWithMainTask();
    device->hardwareConfiguration = description("PLC1");

    auto list = std::make_shared<GlobalVars>();
    list->name = "GVL";
    auto speed = std::make_shared<Variable>();
    speed->name = "Speed";
    speed->type = "INT";
    speed->initialValue.simpleValue->value = "5";
    list->addVariable(speed, -1);
    device->addGlobalVar(list);

    auto st = std::make_shared<Pou>();
    st->name = "PLC_PRG";
    st->stBody = "Speed := Speed + 1;";
    device->addPou(st);
    auto il = std::make_shared<Pou>();
    il->name = "Legacy";
    il->language = IlLanguage;
    device->addPou(il);
    auto type = std::make_shared<CustomDataTypeList>();
    type->name = "Mode";
    type->customDataType = CustomEnumType;
    type->content = "TYPE Mode : (Off, On); END_TYPE";
    device->pouManage.addCustomDataTypeList(type);

    auto bus = std::make_shared<NetWorkConfiguration>();
    bus->hardwareConfiguration = description("EtherCAT");
    bus->protocolName = "EtherCAT";
    bus->role = "Master";
    bus->addSlaveStation(description("Drive1"));
    bus->addSlaveStation(description("Drive2"));
    bus->addSlaveStation(description("Drive3"));
    device->netWorkConfigurations.push_back(bus);

    auto module = std::make_shared<OutwardExpansionConfiguration>();
    module->hardwareConfiguration = description("IO1");
    device->addChildConfiguration(module);

    auto folder = std::make_shared<FolderInfo>();
    folder->name = "Motion";
    folder->folderType = PouFolder;
    folder->contents = {{"PLC_PRG", true}};
    device->folders[PouFolder].push_back(folder);
    device->folders[GlobalVarFolder].push_back(std::make_shared<FolderInfo>());

    auto library = std::make_shared<LibraryInfo>();
    library->name = "Standard";
    device->libraries.push_back(library);
    device->axes.push_back(description("Axis1"));
    auto cam = std::make_shared<CamDataStructure>();
    cam->name = "Cam_1";
    device->cams.push_back(cam);
    auto symbols = std::make_shared<SymbolConfigStructure>();
    symbols->name = "Symbols";
    auto symbol = std::make_shared<SymbolStructure>();
    symbol->name = "GVL.Speed";
    symbol->selected = "1";
    symbols->addSymbol(symbol);
    device->symbolConfigurations.push_back(symbols);
    return device;
}

// The device of data/device_program.bin.
std::shared_ptr<Configuration> fixtureDevice()
{
    auto device = deviceWithMainTask();

    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = "GVL";
    auto speed = std::make_shared<Variable>();
    speed->name = "Speed";
    speed->type = "INT";
    speed->initialValueText = "5";
    speed->variableClass = "VAR_GLOBAL";
    speed->initialValue.simpleValue->value = "5";
    gvl->addVariable(speed, -1);
    device->addGlobalVar(gvl);

    auto program = std::make_shared<Pou>();
    program->name = "PLC_PRG";
    program->stBody = "Speed := Speed + 1;";
    auto buffer = std::make_shared<Variable>();
    buffer->name = "Buf";
    buffer->type = "ARRAY[0..9] OF INT";
    buffer->variableClass = "VAR";
    buffer->isArray = true;
    buffer->dimensions = {{"0", "9"}};
    program->addVariable(buffer, -1);
    device->addPou(program);

    auto ladder = std::make_shared<Pou>();
    ladder->name = "Net";
    ladder->language = LdLanguage;
    auto network = std::make_shared<LDParagraph>();
    network->comment.text = "Start motor";
    network->comment.height = 40;
    network->comment.width = 300;
    network->title.text = "N1";
    auto contact = std::make_shared<ContactElement>();
    contact->kind = ContactKind;
    contact->localId = 1;
    contact->position = QPoint(10, 20);
    contact->variable = "Start";
    contact->edge = "none";
    contact->negated = "false";
    auto coil = std::make_shared<CoilElement>();
    coil->kind = CoilKind;
    coil->localId = 2;
    coil->position = QPoint(90, 20);
    coil->variable = "Motor";
    coil->storage = "none";
    coil->negated = "false";
    coil->addRefLocalId(1);
    network->addElement(1, contact);
    network->addElement(2, coil);
    ladder->ldBody.addParagraph(network);
    device->addPou(ladder);

    auto point = std::make_shared<CustomDataTypeList>();
    point->name = "Point";
    point->content = "TYPE Point : STRUCT x : INT; END_STRUCT END_TYPE";
    auto x = std::make_shared<Variable>();
    x->name = "x";
    x->type = "INT";
    point->addVariable(x, -1);
    device->pouManage.addCustomDataTypeList(point);

    device->hardwareConfiguration = fixtureDescription("PLC1", "50001", "ZPC", "1.2");
    auto bus = std::make_shared<NetWorkConfiguration>();
    bus->hardwareConfiguration = fixtureDescription("EtherCAT", "50001", "ECAT", "1.0");
    bus->protocolName = "EtherCAT";
    bus->role = "Master";
    bus->addSlaveStation(fixtureDescription("Drive1", "51101", "SD7", "1.0"));
    device->netWorkConfigurations.push_back(bus);

    auto folder = std::make_shared<FolderInfo>();
    folder->name = "Motion";
    folder->folderType = PouFolder;
    folder->contents = {{"PLC_PRG", true}, {"Net", false}};
    device->folders[PouFolder].push_back(folder);

    device->libraries.push_back(std::make_shared<LibraryInfo>(
        LibraryInfo{"Velmora", "Standard", "1.0.0.1", "true", "Std", QString(), QString(), QString(), QString()}));
    auto symbols = std::make_shared<SymbolConfigStructure>();
    symbols->name = "Symbols";
    auto symbol = std::make_shared<SymbolStructure>();
    symbol->name = "GVL.Speed";
    symbol->selected = "1";
    symbols->addSymbol(symbol);
    device->symbolConfigurations.push_back(symbols);
    return device;
}

} // namespace

class TestProjectModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Project root
    void defaultProjectIsSixtyBytes();
    void protectionPassword();
    void legacyClearPasswordsBecomeVerifiers();
    void clearProjectKeepsTheRest();
    void richProjectRoundTrips();

    // Users and verifiers
    void administratorAccount();
    void accountRoundTrip();
    void verifierForm_data();
    void verifierForm();
    void damagedVerifierIsRefused_data();
    void damagedVerifierIsRefused();
    void clearPasswordsAreConvertedUpToALimit_data();
    void clearPasswordsAreConvertedUpToALimit();

    // Devices
    void deviceProgramIsGolden();
    void newDeviceRoundTrip();
    void deviceHelpers();
    void destroyedDeviceEmptiesItsDescription();

    // Trace settings
    void traceChannelsInIdOrder();
    void traceTaskCountFollowsList();
    void traceEnumeratedFieldsAreChecked_data();
    void traceEnumeratedFieldsAreChecked();

    // Damaged bodies
    void truncatedProjectIsAnError();
    void hugeDeviceCountIsRefused();

private:
    QTemporaryDir m_dir;
};

void TestProjectModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keep verifiers cheap in tests; the count travels inside each verifier.
    PasswordVerifier::setIterations(1000);
    DeviceLibraryRoots::setRoots({"/opt/velmora/devices"});
}

void TestProjectModel::init()
{
    ProjectSettings::setConfigFile(m_dir.filePath("Config.ini"));
    QFile::remove(m_dir.filePath("Config.ini"));
}

void TestProjectModel::defaultProjectIsSixtyBytes()
{
    PLCOPENProject project;
    const QByteArray bytes = bytesOf(project);
    QCOMPARE(bytes.size(), 60);
    QCOMPARE(bytes, fixture("project_default.bin"));

    PLCOPENProject read;
    read.fileHeader.productVersion = "changed";
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read.fileHeader.companyName, QString("studio"));
    QVERIFY(read.fileHeader.companyURL.isNull());
    QCOMPARE(PLCOPENProject().fileHeader.productVersion, QString("1.0.0.0"));
    QCOMPARE(PLCOPENProject().fileHeader.creationDateTime, QString("2022-08-15T20:01:20.9902885"));
    QVERIFY(read.configurations.configurations.empty());
    QVERIFY(read.users.users.empty());
    QVERIFY(!read.bEncrypted());
    QVERIFY(read.changedFlag.isNull());
}

void TestProjectModel::protectionPassword()
{
    PLCOPENProject first;
    PLCOPENProject second;
    QVERIFY(first.setSecretKey("Secret-42x"));
    second.setSecretKey("Secret-42x");

    QVERIFY(first.bEncrypted());
    QVERIFY(first.checkSecretKey("Secret-42x"));
    QVERIFY(!first.checkSecretKey("secret-42x"));
    QVERIFY(!first.checkSecretKey(""));
    QVERIFY(first.secretKey != second.secretKey);

    const QByteArray bytes = bytesOf(first);
    QVERIFY(!bytes.contains("Secret-42x"));
    QVERIFY(!bytes.contains(utf16be("Secret-42x")));

    PLCOPENProject read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read.secretKey, first.secretKey);
    QVERIFY(read.checkSecretKey("Secret-42x"));

    first.clearSecretKey();
    QVERIFY(!first.bEncrypted());
    QVERIFY(!first.checkSecretKey("Secret-42x"));
    QVERIFY(first.secretKey.isNull());
    first.setSecretKey("");
    QVERIFY(!first.bEncrypted());
}

void TestProjectModel::legacyClearPasswordsBecomeVerifiers()
{
    PLCOPENProject project;
    QCOMPARE(readInto(fixture("project_legacy.bin"), project), QDataStream::Ok);
    QCOMPARE(project.contentHeader.name, QString("Legacy"));
    QVERIFY(project.checkSecretKey("abc"));
    QVERIFY(!project.checkSecretKey("ABC"));
    QCOMPARE(project.users.users.size(), size_t(1));
    const auto admin = project.users.users.front();
    QVERIFY(admin->checkPassword("Pw1"));
    QVERIFY(PasswordVerifier::isVerifier(admin->password));
    QCOMPARE(admin->accessObjects.front()->path, QString("Device/Main"));

    // The next save holds verifiers in both places.
    QDataStream stream(bytesOf(project));
    ModelTest::prepare(stream);
    QString company, url, name, poolName, userName, password, level, active, objectName, access, path, key;
    qint32 devices = -1, pous = -1, types = -1, users = -1, objects = -1;
    stream >> company >> url >> name >> devices >> poolName >> pous >> types >> users >> userName >> password
        >> level >> active >> objects >> objectName >> access >> path >> key;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(users, 1);
    QVERIFY(PasswordVerifier::isVerifier(password));
    QVERIFY(PasswordVerifier::isVerifier(key));
    QVERIFY(PasswordVerifier::check(password, "Pw1"));
    QVERIFY(PasswordVerifier::check(key, "abc"));
}

void TestProjectModel::clearProjectKeepsTheRest()
{
    PLCOPENProject project;
    project.addDevice(std::make_shared<Configuration>());
    project.addDevice(std::make_shared<Configuration>());
    project.globalPous.addPou(std::make_shared<Pou>());
    project.users.addAdministratorUser();
    project.setChangedFlag("1");
    project.clearProject();
    QVERIFY(project.configurations.configurations.empty());
    QCOMPARE(project.globalPous.pous.size(), size_t(1));
    QCOMPARE(project.users.users.size(), size_t(1));
    QCOMPARE(project.changedFlag, QString("1"));

    TraceStructure trace;
    trace.setDeviceName("PLC1");
    project.setTraceManage(trace);
    project.setTraceManage(project.traceManage);
    QCOMPARE(project.traceManage.deviceName, QString("PLC1"));
}

void TestProjectModel::richProjectRoundTrips()
{
    PLCOPENProject project;
    project.contentHeader.name = "Line3";
    project.addDevice(richDevice());
    project.users.addAdministratorUser();
    project.setSecretKey("Secret-42x");
    project.setChangedFlag("1");
    TraceTask task;
    task.name = "Trace1";
    project.traceManage.taskList.append(task);

    const QByteArray bytes = bytesOf(project);
    PLCOPENProject read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(bytesOf(read), bytes);

    const auto device = read.configurations.configurations.front();
    QCOMPARE(device->netWorkConfigurations.front()->slaveStations.size(), size_t(3));
    QCOMPARE(device->netWorkConfigurations.front()->slaveStations[2]->name, QString("Drive3"));
    QCOMPARE(device->pouManage.pous[1]->language, qint32(IlLanguage));
    QCOMPARE(device->variableManage.globalVars.front()->findVariable("SPEED")->initialValue.simpleValue->value,
             QString("5"));
    QCOMPARE(device->symbolConfigurations.front()->symbols.firstKey(), QString("GVL.SPEED"));
    QVERIFY(read.checkSecretKey("Secret-42x"));
    QVERIFY(read.users.users.front()->checkPassword(ProjectSettings::defaultInitialAdministratorPassword()));
}

void TestProjectModel::administratorAccount()
{
    PLCOPENProject project;
    QVERIFY(project.users.users.empty());
    QVERIFY(project.users.addAdministratorUser());
    QCOMPARE(project.users.users.size(), size_t(1));
    const auto admin = project.users.users.front();
    QCOMPARE(admin->name, QString("Administrator"));
    QCOMPARE(admin->accessAuthority, QString("Level1"));
    QCOMPARE(admin->active, QString("true"));
    QVERIFY(admin->accessObjects.empty());
    QVERIFY(admin->checkPassword("Quenchbrowsel"));
    QVERIFY(!admin->checkPassword("quenchbrowsel"));
    QVERIFY(!bytesOf(project).contains(utf16be("Quenchbrowsel")));

    // The setting is read when the account is made.
    {
        QSettings settings(ProjectSettings::configFile(), QSettings::IniFormat);
        settings.setValue(ProjectSettings::initialAdministratorPasswordKey(), "Site-Pass-7");
    }
    Users users;
    users.addAdministratorUser();
    QVERIFY(users.users.front()->checkPassword("Site-Pass-7"));
    QVERIFY(!users.users.front()->checkPassword("Quenchbrowsel"));
}

void TestProjectModel::accountRoundTrip()
{
    auto user = std::make_shared<User>();
    user->name = "Operator";
    user->setPassword("op 1");
    user->accessAuthority = "Level3";
    user->active = "false";
    user->addAccessObject(std::make_shared<AccessObject>("Main", "RO", "PLC1/Main"));
    user->addAccessObject(std::make_shared<AccessObject>("GVL", "NONE", "PLC1/GVL"));

    Users users;
    users.accessLevels = {"changed"};
    users.addUser(user);
    Users read;
    QCOMPARE(readInto(bytesOf(users), read), QDataStream::Ok);
    const auto back = read.users.front();
    QCOMPARE(back->accessObjects.size(), size_t(2));
    QCOMPARE(back->accessObjects[1]->access, QString("NONE"));
    QCOMPARE(back->accessObjects[1]->path, QString("PLC1/GVL"));
    QVERIFY(back->checkPassword("op 1"));
    QCOMPARE(read.accessLevels, (QList<QString>{"Level1", "Level2", "Level3", "Level4"}));

    users.deleteUser(std::make_shared<User>());
    QCOMPARE(users.users.size(), size_t(1));
}

void TestProjectModel::verifierForm_data()
{
    using Form = PasswordVerifier::StoredForm;
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Form>("form");

    const QString good = PasswordVerifier::make("pw", 10);
    QTest::newRow("made here") << good << Form::Verifier;
    QTest::newRow("plain") << "Pw1" << Form::ClearPassword;
    QTest::newRow("empty") << "" << Form::NoPassword;
    QTest::newRow("null") << QString() << Form::NoPassword;
    QTest::newRow("unknown scheme") << QString(good).replace("pbkdf2-sha256", "md5") << Form::ClearPassword;
    QTest::newRow("prefix in the middle") << "x" + good << Form::ClearPassword;
    // Texts that start like a verifier but are none are damage, not old
    // clear passwords.
    QTest::newRow("iterations zero") << QString(good).replace("$10$", "$0$") << Form::Damaged;
    QTest::newRow("iterations beyond limit") << QString(good).replace("$10$", "$99999999$") << Form::Damaged;
    QTest::newRow("short salt") << QString("$pbkdf2-sha256$10$AAAA$") + good.section('$', 4) << Form::Damaged;
    QTest::newRow("extra part") << good + "$x" << Form::Damaged;
    QTest::newRow("prefix alone") << "$pbkdf2-sha256$" << Form::Damaged;
    QTest::newRow("dollar password") << "$my$pass$word$" << Form::ClearPassword;
    QTest::newRow("prefix with two changes") << "$pbkdf2-XXa256$10$" << Form::Damaged;
    QTest::newRow("prefix with three changes") << "$pbkdf2-XXX256$10$" << Form::ClearPassword;
    // One character of the prefix changed, low and high byte of its UTF-16
    // code, as a flipped bit in a file does: still damage.
    const QString prefix = "$pbkdf2-sha256$";
    for (int at = 0; at < prefix.size(); ++at) {
        for (const ushort flip : {ushort(0x0001), ushort(0x0020), ushort(0x0100)}) {
            QString damaged = good;
            damaged[at] = QChar(ushort(damaged.at(at).unicode() ^ flip));
            QTest::addRow("prefix char %d xor %x", at, flip) << damaged << Form::Damaged;
        }
    }
}

void TestProjectModel::verifierForm()
{
    using Form = PasswordVerifier::StoredForm;
    QFETCH(QString, stored);
    QFETCH(Form, form);
    QCOMPARE(PasswordVerifier::storedForm(stored), form);
    QCOMPARE(PasswordVerifier::isVerifier(stored), form == Form::Verifier);
    QCOMPARE(PasswordVerifier::check(stored, "pw"), form == Form::Verifier);
    const QString taken = PasswordVerifier::fromStored(stored);
    if (form == Form::ClearPassword)
        QVERIFY(PasswordVerifier::check(taken, stored));
    else
        QCOMPARE(taken, stored);
}

namespace {

// A verifier with one character changed (counted from the start when
// `at` is not negative, else from the end): no longer a verifier.
QString flippedVerifier(const QString& verifier, int at)
{
    QString damaged = verifier;
    if (at < 0)
        at += damaged.size();
    damaged[at] = QLatin1Char('*');
    return damaged;
}

QByteArray usersStream(const QStringList& passwords)
{
    StreamBuilder builder;
    builder.i32(passwords.size());
    for (int i = 0; i < passwords.size(); ++i)
        builder.text(QString("user%1").arg(i)).text(passwords.at(i)).text("Level2").text("false").i32(0);
    return builder.bytes();
}

} // namespace

void TestProjectModel::damagedVerifierIsRefused_data()
{
    QTest::addColumn<bool>("projectKey");
    QTest::addColumn<int>("at");
    QTest::newRow("account password, hash") << false << -5;
    QTest::newRow("protection password, hash") << true << -5;
    QTest::newRow("account password, prefix") << false << 3;
    QTest::newRow("protection password, prefix") << true << 3;
    QTest::newRow("account password, first dollar") << false << 0;
    QTest::newRow("protection password, last prefix dollar") << true << 14;
}

void TestProjectModel::damagedVerifierIsRefused()
{
    QFETCH(bool, projectKey);
    QFETCH(int, at);
    PLCOPENProject project;
    auto user = std::make_shared<User>();
    user->name = "op";
    user->setPassword("Pw1");
    project.users.addUser(user);
    project.setSecretKey("abc");
    const QString& verifier = projectKey ? project.secretKey : user->password;
    const QByteArray bytes = bytesOf(project);
    const QByteArray sound = utf16be(verifier);
    QVERIFY(bytes.contains(sound));

    QByteArray damaged = bytes;
    damaged.replace(sound, utf16be(flippedVerifier(verifier, at)));
    QCOMPARE(damaged.size(), bytes.size());
    PLCOPENProject read;
    QCOMPARE(readInto(damaged, read), QDataStream::ReadCorruptData);

    // The sound file still reads and keeps its verifiers as they were.
    PLCOPENProject whole;
    QCOMPARE(readInto(bytes, whole), QDataStream::Ok);
    QVERIFY(whole.checkSecretKey("abc"));
    QVERIFY(whole.users.users.front()->checkPassword("Pw1"));
}

void TestProjectModel::clearPasswordsAreConvertedUpToALimit_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("three") << 3 << true;
    QTest::newRow("the limit") << Users::kMaxClearPasswordsPerRead << true;
    QTest::newRow("one more") << Users::kMaxClearPasswordsPerRead + 1 << false;
}

void TestProjectModel::clearPasswordsAreConvertedUpToALimit()
{
    QFETCH(int, accounts);
    QFETCH(bool, accepted);
    QStringList passwords;
    for (int i = 0; i < accounts; ++i)
        passwords << QString("Clear%1").arg(i);
    // Accounts that already hold verifiers or no password do not count.
    passwords << PasswordVerifier::make("pw", 10) << QString();

    Users read;
    const QDataStream::Status status = readInto(usersStream(passwords), read);
    QCOMPARE(status, accepted ? QDataStream::Ok : QDataStream::ReadCorruptData);
    if (!accepted)
        return;
    QCOMPARE(read.users.size(), size_t(accounts + 2));
    for (int i = 0; i < accounts; ++i) {
        QCOMPARE(PasswordVerifier::storedForm(read.users[i]->password), PasswordVerifier::StoredForm::Verifier);
        QVERIFY(read.users[i]->checkPassword(passwords.at(i)));
    }
    QCOMPARE(read.users[accounts]->password, passwords.at(accounts));
    QVERIFY(read.users[accounts + 1]->password.isEmpty());
    const QByteArray written = bytesOf(read);
    for (int i = 0; i < accounts; ++i)
        QVERIFY(!written.contains(utf16be(passwords.at(i))));
}

void TestProjectModel::deviceProgramIsGolden()
{
    const QByteArray golden = fixture("device_program.bin");
    QCOMPARE(bytesOf(*fixtureDevice()), golden);

    Configuration read;
    qint64 consumed = 0;
    QCOMPARE(readInto(golden, read, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(golden.size()));
    QCOMPARE(bytesOf(read), golden);
    QCOMPARE(read.taskConfig.tasks.front()->pouInstances.front()->name, QString("PLC_PRG"));
    QCOMPARE(read.pouManage.pous[0]->variables.findVariable("buf")->dimensions.front().second, QString("9"));
    const auto coil = ldElementCast<CoilElement>(read.pouManage.pous[1]->ldBody.getParagraph(0)->getElement(2));
    QVERIFY(coil);
    QCOMPARE(coil->refLocalIds, LocalIdSet{1});
    QCOMPARE(read.pouManage.customDataTypeLists.front()->findVariable("X")->type, QString("INT"));
    QCOMPARE(read.netWorkConfigurations.front()->slaveStations.front()->name, QString("Drive1"));
    QVERIFY(read.folders.at(PouFolder).front()->contents.at("Net"));
    QCOMPARE(read.symbolConfigurations.front()->symbols.value("GVL.SPEED")->accessPermission, QString("3"));
}

void TestProjectModel::newDeviceRoundTrip()
{
    Configuration device;
    device.exportFlag = false;
    device.compiledAxisNames = {"Axis1"};
    device.compiledTaskNames = {"MainTask"};
    Configuration read;
    QCOMPARE(readInto(bytesOf(device), read), QDataStream::Ok);
    QVERIFY(read.hardwareConfiguration);
    QVERIFY(read.netWorkConfigurations.empty() && read.childConfigurations.empty() && read.folders.empty());
    QVERIFY(read.libraries.empty() && read.axes.empty() && read.cams.empty() && read.symbolConfigurations.empty());
    QVERIFY(read.exportFlag && read.hasExportContent);
    QCOMPARE(read.busProtocolNames.size(), size_t(5));
    QVERIFY(read.busProtocolNames.count("ethercat"));
    QVERIFY(read.compiledAxisNames.isEmpty() && read.compiledTaskNames.isEmpty());

    // Folder categories come in ascending order.
    Configuration withFolders;
    withFolders.folders[3].push_back(std::make_shared<FolderInfo>());
    withFolders.folders[1].push_back(std::make_shared<FolderInfo>());
    const QByteArray bytes = bytesOf(withFolders);
    const QByteArray empty = bytesOf(Configuration());
    const int at = empty.size() - 4 * 4 - 4; // before the folder count, after the modules
    QDataStream stream(bytes.mid(at));
    ModelTest::prepare(stream);
    qint32 categories = 0, first = 0;
    stream >> categories >> first;
    QCOMPARE(categories, 2);
    QCOMPARE(first, 1);
}

void TestProjectModel::deviceHelpers()
{
    Configuration device;
    auto m1 = std::make_shared<OutwardExpansionConfiguration>();
    m1->hardwareConfiguration = description("IO1");
    auto m2 = std::make_shared<OutwardExpansionConfiguration>();
    m2->hardwareConfiguration = description("IO2");
    auto m3 = std::make_shared<OutwardExpansionConfiguration>();
    m3->hardwareConfiguration = description("IO3");
    device.addChildConfiguration(m1);
    device.addChildConfiguration(m2);
    device.insertChildConfiguration(7, m3);
    QCOMPARE(device.childConfigurations.back(), m3);
    device.deleteChildConfiguration("io2");
    QCOMPARE(device.childConfigurations.size(), size_t(2));
    device.deleteChildConfiguration(m1->hardwareConfiguration);
    QCOMPARE(device.childConfigurations.front(), m3);

    NetWorkConfiguration bus;
    bus.addSlaveStation(description("Drive"));
    bus.addSlaveStation(description("DRIVE"));
    bus.deleteSlaveStation("drive");
    QCOMPARE(bus.slaveStations.size(), size_t(1));
    QCOMPARE(bus.slaveStations.front()->name, QString("DRIVE"));
}

void TestProjectModel::destroyedDeviceEmptiesItsDescription()
{
    auto shared = description("PLC1");
    shared->device.addConnector(std::make_shared<Connector>());
    {
        auto device = std::make_shared<Configuration>();
        device->hardwareConfiguration = shared;
        PLCOPENProject project;
        project.addDevice(device);
    }
    QVERIFY(shared->device.connectors.empty());
    QCOMPARE(shared->name, QString("PLC1"));
}

void TestProjectModel::traceChannelsInIdOrder()
{
    TraceTask task;
    task.name = "T";
    task.plcTask = "MainTask";
    task.sampleCycle = 4;
    task.mode = 1;
    for (int id : {7, 2, 5}) {
        TarselMonitor::ChannelRecord channel;
        channel.setNId(id);
        channel.setSzParamName(QString("Var%1").arg(id));
        channel.setHColor(QColor(10, 20, 30, 128));
        ChannalParamInfo param;
        param.deviceType = id == 2 ? 2 : 1;
        param.plc.varName = "Speed";
        param.plc.taskName = "MainTask";
        param.plc.instance = "PLC_PRG";
        channel.setChParam(param);
        task.channels.insert(id, channel);
    }
    TraceStructure trace;
    trace.taskList.append(task);
    const QByteArray bytes = bytesOf(trace);

    QDataStream stream(bytes);
    ModelTest::prepare(stream);
    QString device, name, plcTask;
    qint32 tasks = 0, cycle = 0, mode = 0, channels = 0;
    stream >> device >> tasks >> name >> plcTask >> cycle >> mode >> channels;
    QList<int> ids;
    for (int i = 0; i < channels; ++i) {
        qint32 id = 0, type = 0, kind = 0;
        QString paramName;
        QColor color;
        stream >> id >> paramName >> color >> type >> kind;
        ids << id;
        if (kind == 2) {
            QString texts[6];
            for (QString& t : texts)
                stream >> t;
            QCOMPARE(texts[0], QString("MainTask")); // text 6 comes first
            QCOMPARE(texts[5], QString("PLC_PRG"));
        }
    }
    QCOMPARE(ids, (QList<int>{2, 5, 7}));
    QVERIFY(stream.atEnd());

    TraceStructure read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    const TraceTask back = read.taskList.front();
    QCOMPARE(back.channels.keys(), (QList<int>{2, 5, 7}));
    QCOMPARE(back.channels.value(2).ChParam().plc.varName, QString("Speed"));
    QVERIFY(back.channels.value(7).ChParam().plc.varName.isEmpty());
    QCOMPARE(back.channels.value(7).hColor(), QColor(10, 20, 30, 128));
    QCOMPARE(back.sampleCycle, 4);
}

void TestProjectModel::traceTaskCountFollowsList()
{
    TraceStructure trace;
    trace.setTaskList({TraceTask(), TraceTask(), TraceTask()});
    QCOMPARE(trace.taskCount, 0);
    TraceStructure read;
    QCOMPARE(readInto(bytesOf(trace), read), QDataStream::Ok);
    QCOMPARE(read.taskCount, 3);
    QCOMPARE(read.getTaskList().size(), 3);

    // Two channels of one id: the later one stays.
    TarselMonitor::ChannelRecord a;
    a.setNId(1);
    a.setSzParamName("first");
    TarselMonitor::ChannelRecord b = a;
    b.setSzParamName("second");
    TraceTask task;
    task.channels.insert(1, a);
    TraceStructure one;
    one.taskList.append(task);
    QByteArray bytes = bytesOf(one);
    // Duplicate the channel by hand: count 2, then the channel twice.
    const QByteArray channelA = StreamBuilder().i32(1).text("first").object(QColor()).i32(0).i32(0).bytes();
    const QByteArray channelB = StreamBuilder().i32(1).text("second").object(QColor()).i32(0).i32(0).bytes();
    bytes.chop(channelA.size() + 4);
    bytes += StreamBuilder().i32(2).raw(channelA).raw(channelB).bytes();
    TraceStructure dup;
    QCOMPARE(readInto(bytes, dup), QDataStream::Ok);
    QCOMPARE(dup.taskList.front().channels.size(), 1);
    QCOMPARE(dup.taskList.front().channels.value(1).szParamName(), QString("second"));
}

namespace {

// Qt's colour record: colour model byte, alpha, red, green, blue, padding.
QByteArray colorRecord(quint8 model)
{
    QByteArray record(1, char(model));
    StreamBuilder components;
    for (int i = 0; i < 5; ++i)
        components.object(quint16(i == 0 ? 0xffff : 0x1234));
    return record + components.bytes();
}

} // namespace

void TestProjectModel::traceEnumeratedFieldsAreChecked_data()
{
    QTest::addColumn<quint8>("colorSpec");
    QTest::addColumn<int>("deviceKind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("sound") << quint8(1) << 1 << 0 << true;
    QTest::newRow("invalid colour") << quint8(0) << 4 << 1 << true;
    QTest::newRow("extended colour") << quint8(5) << 0 << 0 << true;
    QTest::newRow("colour model 0xFE") << quint8(0xFE) << 1 << 0 << false;
    QTest::newRow("colour model 0x81") << quint8(0x81) << 1 << 0 << false;
    QTest::newRow("colour model 6") << quint8(6) << 1 << 0 << false;
    QTest::newRow("device kind 5") << quint8(1) << 5 << 0 << false;
    QTest::newRow("device kind -1") << quint8(1) << -1 << 0 << false;
    QTest::newRow("mode 2") << quint8(1) << 1 << 2 << false;
    QTest::newRow("mode -1") << quint8(1) << 1 << -1 << false;
}

void TestProjectModel::traceEnumeratedFieldsAreChecked()
{
    QFETCH(quint8, colorSpec);
    QFETCH(int, deviceKind);
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    const QByteArray bytes = StreamBuilder()
                                 .text("PLC1").i32(1)
                                 .text("T").text("MainTask").i32(1).i32(mode).i32(1)
                                 .i32(3).text("Speed").raw(colorRecord(colorSpec)).i32(0).i32(deviceKind)
                                 .bytes();
    TraceStructure read;
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, read, &consumed), accepted ? QDataStream::Ok : QDataStream::ReadCorruptData);
    if (!accepted)
        return;
    QCOMPARE(consumed, qint64(bytes.size()));
    const TarselMonitor::ChannelRecord channel = read.taskList.front().channels.value(3);
    QCOMPARE(int(channel.hColor().spec()), int(colorSpec));
    QCOMPARE(channel.ChParam().deviceType, deviceKind);
    // What is read is written back byte for byte.
    QCOMPARE(bytesOf(read), bytes);
}

void TestProjectModel::truncatedProjectIsAnError()
{
    PLCOPENProject project;
    project.addDevice(richDevice());
    const QByteArray bytes = bytesOf(project);
    // Every cut, however short, must be reported; step through all of them.
    for (int length = 0; length < bytes.size(); ++length) {
        PLCOPENProject read;
        if (readInto(bytes.left(length), read) == QDataStream::Ok)
            QFAIL(qPrintable(QString("a body cut to %1 of %2 bytes read as complete").arg(length).arg(bytes.size())));
    }
}

void TestProjectModel::hugeDeviceCountIsRefused()
{
    const QByteArray bytes = StreamBuilder()
                                 .text("studio").text(QString()).text(QString())
                                 .i32(0x7fffffff)
                                 .raw(QByteArray(200, '\0'))
                                 .bytes();
    PLCOPENProject read;
    QCOMPARE(readInto(bytes, read), QDataStream::ReadCorruptData);
    QVERIFY(read.configurations.configurations.empty());
}

QTEST_GUILESS_MAIN(TestProjectModel)
#include "tst_projectmodel.moc"
