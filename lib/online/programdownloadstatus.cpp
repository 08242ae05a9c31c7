#include "programdownloadstatus.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ZELStudio {

ProgramDownLoadStatus::ProgramDownLoadStatus(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("ProgramDownLoadStatus"));
    setWindowTitle(QStringLiteral("Form"));
    resize(213, 30);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    m_label->setObjectName(QStringLiteral("labelStatus"));
    m_label->setMaximumHeight(20);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

void ProgramDownLoadStatus::updateProgramStatus(const QString& status, bool colored)
{
    m_label->setText(status);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Window, colored ? Qt::red : Qt::green);
    m_label->setPalette(palette);
    m_label->setStyleSheet(colored ? QStringLiteral("color: white;") : QStringLiteral("color: black;"));
    m_label->setAutoFillBackground(true);
}

} // namespace ZELStudio
