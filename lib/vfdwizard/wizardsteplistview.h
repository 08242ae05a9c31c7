#pragma once

// A plain list of one group's steps with a check icon on passed steps.

#include <QListView>
#include <QMap>
#include <QPair>
#include <QStyledItemDelegate>
#include <QVector>

class ListViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void addSelectedModelIndex(const QModelIndex& index);
    bool isSelectedIndex(const QModelIndex& index) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QVector<QPair<QPersistentModelIndex, bool>> m_selectedIndexes;
};

class WizardStepListView : public QListView
{
    Q_OBJECT
public:
    using StepMap = QMap<QString, QList<QPair<QString, QString>>>;

    explicit WizardStepListView(QWidget* parent = nullptr);

    void setupListItemMap(const StepMap& map) { m_listItemMap = map; }
    void setupGroupItems(const QString& group);
    void setItemChecked(const QString& text);
    ListViewDelegate* delegate() const { return m_delegate; }

private:
    StepMap m_listItemMap;
    ListViewDelegate* m_delegate = nullptr;
};
