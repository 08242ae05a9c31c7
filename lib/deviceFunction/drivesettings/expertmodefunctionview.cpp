#include "expertmodefunctionview.h"

#include "funccommmanage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ZELStudio {

BaseExpertModeView* BaseExpertModeView::getExpertModeFunctionView(const QString& deviceName,
                                                                  std::shared_ptr<HardwareConfiguration> device,
                                                                  std::shared_ptr<Connector> connector,
                                                                  QWidget* parent)
{
    return openPage<BaseExpertModeView>(FunctionId, deviceName, std::move(device), std::move(connector), parent,
                                        &ExpertModeFactory::createExpertModeFunctionView);
}

BaseExpertModeView* ExpertModeFactory::createExpertModeFunctionView(const QString& deviceName, const QString& type,
                                                                    const QString& id, const QString& version,
                                                                    QWidget* parent)
{
    return DriveSettingsView::createVersionZero<ExpertModeFunctionView>(deviceName, type, id, version, parent);
}

ExpertModeFunctionView::ExpertModeFunctionView(const QString& deviceName,
                                               std::shared_ptr<HardwareConfiguration> function, QWidget* parent)
    : BaseExpertModeView(std::move(function), parent)
{
    setDeviceName(deviceName);
    setObjectName(QStringLiteral("ExpertModeFunctionView"));
    resize(704, 393);
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    outer->addStretch();
    auto* grid = new QGridLayout;
    row->addLayout(grid);
    row->addStretch();

    auto heading = [this](const char* labelName, const QString& text, const char* hexName, const char* decName,
                          bool& flag) {
        auto* box = new QHBoxLayout;
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        auto* hex = new QRadioButton(QStringLiteral("HEX"), this);
        hex->setObjectName(QLatin1String(hexName));
        auto* dec = new QRadioButton(QStringLiteral("DEC"), this);
        dec->setObjectName(QLatin1String(decName));
        auto* group = new QButtonGroup(this);
        group->addButton(hex);
        group->addButton(dec);
        hex->setChecked(true);
        // A switch changes how the next click reads and shows the texts;
        // the texts already typed stay as they are.
        connect(dec, &QRadioButton::toggled, this, [&flag](bool checked) { flag = checked; });
        box->addWidget(label);
        box->addWidget(hex);
        box->addWidget(dec);
        box->addStretch();
        return box;
    };
    grid->addLayout(heading("label", tr("寄存器地址"), "radioButtonHex1", "radioButtonDec1", m_addressDecimal), 0, 0);
    grid->addLayout(heading("label_2", tr("寄存器值"), "radioButtonHex2", "radioButtonDec2", m_valueDecimal), 0, 1);
    auto* countHeading = new QLabel(tr("寄存器数量"), this);
    countHeading->setObjectName(QStringLiteral("label_4"));
    grid->addWidget(countHeading, 0, 2);
    auto* operation = new QLabel(tr("操作"), this);
    operation->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(operation, 0, 3);
    grid->setColumnStretch(3, 1);

    for (int i = 1; i <= 3; ++i) {
        auto makeEdit = [this](const QString& name) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            return edit;
        };
        QLineEdit* address = makeEdit(QStringLiteral("lineEditAddr%1").arg(i));
        QLineEdit* value = makeEdit(QStringLiteral("lineEditValue%1").arg(i));
        QLineEdit* count = makeEdit(QStringLiteral("lineEditNum%1").arg(i));
        count->setText(QStringLiteral("1"));
        auto* buttons = new QHBoxLayout;
        auto* read = new QPushButton(tr("读取"), this);
        read->setObjectName(QStringLiteral("pushButtonRead%1").arg(i));
        auto* write = new QPushButton(tr("写入"), this);
        write->setObjectName(QStringLiteral("pushButtonWrite%1").arg(i));
        for (QPushButton* button : {read, write}) {
            button->setMinimumSize(50, 23);
            button->setMaximumWidth(80);
            buttons->addWidget(button);
        }
        buttons->addStretch();
        grid->addWidget(address, i, 0);
        grid->addWidget(value, i, 1);
        grid->addWidget(count, i, 2);
        grid->addLayout(buttons, i, 3);
        connect(read, &QPushButton::clicked, this, [=] { readRegister(address, count, value); });
        connect(write, &QPushButton::clicked, this, [=] { writeRegister(address, count, value); });
    }
}

bool ExpertModeFunctionView::parseRow(QLineEdit* address, QLineEdit* count, int maxCount, quint16& start,
                                      int& registers) const
{
    bool ok = false;
    const uint first = address->text().trimmed().toUInt(&ok, m_addressDecimal ? 10 : 16);
    if (!ok || first > 0xFFFF)
        return false;
    // The count is hexadecimal whatever the formats: "10" is sixteen.
    const uint number = count->text().trimmed().toUInt(&ok, 16);
    if (!ok || number < 1 || int(number) > maxCount)
        return false;
    start = quint16(first);
    registers = int(number);
    return true;
}

bool ExpertModeFunctionView::valueBytes(const QString& text, bool decimal, int count, QByteArray& bytes)
{
    const int size = count * 2;
    if (decimal) {
        bool ok = false;
        const quint64 number = text.trimmed().toULongLong(&ok, 10);
        if (!ok || (size < 8 && (number >> (8 * size)) != 0))
            return false;
        bytes = QByteArray(size, '\0');
        for (int i = 0; i < 8 && i < size; ++i)
            bytes[size - 1 - i] = char((number >> (8 * i)) & 0xFF);
        return true;
    }
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.size() > size * 2)
        return false;
    for (const QChar c : digits) {
        if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
            return false;
    }
    bytes = QByteArray::fromHex(digits.rightJustified(size * 2, QLatin1Char('0')).toLatin1());
    return true;
}

QString ExpertModeFunctionView::valueText(const QByteArray& bytes, bool decimal)
{
    if (!decimal || bytes.size() > 8)
        return QString::fromLatin1(bytes.toHex().toUpper());
    quint64 number = 0;
    for (const char byte : bytes)
        number = (number << 8) | uchar(byte);
    return QString::number(number);
}

bool ExpertModeFunctionView::readRegister(QLineEdit* address, QLineEdit* count, QLineEdit* value)
{
    quint16 start = 0;
    int registers = 0;
    QByteArray data;
    const bool ok = parseRow(address, count, FuncCommManage::kMaxReadRegisters, start, registers)
                    && getFuncCommManage()->readHoldRegisters(DeviceName(), FuncCommManage::registerBytes(start),
                                                              FuncCommManage::registerBytes(uint(registers)), data, 0)
                           == 0
                    && data.size() == registers * 2;
    if (ok)
        value->setText(valueText(data, m_valueDecimal));
    showTip(ok, ok ? tr("Operator successful") : tr("Operator failed"));
    return ok;
}

bool ExpertModeFunctionView::writeRegister(QLineEdit* address, QLineEdit* count, QLineEdit* value)
{
    quint16 start = 0;
    int registers = 0;
    QByteArray bytes;
    bool ok = parseRow(address, count, FuncCommManage::kMaxWriteRegisters, start, registers)
              && valueBytes(value->text(), m_valueDecimal, registers, bytes);
    if (ok) {
        QByteArray reply;
        FuncCommManage* channel = getFuncCommManage();
        const QByteArray at = FuncCommManage::registerBytes(start);
        ok = (registers == 1 ? channel->writeSingleHoldRegister(DeviceName(), at, bytes, reply, 0)
                             : channel->writeMultipleHoldRegister(DeviceName(), at,
                                                                  FuncCommManage::registerBytes(uint(registers)),
                                                                  bytes, reply, 0))
             == 0;
    }
    showTip(ok, ok ? tr("Operator successful") : tr("Operator failed"));
    return ok;
}

} // namespace ZELStudio
