#pragma once

// STAND-INS of the status bar indicators (lights, load progress, compile
// counts, CPU load, download status, drive status buttons): each with the
// operations the main window calls. Their own areas replace them under the
// same names. (The link status and the live drive values are the online
// area's own widgets.)

#include <QLabel>
#include <QWidget>

class QProgressBar;

namespace ZELStudio {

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

class CompileQuestionTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CompileQuestionTipsWidget(QWidget* parent = nullptr);
    void setQuestionNum(const QString& errors, const QString& warnings);
    QString errorText() const;
    QString warningText() const;

private:
    QLabel* m_errors = nullptr;
    QLabel* m_warnings = nullptr;
};

class CpuUseRateWidget : public QLabel
{
    Q_OBJECT
public:
    explicit CpuUseRateWidget(QWidget* parent = nullptr);
};

class ProgramDownLoadStatus : public QLabel
{
    Q_OBJECT
public:
    explicit ProgramDownLoadStatus(QWidget* parent = nullptr);
};

class ControlButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ControlButtonWidget(QWidget* parent = nullptr);
};

} // namespace ZELStudio
