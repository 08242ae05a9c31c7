#pragma once

// The label drawn under the pointer while an interface name is dragged:
// never shown, only rendered into the drag image.

#include <QWidget>

class QLabel;

class CubeDrag : public QWidget
{
    Q_OBJECT
public:
    explicit CubeDrag(QWidget* parent = nullptr);
    void setShowText(QString text);
    QString showText() const;

private:
    QLabel* m_label = nullptr;
};
