#pragma once

// A selectable option card: a picture over a caption, recoloured blue with a
// blue shadow when selected.

#include <QFrame>
#include <QPixmap>

class QLabel;

class CheckOptionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CheckOptionFrame(QWidget* parent = nullptr);

    void setImageFile(const QString& path);
    void setText(const QString& text);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

    QLabel* imageLabel() const { return m_labelImage; }
    QLabel* captionLabel() const { return m_label; }
    QPixmap currentPixmap() const { return m_currentPixmap; }

signals:
    void checkedStateChanged(bool flag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_labelImage = nullptr;
    QLabel* m_label = nullptr;
    bool m_checked = false;
    QPixmap m_normalPixmap;
    QPixmap m_checkedPixmap;
    QPixmap m_currentPixmap;
};

// A picture scaled to fit a box, never enlarged, aspect ratio kept.
QPixmap fitInto(const QPixmap& picture, const QSize& box);
