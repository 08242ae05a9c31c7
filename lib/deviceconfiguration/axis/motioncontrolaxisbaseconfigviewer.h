#pragma once

// The "Basic settings" page of a motion-control axis: the axis number
// (shown only), the axis type, the drive axis on the bus to which the axis
// is bound ("Link To I/O"), the virtual axis mode, and the process-data
// mapping between the axis's functions and the drive's PDO objects.
//
// Mapping entries are parameters of the axis of the structure type
// PROCESSDATAMAPPINGSET, one per mapped function, named
// "PROCESSDATAMAPPINGSET" + the function's object index. With AutoMapping
// "1" they are rebuilt from the bound drive's RXPDOMAPPINGSET (outputs)
// and TXPDOMAPPINGSET (inputs) entries; the objects of drive axis n lie
// (n - 1) × 2048 above those of its first axis.
//
// Changing the binding emits updateAxisLinkDeviceInstNameSignal; the
// project then has every axis page of the controller reload its drive
// choice and mapping, so the page does not rebuild them itself.

#include "axisconfigpage.h"
#include "axislinktext.h"

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace ZELStudio {

class MotionControlAxisBaseConfigViewer : public AxisConfigPage
{
    Q_OBJECT
public:
    using Options = std::vector<std::pair<int, QString>>;

    explicit MotionControlAxisBaseConfigViewer(const QString& key, QWidget* parent = nullptr);
    ~MotionControlAxisBaseConfigViewer() override;

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override;
    bool download() override { return true; }
    bool upload() override { return true; }
    void setEnableModify(bool enable) override;
    void loadAxisLinkDeviceList() override;
    void loadAxisProcessDataMappingList() override;
    void loadAxisLinkPLCList() override;

    // The drive's link text split as the controller's slaves read it.
    AxisLinkText splitString(const QString& link) const;

    QSpinBox* axisNumberBox() const;
    QComboBox* axisCategoryBox() const;
    QComboBox* deviceBox() const;
    QComboBox* linkToPlcBox() const;
    QCheckBox* virtualAxisModeBox() const;
    QCheckBox* autoMappingBox() const;
    QTreeView* mappingView() const;
    QStandardItemModel* mappingModel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "Warning" with Yes and No; true for Yes.
    virtual bool askToContinue(const QString& text);

private slots:
    void on_comboBoxAxisCategory_activated(int index);
    void on_comboBoxDevice_activated(int index);
    void on_checkBoxVirtualAxisMode_clicked(bool checked);

private:
    struct Form;
    void initTable();
    QString boundWarning(const QString& axisName, const QString& axisNumber, const QString& link) const;
    void selectLink(const QString& link);
    void deleteMappingEntries();
    std::vector<std::shared_ptr<Parameter>> mappingEntries() const;
    void fillAutoMappingData(const Options& options, int offset, std::shared_ptr<HardwareConfiguration> drive,
                             const QString& setType);
    void initMappingNode(QStandardItem* root, const Options& options,
                         const std::vector<std::shared_ptr<Parameter>>& entries);
    void initViewData(const std::vector<std::shared_ptr<Parameter>>& entries);

    Form* m_form;
    QStandardItemModel* m_model = nullptr;
    Options m_outputOptions;
    Options m_inputOptions;
};

} // namespace ZELStudio
