#pragma once

// A drawn picture of several sources, the selected one joined to a single
// output point.

#include <QFrame>

class FreqSrcFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FreqSrcFrame(QWidget* parent = nullptr);

    void setSrcCount(const int& count);
    void setSelectIndex(const int& index);
    void drawToLeft() { m_drawToLeft = true; }

    int srcCount() const { return m_srcCount; }
    int selectIndex() const { return m_selectIndex; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_srcCount = 0;
    int m_selectIndex = 0;
    bool m_drawToLeft = false;
};
