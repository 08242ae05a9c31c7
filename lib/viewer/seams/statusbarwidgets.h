#pragma once

// STAND-INS of the status bar indicators (lights, load progress, compile
// counts, CPU load, download status, drive status buttons): each with the
// operations the main window calls. Their own areas replace them under the
// same names. Each one gives way to the online area's own class as soon as
// that is built (VELMORA_ONLINE_<CLASS>, set by this folder's CMakeLists).

#include <QLabel>
#include <QWidget>

#ifdef VELMORA_ONLINE_STATUSLIGHTWIDGET
#include "statuslightwidget.h"
#endif
#ifdef VELMORA_ONLINE_PROJECTLOADPROCESSWIDGET
#include "projectloadprocesswidget.h"
#endif
#ifdef VELMORA_ONLINE_COMPILEQUESTIONTIPSWIDGET
#include "compilequestiontipswidget.h"
#endif
#ifdef VELMORA_ONLINE_CPUUSERATEWIDGET
#include "cpuuseratewidget.h"
#endif
#ifdef VELMORA_ONLINE_PROGRAMDOWNLOADSTATUS
#include "programdownloadstatus.h"
#endif
#ifdef VELMORA_ONLINE_CONTROLBUTTONWIDGET
#include "controlbuttonwidget.h"
#endif

class QProgressBar;

namespace ZELStudio {

#ifndef VELMORA_ONLINE_STATUSLIGHTWIDGET
class StatusLightWidget : public QWidget
{
    Q_OBJECT
public:
    StatusLightWidget(const QString& caption, QWidget* parent = nullptr);
    // 0 green, 1 yellow, 2 red; an unchanged colour is ignored.
    void updateLightColor(unsigned char color);
    int lightColor() const { return m_color; }

private:
    QLabel* m_caption = nullptr;
    QLabel* m_light = nullptr;
    int m_color = -1;
};
#endif

#ifndef VELMORA_ONLINE_PROJECTLOADPROCESSWIDGET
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
#endif

#ifndef VELMORA_ONLINE_COMPILEQUESTIONTIPSWIDGET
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
#endif

#ifndef VELMORA_ONLINE_CPUUSERATEWIDGET
class CpuUseRateWidget : public QLabel
{
    Q_OBJECT
public:
    explicit CpuUseRateWidget(QWidget* parent = nullptr);
};
#endif

#ifndef VELMORA_ONLINE_PROGRAMDOWNLOADSTATUS
class ProgramDownLoadStatus : public QLabel
{
    Q_OBJECT
public:
    explicit ProgramDownLoadStatus(QWidget* parent = nullptr);
};
#endif

#ifndef VELMORA_ONLINE_CONTROLBUTTONWIDGET
class ControlButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ControlButtonWidget(QWidget* parent = nullptr);
};
#endif

} // namespace ZELStudio
