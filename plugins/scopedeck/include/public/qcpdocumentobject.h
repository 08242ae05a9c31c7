#pragma once

// Draws a picture of a plot inside a QTextDocument: register it for
// kPlotTextFormat on the document's layout, then insert a character with
// the format from generatePlotFormat.

#include <QObject>
#include <QTextObjectInterface>
#include <QTextCharFormat>

class QbrCustomPlot;

class QCPDocumentObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    enum { PlotTextFormat = QTextFormat::UserObject + 3902 };
    enum { PicturePropertyId = 1 };

    explicit QCPDocumentObject(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

    static QTextCharFormat generatePlotFormat(QbrCustomPlot* plot, int width, int height);
};
