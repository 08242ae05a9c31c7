// The measuring-cursor operations of the scope plot.

#include "qbrcursor.h"
#include "qbrcursorline.h"
#include "qbrcustomplot.h"
#include "timeparts.h"

namespace {
constexpr double kMinGap = 10.0; // pixels kept between the two lines of a pair
}

// One pair with the plot fields that belong to it.
struct QbrCustomPlot::CursorPair
{
    QbrCursorLine* line;
    QbrCursor* label;
    double* pixel1;
    double* pixel2;
    double* coord1;
    double* coord2;
    bool* shown;
    QCPAxis* axis;
    bool vertical;
};

QbrCustomPlot::CursorPair QbrCustomPlot::xPair()
{
    return {mXCursorLine, mXCursorLabel, &mVLine1Pixel, &mVLine2Pixel, &mVLine1Coord, &mVLine2Coord,
            &mXCursorShown, xAxis, true};
}

QbrCustomPlot::CursorPair QbrCustomPlot::yPair()
{
    return {mYCursorLine, mYCursorLabel, &mHLine1Pixel, &mHLine2Pixel, &mHLine1Coord, &mHLine2Coord,
            &mYCursorShown, yAxis, false};
}

void QbrCustomPlot::setAxisCursorSupport(bool on, QColor xColor, QColor yColor)
{
    mAxisCursorSupport = on;
    if (!on)
        return;
    if (!mXCursorLine) {
        mXCursorLine = new QbrCursorLine(this, QbrCursorLine::VerticalLines, nullptr);
        mXCursorLabel = new QbrCursor(this, QbrCursor::XCursorLabel, nullptr);
        mYCursorLine = new QbrCursorLine(this, QbrCursorLine::HorizontalLines, nullptr);
        mYCursorLabel = new QbrCursor(this, QbrCursor::YCursorLabel, nullptr);
    }
    mXCursorLine->setCursorColor(xColor);
    mYCursorLine->setCursorColor(yColor);
}

QRect QbrCustomPlot::axisCursorBoundsRect() const
{
    return QbrCursorLine::boundsRect(this);
}

namespace {

void clampPair(double lo, double hi, double& first, double& second)
{
    if (first > second)
        std::swap(first, second);
    if (hi - lo < kMinGap) {
        first = second = (lo + hi) / 2.0;
        return;
    }
    first = qMax(lo, qMin(first, hi - kMinGap));
    second = qMax(first + kMinGap, qMin(second, hi));
    if (second - first < kMinGap)
        second = first + kMinGap;
    if (second > hi) {
        second = hi;
        first = hi - kMinGap;
    }
    if (first < lo) {
        first = lo;
        second = qMin(hi, lo + kMinGap);
    }
}

} // namespace

void QbrCustomPlot::clampXAxisCursorPixels(double& first, double& second) const
{
    const QRect r = axisCursorBoundsRect();
    clampPair(r.left(), r.right(), first, second);
}

void QbrCustomPlot::clampYAxisCursorPixels(double& first, double& second) const
{
    const QRect r = axisCursorBoundsRect();
    clampPair(r.top(), r.bottom(), first, second);
}

void QbrCustomPlot::placePair(const CursorPair& pair, double first, double second)
{
    if (!pair.line)
        return;
    if (pair.vertical)
        clampXAxisCursorPixels(first, second);
    else
        clampYAxisCursorPixels(first, second);
    if (pair.axis) {
        *pair.coord1 = pair.axis->pixelToCoord(first);
        *pair.coord2 = pair.axis->pixelToCoord(second);
    }
    pair.line->updateCursorLinePosition(first, second);
    *pair.pixel1 = first;
    *pair.pixel2 = second;
    if (pair.vertical)
        updateTextXAxisTracer();
    else
        updateTextYAxisTracer();
}

void QbrCustomPlot::showPair(const CursorPair& pair, bool show)
{
    if (!mAxisCursorSupport)
        return;
    *pair.shown = show;
    if (show) {
        const QRect r = axisCursorBoundsRect();
        const double lo = pair.vertical ? r.left() : r.top();
        const double w = pair.vertical ? r.width() : r.height();
        const double first = w <= 1 ? lo + 1.0 / 3 : lo + w / 3;
        const double second = w <= 1 ? lo + 2.0 / 3 : lo + 2 * w / 3;
        if (pair.line) {
            placePair(pair, first, second);
            pair.line->setCursorVisible(true);
        }
    } else if (pair.line) {
        pair.line->setCursorVisible(false);
    }
    if (pair.label)
        pair.label->setVisible(false);
    replot(rpRefreshHint);
}

void QbrCustomPlot::showXAxisCursor(bool show)
{
    showPair(xPair(), show);
}

void QbrCustomPlot::showYAxisCursor(bool show)
{
    showPair(yPair(), show);
}

void QbrCustomPlot::updateXAxisCursor(double first, double second)
{
    placePair(xPair(), first, second);
}

void QbrCustomPlot::updateYAxisCursor(double first, double second)
{
    placePair(yPair(), first, second);
}

void QbrCustomPlot::refreshPairAtPixels(const CursorPair& pair)
{
    if (*pair.shown && pair.line && pair.axis)
        placePair(pair, *pair.pixel1, *pair.pixel2);
}

void QbrCustomPlot::refreshAxisCursorDataCoordsAtCurrentPixels()
{
    refreshPairAtPixels(xPair());
    refreshPairAtPixels(yPair());
}

void QbrCustomPlot::onChartAxisTransformChanged()
{
    if (!mAxisCursorSupport)
        return;
    refreshAxisCursorDataCoordsAtCurrentPixels();
    if (mXCursorShown || mYCursorShown)
        replot(rpQueuedReplot);
}

void QbrCustomPlot::syncXAxisCursorGeometryFromAxisCoords()
{
    if (mXCursorLine && xAxis)
        placePair(xPair(), xAxis->coordToPixel(mVLine1Coord), xAxis->coordToPixel(mVLine2Coord));
}

void QbrCustomPlot::syncYAxisCursorGeometryFromAxisCoords()
{
    if (mYCursorLine && yAxis)
        placePair(yPair(), yAxis->coordToPixel(mHLine1Coord), yAxis->coordToPixel(mHLine2Coord));
}

void QbrCustomPlot::syncAxisCursorGraphicsAfterLayout()
{
    if (!mAxisCursorSupport)
        return;
    const bool xShown = mXCursorShown && mXCursorLine;
    const bool yShown = mYCursorShown && mYCursorLine;
    if (!xShown && !yShown) {
        mAxisCursorBounds = QRect(QPoint(0, 0), QPoint(-1, -1));
        return;
    }
    const QRect bounds = axisCursorBoundsRect();
    if (bounds == mAxisCursorBounds)
        return;
    mAxisCursorBounds = bounds;
    if (xShown)
        syncXAxisCursorGeometryFromAxisCoords();
    if (yShown)
        syncYAxisCursorGeometryFromAxisCoords();
    replot(rpQueuedReplot);
}

QString QbrCustomPlot::timeDeltaText(double seconds)
{
    return QStringLiteral("△t: ") + TarselMonitor::scopeTimeParts(seconds, 6);
}

void QbrCustomPlot::updateTextXAxisTracer()
{
    if (!mXCursorLine || !mXCursorLabel)
        return;
    mXCursorLabel->setText(timeDeltaText(mXCursorLine->getDeltaValue(xAxis)));
}

void QbrCustomPlot::updateTextYAxisTracer()
{
    if (!mYCursorLine || !mYCursorLabel)
        return;
    QString text;
    if (graphCount() > 0) {
        for (int i = 0; i < graphCount(); ++i) {
            QCPGraph* g = graph(i);
            QCPAxis* axis = g->valueAxis();
            if (!g->visible() || !axis || !axis->visible())
                continue;
            text += g->name() + QStringLiteral(" △: ") +
                    QString::number(mYCursorLine->getDeltaValue(axis), 'f', 2) + QLatin1Char('\n');
        }
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
    } else {
        text = QStringLiteral("△: ") + QString("%1").arg(mYCursorLine->getDeltaValue(yAxis));
    }
    mYCursorLabel->setText(text);
}

bool QbrCustomPlot::startAxisCursorDrag(QMouseEvent* event)
{
    if (!mAxisCursorSupport || event->button() != Qt::LeftButton)
        return false;
    const QPointF pos = event->localPos();
    const int xHit = mXCursorShown && mXCursorLine ? mXCursorLine->hitTest(pos) : 0;
    const int yHit = mYCursorShown && mYCursorLine ? mYCursorLine->hitTest(pos) : 0;
    if (!xHit && !yHit)
        return false;
    bool vertical = xHit != 0;
    if (xHit && yHit)
        vertical = mXCursorLine->minHitDistance(pos) <= mYCursorLine->minHitDistance(pos);
    mAxisCursorDragMode = vertical ? xHit : yHit + 2;
    updateAxisCursorHoverCursor(event);
    event->accept();
    return true;
}

void QbrCustomPlot::processAxisCursorDrag(const QPoint& pos)
{
    const QRect r = axisCursorBoundsRect();
    const double w = qMax(1, width());
    const double h = qMax(1, height());
    double first = 0;
    double second = 0;
    switch (mAxisCursorDragMode) {
    case 1:
        second = mVLine2Pixel;
        first = qMax<double>(r.left(), qMin<double>(qMin<double>(pos.x(), r.right()), second - kMinGap));
        break;
    case 2:
        first = mVLine1Pixel;
        second = qMin<double>(r.right(), qMax<double>(first + kMinGap, qBound(r.left(), pos.x(), r.right())));
        break;
    case 3:
        second = mHLine2Pixel;
        first = qMax<double>(r.top(), qMin<double>(qMin<double>(pos.y(), r.bottom()), second - kMinGap));
        break;
    case 4:
        first = mHLine1Pixel;
        second = qMin<double>(r.bottom(), qMax<double>(first + kMinGap, qBound(r.top(), pos.y(), r.bottom())));
        break;
    default:
        return;
    }
    if (mAxisCursorDragMode <= 2) {
        clampXAxisCursorPixels(first, second);
        emit axisCursorRangeChanged(1, 0, float(first / w), float(second / w));
    } else {
        clampYAxisCursorPixels(first, second);
        emit axisCursorRangeChanged(0, 0, float(first / h), float(second / h));
    }
}

void QbrCustomPlot::updateAxisCursorHoverCursor(QMouseEvent* event)
{
    if (!event || !mAxisCursorSupport) {
        restoreAxisCursorHoverCursor();
        return;
    }
    Qt::CursorShape wanted = Qt::ArrowCursor;
    if (mAxisCursorDragMode != 0) {
        wanted = mAxisCursorDragMode <= 2 ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    } else {
        if (event->buttons() & Qt::LeftButton) {
            restoreAxisCursorHoverCursor();
            return;
        }
        const QPointF pos = event->localPos().toPoint();
        const bool xHit = mXCursorShown && mXCursorLine && mXCursorLine->hitTest(pos);
        const bool yHit = mYCursorShown && mYCursorLine && mYCursorLine->hitTest(pos);
        if (!xHit && !yHit) {
            restoreAxisCursorHoverCursor();
            return;
        }
        if (xHit && yHit)
            wanted = mYCursorLine->minHitDistance(pos) < mXCursorLine->minHitDistance(pos) ? Qt::SizeVerCursor
                                                                                            : Qt::SizeHorCursor;
        else
            wanted = xHit ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    }
    if (!mHoverCursorActive) {
        mSavedCursor = cursor();
        mHoverCursorActive = true;
    }
    if (cursor().shape() != wanted)
        setCursor(wanted);
}

void QbrCustomPlot::restoreAxisCursorHoverCursor()
{
    if (!mHoverCursorActive)
        return;
    setCursor(mSavedCursor);
    mHoverCursorActive = false;
}
