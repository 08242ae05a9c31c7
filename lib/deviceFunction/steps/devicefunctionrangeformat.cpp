#include "devicefunctionrangeformat.h"

#include "devicefunctionbase.h"
#include "log.h"

#include <QMessageBox>
#include <QObject>

#include <limits>

namespace ZELStudio {

QString DeviceFunctionRangeFormat::formatBound(QString bound)
{
    bound = bound.trimmed();
    if (bound.isEmpty())
        return bound;
    bool ok = false;
    const qlonglong value = bound.toLongLong(&ok, 10);
    if (ok) {
        if (value == -2147483648LL)
            return QStringLiteral("-2^31");
        if (value == 2147483647LL)
            return QStringLiteral("2^31-1");
        if (value == std::numeric_limits<qlonglong>::min())
            return QStringLiteral("-2^63");
        if (value == std::numeric_limits<qlonglong>::max())
            return QStringLiteral("2^63-1");
        if (value == 4294967295LL)
            return QStringLiteral("2^32-1");
        return bound;
    }
    const qulonglong unsignedValue = bound.toULongLong(&ok, 10);
    if (ok && unsignedValue == std::numeric_limits<qulonglong>::max())
        return QStringLiteral("2^64-1");
    return bound;
}

std::pair<QString, QString> DeviceFunctionRangeFormat::getDisplayRange(DeviceFunctionBase* host,
                                                                       const QString& parameterName,
                                                                       const QString& identifier)
{
    if (!host)
        return {};
    const auto range = host->getParameterValueRange(parameterName, identifier);
    return {formatBound(range.first), formatBound(range.second)};
}

std::pair<QString, QString> DeviceFunctionRangeFormat::getDisplayRange(std::pair<QString, QString> range,
                                                                       int decimals)
{
    if (decimals > 0) {
        range.first = QString::number(range.first.toDouble(), 'f', decimals);
        range.second = QString::number(range.second.toDouble(), 'f', decimals);
    }
    return {formatBound(range.first), formatBound(range.second)};
}

QString DeviceFunctionRangeFormat::buildRangeLabelText(const QString& minimum, const QString& maximum)
{
    if ((minimum.isEmpty() && maximum.isEmpty()) || minimum == maximum)
        return QString();
    return QStringLiteral("(%1~%2)").arg(minimum, maximum);
}

QString deviceFunctionNormalizeParamDisplayName(QString name)
{
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A))) {
        name.chop(1);
        name = name.trimmed();
    }
    return name;
}

QString deviceFunctionFormatParamErrorMessage(const QString& name, const QString& error)
{
    QString reason = error.trimmed();
    if (reason.isEmpty())
        reason = QObject::tr("Operator failed");
    const QString normalised = deviceFunctionNormalizeParamDisplayName(name);
    if (normalised.isEmpty())
        return reason;
    return normalised + QLatin1Char('\n') + reason;
}

bool runDeviceFunctionSequentialParamOps(QWidget* parent, const QVector<DeviceFunctionSequentialParamOp>& ops,
                                         bool showErrors)
{
    bool anyFailed = false;
    const int count = ops.size();
    for (int k = 0; k < count; ++k) {
        const DeviceFunctionSequentialParamOp& op = ops.at(k);
        if (!op.operation)
            continue;
        QString error;
        if (op.operation(error)) {
            if (op.afterSuccess)
                op.afterSuccess();
            continue;
        }
        ZELLogger::writeLogInfo(2, QStringLiteral("sequential param op failed [%1]: %2").arg(op.displayName, error),
                                false);
        if (error.isEmpty() || !showErrors)
            return false;
        const QString name = op.displayName.isEmpty() ? QObject::tr("Parameter") : op.displayName;
        if (k + 1 < count) {
            const auto answer = QMessageBox::question(
                parent, QObject::tr("Error"),
                name + QLatin1Char('\n') + error + QLatin1Char('\n') + QObject::tr("Continue with remaining parameters?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
            anyFailed = true;
            continue;
        }
        QMessageBox::critical(parent, QObject::tr("Error"), name + QLatin1Char('\n') + error, QMessageBox::Ok);
        return false;
    }
    return !anyFailed;
}

} // namespace ZELStudio
