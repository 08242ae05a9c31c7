#include "qcpdocumentobject.h"

#include "qbrcustomplot.h"

#include <QDebug>
#include <QPainter>
#include <QPicture>

Q_DECLARE_METATYPE(QPicture)

namespace {

QPicture pictureOf(const QTextFormat& format)
{
    const QVariant value = format.property(QCPDocumentObject::PicturePropertyId);
    return value.canConvert<QPicture>() ? value.value<QPicture>() : QPicture();
}

} // namespace

QCPDocumentObject::QCPDocumentObject(QObject* parent) : QObject(parent) {}

QSizeF QCPDocumentObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull()) {
        qDebug() << Q_FUNC_INFO << "Plot object is empty";
        return QSizeF(10, 10);
    }
    return QSizeF(picture.boundingRect().size());
}

void QCPDocumentObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format)
{
    const QPicture picture = pictureOf(format);
    if (picture.isNull() || picture.boundingRect().width() <= 0)
        return;
    QSize size = picture.boundingRect().size();
    size.scale(rect.size().toSize(), Qt::KeepAspectRatio);
    const double factor = double(size.width()) / picture.boundingRect().width();
    painter->save();
    painter->scale(factor, factor);
    painter->setClipRect(QRectF(rect.topLeft() / factor, rect.size() / factor));
    painter->drawPicture(rect.topLeft() / factor, picture);
    painter->restore();
}

QTextCharFormat QCPDocumentObject::generatePlotFormat(QbrCustomPlot* plot, int width, int height)
{
    QPicture picture;
    if (plot) {
        QCPPainter painter;
        painter.begin(&picture);
        plot->toPainter(&painter, width, height);
        painter.end();
    }
    QTextCharFormat format;
    format.setObjectType(PlotTextFormat);
    format.setProperty(PicturePropertyId, QVariant::fromValue(picture));
    return format;
}
