// Initial values of the global motion objects of a motion controller: one
// "LogicAxis" per axis and one "MC_Cam_Ref" per cam, written as IEC
// structure initialisers over the built-in structure table, and the motion
// task (id and period) that drives an axis or the EtherCAT master.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

#include "builtinstructmanager.h"
#include "calcsamplespoint.h"
#include "structinitialiser.h"
#include "validationExpressions.h"

#include <QRegularExpression>


namespace ZELStudio {

using DeviceTreeWalk::decimalOrZero;

namespace {

const QString kAxisConfigParameter = QStringLiteral("AxisConfigParameter");
const QString kBusCycleTaskParameter = QStringLiteral("BusCycleTaskConfigParameter");
const QString kBusCycleTask = QStringLiteral("BusCycleTask");
constexpr qint64 kDefaultPeriodUs = 1000;
const QString kMotionControlAxisType = QStringLiteral("51402");

// "Unit" counts differently by axis family: the motion-control axis page
// offers the degree as 3 and the pulse as 4, the pulse axis page stores
// "Pulse" as 3 and has no degree. Any number outside a table is the
// millimetre.
QLatin1String userUnit(const QString& axisType, int unit)
{
    static const char* const motionControl[] = {"MILLIMETER", "CENTIMETER", "METER", "DEGREE", "PULSE"};
    static const char* const pulse[] = {"MILLIMETER", "CENTIMETER", "METER", "PULSE"};
    if (axisType.trimmed() == kMotionControlAxisType)
        return QLatin1String(unit >= 0 && unit < 5 ? motionControl[unit] : motionControl[0]);
    return QLatin1String(unit >= 0 && unit < 4 ? pulse[unit] : pulse[0]);
}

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

// The units of an interval literal, from days down to microseconds, each
// with its shared pattern, its letters and its microseconds.
struct PeriodUnit {
    const QRegularExpression& pattern;
    const char* letters;
    qint64 microseconds;
};

const PeriodUnit kPeriodUnits[] = {
    {reDay, "D", 86400000000LL}, {reHour, "H", 3600000000LL}, {reMin, "M", 60000000LL},
    {reSec, "S", 1000000LL},     {reMs, "MS", 1000LL},        {reUs, "US", 1LL},
};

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

    put(QStringLiteral("unit_params.user_unit"),
        userUnit(axis->device.identification.type, decimalOrZero(setting("Unit"))));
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
    // Each unit adds the number of its first match, searched from the
    // second character on (past the "T" of "T#"). The patterns need a digit
    // or the end after the unit, so the 4MS of T#4MS is neither minutes nor
    // seconds. Units out of order or repeated are not refused: the first
    // match of each counts, so T#5MS1S is 1005000 and T#1S1S 1000000.
    if (literal.isEmpty())
        return 0;
    qint64 total = 0;
    for (const PeriodUnit& unit : kPeriodUnits) {
        const QRegularExpressionMatch match = unit.pattern.match(literal, 1);
        if (!match.hasMatch())
            continue;
        const QString matched = match.captured(0);
        const qint64 count = matched.left(matched.indexOf(QLatin1String(unit.letters))).toLongLong();
        qint64 part = 0;
        // A period beyond the 64-bit range is no period at all.
        if (__builtin_mul_overflow(count, unit.microseconds, &part) || __builtin_add_overflow(total, part, &total))
            return 0;
    }
    return total;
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
