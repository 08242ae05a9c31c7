#pragma once

// The find-and-replace pane: two input lines with a history, the find
// options, the scope, the buttons that start a search or a replacement,
// navigation through the results, a progress bar and the result viewer.
// The searching itself is the result viewer's.

#include "searchtreeviewer.h"
#include "statemachine.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStringListModel;
class QToolButton;

// A line edit with a history of the texts entered and a completer over it.
class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);
    void setHolderTextForSearch();
    void setHolderTextForReplace();
    void setNormal();
    void setSearching();
    void addValue(const QString& text);
    QStringList history() const { return m_history; }

public slots:
    void editComplete();

private:
    QStringList m_history;
    QStringListModel* m_model = nullptr;
};

namespace ZELStudio {

class ZELProjectTreeViewer;

class SearchViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SearchViewWidget(QWidget* parent = nullptr);

    void setTreeManager(ZELProjectTreeViewer* tree) { m_tree = tree; }
    // The device debugged online (the window passes the debugger's).
    void setDeviceNameProvider(std::function<QString()> provider) { m_deviceProvider = std::move(provider); }
    // Warnings (default: a warning box titled "Warning").
    void setWarning(std::function<void(const QString&)> warn) { m_warn = std::move(warn); }
    int openedEditorCount() const { return m_opened.size(); }

    SearchLineEdit* findInput() const { return m_find; }
    SearchLineEdit* replaceInput() const { return m_replace; }
    SearchTreeViewer* resultViewer() const { return m_result; }
    QPushButton* findAllButton() const { return m_findAll; }
    QPushButton* replaceSelectedButton() const { return m_replaceSel; }
    QPushButton* replaceAllButton() const { return m_replaceAll; }
    QCheckBox* matchCase() const { return m_case; }
    QCheckBox* wholeWord() const { return m_word; }
    QComboBox* scopeBox() const { return m_scope; }
    QProgressBar* progressBar() const { return m_progress; }

public slots:
    void closeProject();
    void onShowProjectWidget(SProjectTreeNodeInfo& node);
    void onCloseProjectWidget(SProjectTreeNodeInfo& node);
    void onCurrentWidgetChanged(QWidget* widget);
    void checkLogState(ZELDebugger::StateMachine::MachineState state);
    void onProgressShow(int total, int currentIndex, QString txt);
    void findEditinfo();
    void on_tbtFindAll_clicked();
    void on_tbtReplaceSel_clicked();
    void on_tbtReplaceAll_clicked();
    void on_tbtClearInput_clicked();
    void on_tbtExchange_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool generatePattern(SearchPattern& pattern, SEARCHOPTION option);
    void searchOption(const SearchPattern& pattern, SEARCHOPTION option);
    void run(SEARCHOPTION option);

    SearchLineEdit* m_find = nullptr;
    SearchLineEdit* m_replace = nullptr;
    QPushButton* m_findAll = nullptr;
    QPushButton* m_replaceSel = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QCheckBox* m_case = nullptr;
    QCheckBox* m_word = nullptr;
    QComboBox* m_scope = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressLabel = nullptr;
    SearchTreeViewer* m_result = nullptr;
    ZELProjectTreeViewer* m_tree = nullptr;
    QString m_device;
    QPointer<QWidget> m_current;
    QList<ProjectTreeNodeInfo> m_opened;
    std::function<QString()> m_deviceProvider;
    std::function<void(const QString&)> m_warn;
};

} // namespace ZELStudio
