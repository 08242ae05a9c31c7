#include "statuslightwidget_seam.h"

#include "base/haldenuimanager.h"

#include <QHBoxLayout>

namespace ZELStudio {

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

} // namespace ZELStudio
