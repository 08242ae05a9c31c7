// The CANopen slave's PDO page on a description of 8 receive PDOs with 64
// mapping entries each among 2,000 other parameters.
//
// Open and tick-all: creating the page, loading it and ticking every PDO
// (which makes the I/O mapping entries), beside one pass over the same
// parameters through a name index built in the same run (index every
// parameter by upper-case name, then look up each PDO and mapping entry
// and read its values).
//
// Wire: the largest PDO block one request frame holds on a serial link (one
// PDO of 52 entries, 492 bytes; 503 would fit a network link only) and its
// trigger block, written by the page over UDAP on a pseudo-terminal paced
// at 115200 baud; the time the frames take on the line as a share of the
// measured time.
//
//   canopenpdo_bench [rounds, default 10]   (BENCH_SKIP_OPEN=1: the wire part only)

#include "benchlinks.h"

#include "commcontroller.h"
#include "devicecommmanage.h"
#include "dbgtestsupport.h"
#include "deviceparsemanage.h"
#include "devicesimulator.h"
#include "pdoconfigviewer.h"
#include "qsingleton.h"
#include "simconfigmemory.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;

namespace {

using Values = QList<QPair<QString, QString>>;

struct Description {
    std::shared_ptr<HardwareConfiguration> d = std::make_shared<HardwareConfiguration>();
    int counter = 0;

    Description(const QString& name)
    {
        d->name = name;
        d->deviceCategory = QStringLiteral("PLC");
        d->device.identification.type = QStringLiteral("50402");
        auto connector = std::make_shared<Connector>();
        connector->moduleType = QStringLiteral("50402");
        d->device.addConnector(connector);
    }
    std::shared_ptr<Parameter> set(const QString& type, const Values& values, const QString& offset = {})
    {
        auto p = std::make_shared<Parameter>();
        p->name = type + QString::number(++counter);
        p->type = QStringLiteral("local:") + type;
        p->parameterId = QString::number(counter * 10);
        p->addressOffset = offset;
        for (const auto& value : values)
            p->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
        d->device.connectors.front()->hostParameterSet.addParameter(p);
        return p;
    }
    void enumeration(const QString& name, const Values& options)
    {
        auto type = std::make_shared<EnumExtendType>();
        type->name = name;
        for (const auto& option : options) {
            auto value = std::make_shared<EnumValueDesc>();
            value->value = option.first;
            value->identifier = value->visibleName = option.second;
            type->addEnumValue(value);
        }
        d->typeNode.addBaseExtendType(type);
    }
    void range(const QString& name, const QString& minimum, const QString& maximum)
    {
        auto type = std::make_shared<RangeExtendType>();
        type->name = name;
        type->minValue = minimum;
        type->maxValue = maximum;
        d->typeNode.addBaseExtendType(type);
    }
};

// pdos receive PDOs of `entries` 8-bit entries, and `others` unrelated parameters.
std::shared_ptr<HardwareConfiguration> slave(const QString& name, int pdos, int entries, int others)
{
    Description s(name);
    s.enumeration(QStringLiteral("ReceivePDOCOBIDMappingOption"), {{"5120", "0x200"}});
    s.enumeration(QStringLiteral("ReceivePDOMainIndexMappingOption"), {{"5120", "0x1600"}});
    s.enumeration(QStringLiteral("DataTypeOption"), {{"1", "USINT"}, {"2", "UINT"}});
    s.enumeration(QStringLiteral("TriggerTypeOption"), {{"0", "Cyclic"}, {"1", "Event"}});
    s.range(QStringLiteral("PDOMappingMainIndexRange"), "24576", "24831");
    s.range(QStringLiteral("ReceivePDOMainIndexRange"), "5120", QString::number(5120 + pdos - 1));
    s.range(QStringLiteral("SendPDOMainIndexRange"), "6144", "6147");
    auto basic = std::make_shared<StructExtendType>();
    basic->name = QStringLiteral("BasicConfigStruct");
    const Values limits{{"MaxReceivePDOSetNum", QString::number(pdos)}, {"MaxSendPDOSetNum", "4"},
                        {"MaxDataDictionarySetNum", QString::number(entries)},
                        {"MaxPDOBitNum", QString::number(entries * 8)}};
    for (const auto& limit : limits) {
        auto member = std::make_shared<StructValueDesc>();
        member->identifier = limit.first;
        member->defaultValue = limit.second;
        basic->structValues.append(member);
    }
    s.d->typeNode.addBaseExtendType(basic);
    s.set(QStringLiteral("SlaveStationConfigParameter"), {{"StationNumber", "3"}}, "0x4000");
    s.set(QStringLiteral("PDOConfigStruct"), {{"Data", "0"}}, "0x5000");
    for (int i = 0; i < others; ++i)
        s.set(QStringLiteral("Other"), {{"Value", QString::number(i)}, {"Unit", "ms"}});
    for (int p = 0; p < pdos; ++p) {
        const int index = 5120 + p;
        s.set(QStringLiteral("CANOPENRECEIVEPDOSET"),
              {{"ChannelName", QStringLiteral("RPDO%1").arg(p + 1)}, {"MainIndex", QString::number(index)},
               {"SubIndex", "1"}, {"DictLength", "0"}, {"CBOID", ""}, {"TriggerType", "1"}});
        for (int e = 0; e < entries; ++e)
            s.set(QStringLiteral("CANOPENRECEIVEPDOMAPPINGSET"),
                  {{"ChannelName", QStringLiteral("R%1_%2").arg(p).arg(e)}, {"PDOMainIndex", QString::number(index)},
                   {"MainIndex", QString::number(24576 + e % 256)}, {"SubIndex", QString::number(1 + p)},
                   {"DictLength", "8"}, {"DataType", "1"}});
    }
    return s.d;
}

void tickAll(PDOConfigViewer& page)
{
    QTreeWidget* tree = page.tree(0);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

// Opening the page and ticking everything, against the name-index pass.
void openAndTick(int rounds)
{
    const int pdos = 8;
    const int entries = 64;
    const int others = 2000;
    std::vector<double> pageTimes;
    std::vector<double> indexTimes;
    int ioEntries = 0;
    volatile int sink = 0;
    for (int r = 0; r <= rounds; ++r) {
        auto d = slave(QStringLiteral("bench-co-open-%1").arg(r), pdos, entries, others);
        QElapsedTimer timer;
        timer.start();
        {
            DeviceParseManage parse(d, QString());
            DeviceCommManage comm;
            PDOConfigViewer page(QStringLiteral("PDOConfig"));
            page.setDeviceParseManage(&parse);
            page.setDeviceCommManage(&comm);
            page.setDeviceName(d->name);
            page.initText();
            page.loadData();
            tickAll(page);
            ioEntries = int(page.getParametersByChannel().size());
        }
        const double pageMs = timer.nsecsElapsed() / 1e6;

        // The peer: the same parameters through a name index built now.
        auto fresh = slave(QStringLiteral("bench-co-index-%1").arg(r), pdos, entries, others);
        timer.restart();
        QHash<QString, std::shared_ptr<Parameter>> byName;
        const auto& parameters = fresh->device.connectors.front()->hostParameterSet.parameters;
        byName.reserve(int(parameters.size()));
        for (const auto& parameter : parameters)
            byName.insert(parameter->name.toUpper(), parameter);
        for (const auto& parameter : parameters) {
            if (!parameter->type.contains(QLatin1String("CANOPENRECEIVEPDO")))
                continue;
            const auto found = byName.value(parameter->name.toUpper());
            for (const auto& element : found->valueElements)
                sink = sink + element.value.size();
        }
        const double indexMs = timer.nsecsElapsed() / 1e6;
        if (r > 0) {
            pageTimes.push_back(pageMs);
            indexTimes.push_back(indexMs);
        }
    }
    const double page = BenchLinks::median(pageTimes);
    const double index = BenchLinks::median(indexTimes);
    std::printf("open and tick-all, %d PDOs x %d entries among %d parameters (%d I/O entries made): %.2f ms; "
                "name index pass %.3f ms; ratio %.0f\n",
                pdos, entries, others, ioEntries, page, index, page / index);
}

// The most entries whose block fits one request frame on a serial link
// (512 encoded bytes: the frame header and check bytes count too).
constexpr int kSerialEntries = 52;

void wire(int rounds)
{
    const unsigned baud = 115200;
    DeviceSim::DeviceSimulator sim;
    auto memory = DeviceSim::SimConfigMemory::install(sim.device());
    const QString path = BenchLinks::openPacedSerial(sim, baud);
    const QString name = QStringLiteral("bench-co-serial");
    DbgTest::bindSerialDevice(name, QStringLiteral("COM92"), path, baud, 1);

    auto d = slave(name, 1, kSerialEntries, 0);
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(d);
    DeviceParseManage parse(d, QString());
    DeviceCommManage comm;
    PDOConfigViewer page(QStringLiteral("PDOConfig"));
    page.setDeviceParseManage(&parse);
    page.setDeviceCommManage(&comm);
    page.setDeviceName(name);
    page.initText();
    page.loadData();
    tickAll(page);
    std::vector<double> times;
    long requestBytes = 0;
    long replyBytes = 0;
    int blockBytes = 0;
    int writes = 0;
    for (int r = 0; r <= rounds; ++r) {
        memory->clearRequests();
        QElapsedTimer timer;
        timer.start();
        if (!page.download()) {
            std::fprintf(stderr, "download failed: %s\n", qPrintable(page.lastDownloadError()));
            std::exit(1);
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (r == 0)
            continue;   // opens the link
        times.push_back(ms);
        requestBytes = replyBytes = 0;
        writes = 0;
        for (const auto& request : memory->requests()) {
            const bool write = request.subCommand == DeviceSim::SimConfigMemory::kWrite;
            // 9 header bytes and 2 CRC bytes a frame around the UDAP payload.
            requestBytes += 11 + (write || request.subCommand == DeviceSim::SimConfigMemory::kRead ? 9 : 1)
                            + request.data.size();
            replyBytes += 11 + 1;
            if (write) {
                ++writes;
                if (request.address == 0x5000u)
                    blockBytes = request.data.size();
            }
        }
    }
    const double ms = BenchLinks::median(times);
    const double replyMs = replyBytes * 10.0 * 1000.0 / baud;
    const double requestMs = requestBytes * 10.0 * 1000.0 / baud;
    std::printf("PDO block of %d bytes and trigger block (%d writes) over a %u-baud pseudo-terminal: %.1f ms; "
                "paced reply frames %.1f ms (share %.2f of the time), all frames both ways %.1f ms "
                "(share %.2f of the time on a real half-duplex line)\n",
                blockBytes, writes, baud, ms, replyMs, replyMs / ms, requestMs + replyMs, (requestMs + replyMs) / ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    DbgTest::goOnline();
    std::printf("CANopen slave PDO page, median of %d rounds\n", rounds);
    if (!qEnvironmentVariableIsSet("BENCH_SKIP_OPEN"))
        openAndTick(rounds);
    wire(rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
