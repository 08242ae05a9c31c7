#include "addobjectdictionarydialog.h"

#include "dataTypeConversion.h"
#include "haldenuimanager.h"
#include "pagehelpers.h"
#include "widgets/classictreestyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kColon = fullWidthColon();

// The value cut to the width of the signed types the device stores narrower.
qint64 cutToType(const QString& type, qint64 value)
{
    if (type == QLatin1String("std:INT"))
        return qint16(value);
    if (type == QLatin1String("std:SINT"))
        return qint8(value);
    if (type == QLatin1String("std:DINT"))
        return qint32(value);
    return value;
}

QString hexPart(QString text)
{
    return text.remove(QStringLiteral("16#"), Qt::CaseInsensitive).trimmed();
}

} // namespace

AddObjectDictionaryDialog::AddObjectDictionaryDialog(int kind, const PDOObjectDictionary& entry,
                                                     const std::vector<std::pair<int, QString>>& options,
                                                     QStandardItemModel* model, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AddObjectDictionaryDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(763, 503);
    setWindowTitle(tr("Add") + QLatin1Char('/') + tr("Edit"));

    auto* outer = new QVBoxLayout(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("treeView"));
    outer->addWidget(m_tree);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text + kColon, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto hexPrefix = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("16#"), this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_dataType = new QComboBox(this);
    m_dataType->setObjectName(QStringLiteral("comboBoxDataType"));
    m_index = new QSpinBox(this);
    m_index->setObjectName(QStringLiteral("spinBoxMaster"));
    m_subIndex = new QSpinBox(this);
    m_subIndex->setObjectName(QStringLiteral("spinBoxSub"));
    m_bitLength = new QSpinBox(this);
    m_bitLength->setObjectName(QStringLiteral("spinBoxBitLen"));
    m_bitLength->setRange(0, 64);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("lineEditValue"));
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_dataTypeLabel = label("labelDataType", tr("Data type"));
    m_valueLabel = label("labelValue", tr("Value"));

    grid->addWidget(label("labelName", tr("Name")), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(m_dataTypeLabel, 0, 3);
    grid->addWidget(m_dataType, 0, 4);
    grid->addWidget(label("labelMaster", tr("Index")), 1, 0);
    grid->addWidget(hexPrefix("label_5"), 1, 1);
    grid->addWidget(m_index, 1, 2);
    grid->addWidget(label("labelBitLen", tr("Bit length")), 1, 3);
    grid->addWidget(m_bitLength, 1, 4);
    grid->addWidget(ok, 1, 5);
    grid->addWidget(label("labelSub", tr("Sub index")), 2, 0);
    grid->addWidget(hexPrefix("label_6"), 2, 1);
    grid->addWidget(m_subIndex, 2, 2);
    grid->addWidget(m_valueLabel, 2, 3);
    grid->addWidget(m_value, 2, 4);
    grid->addWidget(cancel, 2, 5);

    // Optional sign, digits, optional fraction: a fraction is refused at Ok with its own message.
    m_value->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(\\+|-)?\\d+(\\.\\d+)?$")),
                                                          m_value));
    initTreeView(model);
    m_index->setDisplayIntegerBase(16);
    m_index->setRange(0, 0xFFFF);
    m_subIndex->setDisplayIntegerBase(16);
    m_subIndex->setRange(0, 255);
    m_dataType->clear();
    for (const auto& option : options)
        m_dataType->addItem(option.second, option.first);
    updateData(entry);
    const bool sdo = kind == 2;
    m_dataType->setVisible(!sdo);
    m_dataTypeLabel->setVisible(!sdo);
    m_value->setVisible(sdo);
    m_valueLabel->setVisible(sdo);
    // Index, sub-index, length and type change only by a click in the tree.
    m_index->setEnabled(false);
    m_subIndex->setEnabled(false);
    m_bitLength->setEnabled(false);
    m_dataType->setEnabled(false);

    connect(ok, &QPushButton::clicked, this, &AddObjectDictionaryDialog::on_pushButtonOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &AddObjectDictionaryDialog::on_pushButtonCancel_clicked);
}

void AddObjectDictionaryDialog::initTreeView(QStandardItemModel* model)
{
    m_tree->setModel(model);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setExpandsOnDoubleClick(false);
    ClassicTreeStyle::apply(m_tree);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setStyleSheet(HaldenUIManager::getCommonTreeViewQss());
    connect(m_tree, &QTreeView::clicked, this, &AddObjectDictionaryDialog::treeItemClicked);
}

QString AddObjectDictionaryDialog::getConverValueByteDataType(const QString& type, qint64 value)
{
    return QString::number(cutToType(type, value));
}

bool AddObjectDictionaryDialog::checkValueValidRange(const QString& type, qint64 value) const
{
    std::pair<qint64, qint64> range = getValueRangeByteDataType(type);
    // A flag holds 0 or 1; the general table gives these names 0..0.
    if (type.compare(QLatin1String("std:BOOL"), Qt::CaseInsensitive) == 0
        || type.compare(QLatin1String("std:BIT"), Qt::CaseInsensitive) == 0)
        range = {0, 1};
    // The value goes out as typed, so the value as typed must fit (70000 is no INT).
    return range.first <= value && value <= range.second;
}

void AddObjectDictionaryDialog::updateData(const PDOObjectDictionary& entry)
{
    const int option = m_dataType->findData(entry.dataType);
    if (option >= 0)
        m_dataType->setCurrentIndex(option);
    m_index->setValue(entry.index);
    m_subIndex->setValue(entry.subIndex);
    m_bitLength->setValue(entry.bitLength);
    m_name->setText(entry.name);
    m_value->setText(getConverValueByteDataType(QStringLiteral("std:") + m_dataType->currentText(), entry.value));
    m_name->setEnabled(!entry.name.isEmpty());
    m_value->setEnabled(m_name->isEnabled());
}

void AddObjectDictionaryDialog::treeItemClicked(const QModelIndex& index)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    QStandardItem* clicked = model ? model->itemFromIndex(index) : nullptr;
    if (!index.isValid() || !clicked) {
        updateData(PDOObjectDictionary());
        return;
    }
    QStandardItem* parent = clicked->parent();
    auto cell = [&](int column) {
        return parent ? parent->child(index.row(), column) : model->item(index.row(), column);
    };
    QStandardItem* typeCell = cell(3);
    QStandardItem* keyCell = cell(0);
    QStandardItem* nameCell = cell(1);
    QStandardItem* defaultCell = cell(4);
    if (!typeCell || !keyCell || !nameCell || !defaultCell || typeCell->text().isEmpty()) {
        updateData(PDOObjectDictionary());
        return;
    }
    QString typeName = typeCell->text();
    if (m_dataType->findText(typeName, Qt::MatchExactly) < 0) {
        // A vendor type name: take the unsigned type of its size.
        const int bits = typeCell->data(Qt::UserRole).toString().toInt();
        typeName = bits == 16   ? QStringLiteral("UINT")
                   : bits == 32 ? QStringLiteral("UDINT")
                   : bits == 64 ? QStringLiteral("ULINT")
                                : QStringLiteral("USINT");
    }
    PDOObjectDictionary entry;
    entry.name = nameCell->text();
    for (int n = 1; m_usedNames.contains(entry.name.toUpper()); ++n)
        entry.name = nameCell->text() + QLatin1Char('_') + QString::number(n);
    entry.bitLength = getDataTypeBitCount(QStringLiteral("std:") + typeName);
    const int option = m_dataType->findText(typeName, Qt::MatchExactly);
    entry.dataType = option >= 0 ? m_dataType->itemData(option).toInt() : 0;
    const QStringList parts = keyCell->data(Qt::UserRole).toString().split(QLatin1Char(':'));
    if (parts.size() == 2) {
        entry.index = hexPart(parts.at(0)).toInt(nullptr, 16);
        entry.subIndex = hexPart(parts.at(1)).toInt(nullptr, 16);
    }
    const QString defaultText = defaultCell->text();
    if (!defaultText.isEmpty()) {
        bool ok = false;
        const qint64 value = QString(defaultText).replace(QStringLiteral("16#"), QStringLiteral("0x")).toLongLong(&ok, 16);
        // A full 64-bit pattern does not read as signed; take its bits.
        if (ok)
            entry.value = value;
        else {
            const quint64 bits = QString(defaultText).replace(QStringLiteral("16#"), QStringLiteral("0x")).toULongLong(&ok, 16);
            entry.value = ok ? qint64(bits) : 0;
        }
    }
    updateData(entry);
}

void AddObjectDictionaryDialog::showError(const QString& text)
{
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

void AddObjectDictionaryDialog::on_pushButtonOk_clicked()
{
    m_result.name = m_name->text();
    if (m_result.name.isEmpty()) {
        showError(tr("Name cannot be empty"));
        return;
    }
    if (m_usedNames.contains(m_result.name.toUpper())) {
        showError(tr("Name already exists"));
        return;
    }
    const QString valueText = m_value->text();
    if (valueText.isEmpty()) {
        showError(tr("Value cannot be empty"));
        return;
    }
    if (!m_value->isHidden()) {
        bool ok = false;
        const qint64 value = valueText.toLongLong(&ok, 10);
        if (!ok) {
            showError(tr("Invalid value"));
            return;
        }
        if (!checkValueValidRange(QStringLiteral("std:") + m_dataType->currentText(), value)) {
            showError(tr("Value is not in valid range"));
            return;
        }
    }
    m_result.dataType = m_dataType->currentIndex() >= 0 ? m_dataType->currentData().toInt() : 0;
    m_result.bitLength = m_bitLength->value();
    m_result.index = m_index->value();
    m_result.subIndex = m_subIndex->value();
    m_result.value = valueText.toLongLong(nullptr, 10);
    accept();
}

} // namespace ZELStudio
