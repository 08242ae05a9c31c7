#include "projectwizarddialog.h"

#include "hardwareconfiguration.h"
#include "namerules.h"
#include "offlinedeviceview.h"
#include "onlinedeviceview.h"
#include "validationExpressions.h"
#include "versioninfomanager.h"
#include "widgets/customLoadingDialog.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const QString kPathSetting = QStringLiteral("newProject/path");
}

ProjectWizardDialog::ProjectWizardDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QGridLayout(this);
    listWidgetClassification = new QListWidget(this);
    listWidgetClassification->setObjectName(QStringLiteral("listWidgetClassification"));
    listWidgetClassification->setFixedWidth(100);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(listWidgetClassification, 0, 0);
    layout->addWidget(tabWidget, 0, 1, 1, 3);
    auto* labelName = new QLabel(tr("Name") + QStringLiteral("："), this);
    labelName->setObjectName(QStringLiteral("labelName"));
    lineEditName = new QLineEdit(this);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    layout->addWidget(labelName, 1, 0);
    layout->addWidget(lineEditName, 1, 1, 1, 3);
    auto* labelPos = new QLabel(tr("Position") + QStringLiteral("："), this);
    labelPos->setObjectName(QStringLiteral("labelPos"));
    lineEditPos = new QLineEdit(this);
    lineEditPos->setObjectName(QStringLiteral("lineEditPos"));
    lineEditPos->setReadOnly(true);
    auto* browse = new QPushButton(tr("Browse"), this);
    browse->setObjectName(QStringLiteral("pushButtonBrowse"));
    browse->setAutoDefault(false);
    layout->addWidget(labelPos, 2, 0);
    layout->addWidget(lineEditPos, 2, 1, 1, 2);
    layout->addWidget(browse, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 4);

    ZELConfig::setQSS(this);
    setWindowTitle(tr("New project"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QString remembered = ZELConfig::getConfigData(kPathSetting);
    lineEditPos->setText(!remembered.isEmpty() && QDir(remembered).exists() ? remembered : defaultLocation());
    lineEditName->setText(QStringLiteral("%1%2").arg(
        QStringLiteral("NewProject"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))));
    buildPages();
    QMetaObject::connectSlotsByName(this);
}

ProjectWizardDialog::~ProjectWizardDialog() = default;

QString ProjectWizardDialog::defaultLocation()
{
    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    const QString product = info.productName.isEmpty() ? QStringLiteral("Velmora") : info.productName;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/%1/ProjectFolder").arg(product);
}

void ProjectWizardDialog::buildPages()
{
    listWidgetClassification->clear();
    tabWidget->clear();
    tabWidget->tabBar()->hide();

    auto* online = new QListWidgetItem(ZELConfig::getIcon(QStringLiteral(":/resource/images/onlineState.png")),
                                       tr("Online"), listWidgetClassification);
    listWidgetClassification->setCurrentItem(online);
    auto* onlineView = new OnlineDeviceView(tabWidget);
    connect(onlineView, &OnlineDeviceView::doubleClickItemSignals, this, &ProjectWizardDialog::on_pushButtonOk_clicked);
    tabWidget->addTab(onlineView, online->text());
    tabWidget->setCurrentWidget(onlineView);

    auto* offline = new QListWidgetItem(ZELConfig::getIcon(QStringLiteral(":/resource/images/offlineState.png")),
                                        tr("Offline"), listWidgetClassification);
    auto* offlineView = new OfflineDeviceView(tabWidget);
    connect(offlineView, &OfflineDeviceView::doubleClickItemSignals, this,
            &ProjectWizardDialog::on_pushButtonOk_clicked);
    tabWidget->addTab(offlineView, offline->text());
}

OnlineDeviceView* ProjectWizardDialog::onlinePage() const
{
    for (int index = 0; index < tabWidget->count(); ++index)
        if (auto* page = qobject_cast<OnlineDeviceView*>(tabWidget->widget(index)))
            return page;
    return nullptr;
}

QString ProjectWizardDialog::getProjectName() const
{
    return lineEditName->text();
}

QString ProjectWizardDialog::getProjectPosition() const
{
    return lineEditPos->text();
}

QVector<std::shared_ptr<HardwareConfiguration>> ProjectWizardDialog::getHardwareConfigurations() const
{
    QWidget* page = tabWidget->currentWidget();
    if (auto* online = qobject_cast<OnlineDeviceView*>(page))
        return online->getHardwareConfigurations();
    if (auto* offline = qobject_cast<OfflineDeviceView*>(page))
        return offline->getHardwareConfigurations();
    return {};
}

void ProjectWizardDialog::stopOnlineScanDevice()
{
    if (OnlineDeviceView* online = onlinePage())
        online->waitStopScanDevice(3000);
}

void ProjectWizardDialog::on_listWidgetClassification_itemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    for (int index = 0; index < tabWidget->count(); ++index) {
        if (tabWidget->tabText(index).compare(item->text(), Qt::CaseInsensitive) == 0) {
            tabWidget->setCurrentIndex(index);
            return;
        }
    }
}

void ProjectWizardDialog::on_pushButtonBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Please select a folder"), lineEditPos->text(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    lineEditPos->setText(folder);
    ZELConfig::setConfigData(kPathSetting, folder);
}

QString ProjectWizardDialog::refusal() const
{
    const QString name = lineEditName->text();
    const QString location = lineEditPos->text().trimmed();
    if (name.isEmpty())
        return tr("Name cannot be empty");
    const QString path = location + QStringLiteral("/") + name;
    if (regexProPath.match(path).hasMatch())
        return tr("Project path contains illegal characters") + QStringLiteral(" %1").arg(regexProPath.pattern());
    QString bare = path;
    bare.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    // "." or ".." as the name would make the location (or its parent) the
    // project folder.
    if (!NameRules::matchesWhole(reValidProjectPath, bare) || NameRules::isDotName(name))
        return tr("Invalid path") + QStringLiteral(" : ")
               + tr("The path can only contain Chinese and English, numbers, underscores, periods, exclamation "
                    "marks, commas, @, and ￥ characters");
    if (getHardwareConfigurations().isEmpty())
        return tr("No device selected or device model mismatch");
    return QString();
}

void ProjectWizardDialog::on_pushButtonOk_clicked()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), message, QMessageBox::Ok);
        return;
    }
    confirmStopOnlineScanIfNeeded();
    accept();
}

void ProjectWizardDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void ProjectWizardDialog::reject()
{
    confirmStopOnlineScanIfNeeded();
    QDialog::reject();
}

bool ProjectWizardDialog::confirmStopOnlineScanIfNeeded()
{
    OnlineDeviceView* online = onlinePage();
    if (!online || !online->isScanning())
        return true;
    auto* busy = new CustomLoadingDialog(this);
    busy->setObjectName(QStringLiteral("stopScanBusyDialog"));
    busy->setTips(tr("Stopping online scan，please wait") + QStringLiteral("..."));
    busy->setTimeoutCloseTime(0);
    busy->setGeometry(geometry());
    busy->setWindowModality(Qt::WindowModal);
    busy->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    online->waitStopScanDevice(30000);
    busy->hide();
    delete busy;
    return true;
}

} // namespace ZELStudio
