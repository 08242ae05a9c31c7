// The parameter comparisons at 2,000 x 2,000 and 10,000 x 10,000 rows:
//  - converter: the comparison rule over a left and a right list model (each
//    right row found by its address on the left, its six compared cells
//    checked, differing cells marked);
//  - servo: the comparison dialog comparing two space-separated parameter
//    files (both files read, names merged and ordered, values normalised,
//    rows handed to the table).
// Beside each, in the same run, a QHash index (address or name to row) is
// built over the same rows; the ratio is the comparison over that index.
//
//   parametercompare_bench [--rounds N]

#include "driveparametercompare.h"
#include "servoparametercomparedialog.h"
#include "treemodel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace ZELStudio;

namespace {

const QStringList kHeaders{"RunSet", "Pr-No", "Address", "Description", "Unit", "Sign", "DecimalPoint", "MaxValue",
                           "MinValue", "DefaultValue", "Value", "ReadOnly", "DataType", "ErrorFlag"};

// Rows of one side; every seventh value of the right side differs and every
// eleventh right row has an address the left lacks.
QStringList converterRows(int count, bool right)
{
    QStringList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int address = right && i % 11 == 0 ? 0x8000 + i : i;
        const int value = right && i % 7 == 0 ? i + 1 : i;
        rows << QStringLiteral("1\tP%1\t%2\tparameter %1\tHz\t0\t0\t65535\t0\t%3\t%4\t0\tUINT16\t0")
                    .arg(i)
                    .arg(address, 4, 16, QLatin1Char('0'))
                    .arg(i)
                    .arg(value);
    }
    return rows;
}

double median(QVector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// Seconds to build the address index of these rows.
double indexSeconds(const QStringList& rows)
{
    QElapsedTimer clock;
    clock.start();
    QHash<QString, int> index;
    index.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QString address = rows.at(i).section(QLatin1Char('\t'), 2, 2);
        if (!index.contains(address))
            index.insert(address, i);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    return index.isEmpty() ? 0 : seconds;
}

void benchConverter(int count, int rounds)
{
    const QStringList left = converterRows(count, false);
    const QStringList right = converterRows(count, true);
    QVector<double> compare, index;
    for (int r = 0; r < rounds; ++r) {
        TreeModel leftModel(kHeaders, left, {});
        TreeModel rightModel(kHeaders, right, {});
        ParameterCompareInfo info{&leftModel, &rightModel, QStringLiteral("Basic"), false};
        QElapsedTimer clock;
        clock.start();
        DriveParameterCompare::compareWithTreeModel(info);
        compare << clock.nsecsElapsed() / 1e9;
        index << indexSeconds(left);
    }
    std::printf("converter %6d x %-6d compare %9.4f s  index %9.4f s  ratio %8.1f\n", count, count, median(compare),
                median(index), median(compare) / median(index));
}

QString writeSsv(const QString& path, int count, bool right)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    QTextStream out(&file);
    for (int i = 0; i < count; ++i) {
        const int value = right && i % 7 == 0 ? i + 1 : i;
        out << "P" << (right && i % 11 == 0 ? 100000 + i : i) << " " << (i % 3 == 0 ? "0x" : "")
            << QString::number(value, i % 3 == 0 ? 16 : 10) << " [parameter " << i << "]\n";
    }
    return path;
}

void benchServo(int count, int rounds, const QTemporaryDir& dir)
{
    const QString left = writeSsv(dir.filePath(QStringLiteral("left%1.ssv").arg(count)), count, false);
    const QString right = writeSsv(dir.filePath(QStringLiteral("right%1.ssv").arg(count)), count, true);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("P%1\t%1").arg(i);
    QVector<double> compare, index;
    for (int r = 0; r < rounds; ++r) {
        ServoParameterCompareDialog dialog;
        dialog.setModeCompareTwoXml({}, QString());
        dialog.setLeftPath(left);
        dialog.setRightPath(right);
        // The closing message is answered at once; its wait is not counted.
        qint64 boxAt = 0;
        QElapsedTimer clock;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!boxAt)
                    boxAt = clock.nsecsElapsed();
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(0);
        clock.start();
        dialog.btnStartCompare->click();
        compare << (boxAt ? boxAt : clock.nsecsElapsed()) / 1e9;
        QHash<QString, QString> hash;
        QElapsedTimer indexClock;
        indexClock.start();
        hash.reserve(names.size());
        for (const QString& row : names)
            hash.insert(row.section(QLatin1Char('\t'), 0, 0).toUpper(), row.section(QLatin1Char('\t'), 1, 1));
        index << indexClock.nsecsElapsed() / 1e9;
        if (dialog.model()->fullRowCount() < count)
            std::printf("servo comparison gave %d rows\n", dialog.model()->fullRowCount());
    }
    std::printf("servo     %6d x %-6d compare %9.4f s  index %9.4f s  ratio %8.1f\n", count, count, median(compare),
                median(index), median(compare) / median(index));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCommandLineParser parser;
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds per case."), QStringLiteral("N"),
                                    QStringLiteral("5"));
    parser.addOption(roundsOption);
    parser.addHelpOption();
    parser.process(app);
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    QTemporaryDir dir;
    for (int count : {2000, 10000}) {
        benchConverter(count, rounds);
        benchServo(count, rounds, dir);
    }
    return 0;
}
