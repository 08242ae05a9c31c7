// The axis mapping header of a motion controller's build: one C macro per
// axis and drive value giving the call that fetches the value from the PLC
// memory, so that the run time's C side finds each axis's process data.

#include "store/atomicfilewriter.h"
#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

#include "dataTypeConversion.h"
#include "directAddress.h"
#include "devicefactory.h"
#include "log.h"

#include <QDir>
#include <QSet>


namespace ZELStudio {

namespace {

// The language table of the descriptions' English texts.
constexpr int kEnglishTable = 1;

struct MappingOption {
    int number = 0;
    QString label; // English
};

// The options of an enumeration of the axis's types with their English
// labels: a macro name must not change with the language the program runs
// in, or the C code using it would stop compiling.
QVector<MappingOption> englishOptions(const std::shared_ptr<HardwareConfiguration>& axis, const QString& typeName)
{
    QVector<MappingOption> options;
    if (!axis)
        return options;
    const auto enumeration = extendTypeCast<EnumExtendType>(axis->typeNode.extendTypes.value(typeName));
    if (!enumeration)
        return options;
    const auto table = axis->languageStrings.languages.find(kEnglishTable);
    for (const auto& option : enumeration->enumValues) {
        if (!option)
            continue;
        const QString key = option->identifier.contains(QLatin1Char(':'))
            ? option->identifier.section(QLatin1Char(':'), 1, 1)
            : option->identifier;
        QString label = option->visibleName;
        if (table != axis->languageStrings.languages.end()) {
            const auto text = table->second.find(key);
            if (text != table->second.end())
                label = text->second;
        }
        options.append({ZELParserManager::optionNumber(option->value), label});
    }
    return options;
}

// A C identifier: every character outside [A-Za-z0-9_] becomes "_".
QString macroName(const QString& text)
{
    QString name = text.toUpper();
    for (QChar& c : name) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        if (!keep)
            c = QLatin1Char('_');
    }
    return name;
}

} // namespace

bool ZELParserManager::generateAxisMappingFileByMC(const QString& directory, const QString& deviceName,
                                                   QStringList* clashes) const
{
    const auto device = getDevice(deviceName);
    if (!device || !device->hardwareConfiguration)
        return false;
    if (!DeviceFactory::isMotionControlType(
            DeviceTreeWalk::decimalOrZero(device->hardwareConfiguration->device.identification.type)))
        return true;

    // Every axis is written with the options of the first.
    const auto first = device->axes.empty() ? nullptr : device->axes.front();
    const QVector<MappingOption> outputs = englishOptions(first, QStringLiteral("OutputMappingOption"));
    const QVector<MappingOption> inputs = englishOptions(first, QStringLiteral("InputMappingOption"));

    QByteArray text;
    QSet<QString> written;
    const auto appendLines = [&](const QString& axisName, const std::vector<std::shared_ptr<Parameter>>& mappings,
                                 const QVector<MappingOption>& options, const char* direction, const char* area) {
        for (const MappingOption& option : options) {
            const QString name =
                macroName(QStringLiteral("%1__%2_%3_%4").arg(QStringLiteral("_AXISOBJECT"), axisName,
                                                             QLatin1String(direction), option.label));
            if (written.contains(name)) {
                const QString clash = QStringLiteral("Axis mapping macro %1 of axis \"%2\" of device \"%3\" is made "
                                                     "twice; only its first definition is written")
                                          .arg(name, axisName, deviceName);
                ZELLogger::writeLogInfo(2, clash, false);
                if (clashes)
                    clashes->append(clash);
                continue;
            }
            written.insert(name);
            QString value = QStringLiteral("0");
            for (const auto& mapping : mappings) {
                if (DeviceTreeWalk::decimalOrZero(getParameterValue(mapping, QStringLiteral("ObjIndex")))
                    != option.number)
                    continue;
                value = QStringLiteral("SYS_MEM_GET_BY_ID(%1,%2,%3,&result)")
                            .arg(QLatin1String(area))
                            .arg(getStartAddress(getParameterValue(mapping, QStringLiteral("Address"))))
                            .arg(getDataTypeByteSize(QStringLiteral("std:")
                                                     + getParameterValue(mapping, QStringLiteral("DataType"))));
                break;
            }
            text += QStringLiteral("#define %1 %2\n").arg(name, value).toLocal8Bit();
        }
    };
    for (const auto& axis : device->axes) {
        if (!axis)
            continue;
        const auto mappings = getParametersByType(axis, QStringLiteral("PROCESSDATAMAPPINGSET"));
        appendLines(axis->name, mappings, outputs, "out_to_drive", "IEC_OUTPUT_PARAMETER_ID");
        appendLines(axis->name, mappings, inputs, "in_from_drive", "IEC_INPUT_PARAMETER_ID");
    }

    QString error;
    if (!AtomicFileWriter::write(QDir(directory).filePath(QStringLiteral("AxisMappingDefine.h")), text, &error)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("AxisMappingDefine.h not written: %1").arg(error), false);
        return false;
    }
    return true;
}

} // namespace ZELStudio
