#pragma once

// The new-project wizard: the project's name, its location and its first
// devices, picked online (scan) or offline (catalogue). It checks name and
// location, insists on a device and stops a running scan; it creates
// neither a folder nor a project.
//
// Calling order of the project store: construct, exec; when accepted
// getProjectName, getProjectPosition, getHardwareConfigurations, then
// stopOnlineScanDevice; when rejected stopOnlineScanDevice only; destroy.

#include <QDialog>
#include <QVector>

#include <memory>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace ZELStudio {

class HardwareConfiguration;
class OnlineDeviceView;

class ProjectWizardDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectWizardDialog(QWidget* parent = nullptr);
    ~ProjectWizardDialog() override;

    QString getProjectName() const;
    QString getProjectPosition() const;
    QVector<std::shared_ptr<HardwareConfiguration>> getHardwareConfigurations() const;
    void stopOnlineScanDevice();

    // The message that Ok would show; empty when everything is accepted.
    QString refusal() const;
    // The default location: Documents + "/<product>/ProjectFolder".
    static QString defaultLocation();

    QLineEdit* nameEdit() const { return lineEditName; }
    QLineEdit* positionEdit() const { return lineEditPos; }
    QListWidget* pageChooser() const { return listWidgetClassification; }
    QTabWidget* pageStack() const { return tabWidget; }

public slots:
    void reject() override;

private slots:
    void on_listWidgetClassification_itemClicked(QListWidgetItem* item);
    void on_pushButtonBrowse_clicked();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    void buildPages();
    OnlineDeviceView* onlinePage() const;
    bool confirmStopOnlineScanIfNeeded();

    QListWidget* listWidgetClassification = nullptr;
    QTabWidget* tabWidget = nullptr;
    QLineEdit* lineEditName = nullptr;
    QLineEdit* lineEditPos = nullptr;
};

} // namespace ZELStudio
