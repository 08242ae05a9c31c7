#pragma once

// The strip of buttons under the step pages: Previous step and Next step
// (wizard and side list only), Upload and Download, as the layout asks.
// It reports clicks and enables its buttons; Upload and Download only
// while the device is online.

#include "devicefunctionmodulelayout.h"

#include <QPointer>
#include <QWidget>

#include <QPushButton>

namespace ZELStudio {

class NavigationFooterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationFooterWidget(QWidget* parent = nullptr);

    void setup(EStepNavigationMode mode, const SDeviceFunctionModuleLayout& layout);
    void rebuildButtonBar();
    bool hasVisibleButtons() const;
    void updateState(int currentIndex, int pageCount);
    void setUploadDownloadEnabled(bool enabled);
    void applyUploadDownloadEnabled();
    void initLanguageText();

    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* uploadButton() const { return m_upload; }
    QPushButton* downloadButton() const { return m_download; }

signals:
    void previousClicked();
    void nextClicked();
    void uploadClicked();
    void downloadClicked();

private:
    QPushButton* addButton(const QString& name, void (NavigationFooterWidget::*signal)());

    EStepNavigationMode m_mode = EStepNavigationMode::Tab;
    SDeviceFunctionModuleLayout m_layout;
    QPointer<QWidget> m_buttonBar;
    QPointer<QPushButton> m_previous;
    QPointer<QPushButton> m_next;
    QPointer<QPushButton> m_upload;
    QPointer<QPushButton> m_download;
    int m_currentIndex = -1;
    int m_pageCount = 0;
    bool m_uploadDownloadEnabled = false;
};

} // namespace ZELStudio
