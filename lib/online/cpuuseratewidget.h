#pragma once

#include <QLabel>
#include <QWidget>

namespace ZELStudio {

// Status-bar CPU load of the online PLC: green below 80 %, yellow from
// 80 %, red from 90 % (the level comes with the load text).
class CpuUseRateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CpuUseRateWidget(QWidget* parent = nullptr);

    void updateCpuUseRate(unsigned char level, const QString& text);
    static QString styleForLevel(unsigned char level);

    QString valueText() const { return m_value->text(); }
    QString valueStyle() const { return m_value->styleSheet(); }

private:
    QLabel* m_tip = nullptr;
    QLabel* m_value = nullptr;
    unsigned char m_lastLevel = 0;
};

} // namespace ZELStudio
