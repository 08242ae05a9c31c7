#pragma once

// The round number badge of a group bar entry.

#include <QLabel>

class StepIconLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StepIconLabel(QWidget* parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);

signals:
    void keyPressed(const QString& number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_checked = false;
    int m_fontSize = 12;
};
