#pragma once

// Comparison entries side by side: each entry a tab on the left ("Current
// parameters") and one on the right ("Load parameters"), the right side's
// differing cells marked. Values are taken over from right to left by row,
// for the checked rows or for all visible rows; each one taken over is
// announced by updateParameterValueSignals. In file comparison the dialog
// only shows two files. It owns none of the models it shows.

#include "parametercompareinfo.h"

#include <QDialog>
#include <QList>
#include <QStyledItemDelegate>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace ZELStudio {

// Keeps the active selection colour on the selected row of both views while
// the other view has the focus.
class CustomParameterCompareDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ParameterCompareDialog : public QDialog
{
    Q_OBJECT
public:
    // Tips go through this, so that tests see them.
    using TipSeam = std::function<void(QWidget* host, bool success, const QString& text)>;
    static void setTipSeam(TipSeam seam);

    explicit ParameterCompareDialog(const QString& deviceName, QWidget* parent = nullptr);
    ~ParameterCompareDialog() override;

    void setFileCompare(bool fileCompare);
    // The "ReadOnly" text of a left row that may take a value: "RW" unless
    // the creator's rows mark writable rows otherwise (the frequency
    // converter's hold "0").
    void setWritableMark(const QString& mark) { m_writableMark = mark; }
    // Keeps the entries and builds the tabs a moment later, once the dialog
    // shows.
    void setParameterCompareInfo(const QList<ParameterCompareInfo>& infos);
    // Builds the tabs now (what the timer does).
    void fillTabs();

    QTabWidget* leftTabs() const { return tabWidgetBefore; }
    QTabWidget* rightTabs() const { return tabWidgetAfter; }
    QTreeView* leftView(int tab) const;
    QTreeView* rightView(int tab) const;
    QFrame* topFrame() const { return frame; }
    // Takes row over from the right model of tab to its left one; false
    // when the left side has no row of that address.
    bool updateRow(int tab, int row);
    int contextMenuRow() const { return m_contextRow; }

signals:
    void updateParameterValueSignals(int tab, int row, const QString& address, const QString& value);

public slots:
    void on_pushButtonUpdateSelectItem_clicked();
    void on_pushButtonUpdateAllItem_clicked();
    void slotCustomContextMenu(const QPoint& pos);
    void updateTreeItem();

private slots:
    void beforeCurrentRowChangedSlots(const QModelIndex& current, const QModelIndex& previous);
    void afterCurrentRowChangedSlots(const QModelIndex& current, const QModelIndex& previous);

private:
    QTreeView* addTab(QTabWidget* tabs, TreeModel* model, const ParameterCompareInfo& info, bool right);
    void hideRowsByRole(QTreeView* view, TreeModel* model) const;
    void sizeColumns(QTreeView* view, TreeModel* model) const;
    void mirrorRow(QTreeView* from, QTreeView* to, const QModelIndex& current, bool fromLeft);
    int checkColumn(TreeModel* model) const;
    // Takes the visible rows (only the checked ones when checkedOnly) over.
    void updateRows(bool checkedOnly);
    void tip(bool success, const QString& text);

    QString m_deviceName;
    QList<ParameterCompareInfo> m_infos;
    bool m_fileCompare = false;
    int m_contextRow = -1;
    QString m_writableMark = QStringLiteral("RW");
    // Values taken over by the last update button, of the rows it handled.
    int m_takenOver = 0;
    int m_handled = 0;
    CustomParameterCompareDelegate* m_delegate = nullptr;

    QFrame* frame = nullptr;
    QPushButton* pushButtonUpdateSelectItem = nullptr;
    QPushButton* pushButtonUpdateAllItem = nullptr;
    QLabel* labelLeft = nullptr;
    QLabel* labelRight = nullptr;
    QTabWidget* tabWidgetBefore = nullptr;
    QTabWidget* tabWidgetAfter = nullptr;
    QProgressBar* progressBar = nullptr;
};

} // namespace ZELStudio
