#pragma once

// STAND-IN of the status bar's ProjectLoadProcessWidget: the operations the main window calls.
// Built only while the online area does not build its own class of this
// name (see statusbarwidgets.h and this folder's CMakeLists).

#include <QLabel>
#include <QWidget>

class QProgressBar;

namespace ZELStudio {

class ProjectLoadProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectLoadProcessWidget(QWidget* parent = nullptr);

public slots:
    void processInfo(const int& index, const int& count, const QString& text);

private:
    QProgressBar* m_bar = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace ZELStudio
