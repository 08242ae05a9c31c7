#pragma once

#include <QDialog>
#include <QMap>
#include <QVector>

#include <memory>
#include <set>
#include <vector>

class Ui_CheckProjectConfigurationDialog;

namespace ZELStudio {

class HardwareConfiguration;
class Parameter;
class ParameterIoValueElement;
class ParameterValueElement;

// Key: an installed description; value: the project's configurations that
// use another version of it.
using DescriptionChanges =
    QMap<std::shared_ptr<HardwareConfiguration>, QVector<std::shared_ptr<HardwareConfiguration>>>;

// "Open project": lists the project's devices whose installed description
// is newer and, on "Upgrade", gives each of them the installed description's
// device part with the project's settings carried over. "Cancel" changes
// nothing. Saving the project is the caller's.
class CheckProjectConfigurationDialog : public QDialog
{
    Q_OBJECT
public:
    CheckProjectConfigurationDialog(DescriptionChanges& changes, QWidget* parent = nullptr);
    ~CheckProjectConfigurationDialog() override;

    // Upgrades as the "Upgrade" button does, without showing the dialog.
    void clickUpgradeButton();
    // The number of listed project configurations.
    int deviceCount() const;

    // Carries the project configuration's settings into the fresh one:
    // values of parameters found by name, and, when the project holds
    // user-made parameter sets (PDO, SDO, channel and dictionary tables),
    // the project's own process-data and user-made parameters in place of
    // the fresh description's.
    void mergeHardwareConfigurationInfo(const std::shared_ptr<HardwareConfiguration>& project,
                                        const std::shared_ptr<HardwareConfiguration>& fresh) const;
    static void syncParameter(const std::shared_ptr<Parameter>& source, const std::shared_ptr<Parameter>& target);
    // Of "BasicConfigParameter" only the slot number is the project's.
    static void syncParameterElement(const std::vector<ParameterValueElement>& source,
                                     std::vector<ParameterValueElement>& target, const QString& parameterName);
    static void syncParameterIoElement(const std::vector<ParameterIoValueElement>& source,
                                       std::vector<ParameterIoValueElement>& target);

    // The upgrade drops parameters the new description no longer has, so
    // the project file is copied to "<file>.<yyyyMMdd-hhmmss>.bak" beside
    // it before the upgraded project replaces it. True when the copy was
    // made (its path in backupPath) or when there is no file to keep yet.
    static bool backupProjectFile(const QString& projectPath, QString* backupPath = nullptr);

private slots:
    void on_pushButtonUpgrade_clicked();
    void on_pushButtonCancel_clicked();

private:
    void initView();
    void upgrade();
    bool isUserType(const QString& type) const;
    void refreshStructure(const std::shared_ptr<HardwareConfiguration>& project,
                          const std::shared_ptr<Parameter>& parameter) const;

    DescriptionChanges& m_changes;
    std::set<QString> m_userTypes;
    Ui_CheckProjectConfigurationDialog* ui;
};

} // namespace ZELStudio
