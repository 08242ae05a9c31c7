#include "modbusstationpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>

namespace ZELStudio {

namespace {

const QString kBasicConfig = QStringLiteral("BasicConfigParameter");
const QString kSlotAddresses = QStringLiteral("LeftExpansionAddressOption");

} // namespace

ModbusStationPage::ModbusStationPage(const QString& key, const QString& section, QWidget* parent)
    : BaseDeviceViewer(key, parent), m_section(section)
{
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(20);
    layout->addStretch(1);
}

bool ModbusStationPage::loadData()
{
    insertCommParameterItems(m_section, true);
    loadBoundBoxes();
    return true;
}

bool ModbusStationPage::saveData()
{
    saveBoundBoxes();
    return true;
}

QString ModbusStationPage::stored(const QString& identifier) const
{
    return getParameterValue(m_section, identifier);
}

int ModbusStationPage::storedInt(const QString& identifier) const
{
    bool ok = false;
    const int value = stored(identifier).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool ModbusStationPage::storeIfChanged(const QString& identifier, const QString& value)
{
    if (stored(identifier).compare(value, Qt::CaseInsensitive) == 0)
        return false;
    store(identifier, value);
    emit modifyCacheSignals();
    return true;
}

bool ModbusStationPage::storeIfChanged(const QString& identifier, int value)
{
    if (storedInt(identifier) == value)
        return false;
    store(identifier, QString::number(value));
    emit modifyCacheSignals();
    return true;
}

void ModbusStationPage::store(const QString& identifier, const QString& value)
{
    modifyParameterValue(m_section, identifier, value);
}

void ModbusStationPage::bindSpinBox(QSpinBox* box, const QString& identifier, int minimum, int maximum,
                                    bool onValueChanged)
{
    box->setRange(minimum, maximum);
    box->setSingleStep(1);
    m_bindings.append({box, identifier});
    if (onValueChanged)
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, identifier](int value) { storeIfChanged(identifier, value); });
    else
        connect(box, &QSpinBox::editingFinished, this,
                [this, box, identifier] { storeIfChanged(identifier, box->value()); });
}

void ModbusStationPage::loadBoundBoxes()
{
    for (const Binding& binding : m_bindings)
        binding.box->setValue(storedInt(binding.identifier));
}

void ModbusStationPage::saveBoundBoxes()
{
    for (const Binding& binding : m_bindings)
        store(binding.identifier, QString::number(binding.box->value()));
}

QGroupBox* ModbusStationPage::addGroup(const char* objectName, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(objectName));
    auto* grid = new QGridLayout(group);
    grid->setSpacing(10);
    grid->setAlignment(Qt::AlignTop);
    auto* page = static_cast<QHBoxLayout*>(layout());
    page->insertWidget(page->count() - 1, group, 0, Qt::AlignTop);
    return group;
}

QLabel* ModbusStationPage::addRow(QGroupBox* group, const char* labelName, QWidget* field)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* label = new QLabel(group);
    label->setObjectName(QLatin1String(labelName));
    label->setMinimumHeight(25);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    field->setParent(group);
    field->setMinimumSize(100, 25);
    grid->addWidget(field, row, 1);
    return label;
}

bool ModbusStationPage::downloadAtSlotAddress(bool dataBitOne)
{
    const std::shared_ptr<Parameter> parameter = getParameter(m_section);
    if (!parameter)
        return downloadData(parameter);
    // The slot's address and the data-bit value of 1 belong to this transfer
    // only: they go into a copy, so the project keeps the description's own
    // offset and the page's data bits (a later download without a slot number
    // goes to the description's address, and a save while the transfer waits
    // stores what the user set).
    auto sent = std::make_shared<Parameter>(*parameter);
    const QString slot = getParameterValue(kBasicConfig, QStringLiteral("SlotNum"));
    const auto options = getEnumOption(kSlotAddresses);
    bool matched = false;
    for (const auto& option : options) {
        if (option.second == slot) {
            sent->addressOffset = QString::number(option.first);
            matched = true;
            break;
        }
    }
    bool slotIsNumber = false;
    slot.trimmed().toInt(&slotIsNumber, 10);
    if (!matched && slotIsNumber && !options.empty()) {
        QMessageBox::critical(this, tr("Error"),
                              tr("The module %1 has no configuration address for slot %2").arg(deviceName(), slot));
        return false;
    }
    if (dataBitOne)
        modifyParameterValue(sent, QStringLiteral("DataBit"), QStringLiteral("1"));
    return downloadData(sent);
}

bool ModbusStationPage::downloadSection()
{
    return downloadData(getParameter(m_section));
}

int frameIntervalMinimum(int baud, int bitsPerCharacter)
{
    if (baud <= 0)
        return 0;
    // bits × 3.5 × 1000 / baud in integers: a double product lands just
    // above whole numbers (1200 baud, 12 bits gives 35.000…01).
    const qint64 numerator = qint64(bitsPerCharacter) * 3500;
    return int((numerator + baud - 1) / baud);
}

bool isDottedQuad(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^((25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9][0-9]|[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9][0-9]|[0-9])$"));
    return pattern.match(text).hasMatch();
}

} // namespace ZELStudio
