#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

// A success or failure tip shown over a host widget for a while; at most one
// tip lives in a window at a time. Pages call
// ToastTipWidget::showTip(host, message, success, 1000).
class ToastTipWidget : public QWidget
{
    Q_OBJECT

public:
    static void showTip(QWidget* host, const QString& message, bool success, int durationMs);
    static void closeExistingTips(QWidget* root);
    static int calcMaxTextWidth(QWidget* host);

    explicit ToastTipWidget(QWidget* parent = nullptr);
    ~ToastTipWidget() override;

    void applyTheme(bool success);
    void setTipContent(const QString& message, bool success);
    void repositionToHost(QWidget* host);
    void popup(QWidget* host, int durationMs);
    QString normalizeMessage(const QString& message) const;

    QColor backgroundColor() const { return m_background; }
    QColor borderColor() const { return m_border; }
    QColor accentColor() const { return m_accent; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QTimer* closeTimer() const { return m_closeTimer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static int textWidthLimit(int basisWidth);

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QTimer* m_closeTimer = nullptr;
    QColor m_background;
    QColor m_border;
    QColor m_accent;
};
