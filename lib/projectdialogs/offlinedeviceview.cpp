#include "offlinedeviceview.h"

#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "picturetext.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const QString kKeySeparator = QStringLiteral("&###&");
}

OfflineDeviceView::OfflineDeviceView(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OfflineDeviceView"));
    setWindowTitle(QCoreApplication::translate("OfflineDeviceView", "Form"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frameMain = new QFrame(this);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::StyledPanel);
    frameMain->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frameMain);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    listWidget = new QListWidget(frameMain);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    frameLayout->addWidget(listWidget);
    layout->addWidget(frameMain);
    QMetaObject::connectSlotsByName(this);
    initView();
}

QString OfflineDeviceView::deviceKey(const QString& type, const QString& id, const QString& version)
{
    return QStringLiteral("%1&###&%2&###&%3").arg(type, id, version);
}

void OfflineDeviceView::initView()
{
    listWidget->setViewMode(QListView::IconMode);
    listWidget->setIconSize(QSize(100, 150));
    listWidget->setResizeMode(QListView::Adjust);
    listWidget->setMovement(QListView::Static);
    listWidget->setGridSize(QSize(120, 200));
    listWidget->setSpacing(10);

    auto* store = QSingleton<ZELParserManager>::getInstance();
    const auto servos = QSingleton<DeviceListManager>::getInstance()->getServoDevices();
    for (auto it = servos.cbegin(); it != servos.cend(); ++it) {
        const auto& description = it.value();
        if (!description)
            continue;
        const DeviceIdentification& identity = description->device.identification;
        auto* item = new QListWidgetItem;
        item->setData(Qt::UserRole, deviceKey(identity.type, identity.id, identity.version));
        QPixmap picture = pictureFromBase64(description->device.info.image);
        if (!picture.isNull()) {
            const QSize icon = listWidget->iconSize();
            picture = picture.scaled(qMin(picture.width(), icon.width()), icon.height(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            item->setIcon(QIcon(picture));
        }
        item->setText(store->getLanguageString(description, QStringLiteral("ModelName"), description->device.info.name));
        item->setSizeHint(listWidget->gridSize());
        listWidget->addItem(item);
        if (!listWidget->currentItem())
            listWidget->setCurrentItem(item);
    }
}

std::shared_ptr<HardwareConfiguration> OfflineDeviceView::getHardwareConfiguration() const
{
    const QListWidgetItem* current = listWidget->currentItem();
    if (!current)
        return nullptr;
    const QStringList parts = current->data(Qt::UserRole).toString().split(kKeySeparator, Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return nullptr;
    // The catalogue hands out a copy, so naming it leaves the catalogue's
    // own description as it was.
    auto description =
        QSingleton<DeviceListManager>::getInstance()->getAppointTypeDevice(parts.at(0), parts.at(1), parts.at(2));
    if (!description)
        return nullptr;
    description->name = QStringLiteral("device");
    return description;
}

QVector<std::shared_ptr<HardwareConfiguration>> OfflineDeviceView::getHardwareConfigurations() const
{
    QVector<std::shared_ptr<HardwareConfiguration>> result;
    if (auto description = getHardwareConfiguration())
        result << description;
    return result;
}

void OfflineDeviceView::on_listWidget_itemDoubleClicked(QListWidgetItem*)
{
    emit doubleClickItemSignals();
}

} // namespace ZELStudio
