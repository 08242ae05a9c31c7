#pragma once

// The dialog that lists the parameters tuning changed: name, value before,
// value after and description, with "Download" and "Cancel". The rows come
// from the drive's "AutoTuneParameter" sections, one record per parameter.

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;

namespace ZELStudio {

class AutoTuneParameterCompareDialog : public QDialog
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

    QTableWidget* table() const { return m_table; }
    QPushButton* downloadButton() const { return m_download; }

private:
    QList<AutoTuneParameterInfo> m_infos;
    QTableWidget* m_table = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ZELStudio
