#pragma once

// The library panel's tree: turns the item under the mouse into a drag key
// (a palette element's key or the name of a function or function block),
// starts a drag carrying it when the mouse moves far enough with the left
// button held, reports presses, clicks and double clicks, and offers
// "Remove library" on the entries of imported libraries.

#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <QVector>

class QMenu;

class CustomTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    // One palette item: its translated label and icon resource.
    struct PaletteItem
    {
        QString label;
        QString icon;
    };
    // The palettes of the "Common tools" node.
    static QVector<PaletteItem> ldPalette();
    static QVector<PaletteItem> fbdPalette();
    static QVector<PaletteItem> sfcPalette();

    // The MIME type under which a drag carries its key.
    static QString dragKeyMimeType() { return QStringLiteral("application/x-qabstractitemmodeldatalist"); }

    explicit CustomTreeWidget(QWidget* parent = nullptr);

    QString getClickItemName() const;
    QString getClickItemParentName() const;
    // The drag key of an item text: a palette label (as shown, in the
    // program's language) gives its lower-case key, any other text itself.
    static void setDragItemName(const QString& name, QString& key);
    // The key of the last press or double click (the item text after a release).
    QString currentKey() const { return m_currentKey; }

public slots:
    void itemDoubleClicked(QTreeWidgetItem* item, int column);
    void showTreeRightMenu(QPoint point);
    void removeLibrarySlot();

signals:
    void customTreeWidgetClickSignal(QTreeWidgetItem* treeWidget, QString treeName);
    void customTreeWidgetDoubleClickSignal(const QString& treeName);
    void updateCustomLibCacheSignal(QTreeWidgetItem* item);
    void removeLibrarySignal(const QString& companyName, const QString& libName, const QString& version);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The menu of a point's item: "Remove library" for an imported entry,
    // none otherwise. Returned unshown, so that a test can read it.
    QMenu* menuFor(const QPoint& point);
    friend class TestLibTree;

    bool m_pressArmed = false;
    int m_pressX = 0;
    int m_pressY = 0;
    QString m_currentKey;
    QMenu* m_menu = nullptr;
};
