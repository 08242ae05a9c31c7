#pragma once

// The plot of the frequency-response pages: one QCustomPlot with a title
// row, a legend, a logarithmic horizontal axis and one graph at a time, set
// from a plot description record. It also offers the discrete Fourier
// transform of a real signal through the FFTW layer.

#include <QVector>
#include <QWidget>

class QCPTextElement;
class QCustomPlot;
class QHBoxLayout;
class QVBoxLayout;

namespace ZELStudio {

class CustomPlotWidget : public QWidget
{
    Q_OBJECT
public:
    struct CustomPlot {
        QString title;       // plot title and the graph's legend name
        QString xAxisLabel;
        QString yAxisLabel;
        double xRangeLower = 0.0;
        double xRangeUpper = 0.0;
        double yRangeLower = 0.0;
        double yRangeUpper = 0.0;
    };

    explicit CustomPlotWidget(QWidget* parent = nullptr);
    ~CustomPlotWidget() override;

    // Prepares the plot once, with title as its title.
    void init(const QString& title);
    // Replaces the graph, titles, labels and ranges. False logX/logY leave
    // the axis scale as it is; a range the plot refuses (an infinite bound)
    // leaves that axis range as it was.
    void addCustomGraph(const CustomPlot& plot, const QVector<double>& x, const QVector<double>& y, bool logX,
                        bool logY);
    // Appends the n-point transform of input's first n values (all n bins,
    // the upper half mirrored); nothing for n outside 1..input.size().
    static void fftConvert(const QVector<double>& input, QVector<double>& real, QVector<double>& imag,
                           const int& n);

    QCustomPlot* plot() const { return customPlot; }
    QCPTextElement* title() const { return titleElement; }

private slots:
    void mousePress();
    void mouseWheel();

private:
    struct Form {
        QHBoxLayout* horizontalLayout = nullptr;
        QVBoxLayout* verticalLayout = nullptr;
    };
    // Limits dragging or zooming to the selected axis line's orientation.
    Qt::Orientations selectedOrientations() const;

    Form* ui = nullptr;
    QCPTextElement* titleElement = nullptr;
    QCustomPlot* customPlot = nullptr;
};

} // namespace ZELStudio
