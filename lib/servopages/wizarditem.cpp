#include "wizarditem.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELStudio {

WizardItem::WizardItem(const QString& name, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WizardItem"));
    resize(482, 98);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(tr("Form"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_button->setCheckable(false);
    m_button->setFlat(true);
    m_button->setStyleSheet(QStringLiteral("background-color:transparent;\ntext-align:left;\nQPushButton::pressed {\n"
                                           " background-color:transparent;\n}"));
    m_layout->addWidget(m_button);
    QMetaObject::connectSlotsByName(this);
    m_button->setText(text);
}

WizardItem::~WizardItem() = default;

QString WizardItem::text() const
{
    return m_button->text();
}

int WizardItem::getVisibleNameWidth() const
{
    return QFontMetrics(m_button->font()).horizontalAdvance(m_button->text());
}

void WizardItem::on_pushButton_clicked()
{
    emit clickItem(m_name);
}

} // namespace ZELStudio
