#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>

class QLabel;
class QTimer;

// Dialog-based notice with caller-chosen colours and picture, centred in its
// parent and closed by a timer or a left click; callers run it with exec().
class ToastWidget : public QDialog
{
public:
    ToastWidget(const QString& text, const QPixmap& pixmap, const QColor& background, const QColor& border,
                const QColor& textColour, int durationMs, QWidget* parent = nullptr);
    ~ToastWidget() override;

    QLabel* textLabel() const { return m_textLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_border;
    QColor m_text;
    QTimer* m_closeTimer = nullptr;
    QWidget* m_parent = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
};
