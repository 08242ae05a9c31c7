// The servo parameter page built from a definition workbook, in its steps:
// unzip and parse (the column check and the sheets read into row lines),
// models and views (one tree model and view per page, with the role pass
// each page gets when it is added), and a role pass over every page alone.
// Beside it, in the same run, python3-openpyxl loads the same file
// read-only and walks every cell; the ratio is our total over that load.
//
//   parametertable_bench [--rounds N]
//
// Two workbooks, written by openpyxl: 30 sheets of 100 rows and 22 columns,
// and one sheet of 10,000 rows.

#include "apppaths.h"
#include "parametertableuserpermissionsmanager.h"
#include "parameterworkbook.h"
#include "qsingleton.h"
#include "servoparameterviewer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

const char* const kPython = "/usr/bin/python3";

// Writes the workbook: A1 the version, row 5 the 22 column names, rows
// from 6 on; or, with "load", reads it back read-only and prints seconds.
const char* const kScript = R"PY(
import sys, time
mode, path = sys.argv[1], sys.argv[2]
if mode == "write":
    from openpyxl import Workbook
    sheets, rows = int(sys.argv[3]), int(sys.argv[4])
    head = ["Index", "DisplayName", "AsciiName", "Description", "Value", "Unit", "Address", "Sign",
            "DecimalPoint", "MaxValue", "MinValue", "DefaultValue", "ReadOnly", "RunSet", "DataLength",
            "AccessLevel", "ActiveType", "CanopenID", "DisplayFormat", "AxisCommon", "Remark", "Note"]
    wb = Workbook(write_only=True)
    address = 0x1000
    for s in range(sheets):
        ws = wb.create_sheet("Axis%d-Group%02d" % (s % 2, s) if sheets > 1 else "Comm-All")
        ws.append(["Version:V1.0"])
        for _ in range(3):
            ws.append([])
        ws.append(head)
        for r in range(rows):
            access = "REG_ACCLVL_ENG" if r % 10 == 0 else "REG_ACCLVL_USER"
            ws.append([r + 1, "P%02d-%02d" % (s, r % 100), "MN%d" % address, "parameter %d" % r, r * 10, "u_rpm",
                       "0x%04x" % address, "UN_SIGN", r % 3, 70000, 0, 5, "RW", "Any", 4, access,
                       "REG_ACTIV_ANYTIME", "0x6000", "DEC", "0", "", ""])
            address += 2
    wb.save(path)
else:
    from openpyxl import load_workbook
    start = time.perf_counter()
    wb = load_workbook(path, read_only=True)
    cells = 0
    for ws in wb.worksheets:
        for row in ws.iter_rows(values_only=True):
            cells += sum(1 for v in row if v is not None)
    wb.close()
    print("%.6f %d" % (time.perf_counter() - start, cells))
)PY";

bool runPython(const QStringList& arguments, QByteArray& output)
{
    QProcess process;
    process.start(QString::fromLatin1(kPython), QStringList{QStringLiteral("-c"), QString::fromLatin1(kScript)}
                                                    + arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", process.readAllStandardError().constData());
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

struct Times {
    double parse = 0;
    double model = 0;
    double roles = 0;
    int rows = 0;
};

Times buildOnce(const QString& path)
{
    using namespace ZELStudio;
    Times t;
    ServoParameterViewer viewer;
    viewer.setDeviceName(QStringLiteral("BenchDrive"));
    ParameterWorkbook& workbook = viewer.workbook();
    workbook.setDeviceGroup(QStringLiteral("servo"));
    workbook.setModel(QStringLiteral("Bench"));
    QElapsedTimer clock;
    clock.start();
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    if (!workbook.readParameterColNameByFile(path))
        return t;
    workbook.parseLocalFile(path, pages, rows, nonDefault, true);
    t.parse = clock.nsecsElapsed() / 1e9;
    clock.restart();
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), pages, rows, nonDefault);
    t.model = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const auto views = viewer.treeViewModels().keys();
    for (QTreeView* view : views)
        viewer.updateTreeItemShowHideByUserRole(view);
    t.roles = clock.nsecsElapsed() / 1e9;
    t.rows = viewer.totalParameterCount();
    return t;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void measure(const char* label, const QString& path, int rounds)
{
    std::vector<double> parse, model, roles, total, peer;
    int rows = 0;
    for (int i = 0; i < rounds; ++i) {
        const Times t = buildOnce(path);
        parse.push_back(t.parse);
        model.push_back(t.model);
        roles.push_back(t.roles);
        total.push_back(t.parse + t.model);
        rows = t.rows;
        QByteArray output;
        if (!runPython({QStringLiteral("load"), path}, output))
            return;
        peer.push_back(output.split(' ').value(0).toDouble());
    }
    const double ours = median(total);
    const double theirs = median(peer);
    std::printf("%s: %d rows\n", label, rows);
    std::printf("  unzip and parse   %8.3f s\n", median(parse));
    std::printf("  models and views  %8.3f s (with the role pass of each added page)\n", median(model));
    std::printf("  role pass alone   %8.3f s\n", median(roles));
    std::printf("  page build total  %8.3f s\n", ours);
    std::printf("  openpyxl read-only load %8.3f s\n", theirs);
    std::printf("  ratio page build / openpyxl load = %.2f\n", theirs > 0 ? ours / theirs : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds per workbook (median)."),
                                    QStringLiteral("N"), QStringLiteral("3"));
    parser.addOption(roundsOption);
    parser.process(app);
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("sheets.xlsx"));
    const QString tall = dir.filePath(QStringLiteral("tall.xlsx"));
    QByteArray ignored;
    if (!runPython({QStringLiteral("write"), sheets, QStringLiteral("30"), QStringLiteral("100")}, ignored)
        || !runPython({QStringLiteral("write"), tall, QStringLiteral("1"), QStringLiteral("10000")}, ignored))
        return 1;
    measure("30 sheets x 100 rows x 22 columns", sheets, rounds);
    measure("1 sheet x 10,000 rows x 22 columns", tall, rounds);
    return 0;
}
