#include "tracerstyle.h"

namespace TracerStyle {

QPen redPen()
{
    QPen pen{QColor(Qt::red)};
    pen.setWidthF(0.5);
    return pen;
}

QCPLineEnding spikeArrow()
{
    return QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10);
}

void styleMarker(QCPItemTracer* marker)
{
    marker->setStyle(QCPItemTracer::tsCircle);
    marker->setPen(redPen());
    marker->setBrush(Qt::NoBrush);
}

void styleLabel(QCPItemText* label)
{
    label->setLayer(QStringLiteral("overlay"));
    label->setClipToAxisRect(false);
    label->setPadding(QMargins(5, 5, 5, 5));
    label->setBrush(Qt::NoBrush);
    label->setPen(redPen());
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(75);
    label->setFont(font);
    label->setColor(Qt::red);
    label->setText(QString());
}

void styleArrow(QCPItemLine* arrow)
{
    arrow->setLayer(QStringLiteral("overlay"));
    arrow->setClipToAxisRect(false);
    arrow->setPen(redPen());
    arrow->setHead(spikeArrow());
}

} // namespace TracerStyle
