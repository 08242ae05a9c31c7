#include "supportpackagedialog.h"

#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"
#include "widgets/classictreestyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

SupportPackageDialog::SupportPackageDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Support package"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    treeWidget = new QTreeWidget(frame);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(1);
    treeWidget->setHeaderHidden(true);
    treeWidget->setExpandsOnDoubleClick(false);
    treeWidget->setRootIsDecorated(false);
    ClassicTreeStyle::apply(treeWidget);
    frameLayout->addWidget(treeWidget);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
    ZELConfig::setQSS(this);
    initTree();
}

void SupportPackageDialog::initTree()
{
    treeWidget->clear();
    auto* store = QSingleton<ZELParserManager>::getInstance();
    if (!store->getProjectNode())
        return;
    const QIcon icon = ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/device_config.png"));
    for (const QString& device : store->getDevicesList()) {
        auto* item = new QTreeWidgetItem(treeWidget, QStringList{device});
        item->setIcon(0, icon);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

QSet<QString> SupportPackageDialog::getSelectDevice() const
{
    return m_selected;
}

void SupportPackageDialog::on_pushButtonOK_clicked()
{
    m_selected.clear();
    for (int row = 0; row < treeWidget->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = treeWidget->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked)
            m_selected.insert(item->text(0));
    }
    accept();
}

void SupportPackageDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
