// Export and import of a generated PLCopen XML project, beside
// `xmllint --noout` over the same file in the same run.
//
//   plcopen_bench [megabytes] [runs]      (defaults 5 and 3)
//
// The project has one controller with tasks, global variable lists, data
// types and POUs in ST, LD and FBD; POUs are added until the exported
// document reaches the asked size. A second file of the same size in the
// form other tools write (XHTML in its namespace, bodies without network
// comments, standard task attributes) is imported beside xmllint as well.

#include "parser/xmlparser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace ZELStudio;

namespace {

std::shared_ptr<Variable> makeVariable(const QString& name, const QString& type, const QString& scope)
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    v->variableClass = scope;
    v->initialValueText = QStringLiteral("0");
    v->comment = QStringLiteral("value ") + name;
    return v;
}

std::shared_ptr<LDParagraph> makeNetwork(int index)
{
    auto network = std::make_shared<LDParagraph>();
    network->comment.text = QStringLiteral("network %1").arg(index);
    network->title.text = QStringLiteral("title %1").arg(index);
    auto contact = std::make_shared<ContactElement>();
    contact->localId = 1;
    contact->variable = QStringLiteral("in%1").arg(index);
    contact->refLocalIds.insert(0);
    network->addElement(1, contact);
    auto block = std::make_shared<BlockElement>();
    block->localId = 2;
    block->typeName = QStringLiteral("TON");
    block->instanceName = QStringLiteral("t%1").arg(index);
    BlockInputVariable in;
    in.formalParameter = QStringLiteral("IN");
    in.refLocalIds.insert(1);
    block->inputVariables.push_back(in);
    BlockOutputVariable q;
    q.formalParameter = QStringLiteral("Q");
    block->outputVariables.push_back(q);
    network->addElement(2, block);
    auto coil = std::make_shared<CoilElement>();
    coil->localId = 3;
    coil->variable = QStringLiteral("out%1").arg(index);
    coil->refLocalIds.insert(2);
    network->addElement(3, coil);
    auto input = std::make_shared<InputVariableElement>();
    input->localId = 4;
    input->expression = QStringLiteral("a%1").arg(index);
    network->addElement(4, input);
    auto output = std::make_shared<OutputVariableElement>();
    output->localId = 5;
    output->expression = QStringLiteral("b%1").arg(index);
    output->refLocalIds.insert(2);
    network->addElement(5, output);
    return network;
}

std::shared_ptr<Pou> makePou(int index)
{
    auto pou = std::make_shared<Pou>();
    pou->name = QStringLiteral("POU_%1").arg(index);
    pou->pouType = index % 3;
    pou->language = index % 3 == 0 ? StLanguage : (index % 3 == 1 ? LdLanguage : FbdLanguage);
    pou->returnType = QStringLiteral("INT");
    for (int v = 0; v < 10; ++v)
        pou->addVariable(makeVariable(QStringLiteral("v%1").arg(v), QStringLiteral("INT"),
                                      v % 2 ? QStringLiteral("VAR") : QStringLiteral("VAR_INPUT")),
                         -1);
    pou->stBody = QStringLiteral("v1 := v2 + v3;\nv4 := v5 * 2;\n").repeated(5);
    for (int n = 0; n < 4; ++n) {
        pou->ldBody.addParagraph(makeNetwork(n));
        pou->fbdBody.addParagraph(makeNetwork(n));
    }
    return pou;
}

std::shared_ptr<PLCOPENProject> makeProject(int pous)
{
    auto project = std::make_shared<PLCOPENProject>();
    project->contentHeader.name = QStringLiteral("Bench");
    auto device = std::make_shared<Configuration>();
    device->name = QStringLiteral("PLC_1");
    for (int t = 0; t < 4; ++t) {
        auto task = std::make_shared<Task>();
        task->name = QStringLiteral("Task%1").arg(t);
        auto call = std::make_shared<PouInstance>();
        call->name = QStringLiteral("POU_%1").arg(t * 3);
        task->addPouInstance(call);
        device->addTask(task);
    }
    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = QStringLiteral("GVL");
    for (int v = 0; v < 500; ++v)
        gvl->addVariable(
            makeVariable(QStringLiteral("g%1").arg(v), QStringLiteral("DINT"), QStringLiteral("VAR_GLOBAL")), -1);
    device->addGlobalVar(gvl);
    for (int d = 0; d < 50; ++d) {
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = QStringLiteral("ST_%1").arg(d);
        for (int m = 0; m < 8; ++m)
            type->addVariable(makeVariable(QStringLiteral("m%1").arg(m), QStringLiteral("REAL"), QString()), -1);
        device->pouManage.addCustomDataTypeList(type);
    }
    for (int p = 0; p < pous; ++p)
        device->addPou(makePou(p));
    project->addDevice(device);
    return project;
}

// A standard TC6 document of about the given size, as another tool would
// write it.
QByteArray standardDocument(double megabytes)
{
    QString pous;
    QString text;
    const QString head = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<project xmlns=\"http://www.plcopen.org/xml/tc6_0201\" xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">\n"
        "  <fileHeader companyName=\"Bench\" productName=\"Bench\" productVersion=\"1\" "
        "creationDateTime=\"2026-01-01T00:00:00\"/>\n"
        "  <contentHeader name=\"Standard\"><coordinateInfo><fbd><scaling x=\"0\" y=\"0\"/></fbd>"
        "<ld><scaling x=\"0\" y=\"0\"/></ld><sfc><scaling x=\"0\" y=\"0\"/></sfc></coordinateInfo>"
        "</contentHeader>\n  <types><dataTypes/><pous>\n");
    const QString tail = QStringLiteral(
        "  </pous></types>\n  <instances><configurations><configuration name=\"Cell\"><resource name=\"Cpu\">"
        "<task name=\"Main\" priority=\"1\" interval=\"T#10ms\"><pouInstance name=\"i\" typeName=\"P0\"/>"
        "</task></resource></configuration></configurations></instances>\n</project>\n");
    const qint64 target = qint64(megabytes * 1024 * 1024);
    for (int p = 0; head.size() + pous.size() + tail.size() < target; ++p) {
        QString vars;
        for (int v = 0; v < 10; ++v)
            vars += QStringLiteral("<variable name=\"v%1\"><type><INT/></type><documentation>"
                                   "<xhtml:p>value %1</xhtml:p></documentation></variable>\n")
                        .arg(v);
        QString body;
        if (p % 2 == 0) {
            body = QStringLiteral("<ST><xhtml:p><![CDATA[%1]]></xhtml:p></ST>")
                       .arg(QStringLiteral("v1 := v2 + v3;\nv4 := v5 * 2;\n").repeated(5));
        } else {
            body = QStringLiteral("<FBD>");
            for (int n = 0; n < 4; ++n) {
                const int id = n * 10;
                body += QStringLiteral(
                            "<inVariable localId=\"%1\"><position x=\"0\" y=\"0\"/><connectionPointOut/>"
                            "<expression>v1</expression></inVariable>"
                            "<block localId=\"%2\" typeName=\"ADD\"><position x=\"0\" y=\"0\"/><inputVariables>"
                            "<variable formalParameter=\"IN1\"><connectionPointIn><connection refLocalId=\"%1\"/>"
                            "</connectionPointIn></variable></inputVariables><inOutVariables/><outputVariables>"
                            "<variable formalParameter=\"OUT\"><connectionPointOut/></variable></outputVariables>"
                            "</block><outVariable localId=\"%3\"><position x=\"0\" y=\"0\"/><connectionPointIn>"
                            "<connection refLocalId=\"%2\"/></connectionPointIn><expression>v2</expression>"
                            "</outVariable>\n")
                            .arg(id + 1)
                            .arg(id + 2)
                            .arg(id + 3);
            }
            body += QStringLiteral("</FBD>");
        }
        pous += QStringLiteral("<pou name=\"P%1\" pouType=\"program\"><interface><localVars>\n%2</localVars>"
                               "</interface><body>%3</body></pou>\n")
                    .arg(p)
                    .arg(vars, body);
    }
    text = head + pous + tail;
    return text.toUtf8();
}

// The time of `xmllint --noout` over the file; negative when it refuses it.
double lintMilliseconds(const QString& xmllint, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), path});
    lint.waitForFinished(-1);
    return lint.exitCode() == 0 ? timer.nsecsElapsed() / 1e6 : -1.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::max(0.1, QString::fromLocal8Bit(argv[1]).toDouble()) : 5.0;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xml"));

    // Size the project: the fixed part and one POU's share from two samples.
    XmlParser().save(path, makeProject(50));
    const double small = QFileInfo(path).size();
    XmlParser().save(path, makeProject(100));
    const double perPou = std::max(1.0, (QFileInfo(path).size() - small) / 50.0);
    const double fixed = small - 50 * perPou;
    const int pous = std::max(1, int((megabytes * 1024 * 1024 - fixed) / perPou));
    const auto project = makeProject(pous);

    std::vector<double> exportMs;
    std::vector<double> importMs;
    std::vector<double> lintMs;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!XmlParser().save(path, project)) {
            std::fprintf(stderr, "export failed\n");
            return 1;
        }
        exportMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        XmlParser parser;
        auto imported = std::make_shared<PLCOPENProject>();
        if (!parser.open(path) || !parser.parse(imported)) {
            std::fprintf(stderr, "import failed\n");
            return 1;
        }
        importMs.push_back(timer.nsecsElapsed() / 1e6);

        if (!xmllint.isEmpty()) {
            const double lint = lintMilliseconds(xmllint, path);
            if (lint < 0) {
                std::fprintf(stderr, "xmllint refused the export\n");
                return 1;
            }
            lintMs.push_back(lint);
        }
    }

    const double size = QFileInfo(path).size() / (1024.0 * 1024.0);
    std::printf("PLCopen XML project: %d POUs, %.2f MB, %d runs (medians)\n", pous, size, runs);
    std::printf("  export          %9.1f ms\n", median(exportMs));
    std::printf("  import          %9.1f ms\n", median(importMs));
    if (!lintMs.empty()) {
        const double lint = median(lintMs);
        std::printf("  xmllint --noout %9.1f ms\n", lint);
        std::printf("  export / xmllint  x%.1f, import / xmllint  x%.1f (import goal <= x2)\n", median(exportMs) / lint,
                    median(importMs) / lint);
    } else {
        std::printf("  xmllint not found: no comparison\n");
    }

    // The form of other tools.
    const QString standardPath = dir.filePath(QStringLiteral("standard.xml"));
    {
        QFile file(standardPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(standardDocument(megabytes)) < 0) {
            std::fprintf(stderr, "cannot write the standard document\n");
            return 1;
        }
    }
    std::vector<double> standardMs;
    std::vector<double> standardReadMs;
    std::vector<double> standardLintMs;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        XmlParser parser;
        auto imported = std::make_shared<PLCOPENProject>();
        if (!parser.open(standardPath)) {
            std::fprintf(stderr, "standard document not readable\n");
            return 1;
        }
        standardReadMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!parser.parse(imported) || !parser.importReport().isEmpty()) {
            std::fprintf(stderr, "standard import failed or lost data\n");
            return 1;
        }
        standardMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!xmllint.isEmpty()) {
            const double lint = lintMilliseconds(xmllint, standardPath);
            if (lint < 0) {
                std::fprintf(stderr, "xmllint refused the standard document\n");
                return 1;
            }
            standardLintMs.push_back(lint);
        }
    }
    std::printf("Standard TC6 document: %.2f MB\n", QFileInfo(standardPath).size() / (1024.0 * 1024.0));
    std::printf("  import          %9.1f ms (document %.1f ms)\n", median(standardMs), median(standardReadMs));
    if (!standardLintMs.empty()) {
        const double lint = median(standardLintMs);
        std::printf("  xmllint --noout %9.1f ms\n", lint);
        std::printf("  import / xmllint  x%.1f (goal <= x2)\n", median(standardMs) / lint);
    }
    return 0;
}
