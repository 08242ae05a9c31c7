#pragma once

// A task's cycle interval, an IEC duration literal such as T#200MS, edited
// as hours, minutes, seconds and milliseconds; days and microseconds ride
// along in hidden fields. Components beyond a field's range are carried
// into the next larger unit, never clamped; a literal the fields cannot
// show (nanoseconds, text that is no duration) comes back unchanged unless
// the user edits a field.

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace ZELStudio {

class TimerCfgDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TimerCfgDialog(QWidget* parent = nullptr);

    void setInterval(const QString& text);
    QString getInterval() const;

    QSpinBox* hourBox() const { return spinBox_hour; }
    QSpinBox* minuteBox() const { return spinBox_minute; }
    QSpinBox* secondBox() const { return spinBox_second; }
    QSpinBox* msBox() const { return spinBox_ms; }

private:
    void markEdited();

    QLineEdit* lineEdit_day = nullptr;
    QSpinBox* spinBox_hour = nullptr;
    QSpinBox* spinBox_minute = nullptr;
    QSpinBox* spinBox_second = nullptr;
    QSpinBox* spinBox_ms = nullptr;
    QLineEdit* lineEdit_us = nullptr;
    // The literal as given when the fields cannot show it exactly.
    QString m_unshown;
    bool m_loading = false;
    bool m_edited = false;
};

} // namespace ZELStudio
