#pragma once

// The tips window of the scope plot: a vertical line at the time of the
// nearest sample and a framed box beside the mouse listing the time and
// every channel's value there. Items belong to the plot; row texts are made
// or removed only when the number of channels changes.

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

class QCustomPlot;
class QCPAxis;
class QCPItemText;
class QCPItemRect;
class QCPItemStraightLine;

// One channel row of the tips window.
struct ChannelTracerTipsInfo
{
    QString name;
    QString unit;
    double value = 0;
    QCPAxis* valueAxis = nullptr;
    QColor color;
    int decimals = 0; // below 1: three decimals, trailing zeros removed
};

class QbrMultiChannelTracer : public QObject
{
    Q_OBJECT
public:
    QbrMultiChannelTracer(QCustomPlot* plot, QObject* parent = nullptr);
    ~QbrMultiChannelTracer() override;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    QCPItemText* createItemText();
    QSize getItemTextSize(const QString& text) const;
    QString formatTimeStr(double time) const;
    QSize calcTracerWindowSize() const;
    void setChannelTipsInfo(double time, const QVector<ChannelTracerTipsInfo>& infos);
    bool updatePosition(double tracerX, double mouseX, double mouseY, QCPAxis* keyAxis, QCPAxis* valueAxis,
                        const QVector<ChannelTracerTipsInfo>& infos);
    void updateItemPosition();
    void updateBackgroundRectPosition();

    // For inspection by owners and tests.
    QCPItemText* titleText() const { return m_title; }
    const QVector<QCPItemText*>& channelTexts() const { return m_texts; }
    QCPItemRect* box() const { return m_box; }
    QCPItemStraightLine* timeLine() const { return m_timeLine; }

private:
    int rowHeight() const { return m_textHeight + 2 * m_marginV; }

    bool m_visible = false;
    QCustomPlot* m_plot;
    QCPItemStraightLine* m_timeLine = nullptr;
    QCPItemText* m_title = nullptr;
    QVector<QCPItemText*> m_texts;
    QCPItemRect* m_box = nullptr;
    int m_insetH = 3;
    int m_marginV = 2;
    int m_textHeight = 0;
};
