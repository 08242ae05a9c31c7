#include "displaywidget.h"

#include "deviceconfigurationviewer.h"
#include "dragnodestruct.h"
#include "sectioncodeeditor.h"

#include "apppaths.h"

#include <QFile>
#include <QFileInfo>

namespace ZELCONFIG {

DisplayWidget::DisplayWidget(QWidget* parent)
    : QSplitter(Qt::Vertical, parent)
{
    m_codeView = new SectionCodeEditor;
    m_codeView->setReadOnly(true);
}

DisplayWidget::~DisplayWidget()
{
    // The page shown belongs to its node in the drop tree; give it back
    // rather than deleting it with the splitter.
    if (count() > 0 && widget(0) != m_codeView) {
        QWidget* page = widget(0);
        page->hide();
        page->setParent(nullptr);
    }
    if (m_codeView && !m_codeView->parent())
        delete m_codeView;
}

QString DisplayWidget::loadCode(QString path)
{
    const QString filePath =
        QFileInfo(path).isAbsolute() ? path : ZELStudio::AppPaths::programDir() + QLatin1Char('/') + path;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

void DisplayWidget::showProjectItem(DragNodeStruct& nodeInfo)
{
    if (!nodeInfo.page)
        return;
    auto* page = qobject_cast<ZELStudio::DeviceConfigurationViewer*>(nodeInfo.page);
    if (!page)
        return;

    if (count() > 0 && widget(0) != m_codeView) {
        if (widget(0) != page)
            replaceWidget(0, page);
    } else {
        insertWidget(0, page);
    }
    page->show();

    m_codeView->setPlainText(loadCode(nodeInfo.configuration.devicePath + QStringLiteral("/device.xml")));
    if (indexOf(m_codeView) < 0)
        addWidget(m_codeView);

    connect(page, &ZELStudio::DeviceConfigurationViewer::clickItemString, m_codeView,
            &SectionCodeEditor::highlightSection, Qt::UniqueConnection);
}

} // namespace ZELCONFIG
