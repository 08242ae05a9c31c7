#pragma once

// OPC UA symbol configurations: which variables of a controller's program
// its server publishes, and with which access.

#include <QDataStream>
#include <QMap>
#include <QString>

#include <memory>

namespace ZELStudio {

class SymbolStructure
{
public:
    QString name;
    QString accessPermission = QStringLiteral("3"); // 1 read, 2 write, 3 both
    QString selected = QStringLiteral("0");
};

class SymbolConfigStructure
{
public:
    // Stores the symbol under its name in upper case, replacing any other
    // symbol whose name differs only in case. A null symbol is ignored.
    void addSymbol(std::shared_ptr<SymbolStructure> symbol);
    static QString symbolKey(const QString& name) { return name.toUpper(); }

    QString name;
    QString reserved = QStringLiteral("1");
    QMap<QString, std::shared_ptr<SymbolStructure>> symbols;
};

QDataStream& operator<<(QDataStream& stream, const SymbolStructure& symbol);
QDataStream& operator>>(QDataStream& stream, SymbolStructure& symbol);
QDataStream& operator<<(QDataStream& stream, const SymbolConfigStructure& config);
QDataStream& operator>>(QDataStream& stream, SymbolConfigStructure& config);

} // namespace ZELStudio
