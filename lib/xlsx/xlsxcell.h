#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace QXlsx {

class Worksheet;
namespace Internal {
class WorksheetParser;
class WorksheetSerializer;
struct FormulaData;
}

// One cell of a worksheet. value() is a double for numbers, a QString for
// text (and for error values such as "#DIV/0!"), a bool for booleans; for a
// formula cell it is the value the producing program stored with it.
// A Cell pointer stays valid until the cell is cleared, its sheet is deleted
// or the Document is destroyed; writing a value to the cell changes it in place.
class Cell
{
public:
    enum class Type : quint8 {
        Blank,   // holds a look but no value
        Number,
        String,
        Boolean,
        Error,
        FormulaString, // text result of a formula
    };

    Cell() = default;
    Cell(const Cell &) = default;
    Cell &operator=(const Cell &) = default;
    ~Cell();

    QVariant value() const { return m_value; }
    Type type() const { return m_type; }
    bool hasFormula() const { return m_formula != nullptr; }
    QString formula() const; // text of the formula without "=", empty when none

private:
    friend class Worksheet;
    friend class Internal::WorksheetParser;
    friend class Internal::WorksheetSerializer;

    QVariant m_value;
    std::shared_ptr<const Internal::FormulaData> m_formula;
    int m_styleIndex = 0;        // style of the file the cell was read from
    int m_format = -1;           // index into its sheet's own formats, or -1
    int m_sharedString = -1;     // index in the file's string table while unchanged
    Type m_type = Type::Blank;
};

} // namespace QXlsx
