#include "statusbarwidgets.h"

#include "base/haldenuimanager.h"

#include <QHBoxLayout>
#include <QProgressBar>

namespace ZELStudio {

#ifndef VELMORA_ONLINE_STATUSLIGHTWIDGET
StatusLightWidget::StatusLightWidget(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    m_caption = new QLabel(caption, this);
    m_light = new QLabel(this);
    m_light->setFixedSize(12, 12);
    layout->addWidget(m_caption);
    layout->addWidget(m_light);
    updateLightColor(0);
}

void StatusLightWidget::updateLightColor(unsigned char color)
{
    if (int(color) == m_color)
        return;
    m_color = color;
    static const char* const keys[] = {"MAIN_GREEN_COLOR", "MAIN_YELLOW_COLOR", "MAIN_RED_COLOR"};
    const QString key = QString::fromLatin1(keys[color < 3 ? color : 2]);
    const QString value = HaldenUIManager::instance()->getColorValue(key);
    m_light->setStyleSheet(QStringLiteral("QLabel{border-radius:6px;background-color:%1;}").arg(value));
}
#endif

#ifndef VELMORA_ONLINE_PROJECTLOADPROCESSWIDGET
ProjectLoadProcessWidget::ProjectLoadProcessWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    m_bar = new QProgressBar(this);
    m_bar->setFixedWidth(120);
    m_label = new QLabel(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_label);
}

void ProjectLoadProcessWidget::processInfo(const int& index, const int& count, const QString& text)
{
    m_bar->setRange(0, qMax(1, count));
    m_bar->setValue(index + 1);
    m_label->setText(text);
    setVisible(index + 1 != count);
}
#endif

#ifndef VELMORA_ONLINE_COMPILEQUESTIONTIPSWIDGET
CompileQuestionTipsWidget::CompileQuestionTipsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("Compile:"), this));
    layout->addWidget(new QLabel(tr("Errors"), this));
    m_errors = new QLabel(QStringLiteral("0"), this);
    layout->addWidget(m_errors);
    layout->addWidget(new QLabel(tr("Warnings"), this));
    m_warnings = new QLabel(QStringLiteral("0"), this);
    layout->addWidget(m_warnings);
}

void CompileQuestionTipsWidget::updateCompileQuestionNumInfo(const QString& errors, const QString& warnings)
{
    m_errors->setText(errors);
    m_warnings->setText(warnings);
}

QString CompileQuestionTipsWidget::errorText() const
{
    return m_errors->text();
}

QString CompileQuestionTipsWidget::warningText() const
{
    return m_warnings->text();
}
#endif

#ifndef VELMORA_ONLINE_CPUUSERATEWIDGET
CpuUseRateWidget::CpuUseRateWidget(QWidget* parent)
    : QLabel(parent)
{
}
#endif

#ifndef VELMORA_ONLINE_PROGRAMDOWNLOADSTATUS
ProgramDownLoadStatus::ProgramDownLoadStatus(QWidget* parent)
    : QLabel(parent)
{
}
#endif

#ifndef VELMORA_ONLINE_CONTROLBUTTONWIDGET
ControlButtonWidget::ControlButtonWidget(QWidget* parent)
    : QWidget(parent)
{
}
#endif

} // namespace ZELStudio
