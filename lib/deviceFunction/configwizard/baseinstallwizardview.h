#pragma once

// The frame and behaviour every configuration-wizard page shares: a titled
// group box in a scroll area holding the page's own stacked sub-pages, the
// sub-page navigation of one step, the Download and Upload buttons with
// their success toast and error box, their enabling by the link state, and
// the per-model values of "ParameterValueConfig.ini".
//
// A page is only allowed to download once it has read the drive since the
// link came up: its controls otherwise show description defaults, and a
// whole-section write would put them onto the drive.

#include "devicefunctionbase.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace ZELStudio {

struct ParameterValueConfigInfo {
    QString minimumResistanceValue;
};

struct Ui_BaseInstallWizardView {
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupBoxTitle = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayoutPage = nullptr;
    QFrame* frameBtn = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushBtnPrevious = nullptr;
    QPushButton* pushBtnNext = nullptr;
    QPushButton* pushBtnUse = nullptr;
    QPushButton* pushButtonUpload = nullptr;
    QPushButton* pushBtnCancel = nullptr;
    void setupUi(QWidget* form);
};

class BaseInstallWizardView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    explicit BaseInstallWizardView(QWidget* parent = nullptr);
    ~BaseInstallWizardView() override;

    virtual void loadData() = 0;
    virtual void saveData() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void initLanguageText() = 0;

    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setGroupTitle(const QString& title);
    QString groupTitle() const;
    void addStackedWidget(QStackedWidget* widget);

    void resetPageNum() { m_pageNum = 1; }
    int currentPageNum() const { return m_pageNum - 1; }
    int nextPageNum();
    int previousPageNum();
    void changePage(int index);
    void updateStackedWidgetCount();
    void updateBtnState();

    void onlineState();
    void offlineState();
    // Whether the page has read its parameters since the link came up; the
    // window sets it after the online upload, a successful Upload sets it,
    // going offline clears it.
    void setReadSinceOnline(bool read);
    bool isReadSinceOnline() const { return m_readSinceOnline; }
    bool isTransferRunning() const { return m_transferRunning; }

    bool initParameterValueConfig();
    bool getValueFromParameterValueConfig(const QString& key, QString& value);

    // For the tests and the window: the frame's buttons.
    const Ui_BaseInstallWizardView* frame() const { return ui; }

signals:
    void clickUseSignals(QString name);
    void modifyCacheSignals();

public slots:
    void showTimerMessageTipsSlot(bool success, const QString& info);

private slots:
    void onPushButtonPreviousClicked();
    void onPushButtonNextClicked();
    void onPushButtonUseClicked();
    void onPushButtonUploadClicked();

protected:
    // A page's transfer of its one parameter section: the section's
    // communication items are set up first; an upload shows what it read.
    bool downloadSection(const QString& section);
    bool uploadSection(const QString& section);

private:
    void showSubPage(int index);
    void showTransferError();
    void applyTransferButtons();
    // Runs one user transfer with the buttons disabled; false also when the
    // page went away meanwhile (alive is then false).
    bool runTransfer(bool upload, bool& alive);
    QString parameterValueConfigPath() const;

    QString m_name;
    int m_pageNum = 1;
    int m_pageCount = 0;
    QMap<QString, ParameterValueConfigInfo> m_valueConfig;
    Ui_BaseInstallWizardView* ui = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    bool m_online = false;
    bool m_readSinceOnline = false;
    bool m_transferRunning = false;
};

} // namespace ZELStudio
