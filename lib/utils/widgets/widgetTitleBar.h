#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QRectF>

class QLabel;
class QPushButton;

// The 34-pixel title bar of a frameless window: title text on the left,
// minimise, maximise/restore and close buttons on the right. Dragging it moves
// the window, a double-click toggles maximised and normal size, and its 5-pixel
// left, right and top strips (with the two top corners) resize the window.
// "Maximised" means the window's geometry equals its screen's available
// geometry, not Qt's window state.
class WidgetTitleBar : public QFrame
{
    Q_OBJECT

public:
    // Edge regions under the pointer.
    enum Region { TopEdge = 0, LeftEdge = 1, RightEdge = 2, TopLeftCorner = 3, TopRightCorner = 4, NoRegion = 5 };

    explicit WidgetTitleBar(QWidget* parent);

    void setWindowTitle(const QString& title);
    void addProjectNameToTitle(const QString& path);
    void setHasChangedStatus(bool changed);
    void resetWindowTitle();
    void setMaximizeFlag();
    void setMouseShapeFlag(bool enabled);
    bool isMaxStatus() const;
    void setMax();
    void setNormal();
    void setMousePressCursorShape(const QPointF& pos, bool store);

    void initData();
    void initConnect();
    void initBotton();
    void subWindowButton(const int& kind);
    void removeMaxMinButton();
    void shadowWarning();
    void setWindowIcon(const QString& path);
    static bool fileIsExist(QString path);

    QRectF boundingRect() const;
    QRectF leftBorder() const;
    QRectF rightBorder() const;
    QRectF topBorder() const;
    QRectF bottomBorder() const;

    int region() const { return m_region; }
    QRect normalGeometry() const { return QRect(m_normalX, m_normalY, m_normalWidth, m_normalHeight); }
    QString titleText() const;

signals:
    void send_close();

public slots:
    void showMax();
    void showMin();
    void showClose();
    void modifyTitleBarTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kBorder = 5;
    static constexpr int kHeight = 34;

    bool windowIsMaximised() const;
    void showProjectTitle(bool changed);
    void setupMouseHandling();

    QPushButton* m_maxButton = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_minButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_window = nullptr;
    QPoint m_dragOffset;
    int m_maximizeFlag = 0;
    int m_normalX = 0;
    int m_normalY = 0;
    int m_normalWidth = 800;
    int m_normalHeight = 600;
    bool m_mouseShapeFlag = false;
    bool m_pressed = false;
    int m_region = NoRegion;
    QString m_windowTitle;
    QString m_projectFileName;
    QString m_projectFolder;
};
