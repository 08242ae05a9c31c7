#pragma once

// The "PDO settings" page of a CANopen slave: the receive and send PDOs
// with their mapping entries in two trees. The page keeps no PDO data of
// its own; PDOs, mapping entries and the I/O mapping entries of ticked
// rows all live in the device's parameters. It also turns the ticked
// entries into the slave's configuration-memory download.

#include "basedeviceviewer.h"

#include <QMap>
#include <QSet>

class QFrame;
class QGroupBox;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

// The page's widgets, built in code with the object names the slots use.
struct Ui_PDOConfigViewer {
    QSplitter* splitter = nullptr;
    QFrame* frame_6 = nullptr;
    QGroupBox* groupBoxReceive = nullptr;
    QTreeWidget* treeWidgetReceive = nullptr;
    QFrame* frame_5 = nullptr;
    QPushButton* pushButtonReceiveAdd = nullptr;
    QPushButton* pushButtonReceiveAddMapping = nullptr;
    QPushButton* pushButtonReceiveDelete = nullptr;
    QPushButton* pushButtonReceiveEdit = nullptr;
    QFrame* frame_2 = nullptr;
    QGroupBox* groupBoxSend = nullptr;
    QTreeWidget* treeWidgetSend = nullptr;
    QFrame* frame_3 = nullptr;
    QPushButton* pushButtonSendAdd = nullptr;
    QPushButton* pushButtonSendAddMapping = nullptr;
    QPushButton* pushButtonSendDelete = nullptr;
    QPushButton* pushButtonSendEdit = nullptr;

    void setupUi(QWidget* form);
};

// Decimal cell text as a number; text that is no number reads as 0.
inline int pdoNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

using OptionList = std::vector<std::pair<int, QString>>;
using RangeText = std::pair<QString, QString>;

class PDOConfigViewer : public BaseDeviceViewer
{
    Q_OBJECT
public:
    // Direction of a tree: 1 send, 0 receive (any non-zero value is send).
    enum { Receive = 0, Send = 1 };
    enum { PdoRow = 0, MappingRow = 1 };

    explicit PDOConfigViewer(const QString& section, QWidget* parent = nullptr);
    ~PDOConfigViewer() override;

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void calByteOffset() override {}
    void setEnableModify(bool enable) override;

    Ui_PDOConfigViewer* ui() const { return m_ui; }
    QTreeWidget* tree(int type) const;
    int maxReceivePDOSetNum() const { return m_iMaxReceivePDOSetNum; }
    int maxSendPDOSetNum() const { return m_iMaxSendPDOSetNum; }
    int maxDataDictionarySetNum() const { return m_iMaxDataDictionarySetNum; }
    int maxPDOBitNum() const { return m_iMaxPDOBitNum; }
    QString pdoConfigAddress() const { return m_strPDOConfigAddress; }

    // ---- rows ----
    void setTreeWidgetItemText(QTreeWidgetItem* item, std::shared_ptr<Parameter> p);
    QTreeWidgetItem* addOnePDOItem(int type, std::shared_ptr<Parameter> p);
    QTreeWidgetItem* addOnePDOMappingItem(QTreeWidgetItem* pdoRow, std::shared_ptr<Parameter> p);
    static void deleteNode(QTreeWidgetItem* item);
    void setPDOItemCheckState(QTreeWidgetItem* pdoRow);
    static int getPDOMappingBitCount(QTreeWidgetItem* pdoRow);
    void deletePDOMapping(int type, QTreeWidgetItem* row);

    // ---- look-ups ----
    RangeText getPDOMasterIndexRange(int type) const;
    QString getShowTypeByDataTypeOption(const QString& code, int bits) const;
    int getDataTypeBindValue(const QString& name) const;
    QString getShowTriggerTypeByTriggerTypeOption(const QString& code) const;
    int getTriggerTypeBindValue(const QString& name) const;
    int getPDOMappingSize() const;
    static QSet<QString> getItemsText(QTreeWidget* tree, int column);
    QSet<QString> getExistChannelName() const;
    QSet<int> getExistCOBID() const;
    QString getOBCIDMapping(int type, int pdoIndex) const;
    QString getSDOMasterIndexMapping(int type, int pdoIndex) const;
    std::shared_ptr<Parameter> getPDOParameterByChannelName(int type, const QString& name) const;
    std::shared_ptr<Parameter> getPDOMappingParameterByChannelName(int type, const QString& name) const;
    std::shared_ptr<Parameter> getPDOParameterByMasterIndex(int type, const QString& mainIndex) const;
    QString getPDOTriggerType(int type, int pdoIndex) const;
    static int calcMasterIndex(const QMap<int, QSet<int>>& used, int start, int limit);
    int nodeNumber() const;

    // ---- I/O mapping ----
    // sort false leaves ordering the I/O entries to the caller.
    bool addIoParameter(int type, std::shared_ptr<Parameter> mapping, bool sort = true);
    void modifyIoParameter(int type, std::shared_ptr<Parameter> mapping, std::shared_ptr<Parameter> entry, int oldBits);
    bool deleteIoParameter(const QString& name);
    ParameterList getParameterByIOType(const QString& ioType) const;
    void sortIoParameter();
    void treeItemChanged(int type, QTreeWidgetItem* item);
    void addIOMappingByItemChanged(int type, QTreeWidgetItem* row);
    void deleteIOMappingByItemChanged(int type, QTreeWidgetItem* row);

    // ---- download ----
    bool downloadPDOInitData();
    int packPDOItem(int type, std::shared_ptr<Parameter> block);
    bool downloadRPDOTriggerConfigData();
    // Why the last download was refused by the page (empty when it was not).
    QString lastDownloadError() const { return m_strDownloadError; }

public slots:
    void on_treeWidgetReceive_itemChanged(QTreeWidgetItem* item, int column);
    void on_treeWidgetSend_itemChanged(QTreeWidgetItem* item, int column);

private:
    static QString pdoSet(int type);
    static QString mappingSet(int type);
    void fillTree(int type);
    void connectTrees(bool on);
    void showIoMappingPage();
    void addBlockItem(std::shared_ptr<Parameter> block, const QString& name, const QString& type,
                      const QString& value);
    bool sendBlock(std::shared_ptr<Parameter> block, const QString& what);
    QString memberOrDefault(const QString& key, int fallback) const;

    Ui_PDOConfigViewer* m_ui = nullptr;
    int m_iMaxReceivePDOSetNum = 4;
    int m_iMaxSendPDOSetNum = 4;
    int m_iMaxDataDictionarySetNum = 32;
    int m_iMaxPDOBitNum = 64;
    RangeText m_pdoMappingMainIndexRange{QStringLiteral("0"), QStringLiteral("0")};
    RangeText m_pdoMappingSubIndexRange{QStringLiteral("0"), QStringLiteral("0")};
    RangeText m_sendPDOMainIndexRange{QStringLiteral("0"), QStringLiteral("0")};
    RangeText m_receivePDOMainIndexRange{QStringLiteral("0"), QStringLiteral("0")};
    RangeText m_cobidRange{QStringLiteral("0"), QStringLiteral("0")};
    QString m_strPDOConfigAddress;
    OptionList m_receivePDOMainIndexMappingOption;
    OptionList m_sendPDOMainIndexMappingOption;
    OptionList m_receivePDOCOBIDMappingOption;
    OptionList m_sendPDOCOBIDMappingOption;
    OptionList m_dataTypeOption;
    OptionList m_triggerTypeOption;
    QString m_strDownloadError;
};

} // namespace ZELStudio
