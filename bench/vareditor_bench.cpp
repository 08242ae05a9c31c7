// One edit of a long global variable list as text.
//
//   vareditor_bench [runs]   (5)
//
// The list: 5,000 declarations of the form "    v<i> AT %MW<i> : INT := <i>;
// // note <i>" (every fourth one unlocated), in one VAR_GLOBAL section, held
// by the project store, a variable manager and a declaration editor. One
// run changes one type in the middle of the text and times what the end of
// the typing pause starts (parse, the store's deletes and adds, the hand-
// over to the manager, the reload of the other views) until the event loop
// is idle. The peer, in the same run: one pass over the same text with the
// same patterns (comment filter, name, address and type checks per line)
// and nothing stored. Prints the medians, their ratio and the store calls.
// Runs on the platform Qt picks (set QT_QPA_PLATFORM=offscreen without a
// display).

#include "benchproject.h"
#include "declarationparser.h"
#include "helpers/validationExpressions.h"
#include "configuration.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"
#include "variablemanager.h"
#include "vareditorviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kLines = 5000;
const QString kDevice = QStringLiteral("PLC");
const QString kList = QStringLiteral("GVL");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

VarAttribute declaration(int i)
{
    VarAttribute var;
    var.scope = QStringLiteral("VAR_GLOBAL");
    var.name = QStringLiteral("v%1").arg(i);
    var.type = QStringLiteral("INT");
    if (i % 4)
        var.address = QStringLiteral("%MW%1").arg(i);
    var.initialValueText = QString::number(i);
    var.documentation = QStringLiteral("note %1").arg(i);
    return var;
}

void freshStore(const QList<VarAttribute>& list)
{
    store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
    auto device = std::make_shared<Configuration>();
    device->name = kDevice;
    store()->addDevice(device);
    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = kList;
    for (const VarAttribute& var : list) {
        auto variable = std::make_shared<Variable>();
        variable->name = var.name;
        variable->type = var.type;
        variable->address = var.address;
        gvl->addVariable(variable, -1);
    }
    store()->addGlobalVarList(kDevice, gvl, {});
}

// The peer: the parser's per-line work without the walk's bookkeeping and
// without storing.
int patternPass(const QString& text)
{
    ZELEditor::DeclarationParser parser(kDevice, nullptr);
    int accepted = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        QString code;
        QString comment;
        if (!ZELEditor::DeclarationParser::commentFilter(line, code, comment))
            continue;
        const int colon = code.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString head = code.left(colon).trimmed();
        const QStringList parts = head.split(QStringLiteral(" AT "));
        QString error;
        if (parts.size() == 2 && !parser.checkAddress(parts.at(1).trimmed(), error))
            continue;
        const QString name = parts.at(0).trimmed();
        const QString type = code.mid(colon + 1).section(QStringLiteral(":="), 0, 0).remove(QLatin1Char(';')).trimmed();
        if (ZELStudio::reValidVarName.match(name).hasMatch() && ZELEditor::DeclarationParser::checkDataType(type))
            ++accepted;
    }
    return accepted;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QList<VarAttribute> list;
    for (int i = 0; i < kLines; ++i)
        list.append(declaration(i));
    freshStore(list);
    ZELEditor::VariableManager manager(nullptr, list);
    manager.setDeviceName(kDevice);
    ZELEditor::VarEditorViewer editor(nullptr, &manager, ZELEditor::TextEditorViewer::GlobalVariableList, kDevice,
                                      kList, {}, nullptr);
    const int middle = editor.document()->blockCount() / 2;

    std::vector<double> edits;
    std::vector<double> passes;
    int storeCalls = 0;
    for (int run = 0; run < runs; ++run) {
        QTextBlock block = editor.document()->findBlockByNumber(middle);
        QTextCursor cursor(block);
        cursor.select(QTextCursor::LineUnderCursor);
        const int i = middle - 1;
        QString line = QStringLiteral("    v%1 : %2 := %1;    //note %1").arg(i).arg(run % 2 ? "INT" : "DINT");
        cursor.insertText(line);
        const int before = manager.listVar().size();

        QElapsedTimer timer;
        timer.start();
        emit editor.changeFinished(); // what the end of the typing pause starts
        QCoreApplication::processEvents();
        edits.push_back(double(timer.nsecsElapsed()) / 1e6);
        storeCalls = before + manager.listVar().size();

        const QString text = editor.toPlainText();
        timer.restart();
        const int accepted = patternPass(text);
        passes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (accepted < kLines - 1 || manager.listVar().size() != kLines || manager.hasError()) {
            std::fprintf(stderr, "unexpected result: %d accepted by the pass, %d declarations, errors: %s\n", accepted,
                         int(manager.listVar().size()), qPrintable(manager.errorText().left(300)));
            return 1;
        }
    }
    const double edit = BenchProject::median(edits);
    const double pass = BenchProject::median(passes);
    std::printf("declarations: %d lines, %d runs\n", kLines, runs);
    std::printf("edit to idle (parse, store, hand-over): %.2f ms, store calls: %d\n", edit, storeCalls);
    std::printf("one pass of the same patterns:           %.2f ms\n", pass);
    std::printf("ratio edit / pass: %.2f\n", edit / pass);
    return 0;
}
