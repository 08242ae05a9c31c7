// Initial values of the global motion objects of a motion controller: one
// "LogicAxis" per axis and one "MC_Cam_Ref" per cam, written as IEC
// structure initialisers over the built-in structure table, and the motion
// task (id and period) that drives an axis or the EtherCAT master.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

#include "builtinstructmanager.h"
#include "calcsamplespoint.h"
#include "structinitialiser.h"

#include <limits>

namespace ZELStudio {

using DeviceTreeWalk::decimalOrZero;

namespace {

const QString kAxisConfigParameter = QStringLiteral("AxisConfigParameter");
const QString kBusCycleTaskParameter = QStringLiteral("BusCycleTaskConfigParameter");
const QString kBusCycleTask = QStringLiteral("BusCycleTask");
constexpr qint64 kDefaultPeriodUs = 1000;

// The structure of that name in the built-in table, or null.
const DUTContent* builtInStructure(const QString& typeName)
{
    const DUTContent* type = BuiltInStructManager::find(typeName);
    return type && type->kind == DUTStruct ? type : nullptr;
}

QString quoted(const QString& text)
{
    return QStringLiteral("'%1'").arg(text);
}

// One unit of a duration literal.
struct DurationUnit {
    const char* letters;
    qint64 nanoseconds;
};

// Longest letters first, so that "MS" is not read as minutes.
const DurationUnit kUnits[] = {
    {"MS", 1000000LL},          {"US", 1000LL}, {"NS", 1LL}, {"D", 86400000000000LL},
    {"H", 3600000000000LL},     {"M", 60000000000LL},        {"S", 1000000000LL},
};

// Rank of a unit from days (0) down to nanoseconds (6): units must follow
// each other in that order, each at most once.
int rankOf(const DurationUnit& unit)
{
    switch (unit.nanoseconds) {
    case 86400000000000LL:
        return 0;
    case 3600000000000LL:
        return 1;
    case 60000000000LL:
        return 2;
    case 1000000000LL:
        return 3;
    case 1000000LL:
        return 4;
    case 1000LL:
        return 5;
    default:
        return 6;
    }
}

} // namespace

// ----------------------------------------------------------- initialisers

QString ZELParserManager::generateAxisObjectInitValue(const QMap<QString, QString>& values, const DUTContent& type,
                                                      const QString& prefix) const
{
    return buildStructInitialiser(values, type, prefix);
}

QString ZELParserManager::getAxisObjectInitValue(const QString& deviceName, const QString& axisName,
                                                 const QString& typeName) const
{
    const auto axis = getAxis(deviceName, axisName);
    const DUTContent* type = builtInStructure(typeName);
    if (!axis || !type)
        return QString();

    const auto setting = [&](const char* identifier) {
        return getIdentifierValue(axis, QString(), kAxisConfigParameter, QLatin1String(identifier));
    };
    QMap<QString, QString> values;
    const auto put = [&](const QString& member, const QString& value) {
        values.insert((axisName + QStringLiteral(".axis.") + member).toUpper(), value);
    };

    put(QStringLiteral("axis_name"), quoted(axisName));
    put(QStringLiteral("axis_id"), setting("AxisNumber"));
    switch (decimalOrZero(setting("AxisType"))) {
    case 51502:
        put(QStringLiteral("axis_type"), QStringLiteral("FIELD_ENCODER_BUS"));
        break;
    case 51503:
        put(QStringLiteral("axis_type"), QStringLiteral("LOCAL_HS_PULSE"));
        break;
    case 51504:
        put(QStringLiteral("axis_type"), QStringLiteral("LOCAL_HS_AXIS"));
        break;
    default:
        put(QStringLiteral("axis_type"), QStringLiteral("FIELD_DS402_BUS"));
        break;
    }
    put(QStringLiteral("motion_range_type"),
        setting("ModeSettings") == QLatin1String("1") ? QStringLiteral("MODULO") : QStringLiteral("FINITE"));
    put(QStringLiteral("modulo_value"), setting("ModuloCycle"));

    static const char* const units[] = {"MILLIMETER", "CENTIMETER", "METER", "DEGREE", "PULSE"};
    const int unit = decimalOrZero(setting("Unit"));
    put(QStringLiteral("unit_params.user_unit"), QLatin1String(unit >= 1 && unit <= 4 ? units[unit] : units[0]));
    put(QStringLiteral("unit_params.pluse_per_rev"), setting("TurnOncePulseNum"));
    put(QStringLiteral("unit_params.increment_per_rev"), setting("TurnOnceMovement"));
    const bool gear = decimalOrZero(setting("IsUseGear")) != 0;
    put(QStringLiteral("unit_params.is_gear_used"), gear ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    put(QStringLiteral("unit_params.gear_ratio_numerator"),
        gear ? setting("GearRatioMolecule") : QStringLiteral("1"));
    put(QStringLiteral("unit_params.gear_ratio_inv_denominator"),
        gear ? setting("GearRatioDenominator") : QStringLiteral("1"));

    put(QStringLiteral("limit_params.soft_limit_enabled"),
        setting("SoftwareLimits") == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    put(QStringLiteral("limit_params.positive_pos_limit"), setting("PositiveLimitValue"));
    put(QStringLiteral("limit_params.negative_pos_limit"), setting("NegativeLimitValue"));

    put(QStringLiteral("kinematics_params.max_vel"), setting("MaxSpeed"));
    put(QStringLiteral("kinematics_params.max_jog_vel"), setting("JogMaxSpeed"));
    put(QStringLiteral("kinematics_params.max_acc"), setting("MaxAcceleration"));
    put(QStringLiteral("kinematics_params.max_dec"), setting("MaxDeceleration"));
    put(QStringLiteral("kinematics_params.max_Jerk"), setting("Jerk"));

    put(QStringLiteral("lag_detec.en_lag_detection"),
        setting("LagLimitEnable") == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    put(QStringLiteral("lag_detec.lag_limit"), setting("LagLimit"));
    put(QStringLiteral("stop_params.stop_dec"), setting("SoftwareLimitsDeceleration"));
    put(QStringLiteral("stop_params.stop_dis"), setting("MaxDistance"));

    int taskId = -1;
    qint64 period = kDefaultPeriodUs;
    getTimerTaskIDAndPeriodForMC(deviceName, getIdentifierValue(axis, QString(), kBusCycleTaskParameter, kBusCycleTask),
                                 taskId, period);
    put(QStringLiteral("period"), taskPeriodSeconds(period));
    put(QStringLiteral("task_id"), QString::number(taskId));
    put(QStringLiteral("is_real_mode"),
        setting("VirtualAxisMode") == QLatin1String("1") ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
    put(QStringLiteral("vel_ramp_type"),
        decimalOrZero(setting("VelocityRamp")) == 1 ? QStringLiteral("QUADRATIC") : QStringLiteral("TRAPEZOID"));

    const QString initialiser = generateAxisObjectInitValue(values, *type, axisName);
    return initialiser.isEmpty() ? QString() : QLatin1Char('(') + initialiser + QLatin1Char(')');
}

QString ZELParserManager::getCamObjectInitValue(const QString& deviceName, const QString& camName,
                                                const QString& typeName) const
{
    const auto cam = getCamData(deviceName, camName);
    const DUTContent* type = builtInStructure(typeName);
    if (!cam || !type)
        return QString();

    QString tableType;
    QString elements;
    QString interpolation;
    switch (decimalOrZero(cam->camConfig->compileType)) {
    case 1:
        tableType = QStringLiteral("X");
        elements = cam->camConfig->arrayElement;
        interpolation = QStringLiteral("CUBIC");
        break;
    case 2:
        tableType = QStringLiteral("XY");
        elements = cam->camConfig->arrayElement;
        interpolation = QStringLiteral("CUBIC");
        break;
    default:
        tableType = QStringLiteral("XYVA");
        elements = QString::number(CalcSamplesPoint::getCamTableDataItemCount(cam));
        break;
    }

    QMap<QString, QString> values;
    const auto put = [&](const char* member, const QString& value) {
        values.insert((camName + QLatin1Char('.') + QLatin1String(member)).toUpper(), value);
    };
    put("TableType", tableType);
    put("VarType", QStringLiteral("LREAL_VAR"));
    put("Start", cam->camConfig->masterStartPos);
    put("End", cam->camConfig->masterEndPos);
    put("Elements", elements);
    put("Tappets", QStringLiteral("0"));
    put("CAMName", quoted(camName));
    if (!interpolation.isEmpty())
        put("InterpolationQuality", interpolation);

    const QString initialiser = generateAxisObjectInitValue(values, *type, camName);
    return initialiser.isEmpty() ? QString() : QLatin1Char('(') + initialiser + QLatin1Char(')');
}

// ------------------------------------------------------------- motion task

void ZELParserManager::getTimerTaskIDAndPeriodForMC(const QString& deviceName, const QString& taskName, int& id,
                                                    qint64& period) const
{
    id = -1;
    period = -1;
    bool chosen = false;
    const auto device = getDevice(deviceName);
    if (device) {
        const auto& tasks = device->taskConfig.tasks;
        for (int i = 0; i < int(tasks.size()); ++i) {
            const auto& task = tasks[size_t(i)];
            if (!task)
                continue;
            const bool cyclic = task->taskType() == IntervalTask;
            const qint64 p = cyclic ? calcTaskPeriod(task->interval.toUpper()) : 0;
            // A cyclic task without a readable interval is no candidate for
            // the fastest: it would hand its id with an invented period.
            if (cyclic && p > 0 && (!chosen || p < period)) {
                chosen = true;
                period = p;
                id = i + 1;
            }
            if (task->name.compare(taskName, Qt::CaseInsensitive) == 0) {
                id = i + 1;
                period = p;
                if (cyclic)
                    break;
                id = -1;
                period = kDefaultPeriodUs;
                return;
            }
        }
    }
    if (period <= 0)
        period = kDefaultPeriodUs;
}

bool ZELParserManager::getEtherCATBindTaskID(const QString& deviceName, int& id) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    const auto master = DeviceTreeWalk::busProtocol(*device, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
    if (!master)
        return false;
    const QString taskName =
        getIdentifierValue(master->hardwareConfiguration, QString(), kBusCycleTaskParameter, kBusCycleTask);
    int taskId = -1;
    qint64 period = 0;
    getTimerTaskIDAndPeriodForMC(deviceName, taskName, taskId, period);
    id = taskId;
    return true;
}

qint64 ZELParserManager::calcTaskPeriod(const QString& literal)
{
    // T#, TIME#, LT# or LTIME#, then number-unit pairs from days down to
    // nanoseconds with optional "_" between digits; only the last number
    // may carry a fraction (T#1.5S). Anything else is no duration: 0.
    const QString text = literal.trimmed().toUpper();
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return 0;
    const QString prefix = text.left(hash);
    if (prefix != QLatin1String("T") && prefix != QLatin1String("TIME") && prefix != QLatin1String("LT")
        && prefix != QLatin1String("LTIME"))
        return 0;
    QString body = text.mid(hash + 1);
    body.remove(QLatin1Char('_'));
    if (body.isEmpty())
        return 0;

    constexpr int kMaxDigits = 18;
    __int128 totalNs = 0;
    int lastRank = -1;
    bool fractionSeen = false;
    int pos = 0;
    while (pos < body.size()) {
        if (fractionSeen)
            return 0;
        const int start = pos;
        while (pos < body.size() && body.at(pos).isDigit())
            ++pos;
        const QString whole = body.mid(start, pos - start);
        QString fraction;
        if (pos < body.size() && body.at(pos) == QLatin1Char('.')) {
            const int fractionStart = ++pos;
            while (pos < body.size() && body.at(pos).isDigit())
                ++pos;
            fraction = body.mid(fractionStart, pos - fractionStart);
            if (fraction.isEmpty())
                return 0;
            fractionSeen = true;
        }
        if (whole.isEmpty() || whole.size() > kMaxDigits || fraction.size() > kMaxDigits)
            return 0;
        const DurationUnit* unit = nullptr;
        for (const DurationUnit& candidate : kUnits) {
            if (body.midRef(pos).startsWith(QLatin1String(candidate.letters))) {
                unit = &candidate;
                break;
            }
        }
        if (!unit || rankOf(*unit) <= lastRank)
            return 0;
        lastRank = rankOf(*unit);
        pos += int(qstrlen(unit->letters));
        totalNs += __int128(whole.toLongLong()) * unit->nanoseconds;
        if (!fraction.isEmpty()) {
            __int128 scale = 1;
            for (int i = 0; i < fraction.size(); ++i)
                scale *= 10;
            totalNs += (__int128(fraction.toLongLong()) * unit->nanoseconds + scale / 2) / scale;
        }
    }
    const __int128 totalUs = (totalNs + 500) / 1000;
    if (totalUs > std::numeric_limits<qint64>::max())
        return 0;
    return qint64(totalUs);
}

QString ZELParserManager::taskPeriodSeconds(qint64 microseconds)
{
    const bool negative = microseconds < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(microseconds) : quint64(microseconds);
    QString fraction = QStringLiteral("%1").arg(magnitude % 1000000, 6, 10, QLatin1Char('0'));
    while (fraction.size() > 3 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 1000000) + QLatin1Char('.')
        + fraction;
}

} // namespace ZELStudio
