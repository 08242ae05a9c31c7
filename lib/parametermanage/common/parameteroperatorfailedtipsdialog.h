#pragma once

#include "base/sharedmetatypes.h"
#include "treemodel.h"

#include <QDialog>
#include <QMap>
#include <QVariant>

class QFrame;
class QTreeView;

namespace ZELStudio {

class ParameterDelegation;

// Lists the parameters of a bulk operation that failed (type 0 read, 1
// write: with their reason, and Retry) or whose imported value differs from
// the one shown (type 2). Accepted means Retry.
class ParameterOperatorFailedTipsDialog : public QDialog
{
    Q_OBJECT
public:
    enum OperationType { ReadFailed = 0, WriteFailed = 1, ImportDiffers = 2 };

    ParameterOperatorFailedTipsDialog(const QString& deviceName, int operationType, const QStringList& headers,
                                      const ParameterComboItems& comboItems, QWidget* parent = nullptr);
    ~ParameterOperatorFailedTipsDialog() override;

    // One row per record, in ascending key (register address) order.
    void updateParameterData(const QMap<QVariant, ParameterTableInfo>& records);
    int findIndexByName(const QString& title) const;
    void resizeWindowSize();

    QTreeView* treeView() const { return m_treeView; }
    TreeModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButtonRetry1_clicked();
    void on_pushButtonCancel1_clicked();

private:
    void buildForm();
    void initTreeHeadTitle();
    void initTreeView();
    QStringList rowTexts(const ParameterTableInfo& info, int number) const;

    QTreeView* m_treeView = nullptr;
    QFrame* m_frameBtn = nullptr;
    TreeModel* m_model = nullptr;
    ParameterDelegation* m_delegate = nullptr;
    QStringList m_headers;
    QMap<int, QString> m_columns;
    ParameterComboItems m_comboItems;
    int m_operationType;
};

} // namespace ZELStudio
