// The declaration lookup, per expression.
//
//   declarationlookup_bench [runs]   (3)
//
// Device PLC1: POU MAIN with 500 variables (300 INT, 100 of 200 structure
// types with 5 members, 100 instances of 300 library blocks), 20 global
// lists of 500 variables. 10,000 expressions mixing locals, members, pins,
// qualified and unqualified globals, array elements and literals. The
// floor: the same first names looked up in the store's maps (POU, then each
// list), in the same run. Prints p50 and p99 in microseconds and their
// ratios; then 2,000 lookups as one LD network build makes them (one per
// element) beside the floor for the same names.

#include "benchproject.h"
#include "declarationlookup.h"
#include "liblookups.h"
#include "pou.h"
#include "variable.h"
#include "variablelists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

std::shared_ptr<Variable> var(const QString& name, const QString& type)
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    return v;
}

void buildProject(ZELLibManage::LibLookups& library)
{
    auto device = BenchProject::plcDevice(QStringLiteral("PLC1"));
    auto main = std::make_shared<Pou>();
    main->name = QStringLiteral("MAIN");
    device->pouManage.addPou(main);
    for (int t = 0; t < 200; ++t) {
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = QStringLiteral("T%1").arg(t);
        for (int m = 0; m < 5; ++m)
            type->addVariable(var(QStringLiteral("m%1").arg(m), QStringLiteral("INT")), -1);
        device->pouManage.addCustomDataTypeList(type);
    }
    for (int l = 0; l < 20; ++l) {
        auto list = std::make_shared<GlobalVars>();
        list->name = QStringLiteral("GL%1").arg(l);
        for (int i = 0; i < 500; ++i)
            list->addVariable(var(QStringLiteral("g%1_%2").arg(l).arg(i), QStringLiteral("DINT")), -1);
        device->variableManage.addGlobalVar(list);
    }
    store()->addDevice(device);
    for (int i = 0; i < 500; ++i) {
        QString type = QStringLiteral("INT");
        if (i >= 300 && i < 400)
            type = QStringLiteral("T%1").arg(i % 200);
        else if (i >= 400)
            type = QStringLiteral("LIB%1").arg(i % 300);
        auto v = var(QStringLiteral("v%1").arg(i), type);
        if (i % 50 == 0) {
            v->dimensions = {{QStringLiteral("0"), QStringLiteral("9")}};
            v->arrayBaseType = type;
            v->type = QStringLiteral("ARRAY[0..9] OF %1").arg(type);
        }
        store()->addPouVar(QStringLiteral("PLC1"), QStringLiteral("MAIN"), v, -1);
    }
    using Manager = LibManager;
    Manager::LibType group;
    group.libTypeName = QStringLiteral("Bench");
    for (int b = 0; b < 300; ++b) {
        Manager::LibTypeData block;
        block.funcType = QStringLiteral("functionblock");
        block.funcName = QStringLiteral("LIB%1").arg(b);
        block.funcDetailsData = {Manager::LibFuncDetailsData(QStringLiteral("Input"), QString(), QStringLiteral("IN"), QStringLiteral("BOOL"), QStringLiteral("none")),
                                 Manager::LibFuncDetailsData(QStringLiteral("Output"), QString(), QStringLiteral("Q"), QStringLiteral("BOOL"), QStringLiteral("none"))};
        group.libTypeData.append(block);
    }
    library.getManager()->addUserDIYLib(group);
}

QStringList expressions(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        switch (i % 8) {
        case 0: list << QStringLiteral("v%1").arg(i % 300); break;
        case 1: list << QStringLiteral("v%1.m%2").arg(301 + i % 99).arg(i % 5); break;
        case 2: list << QStringLiteral("v%1.Q").arg(401 + i % 99); break;
        case 3: list << QStringLiteral("GL%1.g%1_%2").arg(i % 20).arg(i % 500); break;
        case 4: list << QStringLiteral("g%1_%2").arg(i % 20).arg(i % 500); break;
        case 5: list << QStringLiteral("v%1[3]").arg((i % 6) * 50); break;
        case 6: list << QStringLiteral("T#%1MS").arg(i); break;
        default: list << QStringLiteral("missing%1").arg(i); break;
        }
    }
    return list;
}

// The floor: the first name in the POU's map, then in each list's.
bool plainLookup(const VariableNameMap& pou, const std::vector<VariableNameMap>& lists, const QString& expression)
{
    const QString first = expression.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('['), 0, 0).toUpper();
    const std::string key = first.toUtf8().toStdString();
    if (pou.count(key))
        return true;
    for (const auto& list : lists) {
        if (list.count(key))
            return true;
    }
    return false;
}

struct Times
{
    std::vector<double> lookup; // microseconds per expression
    std::vector<double> floor;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    BenchProject::emptyProject(dir.path());
    ZELLibManage::LibLookups library;
    buildProject(library);
    DeclarationLookup lookup;
    lookup.setLibManager(&library);

    const QStringList mixed = expressions(10000);
    Times times;
    int found = 0;
    int floorFound = 0;
    // The floor reads the store's own indexes, fetched once.
    const VariableNameMap& pouIndex = store()->getPou(QStringLiteral("PLC1"), QStringLiteral("MAIN"))->variables.nameIndex;
    std::vector<VariableNameMap> lists;
    for (const auto& list : store()->getAllGlobalList(QStringLiteral("PLC1")))
        lists.push_back(list->nameIndex);
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        for (const QString& expression : mixed) {
            VarAttribute attr;
            timer.start();
            found += lookup.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), expression, attr) ? 1 : 0;
            times.lookup.push_back(double(timer.nsecsElapsed()) / 1000.0);
            timer.start();
            floorFound += plainLookup(pouIndex, lists, expression) ? 1 : 0;
            times.floor.push_back(double(timer.nsecsElapsed()) / 1000.0);
        }
    }
    const double p50 = percentile(times.lookup, 0.5), p99 = percentile(times.lookup, 0.99);
    const double f50 = percentile(times.floor, 0.5), f99 = percentile(times.floor, 0.99);
    std::printf("searchVarAttr, 10,000 mixed expressions x %d runs (%d found; floor found %d)\n", runs, found,
                floorFound);
    std::printf("  p50 %.1f us (floor %.1f us, ratio %.2f)\n", p50, f50, p50 / f50);
    std::printf("  p99 %.1f us (floor %.1f us, ratio %.2f)\n", p99, f99, p99 / f99);

    // An LD network of 2,000 elements asks once per element while it is built.
    const QStringList elements = expressions(2000);
    std::vector<double> build, buildFloor;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        for (const QString& expression : elements) {
            VarAttribute attr;
            lookup.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), expression, attr);
        }
        build.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        for (const QString& expression : elements)
            plainLookup(pouIndex, lists, expression);
        buildFloor.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double b = BenchProject::median(build), bf = BenchProject::median(buildFloor);
    std::printf("2,000-element network, lookups of its build: %.1f ms (floor %.1f ms, ratio %.2f)\n", b, bf, b / bf);
    return 0;
}
