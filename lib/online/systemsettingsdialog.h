#pragma once

// The "Option" dialog: user-interface language and theme. A change takes
// effect after a restart: on confirmation the window deals with the open
// project, then endShowSaveTipsSlot stores the values and ends the event
// loop with exit code 9999, which makes start-up launch a new copy.

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace ZELStudio {

class SystemSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRestartExitCode = 9999;

    explicit SystemSettingsDialog(QWidget* parent = nullptr);

    static void dynamicResizeComboBoxWidth(QComboBox* box);

    // The restart question (default: an information box, Yes/No).
    void setConfirm(std::function<bool(const QString& text)> confirm) { m_confirm = std::move(confirm); }
    // How the program ends for the restart (default: QCoreApplication::exit).
    void setExit(std::function<void(int code)> exitFn) { m_exit = std::move(exitFn); }

    QComboBox* languageBox() const { return m_language; }
    QComboBox* themeBox() const { return m_theme; }
    QListWidget* pageList() const { return m_list; }
    QStackedWidget* pages() const { return m_pages; }
    int languageAtOpening() const { return m_languageAtOpening; }
    int themeAtOpening() const { return m_themeAtOpening; }

signals:
    void showSaveTipsSignal(int languageIndex, int themeIndex);

public slots:
    void endShowSaveTipsSlot(int languageIndex, int themeIndex);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_listWidget_itemClicked(QListWidgetItem* item);

private:
    QListWidget* m_list = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_theme = nullptr;
    int m_languageAtOpening = 1;
    int m_themeAtOpening = 0;
    std::function<bool(const QString&)> m_confirm;
    std::function<void(int)> m_exit;
};

} // namespace ZELStudio
