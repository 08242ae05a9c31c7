#pragma once

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace TarselMonitor {

class ConfigDialogForm;

// Hidden service dialog in which the serial read/write time-out is entered.
// The value holds for this run of the program only.
class ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigDialog(QWidget* parent = nullptr);
    ~ConfigDialog() override;

    // The key that opens the dialog from the oscilloscope windows: W with
    // exactly Control and Alt held.
    static bool isOpenShortcut(const QKeyEvent* event);
    // Opens the dialog modally, without a parent; it is deleted when it
    // closes. Returns the dialog's result.
    static int openModal();

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<ConfigDialogForm> ui;
};

// The widgets of the dialog, built in code in the order the style sheet and
// the tests name them.
class ConfigDialogForm
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelUartTimeout = nullptr;
    QLineEdit* lineEditUartTimeout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace TarselMonitor
