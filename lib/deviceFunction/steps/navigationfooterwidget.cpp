#include "navigationfooterwidget.h"

#include "navigationstrategyutils.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ZELStudio {

NavigationFooterWidget::NavigationFooterWidget(QWidget* parent)
    : QWidget(parent)
{
}

void NavigationFooterWidget::setup(EStepNavigationMode mode, const SDeviceFunctionModuleLayout& layout)
{
    m_mode = mode;
    m_layout = layout;
    setObjectName(QStringLiteral("frameWizardFooter"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground);
    rebuildButtonBar();
}

QPushButton* NavigationFooterWidget::addButton(const QString& name, void (NavigationFooterWidget::*signal)())
{
    auto* button = new QPushButton(m_buttonBar);
    button->setObjectName(name);
    button->setMinimumSize(100, 25);
    connect(button, &QPushButton::clicked, this, [this, signal]() { emit(this->*signal)(); });
    m_buttonBar->layout()->addWidget(button);
    return button;
}

void NavigationFooterWidget::rebuildButtonBar()
{
    auto* footerLayout = qobject_cast<QBoxLayout*>(layout());
    if (footerLayout) {
        while (QLayoutItem* item = footerLayout->takeAt(0)) {
            if (QWidget* widget = item->widget())
                widget->deleteLater();
            delete item;
        }
    } else {
        footerLayout = new QHBoxLayout(this);
    }
    m_buttonBar = nullptr;
    m_previous = m_next = m_upload = m_download = nullptr;

    m_buttonBar = new QWidget(this);
    m_buttonBar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* barLayout = new QHBoxLayout(m_buttonBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(10);

    const bool stepped = m_mode == EStepNavigationMode::Wizard || m_mode == EStepNavigationMode::SideListTab;
    if (stepped && m_layout.showPrevNextButtons) {
        m_previous = addButton(QStringLiteral("pushBtnPrevious"), &NavigationFooterWidget::previousClicked);
        m_next = addButton(QStringLiteral("pushBtnNext"), &NavigationFooterWidget::nextClicked);
    }
    if (m_layout.showUploadButton)
        m_upload = addButton(QStringLiteral("pushBtnUpload"), &NavigationFooterWidget::uploadClicked);
    if (m_layout.showDownloadButton) {
        m_download = addButton(QStringLiteral("pushBtnDownload"), &NavigationFooterWidget::downloadClicked);
        m_download->setFocusPolicy(Qt::NoFocus);
    }
    footerLayout->setContentsMargins(9, 6, 9, 6);
    if (hasVisibleButtons()) {
        show();
        NavigationStrategyUtils::applyHorizontalAlignment(footerLayout, m_buttonBar.data(),
                                                          m_layout.footerButtonAlignment);
        initLanguageText();
        updateState(m_currentIndex, m_pageCount);
        applyUploadDownloadEnabled();
    } else {
        hide();
    }
}

bool NavigationFooterWidget::hasVisibleButtons() const
{
    return m_previous || m_next || m_upload || m_download;
}

void NavigationFooterWidget::updateState(int currentIndex, int pageCount)
{
    m_currentIndex = currentIndex;
    m_pageCount = pageCount;
    if (m_previous)
        m_previous->setEnabled(currentIndex > 0);
    if (m_next)
        m_next->setEnabled(currentIndex >= 0 && currentIndex < pageCount - 1);
    applyUploadDownloadEnabled();
}

void NavigationFooterWidget::setUploadDownloadEnabled(bool enabled)
{
    m_uploadDownloadEnabled = enabled;
    applyUploadDownloadEnabled();
}

void NavigationFooterWidget::applyUploadDownloadEnabled()
{
    if (m_upload)
        m_upload->setEnabled(m_uploadDownloadEnabled);
    if (m_download)
        m_download->setEnabled(m_uploadDownloadEnabled);
}

void NavigationFooterWidget::initLanguageText()
{
    if (m_previous)
        m_previous->setText(tr("Previous step"));
    if (m_next)
        m_next->setText(tr("Next step"));
    if (m_upload)
        m_upload->setText(tr("Upload"));
    if (m_download)
        m_download->setText(tr("Download"));
}

} // namespace ZELStudio
