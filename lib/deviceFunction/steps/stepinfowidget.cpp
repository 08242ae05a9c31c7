#include "stepinfowidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace ZELStudio {

struct StepInfoWidget::Ui {
    QHBoxLayout* layout = nullptr;
    QLabel* icon = nullptr;
    QPushButton* button = nullptr;
};

StepInfoWidget::StepInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StepInfoWidget"));
    resize(120, 28);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    setMinimumSize(0, 0);
    setMaximumSize(16777215, 16777215);
    setWindowTitle(QCoreApplication::translate("StepInfoWidget", "Form"));

    m_ui->layout = new QHBoxLayout(this);
    m_ui->layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_ui->layout->setSpacing(0);
    m_ui->layout->setContentsMargins(0, 0, 0, 0);

    m_ui->icon = new QLabel(this);
    m_ui->icon->setObjectName(QStringLiteral("labelStep"));
    m_ui->icon->setSizePolicy(policy);
    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/resource/images/stepDisable.png")));
    m_ui->layout->addWidget(m_ui->icon);

    m_ui->button = new QPushButton(this);
    m_ui->button->setObjectName(QStringLiteral("pushButtonStep"));
    m_ui->button->setMinimumSize(80, 28);
    m_ui->button->setMaximumSize(16777215, 28);
    m_ui->layout->addWidget(m_ui->button);
}

StepInfoWidget::~StepInfoWidget() = default;

void StepInfoWidget::setStepText(const QString& text)
{
    m_ui->button->setText(text);
}

void StepInfoWidget::setStepIconVisible(bool visible)
{
    m_ui->icon->setVisible(visible);
}

void StepInfoWidget::setStepWidth(int width)
{
    m_ui->button->setFixedWidth(width);
}

int StepInfoWidget::getStepWidth()
{
    const QFontMetrics metrics(m_ui->button->font());
    return std::max(80, metrics.horizontalAdvance(m_ui->button->text()) + 20);
}

void StepInfoWidget::setStepEnable(bool enable)
{
    if (enable) {
        m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/resource/images/stepEnable.png")));
        m_ui->button->setStyleSheet(
            QStringLiteral("#pushButtonStep{background: #11826C;color:#FFFFFF;border-radius:10px;}"));
    } else {
        m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/resource/images/stepDisable.png")));
        m_ui->button->setStyleSheet(
            QStringLiteral("#pushButtonStep{background: #B1B1B1;color:#FFFFFF;border-radius:10px;}"));
    }
}

} // namespace ZELStudio
