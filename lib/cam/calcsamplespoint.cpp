#include "calcsamplespoint.h"

#include "builtinstructmanager.h"
#include "log/log.h"
#include "structinitialiser.h"

#include <QMap>
#include <QStringList>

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

} // namespace

QString CalcSamplesPoint::doubleValueRemoveZero(const QString& text)
{
    if (text.isEmpty())
        return QString();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return QString();
    const QStringList parts = text.split(QLatin1Char('.'));
    int decimals = 0;
    if (parts.size() == 2) {
        QString fraction = parts.at(1);
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        decimals = fraction.size();
    }
    return QString::number(value, 'f', decimals);
}

QString CalcSamplesPoint::formatValue(double value)
{
    return doubleValueRemoveZero(QString::number(value, 'f', 17));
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
    if (!cam)
        return QString();
    const int format = decimalOf(cam->camConfig->compileType);
    if (format == 1 || format == 2) {
        // No sampler in this build: the table cannot be computed.
        ZELLogger::writeLogInfo(
            2, QStringLiteral("Cam Interface Error(name : %1, errorID : %2)").arg(cam->name).arg(-1), false);
        return QString();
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
