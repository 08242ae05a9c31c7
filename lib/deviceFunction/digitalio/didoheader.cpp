#include "didoheader.h"

#include "ioitemaddressstruct.h"
#include "zelconfig.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ZELStudio {

int IOColumnLook::width(int column)
{
    switch (column) {
    case 0:
        return 60;
    case 1:
        return 100;
    case 2:
        return 300;
    case 3:
        // English polarity names are long ("Active when turned on").
        return ZELConfig::getLanguageType() == 0 ? 280 : 150;
    case 4:
        return 150;
    case 5:
        return 100;
    default:
        return 0;
    }
}

QSize IOColumnLook::forceSwitchSize(int type)
{
    if (ZELConfig::getLanguageType() == 0 && (type == IOKindDI || type == IOKindDO))
        return QSize(100, 20);
    return QSize(70, 20);
}

DIDOHeader::DIDOHeader(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DIDOHeader"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(layout->contentsMargins().left(), 0, layout->contentsMargins().right(), 0);
    const char* names[] = {"headState", "headName", "headFunction", "headPolarity", "headForce", "headConnector"};
    for (const char* name : names) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        layout->addWidget(label);
        m_labels << label;
    }
    m_labels[4]->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    initView();
    setFixedHeight(30);
}

DIDOHeader::~DIDOHeader() = default;

void DIDOHeader::initView()
{
    const QStringList texts = {tr("State"),    tr("Name"),  tr("Function value"),
                               tr("Polarity"), tr("Force"), tr("Connector")};
    for (int i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setText(texts.at(i));
        m_labels[i]->setFixedWidth(IOColumnLook::width(i));
    }
}

void DIDOHeader::setHeaderList(const QStringList& texts)
{
    for (int i = 0; i < texts.size() && i < m_labels.size(); ++i)
        m_labels[i]->setText(texts.at(i));
}

void DIDOHeader::setHeaderItemVisible(int column, bool visible)
{
    if (column >= 0 && column < m_labels.size())
        m_labels[column]->setVisible(visible);
}

void DIDOHeader::setType(int type)
{
    setHeaderItemVisible(4, IOColumnLook::forceShown(type));
    setHeaderItemVisible(3, IOColumnLook::polarityShown(type));
    setHeaderItemVisible(5, IOColumnLook::polarityShown(type));
}

void DIDOHeader::setVirtualMode(const bool& virtualMode)
{
    m_virtualMode = virtualMode;
    setHeaderItemVisible(4, !virtualMode);
    setHeaderItemVisible(5, !virtualMode);
}

QLabel* DIDOHeader::label(int column) const
{
    return column >= 0 && column < m_labels.size() ? m_labels[column] : nullptr;
}

} // namespace ZELStudio
