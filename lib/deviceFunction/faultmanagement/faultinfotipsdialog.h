#pragma once

// The small list of the current faults that pops up at the lower right of
// the main window while the drive being debugged reports faults or
// warnings. It never takes the focus; the fault base shows and hides it.

#include "faultwarninginfo.h"

#include <QDialog>
#include <QList>

class QStandardItemModel;
class Ui_FaultInfoTipsDialog;

namespace ZELStudio {

class FaultInfoTipsDialog : public QDialog
{
    Q_OBJECT
public:
    FaultInfoTipsDialog(const QString& productModel, QWidget* parent);
    ~FaultInfoTipsDialog() override;

    void updateCurrentFaults(const QString& deviceName, const QList<FaultWarningInfo>& list);
    void resizeWindowSize();

    QStandardItemModel* model() const { return m_model; }

signals:
    void resetCurrentFaultSignal();
    void jumpToFaultManageSignal();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui_FaultInfoTipsDialog* ui;
    QStandardItemModel* m_model;
    QString m_productModel;
};

} // namespace ZELStudio
