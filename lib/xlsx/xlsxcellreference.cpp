#include "xlsxcellreference.h"

namespace QXlsx {

CellReference::CellReference(int row, int column)
    : m_row(row), m_column(column)
{
}

CellReference::CellReference(const char *text)
    : CellReference(QString::fromLatin1(text))
{
}

CellReference::CellReference(const QString &text)
{
    int i = 0;
    const int n = text.size();
    if (i < n && text.at(i) == QLatin1Char('$'))
        ++i;
    int column = 0;
    int letters = 0;
    while (i < n) {
        const QChar ch = text.at(i).toUpper();
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z'))
            break;
        column = column * 26 + (ch.unicode() - 'A' + 1);
        ++i;
        if (++letters > 3)
            return;
    }
    if (i < n && text.at(i) == QLatin1Char('$'))
        ++i;
    int row = 0;
    int digits = 0;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        row = row * 10 + (text.at(i).unicode() - '0');
        ++i;
        if (++digits > 7)
            return;
    }
    if (i != n || letters == 0 || digits == 0)
        return;
    m_row = row;
    m_column = column;
    if (!isValid()) {
        m_row = -1;
        m_column = -1;
    }
}

bool CellReference::isValid() const
{
    return m_row >= 1 && m_row <= MaxRowCount && m_column >= 1 && m_column <= MaxColumnCount;
}

QString CellReference::columnName(int column)
{
    if (column < 1 || column > MaxColumnCount)
        return QString();
    QString name;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.prepend(QLatin1Char(char('A' + rest)));
        column = (column - 1) / 26;
    }
    return name;
}

QString CellReference::toString() const
{
    if (!isValid())
        return QString();
    return columnName(m_column) + QString::number(m_row);
}

} // namespace QXlsx
