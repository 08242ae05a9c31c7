#include "busmodeview2.h"

#include "ui_busmodeview2.h"

#include <QRegularExpression>

namespace ZELStudio {

BusModeView2::BusModeView2(QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
    , ui(new Ui::BusModeView2)
{
    ui->setupUi(this);
}

BusModeView2::~BusModeView2()
{
    delete ui;
}

BusModeView2::SEcPdoMappingResult BusModeView2::parseEcPdoMappingText(const QString& answer)
{
    SEcPdoMappingResult result;
    const QStringList lines = answer.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        result.message = tr("Return value is null");
        return result;
    }
    const QString first = lines.first().trimmed();
    if (!first.startsWith(QLatin1String("RxPDO")) && !first.startsWith(QLatin1String("TxPDO"))) {
        result.message = answer;
        return result;
    }
    static const QRegularExpression header(QStringLiteral("^(RxPDO|TxPDO)\\s+(\\d+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression object(
        QStringLiteral("^Index:\\s*H([0-9A-Fa-f]+),\\s*Sub-Index:\\s*H([0-9A-Fa-f]+),"
                       "\\s*Size \\(in Bytes\\):\\s*H([0-9A-Fa-f]+)$"));
    SPdoGroup* group = nullptr;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch headerMatch = header.match(line);
        if (headerMatch.hasMatch()) {
            SPdoGroup fresh;
            fresh.header = line;
            QVector<SPdoGroup>& target =
                headerMatch.captured(1).compare(QLatin1String("RxPDO"), Qt::CaseInsensitive) == 0
                ? result.receiveGroups
                : result.transmitGroups;
            target.append(fresh);
            group = &target.last();
            continue;
        }
        if (!group || line.startsWith(QLatin1String("Number of objects:")))
            continue;
        if (line == QLatin1String("No objects mapped.")) {
            group->objects.clear();
            continue;
        }
        const QRegularExpressionMatch objectMatch = object.match(line);
        if (!objectMatch.hasMatch())
            continue;
        bool indexOk = false;
        bool subOk = false;
        bool sizeOk = false;
        SPdoMappedObject mapped;
        mapped.index = static_cast<quint16>(objectMatch.captured(1).toUInt(&indexOk, 16));
        mapped.subIndex = static_cast<quint8>(objectMatch.captured(2).toUInt(&subOk, 16));
        mapped.size = objectMatch.captured(3).toUInt(&sizeOk, 16);
        if (indexOk && subOk)
            group->objects.append(mapped);
    }
    result.success = !result.receiveGroups.isEmpty() || !result.transmitGroups.isEmpty();
    if (!result.success)
        result.message = answer;
    return result;
}

} // namespace ZELStudio
