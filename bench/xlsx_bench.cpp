// Our workbook library (QXlsx::Document) beside libxlsxwriter in the same
// run: both write the same numeric cells (a time ratio), then our Document
// reads both files back (time and peak memory of the read).
//
//   xlsx_bench [--cells N] [--columns N] [--keep DIR]
//
// Each step runs in a fresh child process, so its peak resident memory
// (VmHWM) belongs to that step alone. The libxlsxwriter steps run in a second
// program built from this file with XLSX_BENCH_PEER (xlsx_bench_peer beside
// xlsx_bench): libxlsxwriter and QuaZip both export minizip's zip functions
// under the same names, so the two cannot share one process.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#ifdef XLSX_BENCH_PEER
#include <xlsxwriter.h>
#else
#include "xlsxdocument.h"
#endif

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace {

// Cell i (row-major) holds a value with a fractional part that decimal text
// cannot always hold exactly, so the writers' number formatting is exercised.
double cellValue(qint64 i) { return double(i % 100000) * 0.001 + double(i / 100000) + 0.5; }

// Peak and current resident memory in KiB, from /proc (getrusage as fallback).
qint64 statusKib(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
        }
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Shape {
    qint64 cells = 1000000;
    int columns = 10;
    qint64 rows() const { return (cells + columns - 1) / columns; }
    int columnsInRow(qint64 row) const { return int(qMin<qint64>(columns, cells - row * columns)); }
};

// One step's figures, printed by the child as "key=value" words.
void report(const QHash<QString, QString>& values)
{
    QStringList words;
    for (auto it = values.begin(); it != values.end(); ++it)
        words << it.key() + QLatin1Char('=') + it.value();
    std::printf("%s\n", qPrintable(words.join(QLatin1Char(' '))));
}

QString num(double v) { return QString::number(v, 'g', 10); }

#ifdef XLSX_BENCH_PEER

int writeLibxlsxwriter(const QString& path, const Shape& shape, bool constantMemory)
{
    const qint64 base = statusKib("VmHWM:");
    QElapsedTimer t;
    t.start();
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = book ? workbook_add_worksheet(book, "Sheet1") : nullptr;
    if (!sheet)
        return 1;
    for (qint64 r = 0; r < shape.rows(); ++r)
        for (int c = 0; c < shape.columnsInRow(r); ++c)
            if (worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cellValue(r * shape.columns + c), nullptr)
                != LXW_NO_ERROR)
                return 1;
    const lxw_error closed = workbook_close(book);
    const double total = t.nsecsElapsed() / 1e9;
    if (closed != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter: %s\n", lxw_strerror(closed));
        return 1;
    }
    report({{"seconds", num(total)}, {"peak", QString::number(statusKib("VmHWM:"))},
            {"base", QString::number(base)}});
    return 0;
}

#else

int writeOurs(const QString& path, const Shape& shape)
{
    const qint64 base = statusKib("VmHWM:");
    QElapsedTimer t;
    t.start();
    QXlsx::Document doc;
    doc.addSheet(QStringLiteral("Sheet1"));
    for (qint64 r = 0; r < shape.rows(); ++r)
        for (int c = 0; c < shape.columnsInRow(r); ++c)
            if (!doc.write(int(r + 1), c + 1, cellValue(r * shape.columns + c)))
                return 1;
    const double fill = t.nsecsElapsed() / 1e9;
    if (!doc.saveAs(path)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(doc.errorString()));
        return 1;
    }
    const double total = t.nsecsElapsed() / 1e9;
    report({{"seconds", num(total)}, {"fill", num(fill)}, {"save", num(total - fill)},
            {"peak", QString::number(statusKib("VmHWM:"))}, {"base", QString::number(base)}});
    return 0;
}

// Loads the workbook and visits every cell of its used range, checking each
// value against what was written.
int readBack(const QString& path, const Shape& shape)
{
    const qint64 base = statusKib("VmHWM:");
    QElapsedTimer t;
    t.start();
    QXlsx::Document doc(path);
    const double load = t.nsecsElapsed() / 1e9;
    QXlsx::Worksheet* sheet = doc.currentWorksheet();
    if (!doc.isLoaded() || !sheet) {
        std::fprintf(stderr, "not read: %s\n", qPrintable(doc.errorString()));
        return 1;
    }
    const QXlsx::CellRange used = sheet->dimension();
    qint64 numbers = 0;
    qint64 wrong = 0;
    for (int r = used.firstRow(); r <= used.lastRow(); ++r) {
        for (int c = used.firstColumn(); c <= used.lastColumn(); ++c) {
            const QXlsx::Cell* cell = sheet->cellAt(r, c);
            if (!cell || cell->type() != QXlsx::Cell::Type::Number)
                continue;
            ++numbers;
            const double got = cell->value().toDouble();
            const double expected = cellValue(qint64(r - 1) * shape.columns + (c - 1));
            if (std::fabs(got - expected) > 1e-12 * qMax(1.0, std::fabs(expected)))
                ++wrong;
        }
    }
    const double total = t.nsecsElapsed() / 1e9;
    if (numbers != shape.cells || wrong != 0) {
        std::fprintf(stderr, "read %lld numbers, %lld differ from what was written\n", numbers, wrong);
        return 1;
    }
    report({{"seconds", num(total)}, {"load", num(load)}, {"walk", num(total - load)},
            {"peak", QString::number(statusKib("VmHWM:"))}, {"base", QString::number(base)}});
    return 0;
}

using Figures = QHash<QString, double>;

// Runs one step in a child process (this program, or the libxlsxwriter peer
// beside it) and returns its figures.
Figures runStep(const QString& program, const QString& step, const QString& file, const Shape& shape)
{
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--step"), step, QStringLiteral("--file"), file, QStringLiteral("--cells"),
                          QString::number(shape.cells), QStringLiteral("--columns"), QString::number(shape.columns)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "step %s failed (%s)\n", qPrintable(step), qPrintable(child.errorString()));
        std::exit(1);
    }
    Figures out;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    for (const QByteArray& word : lines.value(lines.size() - 1).split(' ')) {
        const int eq = word.indexOf('=');
        if (eq > 0)
            out.insert(QString::fromLatin1(word.left(eq)), word.mid(eq + 1).toDouble());
    }
    out.insert(QStringLiteral("bytes"), double(QFileInfo(file).size()));
    return out;
}

double mib(double kib) { return kib / 1024.0; }

void printWrite(const char* who, const Figures& f, qint64 cells)
{
    std::printf("  %-32s %7.3f s  %9.0f cells/s  peak %7.1f MiB (%.1f MiB above start)  file %.1f MiB\n", who,
                f["seconds"], cells / f["seconds"], mib(f["peak"]), mib(f["peak"] - f["base"]),
                f["bytes"] / (1024.0 * 1024.0));
}

void printRead(const char* what, const Figures& f, qint64 cells)
{
    std::printf("  %-32s %7.3f s  (load %.3f s, visit %.3f s)  %9.0f cells/s\n", what, f["seconds"], f["load"],
                f["walk"], cells / f["seconds"]);
    std::printf("  %-32s peak %.1f MiB, %.1f MiB above start = %.0f bytes per cell\n", "", mib(f["peak"]),
                mib(f["peak"] - f["base"]), (f["peak"] - f["base"]) * 1024.0 / cells);
}

int runAll(const Shape& shape, const QString& keep)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString peer = QCoreApplication::applicationDirPath() + QStringLiteral("/xlsx_bench_peer");
    if (!QFileInfo(peer).isExecutable()) {
        std::fprintf(stderr, "xlsx_bench_peer is missing beside this program\n");
        return 1;
    }
    QTemporaryDir temp;
    const QString folder = keep.isEmpty() ? temp.path() : keep;
    QDir().mkpath(folder);
    const QString ours = QDir(folder).filePath(QStringLiteral("document.xlsx"));
    const QString lxw = QDir(folder).filePath(QStringLiteral("libxlsxwriter.xlsx"));
    const QString lxwConstant = QDir(folder).filePath(QStringLiteral("libxlsxwriter-constant.xlsx"));

    std::printf("xlsx benchmark: %lld numeric cells, %lld rows x %d columns\n", shape.cells, shape.rows(),
                shape.columns);
    std::printf("\nWrite (fill one sheet and save the file)\n");
    const Figures wOurs = runStep(self, QStringLiteral("write-ours"), ours, shape);
    const Figures wLxw = runStep(peer, QStringLiteral("write-lxw"), lxw, shape);
    const Figures wLxwConstant = runStep(peer, QStringLiteral("write-lxw-constant"), lxwConstant, shape);
    printWrite("QXlsx::Document", wOurs, shape.cells);
    std::printf("  %-32s (fill %.3f s, save %.3f s)\n", "", wOurs["fill"], wOurs["save"]);
    printWrite("libxlsxwriter", wLxw, shape.cells);
    printWrite("libxlsxwriter, constant memory", wLxwConstant, shape.cells);
    std::printf("  write time ratio: Document/libxlsxwriter %.2f, Document/libxlsxwriter constant memory %.2f\n",
                wOurs["seconds"] / wLxw["seconds"], wOurs["seconds"] / wLxwConstant["seconds"]);

    std::printf("\nRead back with QXlsx::Document (load the file, visit every cell, check its value)\n");
    const Figures rOurs = runStep(self, QStringLiteral("read"), ours, shape);
    const Figures rLxw = runStep(self, QStringLiteral("read"), lxw, shape);
    printRead("file written by Document", rOurs, shape.cells);
    printRead("file written by libxlsxwriter", rLxw, shape.cells);
    std::printf("  (the values alone take %.1f MiB as doubles)\n", shape.cells * 8.0 / (1024.0 * 1024.0));
    return 0;
}

#endif

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("QXlsx::Document beside libxlsxwriter: write N numeric cells, then read them back"));
    parser.addHelpOption();
    const QCommandLineOption cellsOpt("cells", "Numeric cells to write (default 1000000).", "N", "1000000");
    const QCommandLineOption columnsOpt("columns", "Columns per row (default 10).", "N", "10");
    const QCommandLineOption keepOpt("keep", "Leave the written workbooks in this folder.", "DIR");
    QCommandLineOption stepOpt("step", "Internal: run one step in this process.", "STEP");
    QCommandLineOption fileOpt("file", "Internal: the workbook of the step.", "PATH");
    stepOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    fileOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({cellsOpt, columnsOpt, keepOpt, stepOpt, fileOpt});
    parser.process(app);

    Shape shape;
    shape.cells = qBound<qint64>(1, parser.value(cellsOpt).toLongLong(), 100000000);
    shape.columns = qBound(1, parser.value(columnsOpt).toInt(), 16384);
    if (shape.rows() > 1048576) {
        std::fprintf(stderr, "more rows than a worksheet holds: use more columns\n");
        return 2;
    }

    const QString step = parser.value(stepOpt);
    const QString file = parser.value(fileOpt);
#ifdef XLSX_BENCH_PEER
    if (step == QLatin1String("write-lxw"))
        return writeLibxlsxwriter(file, shape, false);
    if (step == QLatin1String("write-lxw-constant"))
        return writeLibxlsxwriter(file, shape, true);
    std::fprintf(stderr, "xlsx_bench_peer is run by xlsx_bench\n");
    return 2;
#else
    if (step == QLatin1String("write-ours"))
        return writeOurs(file, shape);
    if (step == QLatin1String("read"))
        return readBack(file, shape);
    if (!step.isEmpty()) {
        std::fprintf(stderr, "unknown step\n");
        return 2;
    }
    return runAll(shape, parser.value(keepOpt));
#endif
}
