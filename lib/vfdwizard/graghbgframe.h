#pragma once

// A clickable picture card that reports its number when clicked.

#include <QFrame>

class GraghBgFrame : public QFrame
{
    Q_OBJECT
public:
    explicit GraghBgFrame(QWidget* parent = nullptr);

    void setBgImage(const QString& path);
    QString bgImage() const { return m_bgImage; }
    void setId(const int& id) { m_id = id; }
    int id() const { return m_id; }

signals:
    void mouseClicked(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_bgImage;
    int m_id = -1;
};

// The shadow of the picture cards.
void setPictureCardShadow(QWidget* widget);
