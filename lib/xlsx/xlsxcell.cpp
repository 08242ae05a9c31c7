#include "xlsxcell.h"

#include "internal/xlsxformuladata.h"

namespace QXlsx {

Cell::~Cell() = default;

QString Cell::formula() const
{
    return m_formula ? m_formula->text : QString();
}

} // namespace QXlsx
