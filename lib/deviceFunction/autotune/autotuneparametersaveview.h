#pragma once

// The second-generation recipe preservation step: the table of the
// parameters tuning changed (index, axis, name, before, after,
// description; the axis column hidden) with changed values painted red,
// and the export button.

#include "baseautotunesteppageview.h"

#include <QList>

class QStandardItemModel;
class Ui_AutoTuneParameterSaveView;

namespace ZELStudio {

class AutoTuneParameterSaveView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    // One row of the table, from one tuned-parameter structure.
    struct AutoTuneParameterInfo {
        QString parameterName;
        QString parameterDescription;
        QString beforeChange;
        QString afterChange;
        QString axisNumber;
    };

    explicit AutoTuneParameterSaveView(QWidget* parent = nullptr);
    ~AutoTuneParameterSaveView() override;

    void loadData() override {}

    // The records of every structure whose type starts with
    // "AutoTuneParameterListStruct" (and, for mode "1", of those starting
    // with "AutoTuneFinetuningModeParameterListStruct"), sorted by name in
    // natural order without regard to case.
    QList<AutoTuneParameterInfo> collectAutoTuneParameterInfo(const QString& mode) const;
    QStandardItemModel* model() const { return m_model; }

public slots:
    // Refills the table while "ShowAutoTuneParameterList" is "1".
    void updateAutoTuneParameterSlot(const QString& mode) override;

private:
    void initTableView();

    Ui_AutoTuneParameterSaveView* ui;
    QStandardItemModel* m_model = nullptr;
};

} // namespace ZELStudio
