// Online values and prepared values of the debug session.

#include "debugmodule.h"

#include <cstring>

namespace ZELDebugger {

namespace {

// Little-endian bytes of the record, at most 8, as an unsigned number.
quint64 rawValue(const ZELStudio::VariableInfo& record, int size)
{
    quint64 value = 0;
    const int count = qMin<int>(size, int(record.valueBytes.size()));
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | record.valueBytes[size_t(i)];
    return value;
}

qint64 signExtended(quint64 value, int size)
{
    const int shift = 64 - 8 * size;
    return qint64(value << shift) >> shift;
}

QString integerText(quint64 bits, int size, bool isSigned, ZELStudio::ShowMode mode)
{
    switch (mode) {
    case ZELStudio::ShowBinary:
        return QStringLiteral("2#") + QString::number(bits, 2);
    case ZELStudio::ShowHexadecimal:
        return QStringLiteral("16#") + QString::number(bits, 16).toUpper();
    case ZELStudio::ShowDecimal:
        break;
    }
    return isSigned ? QString::number(signExtended(bits, size)) : QString::number(bits);
}

} // namespace

QString DebugModule::getValue(const ZELStudio::VariableInfo& record, ZELStudio::ShowMode mode) const
{
    struct Kind { int size; bool isSigned; };
    // The elementary types by their type code: BOOL 0, SINT 1, INT 2,
    // DINT 3, LINT 4, USINT 5, UINT 6, UDINT 7, ULINT 8, BYTE 9, WORD 10,
    // DWORD 11, LWORD 12.
    static const Kind integers[] = {{1, false}, {1, true},  {2, true},  {4, true},  {8, true},
                                    {1, false}, {2, false}, {4, false}, {8, false}, {1, false},
                                    {2, false}, {4, false}, {8, false}};
    if (record.valueBytes.empty())
        return QString();
    if (record.typeCode == 0)
        return (record.valueBytes.front() & (record.bitMask ? record.bitMask : 1)) ? QStringLiteral("TRUE")
                                                                                   : QStringLiteral("FALSE");
    if (record.typeCode > 0 && record.typeCode <= 12) {
        const Kind kind = integers[record.typeCode];
        return integerText(rawValue(record, kind.size), kind.size, kind.isSigned, mode);
    }
    if (record.typeCode == 13 && record.valueBytes.size() >= 4) {
        const quint32 bits = quint32(rawValue(record, 4));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return QString::number(double(value));
    }
    if (record.typeCode == 14 && record.valueBytes.size() >= 8) {
        const quint64 bits = rawValue(record, 8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return QString::number(value);
    }
    return QString();
}

void DebugModule::setPreparedValue(const QString& deviceName, const QString& pou, const QString& var,
                                   const QString& value, int tag, bool, ZELStudio::ShowMode)
{
    const QString key = (var.startsWith(QLatin1String("CONFIG__")) ? QStringLiteral("CONFIG.") + var
                                                                      : pou + QLatin1Char('.') + var)
                            .toUpper();
    auto& entries = m_prepared[deviceName];
    if (value.isEmpty())
        entries.remove(key);
    else
        entries.insert(key, {value, tag});
}

std::pair<QString, int> DebugModule::getPreparedValue(const QString& deviceName, const QString& key) const
{
    return m_prepared.value(deviceName).value(key, {QString(), 0});
}

void DebugModule::clearVarPreparedValue(const QString& deviceName)
{
    m_prepared.remove(deviceName);
}

void DebugModule::clearVarPreparedValue(const QString& deviceName, const QString& key)
{
    auto found = m_prepared.find(deviceName);
    if (found != m_prepared.end())
        found->remove(key);
}

} // namespace ZELDebugger
