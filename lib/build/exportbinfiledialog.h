#pragma once

// Exports a device's compiled program ("task.bin" of its build directory)
// as "<device>task.ubin": a 25-byte header (image kind 6, payload length,
// four reserved bytes, MD5 of the payload) in front of the program.

#include <QByteArray>
#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZELStudio {

class ExportBinFileDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportBinFileDialog(const QStringList& deviceNames, QWidget* parent = nullptr);

    // The export of the selected device into the chosen folder; true only
    // when the whole file was written.
    bool exportBinFile();
    // The file image for a program.
    static QByteArray exportImage(const QByteArray& program);

    // How messages reach the user (a message box unless replaced).
    using Notifier = std::function<void(bool critical, const QString& title, const QString& text)>;
    void setNotifier(Notifier notifier) { m_notify = std::move(notifier); }

    QComboBox* deviceCombo() const { return m_comboBoxDeviceName; }
    QLineEdit* folderEdit() const { return m_lineEditDir; }

public slots:
    void addDeviceName(int index);
    void on_pushButtonBrowse_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonCancel_clicked();

private:
    QStringList m_deviceNames;
    QComboBox* m_comboBoxType;
    QComboBox* m_comboBoxDeviceName;
    QLabel* m_labelVersioninfo;
    QLineEdit* m_lineEditDir;
    Notifier m_notify;
};

} // namespace ZELStudio
