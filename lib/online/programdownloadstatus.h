#pragma once

// The status-bar label that shows the program state while the device is
// logged in: red with white text for a state that needs attention, green
// with black text otherwise.

#include <QWidget>

class QLabel;

namespace ZELStudio {

class ProgramDownLoadStatus : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramDownLoadStatus(QWidget* parent = nullptr);
    QLabel* label() const { return m_label; }

public slots:
    void updateProgramStatus(const QString& status, bool colored);

private:
    QLabel* m_label;
};

} // namespace ZELStudio
