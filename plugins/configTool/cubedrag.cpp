#include "cubedrag.h"

#include <QLabel>
#include <QVBoxLayout>

CubeDrag::CubeDrag(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CubeDrag"));
    resize(80, 40);
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(QStringLiteral("TextLabel"), this);
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);
}

void CubeDrag::setShowText(QString text)
{
    m_label->setText(text);
}

QString CubeDrag::showText() const
{
    return m_label->text();
}
