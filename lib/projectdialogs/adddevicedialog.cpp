#include "adddevicedialog.h"

#include "hardwareconfiguration.h"
#include "namerules.h"
#include "picturetext.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}
} // namespace

addDeviceDialog::addDeviceDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add device"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Name") + QStringLiteral(":"), this);
    label->setObjectName(QStringLiteral("label"));
    lineEditName = new QLineEdit(this);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    nameRow->addWidget(label);
    nameRow->addWidget(lineEditName);
    layout->addLayout(nameRow);
    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setColumnCount(4);
    treeWidget->setHeaderLabels({tr("Name"), tr("Supplier"), tr("Edition"), tr("Describe")});
    treeWidget->setRootIsDecorated(false);
    layout->addWidget(treeWidget);

    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumHeight(150);
    widget->setAutoFillBackground(true);
    auto* details = new QHBoxLayout(widget);
    formLayout = new QFormLayout;
    auto addRow = [this, widget](const QString& tip, const char* tipName, QLabel*& value, const char* valueName) {
        auto* tipLabel = new QLabel(tip + QStringLiteral(":"), widget);
        tipLabel->setObjectName(QLatin1String(tipName));
        value = new QLabel(widget);
        value->setObjectName(QLatin1String(valueName));
        formLayout->addRow(tipLabel, value);
    };
    addRow(tr("Name"), "labelNameTip", labelName, "labelName");
    addRow(tr("Supplier"), "labelVendorTip", labelVendor, "labelVendor");
    addRow(tr("Group"), "labelGroupTip", labelGroup, "labelGroup");
    addRow(tr("Version"), "labelVersionTip", labelVersion, "labelVersion");
    addRow(tr("Describe"), "labelDescTip", labelDesc, "labelDesc");
    labelDesc->setWordWrap(true);
    qobject_cast<QLabel*>(formLayout->labelForField(labelDesc))->setWordWrap(true);
    labelNull = new QLabel(widget);
    labelNull->setObjectName(QStringLiteral("labelNull"));
    formLayout->addRow(labelNull);
    details->addLayout(formLayout, 1);
    labelPic = new QLabel(widget);
    labelPic->setObjectName(QStringLiteral("labelPic"));
    labelPic->setMaximumSize(128, 128);
    labelPic->setAlignment(Qt::AlignCenter);
    details->addWidget(labelPic);
    layout->addWidget(widget);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pushButtonOk = new QPushButton(tr("Ok"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setDefault(true);
    pushButtonOk->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    ZELConfig::setQSS(this);
    for (QLabel* each : widget->findChildren<QLabel*>())
        if (each != labelPic)
            each->hide();
    labelNull->setText(tr("Please select a device from the above list"));
    labelNull->show();
}

void addDeviceDialog::setDevicesName(QSet<QString>& names)
{
    m_names = names;
}

void addDeviceDialog::setCandidateDevicesInfo(QMap<QString, std::shared_ptr<HardwareConfiguration>> candidates)
{
    m_candidates = std::move(candidates);
    static const QStringList excluded{QStringLiteral("Servo Drive K720T"), QStringLiteral("VT412"),
                                      QStringLiteral("mainDevice")};
    // QMap keeps its keys in case-sensitive text order.
    for (auto it = m_candidates.cbegin(); it != m_candidates.cend(); ++it) {
        const auto& candidate = it.value();
        if (!candidate || excluded.contains(it.key(), Qt::CaseInsensitive)
            || candidate->deviceCategory.compare(QLatin1String("SERVO"), Qt::CaseInsensitive) != 0)
            continue;
        const DeviceInfo& info = candidate->device.info;
        auto* item = new QTreeWidgetItem(treeWidget);
        item->setText(0, store()->getLanguageString(candidate, QStringLiteral("ModelName"), info.name));
        item->setText(1, info.vendor);
        item->setText(2, candidate->device.identification.version);
        item->setText(3, store()->getLanguageString(candidate, QStringLiteral("DeviceDescription"), info.description));
        item->setData(0, Qt::UserRole, it.key());
    }
    pushButtonOk->setEnabled(treeWidget->topLevelItemCount() > 0);
    if (treeWidget->topLevelItemCount() > 0)
        treeWidget->setCurrentItem(treeWidget->topLevelItem(0));
}

void addDeviceDialog::on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    if (!current)
        return;
    labelNull->clear();
    for (int row = 0; row < formLayout->rowCount(); ++row) {
        for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
            if (QLayoutItem* item = formLayout->itemAt(row, role))
                if (QWidget* widget = item->widget())
                    widget->show();
    }
    const auto candidate = m_candidates.value(current->data(0, Qt::UserRole).toString());
    if (!candidate)
        return;
    labelName->setText(current->text(0));
    labelVendor->setText(current->text(1));
    labelVersion->setText(current->text(2));
    labelDesc->setText(current->text(3));
    labelGroup->setText(candidate->deviceCategory);
    showPic(candidate->device.info.image);
}

void addDeviceDialog::showPic(const QString& image)
{
    const QPixmap picture = pictureFromBase64(image);
    if (picture.isNull()) {
        labelPic->clear();
        return;
    }
    const QSize bound = labelPic->size().boundedTo(picture.size());
    labelPic->setPixmap(picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void addDeviceDialog::setDeviceName(const QString& name)
{
    lineEditName->setText(name);
}

void addDeviceDialog::setDeviceNameEditEnable(bool enabled)
{
    lineEditName->setEnabled(enabled);
}

void addDeviceDialog::setDialogTitle(const QString& title)
{
    setWindowTitle(title);
}

QString addDeviceDialog::getDeviceName() const
{
    return lineEditName->text();
}

QString addDeviceDialog::getDeviceType() const
{
    const QTreeWidgetItem* current = treeWidget->currentItem();
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}

QString addDeviceDialog::getDeviceGroup() const
{
    const auto candidate = m_candidates.value(getDeviceType());
    return candidate ? candidate->deviceCategory : QString();
}

QString addDeviceDialog::refusal() const
{
    const QString name = getDeviceName();
    if (name.isEmpty())
        return NameRules::emptyMessage();
    if (NameRules::isTaken(name, m_names))
        return NameRules::takenMessage();
    // The device's folder is named after it, so "." and ".." are refused.
    return NameRules::isProjectName(name) ? QString() : NameRules::invalidMessage();
}

void addDeviceDialog::on_pushButtonOk_clicked()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        NameRules::refuse(message);
        return;
    }
    accept();
}

void addDeviceDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
