#pragma once

// The line grammar of declaration text: section start lines, one
// declaration per line with comments after "//" or between "(*" and "*)"
// on the same line, and enumeration elements. Each reader fills a
// VarAttribute or refuses the line, with a reason text for the refusals a
// user needs explained (address range, read-only areas). The declaration
// editor walks its text with it; the type search reads lines with it too.

#include "varattribute.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELEditor {

// The names declared so far in one read of a text; names compare without
// regard to letter case.
class DeclaredNames
{
public:
    DeclaredNames() = default;
    explicit DeclaredNames(const QList<ZELStudio::VarAttribute>& declarations)
    {
        for (const ZELStudio::VarAttribute& declaration : declarations)
            add(declaration.name);
    }
    bool contains(const QString& name) const { return m_upper.contains(name.toUpper()); }
    void add(const QString& name) { m_upper.insert(name.toUpper()); }

private:
    QSet<QString> m_upper;
};

class DeclarationParser
{
    Q_DECLARE_TR_FUNCTIONS(ZELEditor::DeclarationParser)

public:
    DeclarationParser(const QString& deviceName, ZELLibManage::LibManagerViewer* libraries);

    void setDeviceName(const QString& name)
    {
        m_deviceName = name;
        m_zoneLimits.clear();
    }
    QString deviceName() const { return m_deviceName; }

    // A section start ("VAR_INPUT RETAIN"): the first word is the category,
    // the others (only CONSTANT, RETAIN and PERSISTENT, letter case
    // significant) the flag joined by single blanks.
    static bool handleVarStart(const QString& line, QString& category, QString& flag);
    static bool checkRetain(const QStringList& words);
    // Splits a line into its code part (a block comment before the ";"
    // becomes blanks, so later characters keep their columns) and its
    // comment; true when a ";" was seen and no block comment is left open.
    static bool commentFilter(const QString& line, QString& code, QString& comment);

    // One declaration line against the declarations accepted before it.
    bool handleOneVar(const QString& line, ZELStudio::VarAttribute& attribute,
                      const DeclaredNames& accepted, QString& error) const;
    // The part before the colon: a name, or a name AT an address.
    bool handleNameAddress(const QString& text, ZELStudio::VarAttribute& attribute,
                           const DeclaredNames& accepted, QString& error) const;
    static bool checkName(const QString& name, const DeclaredNames& accepted);
    // A direct address against the zone limits of the device.
    bool checkAddress(const QString& address, QString& error) const;
    // The part after the colon: type and initial value.
    bool handleValueDataType(const QString& text, ZELStudio::VarAttribute& attribute, QString& error) const;
    static bool checkDataType(const QString& type);
    static void handleArrayDataType(ZELStudio::VarAttribute& attribute);
    // One enumeration element ("RED := 1, // note").
    bool handleEnumVar(const QString& line, ZELStudio::VarAttribute& attribute,
                       const DeclaredNames& accepted, QString& error) const;

    // Starts a read of a whole text: the zone limits are asked once per read.
    void beginWalk() { m_zoneLimits.clear(); }

    // Whether the library knows a function block of that name.
    bool isFunctionBlock(const QString& name) const;

private:
    // With "default/fbinstbound" = 1 a function block instance (or a
    // structure holding one) may not be located.
    bool locatedFunctionBlock(const ZELStudio::VarAttribute& attribute) const;

    int zoneLimit(const QString& zone) const;

    QString m_deviceName;
    mutable QHash<QString, int> m_zoneLimits;
    ZELLibManage::LibManagerViewer* m_libraries = nullptr;
};

} // namespace ZELEditor
