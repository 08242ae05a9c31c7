// Generating one device's IEC program text from its editors.
//
//   codegen_bench [runs]   (5)
//
// The device: 500 POUs (300 functions and function blocks, 200 programs)
// whose editors return a fixed text of 200 lines, 50 data types and 10
// tasks of 20 program calls. The peer: the same texts appended to one
// QString, each followed by a line feed, in the same run. Prints the
// medians and their ratio; a generation that counted the line feeds of the
// whole text again before each editor would grow quadratically here.
// Runs on the platform Qt picks (set QT_QPA_PLATFORM=offscreen without a
// display).

#include "zelprojecttreeviewer.h"

#include "benchproject.h"

#include "base/qsingleton.h"
#include "configuration.h"
#include "dutvarview.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "store/zelparsermanager.h"
#include "textviewer.h"
#include "variablelists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kFunctions = 300;
constexpr int kPrograms = 200;
constexpr int kLines = 200;
constexpr int kTypes = 50;
constexpr int kTasks = 10;
constexpr int kCalls = 20;

QString fixedText(const QString& name)
{
    QString text = QStringLiteral("(* %1 *)").arg(name);
    for (int i = 1; i < kLines; ++i)
        text += QStringLiteral("\n    x%1 := x%1 + 1;").arg(i);
    return text;
}

class FixedEditor : public ZELEditor::TextViewer
{
public:
    explicit FixedEditor(const QString& name)
        : TextViewer(name)
        , m_text(fixedText(name))
    {
    }
    QString generateIECCode(quint32) override { return m_text; }

private:
    QString m_text;
};

class FixedType : public ZELEditor::DUTVarView
{
public:
    explicit FixedType(const QString& name)
        : DUTVarView(name)
        , m_text(QStringLiteral("TYPE %1 : STRUCT\n    a : INT;\nEND_STRUCT\nEND_TYPE").arg(name))
    {
    }
    QString generateIECCode(quint32) override { return m_text; }

private:
    QString m_text;
};

std::shared_ptr<PLCOPENProject> generatedProject(const QString& directory)
{
    auto project = BenchProject::emptyProject(directory);
    auto device = BenchProject::plcDevice(QStringLiteral("PLC1"));
    for (int p = 0; p < kFunctions + kPrograms; ++p) {
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("Pou%1").arg(p);
        pou->language = StLanguage;
        pou->pouType = p < kPrograms ? ProgramPou : (p % 2 ? FunctionPou : FunctionBlockPou);
        device->pouManage.addPou(pou);
    }
    for (int t = 0; t < kTypes; ++t) {
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = QStringLiteral("Type%1").arg(t);
        device->pouManage.addCustomDataTypeList(type);
    }
    for (int t = 0; t < kTasks; ++t) {
        auto task = std::make_shared<Task>();
        task->name = QStringLiteral("Task%1").arg(t);
        for (int c = 0; c < kCalls; ++c) {
            auto call = std::make_shared<PouInstance>();
            const int program = t * kCalls + c;
            call->name = QStringLiteral("Pou%1(Inst%1)").arg(program);
            task->addPouInstance(call);
        }
        device->taskConfig.addTask(task);
    }
    QSingleton<ZELParserManager>::getInstance()->addDevice(device);
    return project;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir directory;
    ProjectTreeFactories::pouEditor = [](QWidget* tree, const QString&, std::shared_ptr<Pou> pou) -> QWidget* {
        auto* editor = new FixedEditor(pou->name);
        editor->setParent(tree);
        return editor;
    };
    ProjectTreeFactories::dataTypeEditor = [](QWidget* tree, const QString&,
                                              std::shared_ptr<CustomDataTypeList> type) -> QWidget* {
        auto* editor = new FixedType(type->name);
        editor->setParent(tree);
        return editor;
    };
    auto project = generatedProject(directory.path());
    ZELProjectTreeViewer viewer;
    viewer.initProjectTree(project);
    QTreeWidgetItem* device = viewer.getDeviceNode(QStringLiteral("PLC1"));

    // The peer's pieces: the same texts in the same order.
    QStringList pieces;
    for (int t = 0; t < kTypes; ++t)
        pieces << FixedType(QStringLiteral("Type%1").arg(t)).generateIECCode(0);
    for (int p = 0; p < kFunctions + kPrograms; ++p)
        pieces << fixedText(QStringLiteral("Pou%1").arg(p));

    std::vector<double> generated;
    std::vector<double> appended;
    int length = 0;
    for (int run = 0; run < runs; ++run) {
        {
            GeneratedProgram program;
            QElapsedTimer timer;
            timer.start();
            viewer.generateIECCode(device, program, true);
            generated.push_back(double(timer.nsecsElapsed()) / 1e6);
            length = program.code.size();
        }
        {
            QElapsedTimer timer;
            timer.start();
            QString code;
            for (const QString& piece : pieces) {
                code += piece;
                code += QLatin1Char('\n');
            }
            appended.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (code.isEmpty())
                return 1;
        }
    }
    const double generatedMs = BenchProject::median(generated);
    const double appendedMs = BenchProject::median(appended);
    std::printf("generateIECCode: %d characters, %.2f ms (median of %d)\n", length, generatedMs, runs);
    std::printf("appending the texts: %.2f ms\n", appendedMs);
    std::printf("ratio generate / append: %.2f\n", appendedMs > 0 ? generatedMs / appendedMs : 0.0);
    return 0;
}
