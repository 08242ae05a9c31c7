#pragma once

// The result list of the cross-reference dock: one group of rows per
// search step (a top row for the first record, child rows for the others,
// equal records dropped), each row keeping its record; double-click,
// Show, Previous and Next hand the record to the dock's jump.

#include "crossreferenceinfo.h"

#include <QTreeWidget>

namespace ZELStudio {

class CrossReferenceTreeViewer : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CrossReferenceTreeViewer(QWidget* parent = nullptr);

    void addTreeViewer(const QList<CrossReferenceInfo>& list, const QString& symbol);
    QStringList getTreeItemList(const CrossReferenceInfo& info, const QString& symbol, QString defaultType,
                                QString defaultAddress) const;

public slots:
    void handleItemDoubleClicked(QTreeWidgetItem* item, int column);
    void showCurrentReference();
    void previousReference();
    void nextReference();
    void cleanReference();

signals:
    void clearAllInfo();

private:
    void initViewer();
    void activate(QTreeWidgetItem* item);
    // Logs the step; false when there is nothing to walk or when, without a
    // current row, the first group was opened instead.
    bool beginStep(const QString& step);
    QString accessWord(int access) const;
};

} // namespace ZELStudio
