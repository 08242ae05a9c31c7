#pragma once

// STAND-IN of the status bar's CompileQuestionTipsWidget: the operations the main window calls.
// Built only while the online area does not build its own class of this
// name (see statusbarwidgets.h and this folder's CMakeLists).

#include <QLabel>
#include <QWidget>

namespace ZELStudio {

class CompileQuestionTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CompileQuestionTipsWidget(QWidget* parent = nullptr);
    void updateCompileQuestionNumInfo(const QString& errors, const QString& warnings);
    QString errorText() const;
    QString warningText() const;

private:
    QLabel* m_errors = nullptr;
    QLabel* m_warnings = nullptr;
};

} // namespace ZELStudio
