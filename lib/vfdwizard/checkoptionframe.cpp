#include "checkoptionframe.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

QPixmap fitInto(const QPixmap& picture, const QSize& box)
{
    if (picture.isNull())
        return picture;
    const QSize target(qMin(box.width(), picture.width()), qMin(box.height(), picture.height()));
    if (target == picture.size())
        return picture;
    return picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

CheckOptionFrame::CheckOptionFrame(QWidget* parent) : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CheckOptionFrame"));
    m_labelImage = new QLabel(this);
    m_labelImage->setAlignment(Qt::AlignCenter);
    m_labelImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label = new QLabel(QStringLiteral("TextLabel"), this);
    m_label->setMinimumHeight(30);
    m_label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addWidget(m_labelImage, 1);
    layout->addWidget(m_label);
    setChecked(false);
}

void CheckOptionFrame::setImageFile(const QString& path)
{
    QPixmap loaded(path);
    m_normalPixmap = loaded.copy();
    if (!loaded.isNull()) {
        QPainter painter(&loaded);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(loaded.rect(), QColor(QStringLiteral("#2966a7")));
    }
    m_checkedPixmap = loaded;
    m_currentPixmap = m_checked ? m_checkedPixmap : m_normalPixmap;
    update();
}

void CheckOptionFrame::setText(const QString& text)
{
    m_label->setText(text);
}

void CheckOptionFrame::setChecked(bool checked)
{
    m_checked = checked;
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(22);
    shadow->setColor(QColor(checked ? QStringLiteral("#2966a7") : QStringLiteral("#dfe3e8")));
    setGraphicsEffect(shadow);
    m_label->setStyleSheet(checked ? QStringLiteral("color:#2966a7") : QStringLiteral("color:#8c8c8c"));
    m_currentPixmap = checked ? m_checkedPixmap : m_normalPixmap;
    update();
    emit checkedStateChanged(checked);
}

void CheckOptionFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_checked)
        setChecked(true);
}

void CheckOptionFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_currentPixmap.isNull())
        m_labelImage->setPixmap(fitInto(m_currentPixmap, m_labelImage->size()));
}
