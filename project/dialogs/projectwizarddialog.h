#pragma once

// The new-project wizard: a project name and the folder it goes in. The
// device pickers (online scan, offline catalogue) join this dialog with
// the project creation dialogs; until then no device is chosen here.

#include <QDialog>
#include <QVector>

#include <memory>

class QLineEdit;

namespace ZELStudio {

class HardwareConfiguration;

class ProjectWizardDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectWizardDialog(QWidget* parent = nullptr);

    QString getProjectName() const;
    QString getProjectPosition() const;
    QVector<std::shared_ptr<HardwareConfiguration>> getHardwareConfigurations() const;
    void stopOnlineScanDevice();

private:
    QLineEdit* m_name = nullptr;
    QLineEdit* m_position = nullptr;
};

} // namespace ZELStudio
