#pragma once

// The dialog that lists the parameters tuning changed: name, value before,
// value after and description, with "Download" and "Cancel". Every show
// reads the drive's "AutoTuneParameter1", "AutoTuneParameter2", ... afresh
// (up to the first number the description lacks), one row each; Download
// only accepts the dialog, the caller writes the tuned values. Its user
// gives it the device name and description before showing it.

#include "devicefunctionbase.h"

#include <QDialog>
#include <QList>
#include <QString>

class QFrame;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace ZELStudio {

class AutoTuneParameterCompareDialog : public QDialog, public DeviceFunctionBase
{
    Q_OBJECT
public:
    // One row of the dialog. Unlike the save page's record it has no axis.
    struct AutoTuneParameterInfo {
        QString parameterName;
        QString parameterDescription;
        QString beforeChange;
        QString afterChange;
    };

    explicit AutoTuneParameterCompareDialog(QWidget* parent = nullptr);
    ~AutoTuneParameterCompareDialog() override;

    // Replaces the rows by one per record, in the order given.
    void setParameterInfos(const QList<AutoTuneParameterInfo>& infos);
    QList<AutoTuneParameterInfo> parameterInfos() const { return m_infos; }
    // View-only use: no Download and no Cancel button.
    void hideDownloadFrame();
    // True while no reading of the list is under way.
    bool isIdle() const { return m_idle; }

    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    QPushButton* downloadButton() const { return m_download; }

protected:
    void showEvent(QShowEvent* event) override;
    // Closing also ends a reading under way at its next parameter.
    void done(int result) override;

private slots:
    void on_pushButtonDownload_clicked();
    void on_pushButtonCancel_clicked();

private:
    void initTableView();
    void uploadParameters();
    void addOneRow(const AutoTuneParameterInfo& info);

    QList<AutoTuneParameterInfo> m_infos;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QFrame* m_frameBtn = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_closing = false;
    bool m_idle = true;
};

} // namespace ZELStudio
