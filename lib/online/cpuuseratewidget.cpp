#include "cpuuseratewidget.h"

#include "haldenuimanager.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace ZELStudio {

CpuUseRateWidget::CpuUseRateWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CpuUseRateWidget"));
    setWindowTitle(QCoreApplication::translate("CpuUseRateWidget", "Form"));
    resize(146, 22);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_tip = new QLabel(tr("CPU usage rate") + QString(QChar(0xFF1A)), this);
    m_tip->setObjectName(QStringLiteral("labelCpuUseRateTip"));
    m_tip->setSizePolicy(policy);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("labelCpuUseRateValue"));
    m_value->setSizePolicy(policy);
    m_value->setMinimumSize(0, 0);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet(styleForLevel(0));
    layout->addWidget(m_tip);
    layout->addWidget(m_value);
}

QString CpuUseRateWidget::styleForLevel(unsigned char level)
{
    QString background;
    QString text;
    switch (level) {
    case 0:
        background = HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_GREEN_COLOR"));
        text = QStringLiteral("black");
        break;
    case 1:
        background = HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_RED_COLOR"));
        text = QStringLiteral("white");
        break;
    case 2:
        background = HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_YELLOW_COLOR"));
        text = QStringLiteral("black");
        break;
    default:
        break;
    }
    return QStringLiteral("background-color: %1;color:%2;").arg(background, text);
}

void CpuUseRateWidget::updateCpuUseRate(unsigned char level, const QString& text)
{
    m_value->setText(QStringLiteral(" ") + text + QStringLiteral(" "));
    if (level == m_lastLevel)
        return;
    m_lastLevel = level;
    m_value->setStyleSheet(styleForLevel(level));
}

} // namespace ZELStudio
