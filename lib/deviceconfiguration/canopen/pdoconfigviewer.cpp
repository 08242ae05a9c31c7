#include "pdoconfigviewer.h"

#include "canopenstationpages.h"
#include "widgets/classictreestyle.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

QString hexText(const QString& decimal, int digits)
{
    return QStringLiteral("16#") + QString::number(pdoNumber(decimal), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString optionText(const OptionList& options, int code, bool* found = nullptr)
{
    for (const auto& option : options) {
        if (option.first == code) {
            if (found)
                *found = true;
            return option.second;
        }
    }
    if (found)
        *found = false;
    return QString();
}

int optionCode(const OptionList& options, const QString& name, int fallback)
{
    for (const auto& option : options)
        if (option.second.compare(name, Qt::CaseInsensitive) == 0)
            return option.first;
    return fallback;
}

QFrame* buttonBar(QWidget* parent, const char* name, const char* layoutName, QList<QPushButton**> buttons,
                  const QStringList& names)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(frame);
        button->setObjectName(names.at(i));
        button->setMinimumSize(75, 23);
        layout->addWidget(button);
        *buttons.at(i) = button;
    }
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return frame;
}

QFrame* pane(QWidget* parent, const char* frameName, const char* layoutName, const char* boxName,
             const char* boxLayoutName, const char* treeName, QGroupBox** box, QTreeWidget** tree)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    *box = new QGroupBox(frame);
    (*box)->setObjectName(QLatin1String(boxName));
    auto* boxLayout = new QVBoxLayout(*box);
    boxLayout->setObjectName(QLatin1String(boxLayoutName));
    *tree = new QTreeWidget(*box);
    (*tree)->setObjectName(QLatin1String(treeName));
    boxLayout->addWidget(*tree);
    layout->addWidget(*box);
    return frame;
}

} // namespace

void Ui_PDOConfigViewer::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("PDOConfigViewer"));
    form->resize(627, 473);
    form->setWindowTitle(QStringLiteral("Form"));
    auto* verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    splitter = new QSplitter(Qt::Vertical, form);
    splitter->setObjectName(QStringLiteral("splitter"));
    frame_6 = pane(splitter, "frame_6", "verticalLayout_2", "groupBoxReceive", "verticalLayout_4", "treeWidgetReceive",
                   &groupBoxReceive, &treeWidgetReceive);
    frame_5 = buttonBar(frame_6, "frame_5", "horizontalLayout_3",
                        {&pushButtonReceiveAdd, &pushButtonReceiveAddMapping, &pushButtonReceiveDelete,
                         &pushButtonReceiveEdit},
                        {QStringLiteral("pushButtonReceiveAdd"), QStringLiteral("pushButtonReceiveAddMapping"),
                         QStringLiteral("pushButtonReceiveDelete"), QStringLiteral("pushButtonReceiveEdit")});
    frame_6->layout()->addWidget(frame_5);
    frame_2 = pane(splitter, "frame_2", "verticalLayout_3", "groupBoxSend", "verticalLayout_5", "treeWidgetSend",
                   &groupBoxSend, &treeWidgetSend);
    frame_3 = buttonBar(frame_2, "frame_3", "horizontalLayout",
                        {&pushButtonSendAdd, &pushButtonSendAddMapping, &pushButtonSendDelete, &pushButtonSendEdit},
                        {QStringLiteral("pushButtonSendAdd"), QStringLiteral("pushButtonSendAddMapping"),
                         QStringLiteral("pushButtonSendDelete"), QStringLiteral("pushButtonSendEdit")});
    frame_2->layout()->addWidget(frame_3);
    splitter->addWidget(frame_6);
    splitter->addWidget(frame_2);
    verticalLayout->addWidget(splitter);
}

PDOConfigViewer::PDOConfigViewer(const QString& section, QWidget* parent)
    : BaseDeviceViewer(section, parent), m_ui(new Ui_PDOConfigViewer)
{
    m_ui->setupUi(this);
    const QStringList headers{tr("Name"),      tr("Master index"), tr("Sub index"), tr("Trigger type"),
                              tr("Bit length"), tr("Data type"),    tr("COB-ID")};
    for (QTreeWidget* t : {m_ui->treeWidgetReceive, m_ui->treeWidgetSend}) {
        t->setColumnCount(headers.size());
        t->setHeaderLabels(headers);
        for (int column = 0; column < headers.size(); ++column)
            t->setColumnWidth(column, 150);
        t->header()->setSectionsMovable(false);
        t->setExpandsOnDoubleClick(false);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setFrameShape(QFrame::NoFrame);
        ClassicTreeStyle::apply(t);
    }
    connectTrees(true);
}

PDOConfigViewer::~PDOConfigViewer()
{
    delete m_ui;
}

QTreeWidget* PDOConfigViewer::tree(int type) const
{
    return type ? m_ui->treeWidgetSend : m_ui->treeWidgetReceive;
}

QString PDOConfigViewer::pdoSet(int type)
{
    return type ? QStringLiteral("CANOPENSENDPDOSET") : QStringLiteral("CANOPENRECEIVEPDOSET");
}

QString PDOConfigViewer::mappingSet(int type)
{
    return type ? QStringLiteral("CANOPENSENDPDOMAPPINGSET") : QStringLiteral("CANOPENRECEIVEPDOMAPPINGSET");
}

void PDOConfigViewer::connectTrees(bool on)
{
    if (on) {
        connect(m_ui->treeWidgetReceive, &QTreeWidget::itemChanged, this,
                &PDOConfigViewer::on_treeWidgetReceive_itemChanged, Qt::UniqueConnection);
        connect(m_ui->treeWidgetSend, &QTreeWidget::itemChanged, this,
                &PDOConfigViewer::on_treeWidgetSend_itemChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_ui->treeWidgetReceive, &QTreeWidget::itemChanged, this,
                   &PDOConfigViewer::on_treeWidgetReceive_itemChanged);
        disconnect(m_ui->treeWidgetSend, &QTreeWidget::itemChanged, this,
                   &PDOConfigViewer::on_treeWidgetSend_itemChanged);
    }
}

void PDOConfigViewer::initText()
{
    m_ui->groupBoxSend->setTitle(tr("Send PDO"));
    m_ui->groupBoxReceive->setTitle(tr("Receive PDO"));
    for (auto* button : {m_ui->pushButtonReceiveAdd, m_ui->pushButtonSendAdd})
        button->setText(tr("Add PDO"));
    for (auto* button : {m_ui->pushButtonReceiveAddMapping, m_ui->pushButtonSendAddMapping})
        button->setText(tr("Add mapping"));
    for (auto* button : {m_ui->pushButtonReceiveDelete, m_ui->pushButtonSendDelete})
        button->setText(tr("Delete"));
    for (auto* button : {m_ui->pushButtonReceiveEdit, m_ui->pushButtonSendEdit})
        button->setText(tr("Edit"));
}

QString PDOConfigViewer::memberOrDefault(const QString& key, int fallback) const
{
    const QString value = getValueByBaseExtendType(QStringLiteral("BasicConfigStruct"), key);
    return value.trimmed().isEmpty() ? QString::number(fallback) : value;
}

bool PDOConfigViewer::loadData()
{
    m_iMaxReceivePDOSetNum = pdoNumber(memberOrDefault(QStringLiteral("MaxReceivePDOSetNum"), m_iMaxReceivePDOSetNum));
    m_iMaxSendPDOSetNum = pdoNumber(memberOrDefault(QStringLiteral("MaxSendPDOSetNum"), m_iMaxSendPDOSetNum));
    m_iMaxDataDictionarySetNum =
        pdoNumber(memberOrDefault(QStringLiteral("MaxDataDictionarySetNum"), m_iMaxDataDictionarySetNum));
    m_iMaxPDOBitNum = pdoNumber(memberOrDefault(QStringLiteral("MaxPDOBitNum"), m_iMaxPDOBitNum));
    m_sendPDOCOBIDMappingOption = getEnumOption(QStringLiteral("SendPDOCOBIDMappingOption"));
    m_receivePDOCOBIDMappingOption = getEnumOption(QStringLiteral("ReceivePDOCOBIDMappingOption"));
    m_sendPDOMainIndexMappingOption = getEnumOption(QStringLiteral("SendPDOMainIndexMappingOption"));
    m_receivePDOMainIndexMappingOption = getEnumOption(QStringLiteral("ReceivePDOMainIndexMappingOption"));
    m_pdoMappingMainIndexRange = getRangeValue1(QStringLiteral("PDOMappingMainIndexRange"));
    m_pdoMappingSubIndexRange = getRangeValue1(QStringLiteral("PDOMappingSubIndexRange"));
    m_sendPDOMainIndexRange = getRangeValue1(QStringLiteral("SendPDOMainIndexRange"));
    m_receivePDOMainIndexRange = getRangeValue1(QStringLiteral("ReceivePDOMainIndexRange"));
    m_cobidRange = getRangeValue1(QStringLiteral("COBIDRange"));
    m_dataTypeOption = getEnumOption(QStringLiteral("DataTypeOption"));
    m_triggerTypeOption = getEnumOption(QStringLiteral("TriggerTypeOption"));

    fillTree(Receive);
    fillTree(Send);
    sortIoParameter();
    const ParameterList blocks = getParametersByType(QStringLiteral("PDOConfigStruct"));
    if (!blocks.empty())
        m_strPDOConfigAddress = blocks.front()->addressOffset;
    showIoMappingPage();
    return true;
}

void PDOConfigViewer::fillTree(int type)
{
    QTreeWidget* t = tree(type);
    const QSignalBlocker blocker(t);
    const int minimum = pdoNumber(m_pdoMappingMainIndexRange.first);
    const ParameterList mappings = getParametersByType(mappingSet(type));
    for (const auto& pdo : getParametersByType(pdoSet(type))) {
        const int mainIndex = pdoNumber(getParameterValue(pdo, QStringLiteral("MainIndex")));
        QTreeWidgetItem* row = addOnePDOItem(type, pdo);
        for (const auto& mapping : mappings) {
            if (pdoNumber(getParameterValue(mapping, QStringLiteral("PDOMainIndex"))) != mainIndex)
                continue;
            if (pdoNumber(getParameterValue(mapping, QStringLiteral("MainIndex"))) < minimum)
                modifyParameterValue(mapping, QStringLiteral("MainIndex"), m_pdoMappingMainIndexRange.first);
            QTreeWidgetItem* child = addOnePDOMappingItem(row, mapping);
            if (getIoParameter(getParameterValue(mapping, QStringLiteral("ChannelName"))))
                child->setCheckState(0, Qt::Checked);
        }
        row->setText(4, QString::number(getPDOMappingBitCount(row)));
        setPDOItemCheckState(row);
    }
    t->sortItems(1, Qt::AscendingOrder);
}

void PDOConfigViewer::setEnableModify(bool enable)
{
    connectTrees(false);
    m_bEnableModify = enable;
    m_ui->frame_5->setEnabled(enable);
    m_ui->frame_3->setEnabled(enable);
    for (QTreeWidget* t : {m_ui->treeWidgetReceive, m_ui->treeWidgetSend}) {
        const QSignalBlocker blocker(t);
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            Qt::ItemFlags flags = (*it)->flags();
            (*it)->setFlags(enable ? flags | Qt::ItemIsUserCheckable : flags & ~Qt::ItemIsUserCheckable);
        }
    }
    connectTrees(true);
}

// ---- rows ----

void PDOConfigViewer::setTreeWidgetItemText(QTreeWidgetItem* item, std::shared_ptr<Parameter> p)
{
    if (!item || !p)
        return;
    Qt::ItemFlags flags = item->flags();
    item->setFlags(m_bEnableModify ? flags | Qt::ItemIsUserCheckable : flags & ~Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setText(0, getParameterValue(p, QStringLiteral("ChannelName")));
    item->setText(1, hexText(getParameterValue(p, QStringLiteral("MainIndex")), 4));
    item->setText(2, hexText(getParameterValue(p, QStringLiteral("SubIndex")), 2));
    item->setText(4, getParameterValue(p, QStringLiteral("DictLength")));
    const QString cobid = getParameterValue(p, QStringLiteral("CBOID"));
    if (!cobid.isEmpty())
        item->setText(6, hexText(cobid, 3));
}

QTreeWidgetItem* PDOConfigViewer::addOnePDOItem(int type, std::shared_ptr<Parameter> p)
{
    auto* item = new QTreeWidgetItem(tree(type));
    setTreeWidgetItemText(item, p);
    item->setText(4, QStringLiteral("0"));
    item->setData(0, Qt::UserRole, PdoRow);
    item->setText(3, getShowTriggerTypeByTriggerTypeOption(getParameterValue(p, QStringLiteral("TriggerType"))));
    return item;
}

QTreeWidgetItem* PDOConfigViewer::addOnePDOMappingItem(QTreeWidgetItem* pdoRow, std::shared_ptr<Parameter> p)
{
    auto* item = new QTreeWidgetItem(pdoRow);
    setTreeWidgetItemText(item, p);
    item->setData(0, Qt::UserRole, MappingRow);
    if (pdoRow)
        item->setText(6, pdoRow->text(6));
    item->setText(5, getShowTypeByDataTypeOption(getParameterValue(p, QStringLiteral("DataType")),
                                                 pdoNumber(getParameterValue(p, QStringLiteral("DictLength")))));
    return item;
}

void PDOConfigViewer::deleteNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteNode(item->child(item->childCount() - 1));
    delete item;
}

void PDOConfigViewer::setPDOItemCheckState(QTreeWidgetItem* pdoRow)
{
    if (!pdoRow)
        return;
    bool all = pdoRow->childCount() > 0;
    for (int i = 0; all && i < pdoRow->childCount(); ++i)
        all = pdoRow->child(i)->checkState(0) == Qt::Checked;
    pdoRow->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
}

int PDOConfigViewer::getPDOMappingBitCount(QTreeWidgetItem* pdoRow)
{
    int sum = 0;
    for (int i = 0; pdoRow && i < pdoRow->childCount(); ++i)
        sum += pdoNumber(pdoRow->child(i)->text(4));
    return sum;
}

void PDOConfigViewer::deletePDOMapping(int type, QTreeWidgetItem* row)
{
    if (row) {
        if (const auto p = getPDOMappingParameterByChannelName(type, row->text(0))) {
            deleteParameter(p);
            deleteIoParameter(getParameterValue(p, QStringLiteral("ChannelName")));
            if (QTreeWidgetItem* pdoRow = row->parent())
                pdoRow->setText(4, QString::number(pdoNumber(pdoRow->text(4)) - pdoNumber(row->text(4))));
            deleteNode(row);
        }
    }
    showIoMappingPage();
    emit calcuIoAddressSignals();
}

// ---- look-ups ----

RangeText PDOConfigViewer::getPDOMasterIndexRange(int type) const
{
    return type ? m_sendPDOMainIndexRange : m_receivePDOMainIndexRange;
}

QString PDOConfigViewer::getShowTypeByDataTypeOption(const QString& code, int bits) const
{
    if (!code.isEmpty()) {
        bool found = false;
        const QString text = optionText(m_dataTypeOption, pdoNumber(code), &found);
        if (found)
            return text;
    }
    switch (bits) {
    case 8: return QStringLiteral("USINT");
    case 16: return QStringLiteral("UINT");
    case 32: return QStringLiteral("DWORD");
    default: return tr("unknown");
    }
}

int PDOConfigViewer::getDataTypeBindValue(const QString& name) const
{
    return optionCode(m_dataTypeOption, name, -1);
}

QString PDOConfigViewer::getShowTriggerTypeByTriggerTypeOption(const QString& code) const
{
    bool found = false;
    const QString text = optionText(m_triggerTypeOption, pdoNumber(code), &found);
    return found ? text : tr("unknown");
}

int PDOConfigViewer::getTriggerTypeBindValue(const QString& name) const
{
    return optionCode(m_triggerTypeOption, name, 0);
}

int PDOConfigViewer::getPDOMappingSize() const
{
    return int(getParametersByType(mappingSet(Receive)).size() + getParametersByType(mappingSet(Send)).size());
}

QSet<QString> PDOConfigViewer::getItemsText(QTreeWidget* tree, int column)
{
    QSet<QString> texts;
    if (!tree)
        return texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts.insert((*it)->text(column).toUpper());
    return texts;
}

QSet<QString> PDOConfigViewer::getExistChannelName() const
{
    return getItemsText(m_ui->treeWidgetReceive, 0) | getItemsText(m_ui->treeWidgetSend, 0);
}

QSet<int> PDOConfigViewer::getExistCOBID() const
{
    QSet<int> ids;
    for (const QString& text : getItemsText(m_ui->treeWidgetReceive, 6) | getItemsText(m_ui->treeWidgetSend, 6)) {
        QString hex = text;
        hex.replace(QStringLiteral("16#"), QStringLiteral("0x"));
        bool ok = false;
        const int value = hex.toInt(&ok, 16);
        ids.insert(ok ? value : 0);
    }
    return ids;
}

int PDOConfigViewer::nodeNumber() const
{
    return pdoNumber(getParameterValue(canopenStationParameter(*this, QStringLiteral("SlaveStationConfigParameter")),
                                       QStringLiteral("StationNumber")));
}

QString PDOConfigViewer::getOBCIDMapping(int type, int pdoIndex) const
{
    bool found = false;
    const QString base =
        optionText(type ? m_sendPDOCOBIDMappingOption : m_receivePDOCOBIDMappingOption, pdoIndex, &found).trimmed();
    if (!found)
        return QStringLiteral("0");
    bool ok = false;
    const qint64 value = base.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? base.mid(2).toLongLong(&ok, 16)
                                                                                   : base.toLongLong(&ok, 10);
    return QString::number((ok ? value : 0) + nodeNumber());
}

QString PDOConfigViewer::getSDOMasterIndexMapping(int type, int pdoIndex) const
{
    bool found = false;
    const QString text =
        optionText(type ? m_sendPDOMainIndexMappingOption : m_receivePDOMainIndexMappingOption, pdoIndex, &found);
    return found ? text : QStringLiteral("0");
}

std::shared_ptr<Parameter> PDOConfigViewer::getPDOParameterByChannelName(int type, const QString& name) const
{
    for (const auto& p : getParametersByType(pdoSet(type)))
        if (getParameterValue(p, QStringLiteral("ChannelName")).compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

std::shared_ptr<Parameter> PDOConfigViewer::getPDOMappingParameterByChannelName(int type, const QString& name) const
{
    for (const auto& p : getParametersByType(mappingSet(type)))
        if (getParameterValue(p, QStringLiteral("ChannelName")).compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

std::shared_ptr<Parameter> PDOConfigViewer::getPDOParameterByMasterIndex(int type, const QString& mainIndex) const
{
    for (const auto& p : getParametersByType(pdoSet(type)))
        if (getParameterValue(p, QStringLiteral("MainIndex")).compare(mainIndex, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

QString PDOConfigViewer::getPDOTriggerType(int type, int pdoIndex) const
{
    const auto pdo = getPDOParameterByMasterIndex(type, QString::number(pdoIndex));
    const QString trigger = pdo ? getParameterValue(pdo, QStringLiteral("TriggerType")) : QString();
    return trigger.isEmpty() ? QStringLiteral("0") : trigger;
}

int PDOConfigViewer::calcMasterIndex(const QMap<int, QSet<int>>& used, int start, int limit)
{
    const QList<int> keys = used.keys();
    if (keys.isEmpty() || keys.first() > start)
        return qMin(start, limit);
    for (int i = 0; i + 1 < keys.size(); ++i)
        if (keys.at(i + 1) - keys.at(i) > 1)
            return keys.at(i) + 1;
    return qMin(keys.last() + 1, limit);
}

void PDOConfigViewer::showIoMappingPage()
{
    emit setEnableItemSignals(QStringLiteral("DeviceIOMapping"), !getParametersByChannel().empty());
}

} // namespace ZELStudio
