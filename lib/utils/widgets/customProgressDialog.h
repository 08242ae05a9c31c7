#pragma once

#include <QDialog>
#include <QPointer>

class Ui_CustomProgressDialog;

namespace ZELStudio {

// The busy indicator of long device operations: a frameless, see-through
// modal dialog laid over the main window with one percentage bar and a close
// button. A page feeds it percentages (as decimal texts, usually from a
// worker thread through a queued connection) and stops its worker when
// interruptProcess() arrives. Reaching 100 and the close button both end
// the dialog with result 1; the page tells them apart by its own state.
class CustomProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomProgressDialog(QWidget* parent = nullptr);
    ~CustomProgressDialog() override;

    // The caption before the percentage: "<text>: 42%", or only "42%" when
    // the text is empty.
    void setTips(const QString& text);

    // Runs a page's dialog (held in the page's own pointer) modally over
    // the page's main window, and deletes it when it ended with result 1.
    // The nested loop may delete the page or the dialog: nothing of either
    // is touched after it unless both are still there.
    static void execOver(QWidget* page, QPointer<CustomProgressDialog>& dialog);

signals:
    void interruptProcess();

public slots:
    // The text is read as a decimal integer (0 when it is not one); 100 or
    // more closes the dialog with result 1.
    void updateProgressValueSlot(QString text);
    void on_tbtClose_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_CustomProgressDialog* ui;
};

} // namespace ZELStudio
