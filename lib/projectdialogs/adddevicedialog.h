#pragma once

// The add-device dialog: the user picks a servo drive description from the
// candidates and names the device; also used, with the name fixed, to give
// an existing device another description.

#include <QDialog>
#include <QMap>
#include <QSet>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFormLayout;

namespace ZELStudio {

class HardwareConfiguration;

class addDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit addDeviceDialog(QWidget* parent = nullptr);

    void setDevicesName(QSet<QString>& names);
    void setCandidateDevicesInfo(QMap<QString, std::shared_ptr<HardwareConfiguration>> candidates);
    void setDeviceName(const QString& name);
    void setDeviceNameEditEnable(bool enabled);
    void setDialogTitle(const QString& title);
    QString getDeviceName() const;
    QString getDeviceType() const;
    QString getDeviceGroup() const;

    // The message that Ok would show; empty when the name is accepted.
    QString refusal() const;
    QTreeWidget* candidateList() const { return treeWidget; }
    QLabel* pictureLabel() const { return labelPic; }

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
    void showPic(const QString& image);

    QLineEdit* lineEditName = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* labelName = nullptr;
    QLabel* labelVendor = nullptr;
    QLabel* labelGroup = nullptr;
    QLabel* labelVersion = nullptr;
    QLabel* labelDesc = nullptr;
    QLabel* labelNull = nullptr;
    QLabel* labelPic = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QSet<QString> m_names;
    QMap<QString, std::shared_ptr<HardwareConfiguration>> m_candidates;
};

} // namespace ZELStudio
