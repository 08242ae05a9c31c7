#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// Painted on/off switch: a pill (or rectangle) track in the on or off colour,
// a slider at its left end when off and its right end when on, and "ON"/"OFF"
// on the free side. A press with any button toggles it and emits
// statusChanged; setChecked switches silently.
class SwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    int space() const { return m_space; }
    int radius() const { return m_radius; }
    bool checked() const { return m_checked; }
    bool showText() const { return m_showText; }
    bool showCircle() const { return m_showCircle; }
    bool animation() const { return m_animation; }
    QColor bgColorOn() const { return m_bgColorOn; }
    QColor bgColorOff() const { return m_bgColorOff; }
    QColor sliderColorOn() const { return m_sliderColorOn; }
    QColor sliderColorOff() const { return m_sliderColorOff; }
    QColor textColor() const { return m_textColor; }
    QString textOn() const { return m_textOn; }
    QString textOff() const { return m_textOff; }
    int step() const { return m_step; }
    int startX() const { return m_startX; }
    int endX() const { return m_endX; }
    bool ellipseType() const { return m_ellipse; }

    // Where the slider is drawn for the current state (square of side
    // min(w, h) - 2 * space).
    QRect sliderRect() const;

public slots:
    void setSpace(int space);
    void setRadius(int radius);
    void setChecked(bool checked);
    void setShowText(bool show);
    void setShowCircle(bool show);
    void setAnimation(bool ok);
    void setBgColorOn(const QColor& color);
    void setBgColorOff(const QColor& color);
    void setSliderColorOn(const QColor& color);
    void setSliderColorOff(const QColor& color);
    void setTextColor(const QColor& color);
    void setTextOn(const QString& text);
    void setTextOff(const QString& text);
    void setEllipseType(const bool& ellipse = true);

signals:
    void statusChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void UpdateValue();

private:
    template <typename T>
    void storeAndRepaint(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }

    int m_space = 2;
    int m_radius = 5;
    bool m_checked = false;
    bool m_showText = false;
    bool m_showCircle = false;
    bool m_animation = true;
    QColor m_bgColorOn;
    QColor m_bgColorOff;
    QColor m_sliderColorOn;
    QColor m_sliderColorOff;
    QColor m_textColor;
    QString m_textOn;
    QString m_textOff;
    QTimer* m_timer = nullptr;
    int m_step = 0;
    int m_startX = 0;
    int m_endX = 0;
    bool m_ellipse = true;
};
