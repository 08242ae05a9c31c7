#include "inputLineEdit.h"

#include "base/haldenuimanager.h"

#include <QEvent>
#include <QRegExpValidator>

#include <cmath>

namespace {
QString themeColor(const char* key)
{
    return HaldenUIManager::instance()->getColorValue(QLatin1String(key));
}
} // namespace

InputLineEdit::InputLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    m_focusInStyle = QStringLiteral("background-color: %1;").arg(themeColor("QCOMBOBOX_ON_BKGROUND"));
    m_focusOutStyle = QStringLiteral("background-color: %1;").arg(themeColor("QLINE_EDIT_BKGROUND"));
    m_disabledStyle = QStringLiteral("color: %1; background-color: %2;")
                          .arg(themeColor("QLINE_EDIT_FONT_BKGROUND_DISABLED"), themeColor("QLINE_EDIT_BORDER_BKGROUND"));
    m_readOnlyStyle = QStringLiteral("color: %1; background-color: %2;")
                          .arg(themeColor("QLINE_EDIT_FONT_BKGROUND_DISABLED"), themeColor("QLINE_EDIT_BKGROUND"));
    updateAppearance();
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("-?\\d+")), this));
    connect(this, &QLineEdit::returnPressed, this, &InputLineEdit::onReturnPressed);
}

void InputLineEdit::setValueRange(QVariant min, QVariant max)
{
    m_minValue = std::move(min);
    m_maxValue = std::move(max);
    m_rangeSet = true;
}

void InputLineEdit::setDecimalPoint(int places)
{
    m_decimalPlaces = places;
    if (places <= 0)
        return;
    const QString pattern = QStringLiteral("-?(?:\\d+\\.?\\d{0,%1}|\\.\\d{0,%1})?").arg(places);
    setValidator(new QRegExpValidator(QRegExp(pattern), this));
}

void InputLineEdit::setExpression(const QString& pattern)
{
    setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this));
}

bool InputLineEdit::textInRange(const QString& text) const
{
    bool ok = false;
    if (m_minValue.userType() == QMetaType::ULongLong) {
        const qulonglong value = text.toULongLong(&ok, 10);
        return ok && m_minValue.toULongLong() <= value && value <= m_maxValue.toULongLong();
    }
    if (m_minValue.userType() == QMetaType::Double) {
        double value = text.toDouble(&ok);
        if (!ok)
            return false;
        // Round to the shown places; the small nudge makes a half that is
        // stored slightly below it (1.005) count upwards.
        const qint64 factor = static_cast<qint64>(std::pow(10.0, m_decimalPlaces));
        value += value >= 0 ? 0.0000001 : -0.0000001;
        const double scaled = value * static_cast<double>(factor);
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
            return false;
        const double rounded = static_cast<double>(std::llround(scaled)) / static_cast<double>(factor);
        const double result = QString::number(rounded, 'f', m_decimalPlaces).toDouble();
        return m_minValue.toDouble() <= result && result <= m_maxValue.toDouble();
    }
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok && m_minValue.toLongLong() <= value && value <= m_maxValue.toLongLong();
}

bool InputLineEdit::valueIsValid() const
{
    const QString trimmed = text().trimmed();
    if (trimmed.isEmpty())
        return false;
    return textInRange(trimmed);
}

QString InputLineEdit::getPreValue() const
{
    return m_previousValidValue.isEmpty() ? m_minValue.toString() : m_previousValidValue;
}

void InputLineEdit::setValidValue(const QString& value)
{
    m_previousValidValue = value;
}

void InputLineEdit::setFocusInStyle(const QString& style)
{
    m_focusInStyle = style;
    updateAppearance();
}

void InputLineEdit::setFocusOutStyle(const QString& style)
{
    m_focusOutStyle = style;
    updateAppearance();
}

void InputLineEdit::setDisabledStyle(const QString& style)
{
    m_disabledStyle = style;
    updateAppearance();
}

void InputLineEdit::setReadOnlyStyle(const QString& style)
{
    m_readOnlyStyle = style;
    updateAppearance();
}

void InputLineEdit::updateAppearance()
{
    if (!isEnabled())
        setStyleSheet(m_disabledStyle);
    else if (isReadOnly())
        setStyleSheet(m_readOnlyStyle);
    else if (hasFocus())
        setStyleSheet(m_focusInStyle);
    else
        setStyleSheet(m_focusOutStyle);
}

void InputLineEdit::applyFocusOutAppearance()
{
    if (!isEnabled())
        setStyleSheet(m_disabledStyle);
    else if (isReadOnly())
        setStyleSheet(m_readOnlyStyle);
    else
        setStyleSheet(m_focusOutStyle);
}

void InputLineEdit::restoreIfEmpty()
{
    if (text().trimmed().isEmpty())
        setText(m_previousValidValue);
}

void InputLineEdit::onReturnPressed()
{
    blockSignals(true);
    clearFocus();
    blockSignals(false);
}

void InputLineEdit::onEditingFinished()
{
    const QString trimmed = text().trimmed();
    if (trimmed.isEmpty()) {
        setText(m_previousValidValue);
        return;
    }
    if (textInRange(trimmed))
        m_previousValidValue = text();
    else
        setText(m_previousValidValue);
}

void InputLineEdit::focusInEvent(QFocusEvent* event)
{
    if (!isEnabled())
        setStyleSheet(m_disabledStyle);
    else if (isReadOnly())
        setStyleSheet(m_readOnlyStyle);
    else
        setStyleSheet(m_focusInStyle);
    QLineEdit::focusInEvent(event);
}

void InputLineEdit::focusOutEvent(QFocusEvent* event)
{
    restoreIfEmpty();
    updateAppearance();
    QLineEdit::focusOutEvent(event);
}

void InputLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        updateAppearance();
}
