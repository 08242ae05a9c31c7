#pragma once

// The editors' value form of one variable declaration: what the declaration
// text, the variable table, the online tree and the LD/FBD scene hand each
// other through the variable manager. The oscilloscope's PLC channel
// record carries one as well.

#include "variable.h"

#include <QString>

#include <utility>
#include <vector>

namespace ZELStudio {

class VarAttribute
{
public:
    using Bounds = std::vector<std::pair<QString, QString>>; // lower, upper bound texts

    VarAttribute() = default;
    VarAttribute(const QString& scope, const QString& name, const QString& type, const QString& address,
                 const QString& initialValueText, const QString& attributes, const QString& documentation,
                 const QString& arrayElementType, const Bounds& dimensions, const InitialValue& initialValue)
        : scope(scope)
        , name(name)
        , type(type)
        , address(address)
        , initialValueText(initialValueText)
        , attributes(attributes)
        , documentation(documentation)
        , arrayElementType(arrayElementType)
        , dimensions(dimensions)
    {
        this->initialValue = initialValue;
    }
    // A copy shares the parsed initial value with its source (an
    // InitialValue compares by the identity of its parts), so a copied
    // declaration list compares equal to the list it came from.
    VarAttribute(const VarAttribute& other) { *this = other; }
    VarAttribute& operator=(const VarAttribute& other) = default;

    // The declaration itself: everything but the online and prepared value
    // texts and the three trailing members.
    bool sameDeclaration(const VarAttribute& other) const
    {
        return scope == other.scope && name == other.name && type == other.type && address == other.address
            && initialValueText == other.initialValueText && attributes == other.attributes
            && documentation == other.documentation && arrayElementType == other.arrayElementType
            && dimensions == other.dimensions && sameInitialValue(other);
    }
    // Two parsed initial values are the same when they are the very same
    // parts, or both hold nothing (every declaration read from text starts
    // with an empty one of its own).
    bool sameInitialValue(const VarAttribute& other) const
    {
        return initialValue == other.initialValue || (initialValue.isEmpty() && other.initialValue.isEmpty());
    }
    bool operator==(const VarAttribute& other) const { return sameDeclaration(other); }
    bool operator!=(const VarAttribute& other) const { return !sameDeclaration(other); }

    QString scope;            // the section keyword: "VAR", "VAR_INPUT", "VAR_GLOBAL", ...
    QString name;
    QString type;
    QString address;          // "%IX0.1", empty when not located
    QString initialValueText;
    QString attributes;       // the section's attribute words: "RETAIN CONSTANT", ...
    QString documentation;    // the declaration's comment
    QString onlineValue;      // the value read from the PLC, as shown
    QString preparedValue;    // the value typed for the next write or force
    QString arrayElementType;
    Bounds dimensions;        // one pair per array dimension
    InitialValue initialValue;
    QString extraText1;
    int extraNumber = 0;
    QString extraText2;
};

} // namespace ZELStudio
