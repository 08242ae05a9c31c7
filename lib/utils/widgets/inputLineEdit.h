#pragma once

#include <QLineEdit>
#include <QVariant>

// Line edit for one number: an integer by default, a decimal number with a
// fixed number of places after setDecimalPoint, tested against a range the
// page sets. The type of the minimum picks the kind: qulonglong unsigned,
// double decimal, anything else signed 64-bit. Pages call valueIsValid when
// editing finishes and put getPreValue() back when it fails.
class InputLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit InputLineEdit(QWidget* parent = nullptr);

    void setValueRange(QVariant min, QVariant max);
    QVariant getMinValue() const { return m_minValue; }
    QVariant getMaxValue() const { return m_maxValue; }
    bool isInitValueRange() const { return m_rangeSet; }

    void setDecimalPoint(int places);
    int getDecimalPoint() const { return m_decimalPlaces; }
    void setExpression(const QString& pattern);

    bool valueIsValid() const;
    QString getPreValue() const;
    void setValidValue(const QString& value);

    void setFocusInStyle(const QString& style);
    void setFocusOutStyle(const QString& style);
    void setDisabledStyle(const QString& style);
    void setReadOnlyStyle(const QString& style);
    void updateAppearance();
    void applyFocusOutAppearance();

public slots:
    void onReturnPressed();
    void onEditingFinished();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool textInRange(const QString& text) const;
    void restoreIfEmpty();

    QVariant m_minValue = QVariant(qlonglong(0));
    QVariant m_maxValue = QVariant(qlonglong(0));
    QString m_focusInStyle;
    QString m_focusOutStyle;
    QString m_disabledStyle;
    QString m_readOnlyStyle;
    QString m_previousValidValue;
    int m_decimalPlaces = 0;
    bool m_rangeSet = false;
};
