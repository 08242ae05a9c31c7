#pragma once

// Small shared services of the commissioning pages: a parameter's range
// as shown next to its input (integer type limits as powers of two), the
// cleaned display name and standard error text of a parameter operation,
// and the runner of a list of single-parameter transfers that asks the
// user whether to go on after a failure.

#include <QString>
#include <QVector>

#include <functional>
#include <utility>

class QWidget;

namespace ZELStudio {

class DeviceFunctionBase;

class DeviceFunctionRangeFormat
{
public:
    DeviceFunctionRangeFormat() = delete;

    // The integer type limits become "2^31-1" and the like; anything else
    // is returned trimmed.
    static QString formatBound(QString bound);
    static std::pair<QString, QString> getDisplayRange(DeviceFunctionBase* host, const QString& parameterName,
                                                       const QString& identifier);
    static std::pair<QString, QString> getDisplayRange(std::pair<QString, QString> range, int decimals);
    // "(min~max)", or empty when both are empty or equal.
    static QString buildRangeLabelText(const QString& minimum, const QString& maximum);
};

// One transfer of a sequence: performs it, fills the error text on failure.
struct DeviceFunctionSequentialParamOp {
    QString displayName;
    std::function<bool(QString&)> operation;
    std::function<void()> afterSuccess;
};

// Trimmed, without trailing colons (ASCII or full-width).
QString deviceFunctionNormalizeParamDisplayName(QString name);
// "<name>\n<reason>", or the reason alone; "Operator failed" without a reason.
QString deviceFunctionFormatParamErrorMessage(const QString& name, const QString& error);
// Runs the operations in order. After a failure with a text and showErrors
// set, asks whether to continue (or reports the last one); true only when
// every operation succeeded.
bool runDeviceFunctionSequentialParamOps(QWidget* parent, const QVector<DeviceFunctionSequentialParamOp>& ops,
                                         bool showErrors);

} // namespace ZELStudio
