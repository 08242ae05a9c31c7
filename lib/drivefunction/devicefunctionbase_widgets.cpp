// Widget helpers of the drive function base: editors filled from the cached
// values and the description, and register-address tool tips.

#include "devicefunctionbase.h"
#include "widgets/comboBoxWidth.h"

#include "inputLineEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace ZELStudio {

namespace {

// An option or cached value text read as a 64-bit number: hexadecimal after
// "0x", else decimal.
bool optionNumber(const QString& text, qint64& number)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        number = qint64(t.mid(2).toULongLong(&ok, 16));
    } else {
        number = t.toLongLong(&ok, 10);
        if (!ok)
            number = qint64(t.toULongLong(&ok, 10));
    }
    return ok;
}

// The cached text with d decimals when it is a number and d > 0.
QString withDecimals(const QString& text, int d)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return d > 0 && ok ? QString::number(number, 'f', d) : text;
}

double roundTo(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

} // namespace

void DeviceFunctionBase::fillComboBox(QComboBox* box, const QString& section, const QString& identifier)
{
    fillComboBox(box, getParameter(section), identifier);
}

void DeviceFunctionBase::fillComboBox(QComboBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier)
{
    if (!box || !m_deviceParseManage || !parameter)
        return;
    box->clear();
    // The options' own texts, read as 64-bit numbers: the integer form of
    // the model turns "0xFFFFFFFF" into -1.
    const auto texts = m_deviceParseManage->getEnumOptionString(parameter, identifier);
    const auto options = m_deviceParseManage->getEnumOption(parameter, identifier);
    for (size_t i = 0; i < options.size(); ++i) {
        qint64 number = options[i].first;
        if (i < texts.size())
            optionNumber(texts[i].first, number);
        box->addItem(options[i].second, QString::number(number));
    }
    const QString cached = getParameterValue(parameter, identifier);
    qint64 wanted = 0;
    int index = 0;
    if (optionNumber(cached, wanted)) {
        const int found = box->findData(QString::number(wanted));
        if (found >= 0)
            index = found;
    }
    if (box->count() > 0)
        box->setCurrentIndex(index);
}

void DeviceFunctionBase::fillComboBoxWithStringData(QComboBox* box, const QString& section,
                                                    const QString& identifier)
{
    if (!box || !m_deviceParseManage)
        return;
    box->clear();
    for (const auto& option : getEnumOptionString(section, identifier))
        box->addItem(option.second, option.first);
    const int found = box->findData(getParameterValue(section, identifier));
    if (found >= 0)
        box->setCurrentIndex(found);
    else if (box->count() > 0)
        box->setCurrentIndex(0);
}

int DeviceFunctionBase::getComboBoxIndex(QComboBox* box, const QString& value)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString().compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DeviceFunctionBase::syncComboBoxFromCache(QComboBox* box, const QString& section, const QString& identifier)
{
    const int index = getComboBoxIndex(box, getParameterValue(section, identifier));
    if (index != -1)
        box->setCurrentIndex(index);
}

void DeviceFunctionBase::setSpinBoxRange(QSpinBox* box, const QString& typeName)
{
    if (!box || !m_deviceParseManage)
        return;
    const auto range = m_deviceParseManage->getRangeValue(typeName);
    box->setRange(range.first, range.second);
}

void DeviceFunctionBase::setSpinBoxValue(QSpinBox* box, const QString& section, const QString& identifier)
{
    setSpinBoxValue(box, getParameter(section), identifier);
}

void DeviceFunctionBase::setSpinBoxValue(QSpinBox* box, std::shared_ptr<Parameter> parameter,
                                         const QString& identifier)
{
    if (!box || !m_deviceParseManage || !parameter)
        return;
    const auto range = m_deviceParseManage->getRangeValue(parameter, identifier);
    box->setRange(range.first.toInt(), range.second.toInt());
    box->setValue(getParameterValue(parameter, identifier).toInt());
}

void DeviceFunctionBase::setSpinBoxValue(QDoubleSpinBox* box, const QString& section, const QString& identifier)
{
    setSpinBoxValue(box, getParameter(section), identifier);
}

void DeviceFunctionBase::setSpinBoxValue(QDoubleSpinBox* box, std::shared_ptr<Parameter> parameter,
                                         const QString& identifier)
{
    if (!box || !m_deviceParseManage || !parameter)
        return;
    box->setDecimals(0);
    bool ok = false;
    const int places = getParamterItemCustomData(parameter, identifier).decimalPoint.trimmed().toInt(&ok);
    if (ok)
        box->setDecimals(places);
    const int d = box->decimals();
    const double scale = std::pow(10.0, d);
    const auto range = m_deviceParseManage->getRangeValue(parameter, identifier);
    box->setRange(roundTo(double(range.first.toLongLong()) / scale, d),
                  roundTo(double(range.second.toLongLong()) / scale, d));
    box->setValue(roundTo(getParameterValue(parameter, identifier).toDouble(), d));
}

void DeviceFunctionBase::setLineEditValue(QLineEdit* edit, const QString& section, const QString& identifier)
{
    auto* input = qobject_cast<InputLineEdit*>(edit);
    if (!input || !m_deviceParseManage)
        return;
    const int d = decimalPointOf(section, identifier);
    input->setDecimalPoint(d);
    const auto parameter = getParameter(section);
    const auto range = parameter ? m_deviceParseManage->getRangeValue(parameter, identifier)
                                 : std::pair<QString, QString>(QStringLiteral("0"), QStringLiteral("0"));
    if (d < 1) {
        input->setValueRange(range.first.toLongLong(), range.second.toLongLong());
    } else {
        const double scale = std::pow(10.0, d);
        input->setValueRange(double(range.first.toLongLong()) / scale, double(range.second.toLongLong()) / scale);
    }
    input->setText(withDecimals(getParameterValue(section, identifier), d));
    input->setValidValue(input->text());
}

void DeviceFunctionBase::syncLineEditFromCache(QLineEdit* edit, const QString& section, const QString& identifier)
{
    if (!edit)
        return;
    const QString text = getParameterValue(section, identifier);
    auto* input = qobject_cast<InputLineEdit*>(edit);
    if (!input) {
        edit->setText(text);
        return;
    }
    input->setText(withDecimals(text, input->getDecimalPoint()));
    input->setValidValue(input->text());
}

QString DeviceFunctionBase::getParameterAddressText(const QString& section, const QString& identifier) const
{
    if (section.isEmpty() || identifier.isEmpty() || !m_deviceParseManage)
        return QString();
    return getParamterItemCustomData(section, identifier).modbusAddress.trimmed();
}

void DeviceFunctionBase::applyAddressToolTip(QWidget* widget, const QString& section, const QString& identifier)
{
    if (!widget || !isRX7TLCDevice())
        return;
    const QString text = getParameterAddressText(section, identifier);
    widget->setToolTip(text);
    widget->setAttribute(Qt::WA_AlwaysShowToolTips, !text.isEmpty());
}

void DeviceFunctionBase::applyAddressToolTips(const QVector<DeviceFunctionAddressTipBinding>& bindings)
{
    for (const auto& binding : bindings) {
        if (binding.widget)
            applyAddressToolTip(binding.widget, binding.section, binding.identifier);
    }
}

void DeviceFunctionBase::dynamicResizeComboBoxWidth(QComboBox* box)
{
    fitComboBoxToItems(box);
}

QString DeviceFunctionBase::formatMilliSecondsTime(qint64 ms)
{
    const qint64 r = ms - (ms / 86400000) * 86400000;
    const qint64 h = r / 3600000;
    const qint64 m = (r - h * 3600000) / 60000;
    const qint64 s = (r - h * 3600000 - m * 60000) / 1000;
    return QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s);
}

int DeviceFunctionBase::findTreeViewHeaderIndexByName(const QString& name, const QStringList& headers)
{
    return headers.indexOf(name);
}

int DeviceFunctionBase::stringToIntForAddress(const QString& text)
{
    if (text.isEmpty())
        return -1;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return text.mid(2).toInt(nullptr, 16);
    return text.toInt(nullptr, 10);
}

} // namespace ZELStudio
