#pragma once

// The combo box of a diagram node. Inside a graphics scene its list is part
// of the node's proxy, so while the list is open the box lifts its node
// above every other item, and it styles and sizes the list itself.

#include <QComboBox>

class QGraphicsProxyWidget;

class DiagramComboBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr double kElevatedZ = 10000.0;

    explicit DiagramComboBox(QWidget* parent = nullptr);

    void setHostProxy(QGraphicsProxyWidget* proxy) { m_hostProxy = proxy; }
    QGraphicsProxyWidget* hostProxy() const { return m_hostProxy; }
    bool isElevated() const { return m_elevated; }
    QWidget* popupWindow() const;

    void elevateHostProxy();
    void restoreHostProxy();
    void ensurePopupViewStyled();
    void removeTrailingEmptyItems();
    void adjustPopupSizeToItems();
    void clearPopupHoverState();

    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGraphicsProxyWidget* m_hostProxy = nullptr;
    double m_savedZ = 0.0;
    bool m_elevated = false;
};
