#include "parameteroperatorfailedtipsdialog.h"

#include "base/haldenuimanager.h"
#include "base/zelconfig.h"
#include "parameterdelegation.h"
#include "widgets/classictreestyle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace ZELStudio {

namespace {

QString title(const char* key)
{
    return QObject::tr(key);
}


} // namespace

ParameterOperatorFailedTipsDialog::ParameterOperatorFailedTipsDialog(const QString&, int operationType,
                                                                     const QStringList& headers,
                                                                     const ParameterComboItems& comboItems,
                                                                     QWidget* parent)
    : QDialog(parent), m_headers(headers), m_comboItems(comboItems), m_operationType(operationType)
{
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    switch (operationType) {
    case ReadFailed: setWindowTitle(tr("List of parameters failed to read")); break;
    case WriteFailed: setWindowTitle(tr("List of parameters failed to write")); break;
    case ImportDiffers:
        setWindowTitle(tr("List of parameters with imported values different from the currently displayed one"));
        m_frameBtn->hide();
        break;
    default: setWindowTitle(tr("Dialog")); break;
    }
    initTreeView();
    resizeWindowSize();
}

ParameterOperatorFailedTipsDialog::~ParameterOperatorFailedTipsDialog() = default;

void ParameterOperatorFailedTipsDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ParameterOperatorFailedTipsDialog"));
    resize(830, 569);
    setWindowTitle(QStringLiteral("Dialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    m_treeView = new QTreeView(this);
    inner->addWidget(m_treeView);

    m_frameBtn = new QFrame(this);
    m_frameBtn->setObjectName(QStringLiteral("frameBtn"));
    m_frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frameBtn->setFrameShape(QFrame::StyledPanel);
    m_frameBtn->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(m_frameBtn);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* retry = new QPushButton(QStringLiteral("Retry"), m_frameBtn);
    retry->setObjectName(QStringLiteral("pushButtonRetry1"));
    retry->setMinimumSize(80, 25);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), m_frameBtn);
    cancel->setObjectName(QStringLiteral("pushButtonCancel1"));
    cancel->setMinimumSize(80, 25);
    buttons->addWidget(retry);
    buttons->addWidget(cancel);
    outer->addWidget(m_frameBtn);
    QMetaObject::connectSlotsByName(this);
}

void ParameterOperatorFailedTipsDialog::initTreeHeadTitle()
{
    if (m_operationType != ImportDiffers)
        m_headers << title("ErrorMessage");
    m_columns.clear();
    for (int i = 0; i < m_headers.size(); ++i)
        m_columns.insert(i, m_headers.at(i));
}

void ParameterOperatorFailedTipsDialog::initTreeView()
{
    initTreeHeadTitle();
    ClassicTreeStyle::apply(m_treeView);
    m_treeView->setFrameShape(QFrame::NoFrame);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->viewport()->installEventFilter(this);
    m_treeView->setStyleSheet(HaldenUIManager::getCommonTreeViewQss());
    m_treeView->header()->setSectionsMovable(false);
    if (ZELConfig::getUIStyleType() == 0 || ZELConfig::getUIStyleType() == 1)
        m_treeView->setPalette(QPalette(QColor(249, 250, 251)));

    m_model = new TreeModel(m_headers, QStringList(), m_comboItems, this);
    m_model->showCheckBox(false);
    m_treeView->setModel(m_model);

    for (const char* key : {"Address", "Sign", "DecimalPoint", "ReadOnly", "RunSet", "DataLength", "AccessLevel",
                            "ActiveType", "ErrorFlag", "DataType", "axisNumber", "Unit", "MaxValue", "MinValue",
                            "DefaultValue", "CANopen/EtherCAT"}) {
        const int column = findIndexByName(title(key));
        if (column >= 0)
            m_treeView->setColumnHidden(column, true);
    }
    const QList<QPair<const char*, int>> widths{{"Index", 80},       {"DisplayName", 130}, {"Description", 200},
                                                {"Value", 150},      {"AsciiName", 130},   {"ErrorMessage", 130}};
    for (const auto& width : widths) {
        const int column = findIndexByName(title(width.first));
        if (column >= 0)
            m_treeView->setColumnWidth(column, width.second);
    }
    m_delegate = new ParameterDelegation(this);
    m_delegate->setMapComboItems(m_comboItems);
    m_treeView->setItemDelegate(m_delegate);
}

int ParameterOperatorFailedTipsDialog::findIndexByName(const QString& name) const
{
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        if (it.value().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return -1;
}

void ParameterOperatorFailedTipsDialog::resizeWindowSize()
{
    int width = 20;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (!m_treeView->isColumnHidden(column))
            width += m_treeView->columnWidth(column);
    }
    resize(width, 350);
}

QStringList ParameterOperatorFailedTipsDialog::rowTexts(const ParameterTableInfo& info, int number) const
{
    const bool hasAscii = m_headers.contains(title("AsciiName"));
    const bool hasBus = m_headers.contains(title("CANopen/EtherCAT"));
    const bool hasError = m_headers.contains(title("ErrorMessage"));
    QStringList texts{QString::number(number), info.displayName};
    if (hasAscii)
        texts << info.asciiName;
    texts << info.description << info.value << info.unit
          << QStringLiteral("%1").arg(info.address.toInt(), 4, 16, QLatin1Char('0')).toUpper() << info.sign
          << info.decimalPoint << info.maxValue << info.minValue << info.defaultValue << info.readOnly << info.runSet
          << info.dataLength << info.accessLevel << info.activeType;
    if (hasBus)
        texts << info.canopenEthercat;
    texts << QStringLiteral("0") << info.dataType << info.axisNum;
    if (hasError)
        texts << info.errorMessage;
    return texts;
}

void ParameterOperatorFailedTipsDialog::updateParameterData(const QMap<QVariant, ParameterTableInfo>& records)
{
    for (const ParameterTableInfo& info : records) {
        const int row = m_model->rowCount();
        if (!m_model->insertRows(row, 1))
            continue;
        const QStringList texts = rowTexts(info, m_model->rowCount());
        for (int column = 0; column < texts.size() && column < m_model->columnCount(); ++column)
            m_model->setData(m_model->index(row, column), texts.at(column), Qt::EditRole);
    }
}

bool ParameterOperatorFailedTipsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_treeView->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_treeView->indexAt(help->pos());
        if (index.isValid()) {
            static const QFontMetrics metrics(m_treeView->font());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (metrics.horizontalAdvance(text) > m_treeView->columnWidth(index.column()) - 6)
                QToolTip::showText(help->globalPos(), text);
            else
                QToolTip::hideText();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ParameterOperatorFailedTipsDialog::on_pushButtonRetry1_clicked()
{
    if (m_operationType == ReadFailed || m_operationType == WriteFailed)
        accept();
    else
        reject();
}

void ParameterOperatorFailedTipsDialog::on_pushButtonCancel1_clicked()
{
    reject();
}

} // namespace ZELStudio
