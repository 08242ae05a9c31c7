#include "modbusfreeprotocolconfigviewer.h"

#include "pagehelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

#include <algorithm>

namespace ZELStudio {

ModbusFreeProtocolConfigViewer::ModbusFreeProtocolConfigViewer(const QString& key, QWidget* parent)
    : SerialStationPage(key, QStringLiteral("FreeProtocolConfigParameter"), FreeProtocolLine, parent)
{
    setObjectName(QStringLiteral("ModbusFreeProtocolConfigViewer"));
    resize(619, 474);
    groupBox_2 = addGroup("groupBox_2", QStringLiteral("Free Protocol Configuration"));
    comboBoxRegisterType = namedChild<QComboBox>(groupBox_2, "comboBoxRegisterType");
    spinBoxReceiveDataAddress = namedChild<QSpinBox>(groupBox_2, "spinBoxReceiveDataAddress");
    spinBoxReceiveDataLength = namedChild<QSpinBox>(groupBox_2, "spinBoxReceiveDataLength");
    spinBoxSendDataAddress = namedChild<QSpinBox>(groupBox_2, "spinBoxSendDataAddress");
    spinBoxSendDataLength = namedChild<QSpinBox>(groupBox_2, "spinBoxSendDataLength");
    m_bufferLabels = {addRow(groupBox_2, "labelRegisterType", comboBoxRegisterType),
                      addRow(groupBox_2, "labelReceiveDataAddress", spinBoxReceiveDataAddress),
                      addRow(groupBox_2, "labelReceiveDataLength", spinBoxReceiveDataLength),
                      addRow(groupBox_2, "labelSendDataAddress", spinBoxSendDataAddress),
                      addRow(groupBox_2, "labelSendDataLength", spinBoxSendDataLength)};
    m_buffers = {{spinBoxReceiveDataAddress, QStringLiteral("ReceiveStartAddress"), 0},
                 {spinBoxReceiveDataLength, QStringLiteral("ReceiveMaxLength"), 0},
                 {spinBoxSendDataAddress, QStringLiteral("SendStartAddress"), 0},
                 {spinBoxSendDataLength, QStringLiteral("SendMaxLength"), 0}};
    for (int i = 0; i < m_buffers.size(); ++i) {
        QSpinBox* box = m_buffers.at(i).box;
        box->setRange(0, i % 2 == 0 ? 6000 : 1024);
        box->setSingleStep(1);
        connect(box, &QSpinBox::editingFinished, this, [this, i] { bufferEdited(m_buffers[i]); });
    }
}

bool ModbusFreeProtocolConfigViewer::loadData()
{
    SerialStationPage::loadData();
    comboBoxRegisterType->clear();
    comboBoxRegisterType->addItem(stored(QStringLiteral("RegisterType")));
    for (Buffer& buffer : m_buffers) {
        buffer.remembered = storedInt(buffer.identifier);
        buffer.box->setValue(buffer.remembered);
    }
    return true;
}

bool ModbusFreeProtocolConfigViewer::saveData()
{
    SerialStationPage::saveData();
    for (const Buffer& buffer : m_buffers)
        store(buffer.identifier, QString::number(buffer.box->value()));
    return true;
}

void ModbusFreeProtocolConfigViewer::initText()
{
    initLineTexts();
    groupBox_2->setTitle(tr("Free protocol configuration"));
    const QStringList texts{tr("Cache region type"), tr("Receive data start address"), tr("Maximum receive length"),
                            tr("Send data start address"), tr("Maximum send length")};
    for (int i = 0; i < m_bufferLabels.size(); ++i)
        m_bufferLabels.at(i)->setText(texts.at(i) + fullWidthColon());
}

bool ModbusFreeProtocolConfigViewer::download()
{
    if (isBufferConflict())
        return false;
    return SerialStationPage::download();
}

bool ModbusFreeProtocolConfigViewer::isBufferConflict()
{
    const qint64 size = getByteSizeByDes(comboBoxRegisterType->currentText());
    const qint64 rs = spinBoxReceiveDataAddress->value();
    const qint64 rl = spinBoxReceiveDataLength->value();
    const qint64 ss = spinBoxSendDataAddress->value();
    const qint64 sl = spinBoxSendDataLength->value();
    if (rl == 0 || sl == 0)
        return false;
    const qint64 receiveEnd = rs + rl * size - 1;
    const qint64 sendEnd = ss + sl * size - 1;
    if (std::max(rs, ss) > std::min(receiveEnd, sendEnd))
        return false;
    QMessageBox::critical(this, tr("Error"), tr("Sending buffer conflicts with receiving buffer"), QMessageBox::Ok);
    return true;
}

void ModbusFreeProtocolConfigViewer::bufferEdited(Buffer& buffer)
{
    // The message box takes the focus, which finishes the edit once more.
    if (m_checking || buffer.box->value() == buffer.remembered)
        return;
    m_checking = true;
    const bool conflict = isBufferConflict();
    m_checking = false;
    if (conflict) {
        buffer.box->setValue(buffer.remembered);
        return;
    }
    buffer.remembered = buffer.box->value();
    store(buffer.identifier, QString::number(buffer.remembered));
    emit modifyCacheSignals();
}

} // namespace ZELStudio
