#include "calcsamplespoint.h"

#include "builtinstructmanager.h"
#include "cammath.h"
#include "camspline.h"
#include "log/log.h"
#include "structinitialiser.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace ZELStudio {

namespace {

int decimalOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// The element count of the cam table in the cam's format; -1 for a format
// that has none.
int elementCount(const std::shared_ptr<CamDataStructure>& cam)
{
    switch (decimalOf(cam->camConfig->compileType)) {
    case 0:
        return CalcSamplesPoint::getCamTableDataItemCount(cam);
    case 1:
    case 2:
        return decimalOf(cam->camConfig->arrayElement);
    default:
        return -1;
    }
}

// Digits after the point that the text gives, its trailing zeros removed.
int fractionDigits(const QString& mantissa)
{
    const QStringList parts = mantissa.split(QLatin1Char('.'));
    if (parts.size() != 2)
        return 0;
    QString fraction = parts.at(1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction.size();
}

// Fixed notation without trailing fraction zeros or a bare point.
QString trimmedFixed(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
        --end;
    text.truncate(end);
    return text;
}

void logCamError(const QString& name, int code)
{
    ZELLogger::writeLogInfo(
        2, QStringLiteral("Cam Interface Error(name : %1, errorID : %2)").arg(name).arg(code), false);
}

QString camErrorText(const QString& name, int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Cam %1: the master positions of its points decrease").arg(name);
    case 5:
        return QStringLiteral("Cam %1: its array needs at least 2 elements").arg(name);
    case CalcSamplesPoint::TooManySamples:
        return QStringLiteral("Cam %1: its array may have at most %2 elements")
            .arg(name)
            .arg(CalcSamplesPoint::kMaxArrayElements);
    case CalcSamplesPoint::MasterBeyondEnd:
        return QStringLiteral("Cam %1: the master end position lies past its last point").arg(name);
    default:
        return QStringLiteral("Cam %1: it needs at least 2 points").arg(name);
    }
}

} // namespace

QString CalcSamplesPoint::doubleValueRemoveZero(const QString& text)
{
    if (text.isEmpty())
        return QString();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return QString();
    // A text with an exponent keeps every digit its value needs: "1e-5" is
    // 0.00001, not 0.
    const int exponentAt = std::max(text.indexOf(QLatin1Char('e')), text.indexOf(QLatin1Char('E')));
    int decimals = 0;
    if (exponentAt >= 0) {
        const int exponent = text.mid(exponentAt + 1).toInt();
        decimals = std::min(std::max(0, fractionDigits(text.left(exponentAt)) - exponent), 340);
    } else {
        decimals = fractionDigits(text);
    }
    return QString::number(value, 'f', decimals);
}

QString CalcSamplesPoint::formatValue(double value)
{
    // The same text as doubleValueRemoveZero of the 17-decimal text, without
    // reading it back.
    return trimmedFixed(QString::number(value, 'f', 17));
}

int CalcSamplesPoint::CalcCamSamplesPoint(const std::shared_ptr<CamDataStructure>& cam, int N,
                                          std::vector<double>& samples, std::vector<double>& limits)
{
    if (!cam)
        return NoCam;
    const double masterStart = numberOf(cam->camConfig->masterStartPos);
    const double masterEnd = numberOf(cam->camConfig->masterEndPos);
    std::vector<double> table;
    getCamTableData(cam, table);
    const int n = int(table.size() / 4);
    if (n < 2)
        return NoCam;
    if (N > kMaxArrayElements)
        return TooManySamples;
    limits.assign(size_t(4) * (n - 1), 0.0);
    samples.assign(size_t(5) * std::max(N, 0), 0.0);
    return InterpolationPointsOfCamTable(table.data(), masterStart, masterEnd, n, N, samples.data(), limits.data());
}

int CalcSamplesPoint::CalcCamSamplesPoint(const std::shared_ptr<CamDataStructure>& cam, int N,
                                          std::vector<double>& samples, std::vector<double>& limits, int mode)
{
    if (mode != 0)
        return CalcCamSamplesPoint(cam, N, samples, limits);
    if (!cam)
        return NoCam;
    const double masterStart = numberOf(cam->camConfig->masterStartPos);
    const double masterEnd = numberOf(cam->camConfig->masterEndPos);
    std::vector<double> values;
    for (const auto& row : cam->vecCamForm) {
        if (row)
            values.push_back(numberOf(row->valueY));
    }
    const int rows = int(values.size());
    if (rows < kCamSplineMinPoints || rows > kCamSplineMaxPoints)
        return NoCam;
    if (N > kMaxArrayElements)
        return TooManySamples;
    limits.assign(size_t(4) * (rows - 1), 0.0);
    samples.assign(size_t(2) * std::max(N, 0), 0.0);
    return InterpolationPointsOfCam3Table(values.data(), masterStart, masterEnd, rows, N, samples.data());
}

void CalcSamplesPoint::getCamTableData(const std::shared_ptr<CamDataStructure>& cam, std::vector<double>& out)
{
    if (!cam)
        return;
    out.clear();
    const auto& rows = cam->vecCamForm;
    const QString line = QStringLiteral("1");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row)
            continue;
        if (i >= 2 && rows[i - 1] && row->camLineType == line && rows[i - 1]->camLineType == line) {
            const auto& previous = rows[i - 1];
            out.insert(out.end(), {numberOf(previous->valueX), numberOf(previous->valueY), numberOf(row->valueV),
                                   numberOf(previous->valueA)});
        }
        out.insert(out.end(),
                   {numberOf(row->valueX), numberOf(row->valueY), numberOf(row->valueV), numberOf(row->valueA)});
    }
}

int CalcSamplesPoint::getCamTableDataItemCount(const std::shared_ptr<CamDataStructure>& cam)
{
    if (!cam)
        return 0;
    std::vector<double> table;
    getCamTableData(cam, table);
    return table.size() % 4 == 0 ? int(table.size() / 4) : 0;
}

QString CalcSamplesPoint::getCamTableDataType(const std::shared_ptr<CamDataStructure>& cam)
{
    if (!cam)
        return QString();
    switch (decimalOf(cam->camConfig->compileType)) {
    case 0:
        return QStringLiteral("ARRAY[0..%1] OF HaldenMC_CamXyva").arg(getCamTableDataItemCount(cam) - 1);
    case 1:
        return QStringLiteral("ARRAY[0..%1] OF LREAL").arg(decimalOf(cam->camConfig->arrayElement) - 1);
    case 2:
        return QStringLiteral("ARRAY[0..%1,0..1] OF LREAL").arg(decimalOf(cam->camConfig->arrayElement) - 1);
    default:
        return QString();
    }
}

QString CalcSamplesPoint::getCamTableDataValue(const std::shared_ptr<CamDataStructure>& cam)
{
    QString error;
    return getCamTableDataValue(cam, error);
}

QString CalcSamplesPoint::getCamTableDataValue(const std::shared_ptr<CamDataStructure>& cam, QString& error)
{
    error.clear();
    if (!cam)
        return QString();
    const int format = decimalOf(cam->camConfig->compileType);
    if (format == 1 || format == 2) {
        const int N = decimalOf(cam->camConfig->arrayElement);
        std::vector<double> samples, limits;
        int code = CalcCamSamplesPoint(cam, N, samples, limits);
        if (code == 0) {
            // Samples past the last point would stay 0 in the PLC.
            std::vector<double> table;
            getCamTableData(cam, table);
            if (numberOf(cam->camConfig->masterEndPos) - table[table.size() - 4] > 1e-6)
                code = MasterBeyondEnd;
        }
        if (code != 0) {
            logCamError(cam->name, code);
            error = camErrorText(cam->name, code);
            return QString();
        }
        QStringList items;
        items.reserve(format == 1 ? N : 2 * N);
        for (int j = 0; j < N; ++j) {
            if (format == 2)
                items << formatValue(samples[size_t(j)]);
            items << formatValue(samples[size_t(N + j)]);
        }
        return QStringLiteral("[%1]").arg(items.join(QLatin1Char(',')));
    }
    if (format != 0)
        return QString();
    const DUTContent* point = BuiltInStructManager::find(QStringLiteral("HaldenMC_CamXyva"));
    if (!point || point->kind != DUTStruct)
        return QString();
    std::vector<double> table;
    getCamTableData(cam, table);
    if (table.size() % 4 != 0)
        return QString();
    const QString prefix = QStringLiteral("CamTable");
    static const char* const members[] = {"x", "y", "v", "a"};
    QStringList elements;
    for (size_t i = 0; i < table.size(); i += 4) {
        QMap<QString, QString> values;
        for (size_t m = 0; m < 4; ++m)
            values.insert(QStringLiteral("%1.%2").arg(prefix, QLatin1String(members[m])).toUpper(),
                          formatValue(table[i + m]));
        elements << QStringLiteral("(%1)").arg(buildStructInitialiser(values, *point, prefix));
    }
    return QStringLiteral("[%1]").arg(elements.join(QLatin1Char(',')));
}

QString CalcSamplesPoint::getSegmentTypeDataType(const std::shared_ptr<CamDataStructure>& cam)
{
    if (!cam)
        return QString();
    const int format = decimalOf(cam->camConfig->compileType);
    if (format < 0 || format > 2)
        return QString();
    return QStringLiteral("ARRAY[0..%1] OF HaldenMC_Cam_Segment_Type").arg(elementCount(cam) - 1);
}

QString CalcSamplesPoint::getSegmentTypeDataValue(const std::shared_ptr<CamDataStructure>& cam)
{
    if (!cam)
        return QString();
    const int format = decimalOf(cam->camConfig->compileType);
    if (format < 0 || format > 2)
        return QString();
    const int count = elementCount(cam);
    if (count > kMaxArrayElements)
        return QString();
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("POLY5");
    return QStringLiteral("[%1]").arg(items.join(QLatin1Char(',')));
}

QString CalcSamplesPoint::getTappetDataType(const std::shared_ptr<CamDataStructure>&)
{
    return QString();
}

QString CalcSamplesPoint::getTappetDataValue(const std::shared_ptr<CamDataStructure>&)
{
    return QString();
}

} // namespace ZELStudio
