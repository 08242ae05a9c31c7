#include "busprotocolgroupviewer.h"

#include "hardwareconfiguration.h"
#include "log.h"
#include "menuactionmanager.h"
#include "parameterset.h"
#include "protocolkeys.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

bool isKind(const QString& kind, const char* name)
{
    return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool askYes(const QString& text)
{
    return QMessageBox::question(nullptr, BusProtocolGroupViewer::tr("Tips"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

} // namespace

BusProtocolGroupViewer::BusProtocolGroupViewer(std::shared_ptr<HardwareConfiguration> device,
                                               std::shared_ptr<Parameter> parameter,
                                               const QMap<QString, int>& options, QWidget* parent)
    : QWidget(parent)
    , portParameter(std::move(parameter))
    , protocolOptions(options)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BusProtocolGroupViewer"));
    resize(411, 72);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    groupBox = new QGroupBox(this);
    groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout->addWidget(groupBox);
    horizontalLayout = new QHBoxLayout(groupBox);
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(margins.left(), 9, margins.right(), 9);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(15);
    horizontalLayout->addLayout(horizontalLayout_2);
    setWindowTitle(tr("Form"));
    groupBox->setTitle(tr("GroupBox"));

    radioGroup = new QButtonGroup(this);
    radioGroup->setExclusive(false);
    checkGroup = new QButtonGroup(this);
    checkGroup->setExclusive(false);
    connect(radioGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &BusProtocolGroupViewer::radioClicked);
    connect(checkGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &BusProtocolGroupViewer::checkClicked);
    initView(device);
}

BusProtocolGroupViewer::~BusProtocolGroupViewer() = default;

QString BusProtocolGroupViewer::title() const
{
    return groupBox->title();
}

QList<QAbstractButton*> BusProtocolGroupViewer::boxes() const
{
    return radioGroup->buttons() + checkGroup->buttons();
}

bool BusProtocolGroupViewer::isSingleChoice() const
{
    return isKind(portType, "comInfo") || isKind(portType, "CanInfo");
}

void BusProtocolGroupViewer::initView(std::shared_ptr<HardwareConfiguration> device)
{
    if (!portParameter)
        return;
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    portName = portParameter->name;
    groupBox->setTitle(store->getLanguageString(device, portName, portName));
    const QStringList parts = portParameter->type.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    portType = parts.at(1);
    for (const ParameterValueElement& element : portParameter->valueElements) {
        auto* box = new QCheckBox(this);
        box->setText(store->getLanguageString(device, portType + element.identifier, element.visibleName));
        box->setObjectName(element.identifier);
        updateCtrlState(box, element.value.toInt());
        (isSingleChoice() ? radioGroup : checkGroup)->addButton(box);
        horizontalLayout_2->addWidget(box);
    }
    horizontalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

QString BusProtocolGroupViewer::protocolKey(const QAbstractButton* button) const
{
    return ProtocolKeys::key(portType, portName, button->objectName()).remove(QLatin1Char(' '));
}

void BusProtocolGroupViewer::updateCtrlState(QAbstractButton* button, int value)
{
    int option = 0;
    if (ProtocolKeys::findOption(protocolOptions, protocolKey(button), &option))
        button->setChecked(option == value);
}

void BusProtocolGroupViewer::updateParamterValue(QAbstractButton* button)
{
    if (!portParameter)
        return;
    int option = 0;
    if (!ProtocolKeys::findOption(protocolOptions, protocolKey(button), &option))
        return;
    for (ParameterValueElement& element : portParameter->valueElements) {
        if (element.identifier == button->objectName()) {
            element.value = button->isChecked() ? QString::number(option) : QStringLiteral("-1");
            if (QAction* save = QSingleton<MenuActionManager>::getInstance()->getAction(MenuActionManager::SaveProject))
                MenuActionManager::setActionEnable(save, true);
            QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
            return;
        }
    }
}

bool BusProtocolGroupViewer::isContinueDeleteObject(QAbstractButton* button)
{
    if (button->isChecked()) {
        for (QAbstractButton* other : radioGroup->buttons()) {
            if (other->objectName() == button->objectName() || !other->isChecked())
                continue;
            if (!askYes(tr("%1 has been configured with '%2'. Do you want to remove it first?")
                            .arg(groupBox->title(), other->text()))) {
                button->setChecked(false);
                return false;
            }
        }
        return true;
    }
    if (askYes(tr("Are you sure to remove %1 '%2' ?").arg(groupBox->title(), button->text())))
        return true;
    button->setChecked(true);
    return false;
}

void BusProtocolGroupViewer::radioClicked(QAbstractButton* button)
{
    if (!isContinueDeleteObject(button))
        return;
    ZELLogger::writeLogInfo(0, QStringLiteral("BusProtocolGroupViewer::radioClicked, target:%1").arg(button->objectName()),
                            false);
    resetParameterValue(button->objectName());
    for (QAbstractButton* other : radioGroup->buttons()) {
        if (other == button)
            continue;
        other->setChecked(false);
        emit busProtocolConfigChangeSignals(portName, other->objectName(), false);
    }
    updateParamterValue(button);
    emit busProtocolConfigChangeSignals(portName, button->objectName(), button->isChecked());
}

void BusProtocolGroupViewer::checkClicked(QAbstractButton* button)
{
    if (!isContinueDeleteObject(button))
        return;
    ZELLogger::writeLogInfo(0, QStringLiteral("BusProtocolGroupViewer::checkClicked, target:%1").arg(button->objectName()),
                            false);
    updateParamterValue(button);
    emit busProtocolConfigChangeSignals(portName, button->objectName(), button->isChecked());
}

void BusProtocolGroupViewer::resetParameterValue(const QString& name)
{
    if (!portParameter)
        return;
    for (ParameterValueElement& element : portParameter->valueElements) {
        if (element.identifier != name)
            element.value = QStringLiteral("-1");
    }
}

void BusProtocolGroupViewer::busProtocolConfigChangeSlots(const QString& name, const QString& type, bool select)
{
    if (!portParameter || name.compare(portName, Qt::CaseInsensitive) != 0)
        return;
    for (QAbstractButton* box : (isSingleChoice() ? radioGroup : checkGroup)->buttons()) {
        if (box->objectName().compare(type, Qt::CaseInsensitive) == 0) {
            box->setChecked(select);
            updateParamterValue(box);
            return;
        }
    }
}

} // namespace ZELStudio
