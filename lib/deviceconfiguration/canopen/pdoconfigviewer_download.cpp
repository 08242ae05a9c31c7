// The slave's PDO configuration as SDO write records in the controller's
// configuration memory, and the trigger types of its receive PDOs.

#include "pdoconfigviewer.h"

#include "devicecommmanage.h"
#include "log.h"
#include "pagehelpers.h"

#include <map>

namespace ZELStudio {

namespace {

const QString kByte = QStringLiteral("std:BYTE");
const QString kWord = QStringLiteral("std:WORD");
const QString kDword = QStringLiteral("std:DWORD");

void logText(const QString& text)
{
    ZELLogger::writeLogInfo(2, text, false);
}

} // namespace

void PDOConfigViewer::addBlockItem(std::shared_ptr<Parameter> block, const QString& name, const QString& type,
                                   const QString& value)
{
    ParameterValueElement element(name, name, value);
    element.dataType = type;
    block->addParameterValueElement(element);
    insertCommParameterItem(block, name);
}

bool PDOConfigViewer::sendBlock(std::shared_ptr<Parameter> block, const QString& what)
{
    // A block goes in one write; the link refuses a frame longer than it
    // carries, so say so before anything is sent.
    const int size = queuedBlockSize(block);
    const int limit = maxWriteData();
    if (size > limit) {
        m_strDownloadError = tr("The %1 of %2 is %3 bytes long; one configuration write on its link holds at most %4 bytes.")
                                 .arg(what, deviceName())
                                 .arg(size)
                                 .arg(limit);
        logText(m_strDownloadError);
        showPageMessage(this, true, m_strDownloadError);
        return false;
    }
    return downloadData(block);
}

bool PDOConfigViewer::download()
{
    m_strDownloadError.clear();
    if (getParametersByChannel().empty())
        return true;
    return downloadPDOInitData() && downloadRPDOTriggerConfigData();
}

bool PDOConfigViewer::downloadPDOInitData()
{
    // Without the block's address nothing would reach the controller: do
    // not report that as a success.
    if (m_strPDOConfigAddress.isEmpty()) {
        m_strDownloadError =
            tr("%1 has no parameter \"PDOConfigStruct\"; the PDO configuration cannot be downloaded.").arg(deviceName());
        logText(m_strDownloadError);
        return false;
    }
    // A PDO whose mapping object is unknown would have its records written
    // to object 0 of the slave: refuse the download instead.
    for (int type : {int(Receive), int(Send)}) {
        for (const auto& mapping : getParametersByType(mappingSet(type))) {
            if (!getIoParameter(getParameterValue(mapping, QStringLiteral("ChannelName"))))
                continue;
            const int pdoIndex = pdoNumber(getParameterValue(mapping, QStringLiteral("PDOMainIndex")));
            if (getSDOMasterIndexMapping(type, pdoIndex) == QLatin1String("0")) {
                const auto pdo = getPDOParameterByMasterIndex(type, QString::number(pdoIndex));
                m_strDownloadError = tr("PDO %1 of %2 has no mapping object index in the device description.")
                                         .arg(pdo ? getParameterValue(pdo, QStringLiteral("ChannelName"))
                                                  : QString::number(pdoIndex),
                                              deviceName());
                logText(m_strDownloadError);
                return false;
            }
        }
    }
    clearCommParameterItem();
    auto block = std::make_shared<Parameter>();
    block->parameterId = QStringLiteral("tempParameter");
    addBlockItem(block, QStringLiteral("SlotIndex"), kByte, QString::number(nodeNumber()));
    addBlockItem(block, QStringLiteral("ConfigDataItem"), kWord, QStringLiteral("0"));
    const int count = packPDOItem(Receive, block) + packPDOItem(Send, block);
    block->valueElements.at(1).value = QString::number(count);
    block->addressOffset = m_strPDOConfigAddress;
    return sendBlock(block, tr("PDO configuration block of the receive and send PDOs"));
}

int PDOConfigViewer::packPDOItem(int type, std::shared_ptr<Parameter> block)
{
    std::map<int, ParameterList> groups;
    for (const auto& mapping : getParametersByType(mappingSet(type)))
        if (getIoParameter(getParameterValue(mapping, QStringLiteral("ChannelName"))))
            groups[pdoNumber(getParameterValue(mapping, QStringLiteral("PDOMainIndex")))].push_back(mapping);

    const auto record = [&](const QStringList& names, const QString& suffix, const QString& length,
                            const QString& index, const QString& sub, const QString& dataType, const QString& datum) {
        addBlockItem(block, names.at(0) + suffix, kWord, length);
        addBlockItem(block, names.at(1) + suffix, kWord, index);
        addBlockItem(block, names.at(2) + suffix, kByte, sub);
        addBlockItem(block, names.at(3) + suffix, dataType, datum);
    };
    const int sendMinimum = pdoNumber(m_sendPDOMainIndexRange.first);
    int records = 0;
    for (const auto& group : groups) {
        const int pdoIndex = group.first;
        const int k = int(group.second.size());
        const QString m = getSDOMasterIndexMapping(type, pdoIndex);
        const quint32 cobid = getOBCIDMapping(type, pdoIndex).toUInt() | 0x80000000u;
        record({QStringLiteral("SDOMainLength"), QStringLiteral("SDOMainIndex"), QStringLiteral("SDOSubIndex"),
                QStringLiteral("SDOData")},
               QStringLiteral("1"), QStringLiteral("7"), QString::number(pdoIndex), QStringLiteral("1"), kDword,
               QString::number(cobid));
        record({QStringLiteral("SDOMainMappingLength"), QStringLiteral("SDOMainMappingIndex"),
                QStringLiteral("SDOSubMappingIndex"), QStringLiteral("SDOMappingData")},
               QStringLiteral("1"), QStringLiteral("4"), m, QStringLiteral("0"), kByte, QStringLiteral("0"));
        int n = 0;
        for (const auto& mapping : group.second) {
            const QString suffix = QString::number(++n);
            addBlockItem(block, QStringLiteral("DicMappingLength") + suffix, kWord, QStringLiteral("7"));
            addBlockItem(block, QStringLiteral("DicMainMappingIndex") + suffix, kWord, m);
            addBlockItem(block, QStringLiteral("DicSubMappingIndex") + suffix, kByte, suffix);
            addBlockItem(block, QStringLiteral("dataLength") + suffix, kByte,
                         QString::number(pdoNumber(getParameterValue(mapping, QStringLiteral("DictLength")))));
            addBlockItem(block, QStringLiteral("dataSubIndex") + suffix, kByte,
                         QString::number(pdoNumber(getParameterValue(mapping, QStringLiteral("SubIndex")))));
            addBlockItem(block, QStringLiteral("dataMainIndex") + suffix, kWord,
                         QString::number(pdoNumber(getParameterValue(mapping, QStringLiteral("MainIndex")))));
        }
        const QString kText = QString::number(k);
        record({QStringLiteral("SDOMainMappingLengthEnd"), QStringLiteral("SDOMainMappingIndexEnd"),
                QStringLiteral("SDOSubMappingIndexEnd"), QStringLiteral("SDOMappingDataEnd")},
               kText, QStringLiteral("4"), m, QStringLiteral("0"), kByte, kText);
        records += 3 + k;
        if (type) {
            record({QStringLiteral("SDOTriggerLength"), QStringLiteral("SDOTriggerMainIndex"),
                    QStringLiteral("SDOTriggerSubIndex"), QStringLiteral("SDOTriggerData")},
                   kText, QStringLiteral("4"), QStringLiteral("0x2000"), QString::number(pdoIndex - sendMinimum), kByte,
                   QString::number(pdoNumber(getPDOTriggerType(type, pdoIndex))));
            ++records;
        }
    }
    return records;
}

bool PDOConfigViewer::downloadRPDOTriggerConfigData()
{
    if (getParameterByIOType(QStringLiteral("output")).empty())
        return true;
    clearCommParameterItem();
    auto block = std::make_shared<Parameter>();
    block->parameterId = QStringLiteral("tempParameter");
    addBlockItem(block, QStringLiteral("SlotIndex"), kByte, QString::number(nodeNumber()));
    const int minimum = pdoNumber(m_receivePDOMainIndexRange.first);
    const int maximum = pdoNumber(m_receivePDOMainIndexRange.second);
    // One byte per index: a range longer than one write is refused whole.
    if (qint64(maximum) - minimum + 2 > DeviceCommManage::kMaxWriteData) {
        m_strDownloadError = tr("The receive PDO trigger block of %1 is %2 bytes long; one configuration write holds "
                                "at most %3 bytes.")
                                 .arg(deviceName())
                                 .arg(qint64(maximum) - minimum + 2)
                                 .arg(DeviceCommManage::kMaxWriteData);
        logText(m_strDownloadError);
        return false;
    }
    for (int i = minimum; i <= maximum; ++i)
        addBlockItem(block, QStringLiteral("RSDOTriggerData") + QString::number(i - minimum), kByte,
                     QString::number(pdoNumber(getPDOTriggerType(Receive, i))));
    block->addressOffset = QStringLiteral("0x4014");
    return sendBlock(block, tr("receive PDO trigger block"));
}

} // namespace ZELStudio
