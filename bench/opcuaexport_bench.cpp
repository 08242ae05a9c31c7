// Exports the node set of a device with 20,000 chosen globals, an
// ARRAY[0..9999] OF Motor_T and 1,000 function block instances, and sets
// the time beside xmllint parsing the produced file in the same run.

#include "configuration.h"
#include "parser/xmlparser.h"
#include "pou.h"
#include "symbolconfig.h"
#include "variablelists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace ZELStudio;

namespace {

std::shared_ptr<Variable> variable(const QString& name, const QString& type, const QString& section = QString())
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    v->variableClass = section;
    return v;
}

void choose(SymbolConfigStructure& symbols, const QString& name)
{
    auto s = std::make_shared<SymbolStructure>();
    s->name = QStringLiteral("CONFIG.CONFIG__Main__") + name;
    s->selected = QStringLiteral("1");
    symbols.addSymbol(s);
}

std::shared_ptr<Configuration> device(SymbolConfigStructure& symbols)
{
    auto d = std::make_shared<Configuration>();
    d->name = QStringLiteral("PLC");
    auto block = std::make_shared<Pou>();
    block->name = QStringLiteral("Drive");
    block->pouType = FunctionBlockPou;
    for (const char* section : {"VAR_INPUT", "VAR_OUTPUT", "VAR"})
        block->variables.addVariable(variable(QStringLiteral("v_") + QLatin1String(section), QStringLiteral("INT"),
                                              QLatin1String(section)),
                                     -1);
    d->addPou(block);
    auto motor = std::make_shared<CustomDataTypeList>();
    motor->name = QStringLiteral("Motor_T");
    motor->customDataType = CustomStructType;
    motor->addVariable(variable(QStringLiteral("speed"), QStringLiteral("LREAL")), -1);
    motor->addVariable(variable(QStringLiteral("on"), QStringLiteral("BOOL")), -1);
    d->pouManage.addCustomDataTypeList(motor);

    auto main = std::make_shared<GlobalVars>();
    main->name = QStringLiteral("Main");
    for (int i = 0; i < 20000; ++i) {
        main->addVariable(variable(QStringLiteral("g%1").arg(i), QStringLiteral("INT")), -1);
        choose(symbols, QStringLiteral("g%1").arg(i));
    }
    auto motors = variable(QStringLiteral("motors"), QStringLiteral("ARRAY[0..9999] OF Motor_T"));
    motors->isArray = true;
    motors->arrayBaseType = QStringLiteral("Motor_T");
    motors->dimensions = {{QStringLiteral("0"), QStringLiteral("9999")}};
    main->addVariable(motors, -1);
    choose(symbols, QStringLiteral("motors"));
    for (int i = 0; i < 1000; ++i) {
        main->addVariable(variable(QStringLiteral("fb%1").arg(i), QStringLiteral("Drive")), -1);
        choose(symbols, QStringLiteral("fb%1").arg(i));
    }
    d->addGlobalVar(main);
    return d;
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PLCopen-Nodes.xml"));
    auto symbols = std::make_shared<SymbolConfigStructure>();
    const auto configuration = device(*symbols);
    const long before = peakKb();

    QElapsedTimer timer;
    timer.start();
    if (!XmlParser().saveOPCUA(path, configuration, symbols)) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    const double exportMs = timer.nsecsElapsed() / 1e6;
    const long exportPeak = peakKb();

    QProcess lint;
    timer.restart();
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(600000) || lint.exitCode() != 0) {
        std::fprintf(stderr, "xmllint failed\n");
        return 1;
    }
    const double lintMs = timer.nsecsElapsed() / 1e6;
    std::printf("export: %.1f ms, peak %ld KiB (model %ld KiB), file %lld bytes\n", exportMs, exportPeak, before,
                static_cast<long long>(QFileInfo(path).size()));
    std::printf("xmllint --noout: %.1f ms\n", lintMs);
    std::printf("ratio export/xmllint: %.2f\n", exportMs / lintMs);
    return 0;
}
