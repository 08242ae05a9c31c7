#include "speedloopnotchpopup.h"

#include "basediagramsteppageview.h"
#include "devicefunctionasyncparameterreader.h"
#include "devicefunctionrangeformat.h"
#include "inputLineEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

constexpr int kColumnWidth = 150;
constexpr int kAdaptiveWidth = 230;
constexpr int kRowHeight = 25;

QString numbered(const char* pattern, int index)
{
    // The first notch carries no number.
    return index < 1 ? QString::fromLatin1(pattern).arg(QString())
                     : QString::fromLatin1(pattern).arg(index + 1);
}

QHBoxLayout* rowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignVCenter);
    return layout;
}

QFrame* styledFrame(const char* name, QWidget* parent, int width)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setFixedWidth(width < 1 ? kColumnWidth : width);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

// A point of the anchor in the popup's parent. The anchor is usually a
// button inside a diagram, embedded through a proxy item, so not a child
// of the parent: its point is taken through the proxy, the scene and the
// view of the parent that shows it.
QPoint anchorPointIn(QWidget* anchor, QWidget* parent, const QPoint& local)
{
    if (anchor == parent || parent->isAncestorOf(anchor))
        return anchor->mapTo(parent, local);
    QWidget* top = anchor->window();
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        const QPointF scenePoint = proxy->mapToScene(QPointF(anchor->mapTo(top, local)));
        if (proxy->scene()) {
            for (QGraphicsView* view : proxy->scene()->views()) {
                if (parent->isAncestorOf(view))
                    return view->viewport()->mapTo(parent, view->mapFromScene(scenePoint));
            }
        }
    }
    return parent->mapFromGlobal(anchor->mapToGlobal(local));
}

QLabel* titleLabel(const QString& title, QWidget* parent)
{
    auto* label = new QLabel(title, parent);
    label->setObjectName(QStringLiteral("speedLoopNotchTitleLabel"));
    label->setFixedHeight(kRowHeight);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SpeedLoopNotchPopup::SpeedLoopNotchPopup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("speedLoopNotchPopup"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::ClickFocus);
    hide();
    if (parent)
        parent->installEventFilter(this);
    m_centerReader = new DeviceFunctionAsyncParameterReader(this);
    connect(m_centerReader, &DeviceFunctionAsyncParameterReader::identifierRead, this,
            &SpeedLoopNotchPopup::onNotch2CenterIdentifierRead);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_hideButton = new QPushButton(tr("Hide"), this);
    m_hideButton->setObjectName(QStringLiteral("speedLoopNotchHideButton"));
    m_hideButton->setMinimumSize(100, kRowHeight);
    top->addStretch();
    top->addWidget(m_hideButton, 0, Qt::AlignCenter);
    top->addStretch();
    layout->addLayout(top);
    connect(m_hideButton, &QPushButton::clicked, this, &SpeedLoopNotchPopup::onHideClicked);
    m_columnsHost = new QWidget(this);
    m_columnsHost->setObjectName(QStringLiteral("speedLoopNotchColumnsHost"));
    m_columnsHost->setAttribute(Qt::WA_StyledBackground, true);
    auto* hostLayout = new QHBoxLayout(m_columnsHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(10);
    layout->addWidget(m_columnsHost, 1);
}

SpeedLoopNotchPopup::~SpeedLoopNotchPopup()
{
    m_centerReader->stopPolling();
}

QString SpeedLoopNotchPopup::modeIdentifierForIndex(int index)
{
    return numbered("NOTCH%1MODE", index);
}

QString SpeedLoopNotchPopup::bwIdentifierForIndex(int index)
{
    return numbered("NOTCH%1BW", index);
}

QString SpeedLoopNotchPopup::centerIdentifierForIndex(int index)
{
    return numbered("NOTCH%1CENTER", index);
}

QString SpeedLoopNotchPopup::depthIdentifierForIndex(int index)
{
    return numbered("NOTCH%1DEP", index);
}

void SpeedLoopNotchPopup::setHost(BaseDiagramStepPageView* host, const QString& parameterName)
{
    m_centerReader->stopPolling();
    m_host = host;
    m_parameterName = parameterName;
    m_centerReader->setHost(host);
}

bool SpeedLoopNotchPopup::isCenterPolling() const
{
    return m_centerReader->isPolling();
}

void SpeedLoopNotchPopup::applyUiConfig(int notchCount, bool adaptiveSupported, int linkedNotchIndex)
{
    const int count = qBound(1, notchCount, MaxNotches);
    const int linked = qMax(0, qMin(linkedNotchIndex, count - 1));
    if (count == m_notchCount && adaptiveSupported == m_adaptiveShown && linked == m_linkedIndex
        && !m_columns.isEmpty())
        return;
    m_notchCount = count;
    m_adaptiveShown = adaptiveSupported;
    m_linkedIndex = linked;
    rebuildUi();
}

void SpeedLoopNotchPopup::clearUi()
{
    m_columns.clear();
    m_adaptive = AdaptiveColumnWidgets();
    m_separator = nullptr;
    QLayout* layout = m_columnsHost ? m_columnsHost->layout() : nullptr;
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->setParent(nullptr);
            delete widget;
        }
        delete item;
    }
}

void SpeedLoopNotchPopup::rebuildUi()
{
    m_centerReader->stopPolling();
    clearUi();
    auto* hostLayout = m_columnsHost ? qobject_cast<QHBoxLayout*>(m_columnsHost->layout()) : nullptr;
    if (!hostLayout)
        return;
    for (int i = 0; i < m_notchCount; ++i) {
        NotchColumnWidgets record;
        record.modeIdentifier = modeIdentifierForIndex(i);
        record.bwIdentifier = bwIdentifierForIndex(i);
        record.centerIdentifier = centerIdentifierForIndex(i);
        record.depthIdentifier = depthIdentifierForIndex(i);
        record.column = new QFrame(m_columnsHost);
        record.column->setObjectName(QStringLiteral("speedLoopNotchColumn"));
        record.column->setFixedWidth(kColumnWidth);
        record.column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        auto* columnLayout = new QVBoxLayout(record.column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(10);
        QFrame* modeFrame = createComboFrame(tr("Notch #%1").arg(i + 1), &record.modeCombo, &record.titleLabel,
                                             record.column, kColumnWidth);
        columnLayout->addWidget(modeFrame);
        record.bwFrame = createParamFrame(tr("Width"), QStringLiteral("Hz"), &record.bwEdit, record.column, 0);
        record.centerFrame =
            createParamFrame(tr("Center frequency"), QStringLiteral("Hz"), &record.centerEdit, record.column, 0);
        record.depthFrame = createParamFrame(tr("Depth"), QStringLiteral("%"), &record.depthEdit, record.column, 0);
        columnLayout->addWidget(record.bwFrame);
        columnLayout->addWidget(record.centerFrame);
        columnLayout->addWidget(record.depthFrame);
        connect(record.modeCombo, QOverload<int>::of(&QComboBox::activated), this,
                &SpeedLoopNotchPopup::onModeActivated);
        for (InputLineEdit* edit : {record.bwEdit, record.centerEdit, record.depthEdit})
            connect(edit, &QLineEdit::editingFinished, this, &SpeedLoopNotchPopup::onLineEditEditingFinished);
        hostLayout->addWidget(record.column, 0, Qt::AlignTop);
        // Shown now, not at the layout's later turn, so that the size taken
        // below already counts the column.
        record.column->show();
        m_columns.append(record);
        updateColumnParamVisibility(i);
    }
    if (m_adaptiveShown)
        appendAdaptiveColumn();
    updatePopupSize();
    if (isVisible())
        updateNotch2CenterEditable();
}

void SpeedLoopNotchPopup::appendAdaptiveColumn()
{
    auto* hostLayout = qobject_cast<QHBoxLayout*>(m_columnsHost->layout());
    m_separator = new QFrame(m_columnsHost);
    m_separator->setObjectName(QStringLiteral("speedLoopNotchZoneSeparator"));
    m_separator->setFrameShape(QFrame::VLine);
    m_separator->setFrameShadow(QFrame::Plain);
    m_separator->setFixedWidth(2);
    m_separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    hostLayout->addSpacing(5);
    hostLayout->addWidget(m_separator);
    hostLayout->addSpacing(5);
    m_separator->show();

    m_adaptive.enableIdentifier = QStringLiteral("ANFEN");
    m_adaptive.methodIdentifier = QStringLiteral("ANFMETHOD");
    m_adaptive.freqMinIdentifier = QStringLiteral("ANFFREQMIN");
    m_adaptive.magThreshIdentifier = QStringLiteral("ANFMAGTHRESH");
    m_adaptive.column = new QFrame(m_columnsHost);
    m_adaptive.column->setObjectName(QStringLiteral("speedLoopNotchAdaptiveColumn"));
    m_adaptive.column->setFixedWidth(kAdaptiveWidth);
    m_adaptive.column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(m_adaptive.column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(createComboFrame(tr("Adaptive notch"), &m_adaptive.enableCombo, &m_adaptive.titleLabel,
                                       m_adaptive.column, kAdaptiveWidth));
    m_adaptive.methodFrame =
        createComboFrame(tr("Mode"), &m_adaptive.methodCombo, nullptr, m_adaptive.column, kAdaptiveWidth);
    m_adaptive.freqMinFrame = createParamFrame(tr("Minimum effective frequency"), QStringLiteral("Hz"),
                                               &m_adaptive.freqMinEdit, m_adaptive.column, kAdaptiveWidth);
    m_adaptive.magThreshFrame = createParamFrame(tr("Vibration threshold coefficient"), QString(),
                                                 &m_adaptive.magThreshEdit, m_adaptive.column, kAdaptiveWidth);
    layout->addWidget(m_adaptive.methodFrame);
    layout->addWidget(m_adaptive.freqMinFrame);
    layout->addWidget(m_adaptive.magThreshFrame);
    for (QComboBox* combo : {m_adaptive.enableCombo, m_adaptive.methodCombo})
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &SpeedLoopNotchPopup::onModeActivated);
    for (InputLineEdit* edit : {m_adaptive.freqMinEdit, m_adaptive.magThreshEdit})
        connect(edit, &QLineEdit::editingFinished, this, &SpeedLoopNotchPopup::onLineEditEditingFinished);
    hostLayout->addWidget(m_adaptive.column, 0, Qt::AlignTop);
    m_adaptive.column->show();
    updateAdaptiveParamVisibility();
}

QFrame* SpeedLoopNotchPopup::createParamFrame(const QString& title, const QString& unit, InputLineEdit** editOut,
                                              QWidget* parent, int width)
{
    QFrame* frame = styledFrame("speedLoopNotchParamFrame", parent, width);
    frame->layout()->addWidget(titleLabel(title, frame));
    auto* row = new QWidget(frame);
    row->setObjectName(QStringLiteral("speedLoopNotchValueRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    QHBoxLayout* layout = rowLayout(row);
    auto* edit = new InputLineEdit(row);
    edit->setFixedHeight(kRowHeight);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit->setAlignment(Qt::AlignCenter);
    layout->addWidget(edit, 1, Qt::AlignVCenter);
    if (!unit.isEmpty()) {
        auto* unitLabel = new QLabel(unit, row);
        unitLabel->setObjectName(QStringLiteral("speedLoopNotchUnitLabel"));
        unitLabel->setFixedWidth(unitLabel->fontMetrics().horizontalAdvance(unit) + 2);
        unitLabel->setAlignment(Qt::AlignCenter);
        layout->addWidget(unitLabel, 0);
    }
    frame->layout()->addWidget(row);
    if (editOut)
        *editOut = edit;
    return frame;
}

QFrame* SpeedLoopNotchPopup::createComboFrame(const QString& title, QComboBox** comboOut, QLabel** titleOut,
                                              QWidget* parent, int width)
{
    QFrame* frame = styledFrame("speedLoopNotchModeFrame", parent, width);
    QLabel* label = titleLabel(title, frame);
    frame->layout()->addWidget(label);
    auto* row = new QWidget(frame);
    row->setObjectName(QStringLiteral("speedLoopNotchComboRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    QHBoxLayout* layout = rowLayout(row);
    auto* combo = new QComboBox(row);
    combo->setFixedHeight(kRowHeight);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(combo, 1, Qt::AlignVCenter);
    frame->layout()->addWidget(row);
    if (comboOut)
        *comboOut = combo;
    if (titleOut)
        *titleOut = label;
    return frame;
}

QString SpeedLoopNotchPopup::columnTitleText(int index) const
{
    if (index >= 0 && index < m_columns.size() && m_columns[index].titleLabel)
        return m_columns[index].titleLabel->text();
    return tr("Notch #%1").arg(index + 1);
}

QString SpeedLoopNotchPopup::paramDisplayName(int index, const QString& label) const
{
    const QString trimmed = label.trimmed();
    return trimmed.isEmpty() ? columnTitleText(index) : columnTitleText(index) + QStringLiteral(" - ") + trimmed;
}

QString SpeedLoopNotchPopup::adaptiveEnableTitleText() const
{
    return m_adaptive.titleLabel ? m_adaptive.titleLabel->text() : tr("Adaptive notch");
}

QString SpeedLoopNotchPopup::adaptiveParamDisplayName(const QString& label) const
{
    const QString trimmed = label.trimmed();
    return trimmed.isEmpty() ? adaptiveEnableTitleText()
                             : adaptiveEnableTitleText() + QStringLiteral(" - ") + trimmed;
}

QString SpeedLoopNotchPopup::cached(const QString& identifier) const
{
    if (!m_host || identifier.isEmpty())
        return QString();
    return m_host->diagramPageGetParameterValue(m_parameterName, identifier);
}

QString SpeedLoopNotchPopup::columnModeValue(int index) const
{
    const NotchColumnWidgets& record = m_columns[index];
    if (record.modeCombo && record.modeCombo->currentIndex() >= 0)
        return record.modeCombo->currentData().toString();
    return cached(record.modeIdentifier);
}

bool SpeedLoopNotchPopup::isAdaptiveEnableSelected() const
{
    return m_adaptiveShown && m_adaptive.enableCombo && m_adaptive.enableCombo->currentIndex() >= 0
           && isModeEnabled(m_adaptive.enableCombo->currentData().toString());
}

int SpeedLoopNotchPopup::linkedColumn() const
{
    const QString linked = linkedModeIdentifier();
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].modeIdentifier.compare(linked, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString SpeedLoopNotchPopup::notch2CenterIdentifier() const
{
    const int column = linkedColumn();
    return column >= 0 ? m_columns[column].centerIdentifier : centerIdentifierForIndex(m_linkedIndex);
}

void SpeedLoopNotchPopup::updateColumnParamVisibility(int index)
{
    if (index < 0 || index >= m_columns.size())
        return;
    const bool on = isModeEnabled(columnModeValue(index));
    const NotchColumnWidgets& record = m_columns[index];
    for (QFrame* frame : {record.bwFrame, record.centerFrame, record.depthFrame}) {
        if (frame)
            frame->setVisible(on);
    }
}

void SpeedLoopNotchPopup::updateAdaptiveParamVisibility()
{
    const bool on = isAdaptiveEnableSelected();
    for (QFrame* frame : {m_adaptive.methodFrame, m_adaptive.freqMinFrame, m_adaptive.magThreshFrame}) {
        if (frame)
            frame->setVisible(on);
    }
}

void SpeedLoopNotchPopup::updateNotch2CenterEditable()
{
    const int column = linkedColumn();
    if (column >= 0 && m_columns[column].centerEdit)
        m_columns[column].centerEdit->setEnabled(!isAdaptiveEnableSelected());
    updateNotch2CenterPolling();
}

void SpeedLoopNotchPopup::updateNotch2CenterPolling()
{
    const QString identifier = notch2CenterIdentifier();
    if (!isVisible() || !isAdaptiveEnableSelected() || !m_host || !m_host->diagramPageIsOnline()
        || identifier.isEmpty()) {
        m_centerReader->stopPolling();
        return;
    }
    // Restarting would put the next read off by another interval each time.
    if (m_centerReader->isPolling() && m_polledIdentifier == identifier.toUpper())
        return;
    m_polledIdentifier = identifier.toUpper();
    m_centerReader->setHost(m_host);
    m_centerReader->configure(m_parameterName, {m_polledIdentifier});
    m_centerReader->startPolling(CenterPollIntervalMs, ZELDebugger::AppendBehind, false);
}

void SpeedLoopNotchPopup::onNotch2CenterIdentifierRead(const QString& parameterName, const QString& identifier)
{
    if (!m_host || !isVisible() || !isAdaptiveEnableSelected())
        return;
    if (parameterName.compare(m_parameterName, Qt::CaseInsensitive) != 0
        || identifier.compare(notch2CenterIdentifier(), Qt::CaseInsensitive) != 0)
        return;
    const int column = linkedColumn();
    if (column >= 0 && m_columns[column].centerEdit)
        m_host->diagramPageSetLineEditValue(m_columns[column].centerEdit, m_parameterName, notch2CenterIdentifier());
}

void SpeedLoopNotchPopup::selectFromCache(QComboBox* combo, const QString& identifier)
{
    if (!m_host || !combo || identifier.isEmpty())
        return;
    const int index = combo->findData(cached(identifier));
    if (index < 0)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void SpeedLoopNotchPopup::loadEdit(InputLineEdit* edit, const QString& identifier)
{
    if (m_host && edit && !identifier.isEmpty())
        m_host->diagramPageSetLineEditValue(edit, m_parameterName, identifier);
}

void SpeedLoopNotchPopup::refreshFromCache()
{
    if (!m_host)
        return;
    m_syncing = true;
    for (int i = 0; i < m_columns.size(); ++i) {
        const NotchColumnWidgets& record = m_columns[i];
        selectFromCache(record.modeCombo, record.modeIdentifier);
        loadEdit(record.bwEdit, record.bwIdentifier);
        loadEdit(record.centerEdit, record.centerIdentifier);
        loadEdit(record.depthEdit, record.depthIdentifier);
        updateColumnParamVisibility(i);
    }
    selectFromCache(m_adaptive.enableCombo, m_adaptive.enableIdentifier);
    selectFromCache(m_adaptive.methodCombo, m_adaptive.methodIdentifier);
    loadEdit(m_adaptive.freqMinEdit, m_adaptive.freqMinIdentifier);
    loadEdit(m_adaptive.magThreshEdit, m_adaptive.magThreshIdentifier);
    updateAdaptiveParamVisibility();
    updateNotch2CenterEditable();
    m_syncing = false;
    if (isVisible())
        ensureFullyVisibleInParent();
    else
        updatePopupSize();
}

bool SpeedLoopNotchPopup::uploadIdentifier(const QString& identifier)
{
    if (!m_host || identifier.isEmpty())
        return false;
    if (!m_host->diagramPageIsOnline())
        return true;
    QString error;
    return m_host->diagramPageUploadIdentifiers(m_parameterName, {identifier.toUpper()}, error);
}

void SpeedLoopNotchPopup::onModeActivated(int)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (m_syncing || !m_host || !combo)
        return;
    auto write = [this, combo](const QString& identifier, const QString& name) {
        return !identifier.isEmpty()
               && m_host->downloadBoundComboBox(combo, m_parameterName, identifier, name, combo->currentIndex());
    };
    if (combo == m_adaptive.enableCombo) {
        if (!write(m_adaptive.enableIdentifier, adaptiveEnableTitleText()))
            return;
        // The drive may switch the linked notch with its adaptive notch.
        const int column = linkedColumn();
        if (column >= 0) {
            uploadIdentifier(m_columns[column].modeIdentifier);
            m_syncing = true;
            selectFromCache(m_columns[column].modeCombo, m_columns[column].modeIdentifier);
            updateColumnParamVisibility(column);
            m_syncing = false;
        }
        updateAdaptiveParamVisibility();
        updateNotch2CenterEditable();
    } else if (combo == m_adaptive.methodCombo) {
        write(m_adaptive.methodIdentifier, adaptiveParamDisplayName(tr("Mode")));
        return;
    } else {
        int index = -1;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].modeCombo == combo)
                index = i;
        }
        if (index < 0 || !write(m_columns[index].modeIdentifier, columnTitleText(index)))
            return;
        if (index == linkedColumn() && m_adaptiveShown && m_adaptive.enableCombo) {
            // Switching the linked notch may switch the adaptive notch.
            uploadIdentifier(m_adaptive.enableIdentifier);
            m_syncing = true;
            selectFromCache(m_adaptive.enableCombo, m_adaptive.enableIdentifier);
            updateAdaptiveParamVisibility();
            m_syncing = false;
            updateNotch2CenterEditable();
        }
        updateColumnParamVisibility(index);
    }
    if (isVisible())
        ensureFullyVisibleInParent();
    else
        updatePopupSize();
}

void SpeedLoopNotchPopup::onLineEditEditingFinished()
{
    auto* edit = qobject_cast<InputLineEdit*>(sender());
    if (m_syncing || !m_host || !edit)
        return;
    QString identifier;
    QString name;
    if (edit == m_adaptive.freqMinEdit) {
        identifier = m_adaptive.freqMinIdentifier;
        name = adaptiveParamDisplayName(tr("Minimum effective frequency"));
    } else if (edit == m_adaptive.magThreshEdit) {
        identifier = m_adaptive.magThreshIdentifier;
        name = adaptiveParamDisplayName(tr("Vibration threshold coefficient"));
    } else {
        for (int i = 0; i < m_columns.size() && identifier.isEmpty(); ++i) {
            const NotchColumnWidgets& record = m_columns[i];
            if (edit == record.bwEdit) {
                identifier = record.bwIdentifier;
                name = paramDisplayName(i, tr("Width"));
            } else if (edit == record.centerEdit) {
                identifier = record.centerIdentifier;
                name = paramDisplayName(i, tr("Center frequency"));
            } else if (edit == record.depthEdit) {
                identifier = record.depthIdentifier;
                name = paramDisplayName(i, tr("Depth"));
            }
        }
    }
    if (!identifier.isEmpty())
        m_host->downloadBoundLineEdit(edit, m_parameterName, identifier, name);
}

bool SpeedLoopNotchPopup::transferPossible(bool showError)
{
    if (!m_host)
        return false;
    if (m_host->diagramPageIsOnline())
        return true;
    if (showError)
        QMessageBox::critical(m_host, tr("Error"), tr("Device not connected"));
    return false;
}

void SpeedLoopNotchPopup::appendTransfer(QVector<DeviceFunctionSequentialParamOp>& ops, const QString& identifier,
                                         const QString& name, bool upload)
{
    if (identifier.isEmpty())
        return;
    DeviceFunctionSequentialParamOp op;
    op.displayName = deviceFunctionNormalizeParamDisplayName(name);
    op.operation = [this, identifier, upload](QString& error) {
        bool ok = false;
        if (m_host)
            ok = upload ? m_host->diagramPageUploadIdentifiers(m_parameterName, {identifier.toUpper()}, error)
                        : m_host->diagramPageDownloadIdentifier(m_parameterName, identifier, error);
        if (!ok && error.isEmpty())
            error = tr("Operator failed");
        return ok;
    };
    ops.append(op);
}

bool SpeedLoopNotchPopup::runTransfers(const QVector<DeviceFunctionSequentialParamOp>& ops, bool showError)
{
    const bool ok = runDeviceFunctionSequentialParamOps(m_host, ops, showError);
    // The editors show the cache whatever the run gave.
    refreshFromCache();
    return ok;
}

bool SpeedLoopNotchPopup::uploadFromDevice(bool showError)
{
    if (!transferPossible(showError))
        return false;
    QVector<DeviceFunctionSequentialParamOp> ops;
    auto read = [this, &ops](const QString& identifier, const QString& name) {
        appendTransfer(ops, identifier, name, true);
    };
    for (int i = 0; i < m_columns.size(); ++i) {
        const NotchColumnWidgets& record = m_columns[i];
        read(record.modeIdentifier, columnTitleText(i));
        read(record.bwIdentifier, paramDisplayName(i, tr("Width")));
        read(record.centerIdentifier, paramDisplayName(i, tr("Center frequency")));
        read(record.depthIdentifier, paramDisplayName(i, tr("Depth")));
    }
    if (m_adaptiveShown) {
        read(m_adaptive.enableIdentifier, adaptiveEnableTitleText());
        read(m_adaptive.methodIdentifier, adaptiveParamDisplayName(tr("Mode")));
        read(m_adaptive.freqMinIdentifier, adaptiveParamDisplayName(tr("Minimum effective frequency")));
        read(m_adaptive.magThreshIdentifier, adaptiveParamDisplayName(tr("Vibration threshold coefficient")));
    }
    return runTransfers(ops, showError);
}

void SpeedLoopNotchPopup::syncEditorsToCache()
{
    if (!m_host)
        return;
    auto take = [this](QWidget* frame, InputLineEdit* edit, const QString& identifier) {
        if (edit && frame && frame->isVisible() && !identifier.isEmpty())
            m_host->diagramPageModifyParameterValue(m_parameterName, identifier, edit->text());
    };
    auto takeCombo = [this](QComboBox* combo, const QString& identifier) {
        if (combo && combo->currentIndex() >= 0 && !identifier.isEmpty())
            m_host->diagramPageModifyParameterValue(m_parameterName, identifier, combo->currentData().toString());
    };
    for (const NotchColumnWidgets& record : m_columns) {
        takeCombo(record.modeCombo, record.modeIdentifier);
        take(record.bwFrame, record.bwEdit, record.bwIdentifier);
        take(record.centerFrame, record.centerEdit, record.centerIdentifier);
        take(record.depthFrame, record.depthEdit, record.depthIdentifier);
    }
    takeCombo(m_adaptive.enableCombo, m_adaptive.enableIdentifier);
    if (m_adaptive.methodFrame && m_adaptive.methodFrame->isVisible())
        takeCombo(m_adaptive.methodCombo, m_adaptive.methodIdentifier);
    take(m_adaptive.freqMinFrame, m_adaptive.freqMinEdit, m_adaptive.freqMinIdentifier);
    take(m_adaptive.magThreshFrame, m_adaptive.magThreshEdit, m_adaptive.magThreshIdentifier);
}

bool SpeedLoopNotchPopup::downloadToDevice(bool showError)
{
    if (!transferPossible(showError))
        return false;
    syncEditorsToCache();
    QVector<DeviceFunctionSequentialParamOp> ops;
    auto write = [this, &ops](const QString& identifier, const QString& name) {
        appendTransfer(ops, identifier, name, false);
    };
    const bool adaptiveOn = isAdaptiveEnableSelected();
    const int linked = linkedColumn();
    QString linkedMode;
    for (int i = 0; i < m_columns.size(); ++i) {
        const NotchColumnWidgets& record = m_columns[i];
        write(record.modeIdentifier, columnTitleText(i));
        const QString mode = columnModeValue(i);
        if (i == linked)
            linkedMode = mode;
        if (!isModeEnabled(mode))
            continue;
        write(record.bwIdentifier, paramDisplayName(i, tr("Width")));
        // The adaptive notch sets the linked centre itself.
        if (!(adaptiveOn && i == linked))
            write(record.centerIdentifier, paramDisplayName(i, tr("Center frequency")));
        write(record.depthIdentifier, paramDisplayName(i, tr("Depth")));
    }
    if (m_adaptiveShown) {
        if (isModeEnabled(linkedMode))
            write(m_adaptive.enableIdentifier, adaptiveEnableTitleText());
        if (adaptiveOn) {
            write(m_adaptive.methodIdentifier, adaptiveParamDisplayName(tr("Mode")));
            write(m_adaptive.freqMinIdentifier, adaptiveParamDisplayName(tr("Minimum effective frequency")));
            write(m_adaptive.magThreshIdentifier, adaptiveParamDisplayName(tr("Vibration threshold coefficient")));
        }
    }
    return runTransfers(ops, showError);
}

void SpeedLoopNotchPopup::updatePopupSize()
{
    QVector<QWidget*> widgets;
    for (const NotchColumnWidgets& record : m_columns)
        widgets.append(record.column);
    widgets.append(m_adaptive.column);
    widgets.append(m_columnsHost);
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        if (QLayout* layout = widget->layout()) {
            layout->invalidate();
            layout->activate();
        }
        widget->updateGeometry();
        widget->adjustSize();
    }
    if (QLayout* own = layout()) {
        own->invalidate();
        own->activate();
    }
    updateGeometry();
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

QSize SpeedLoopNotchPopup::sizeWithinParent()
{
    updatePopupSize();
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    if (QWidget* parent = parentWidget()) {
        if (parent->width() > 0)
            size.setWidth(qMin(size.width(), parent->width()));
        if (parent->height() > 0)
            size.setHeight(qMin(size.height(), parent->height()));
    }
    resize(size);
    return size;
}

void SpeedLoopNotchPopup::clampIntoParent(const QSize& size)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    int x = pos().x();
    int y = pos().y();
    x = x + size.width() > parent->width() ? qMax(0, parent->width() - size.width()) : qMax(0, x);
    y = y + size.height() > parent->height() ? qMax(0, parent->height() - size.height()) : qMax(0, y);
    move(x, y);
}

void SpeedLoopNotchPopup::repositionNearAnchor()
{
    QWidget* parent = parentWidget();
    if (!m_anchor || !parent || !isVisible())
        return;
    const QSize size = sizeWithinParent();
    QPoint place = anchorPointIn(m_anchor, parent, QPoint(0, m_anchor->height() + 4));
    if (place.y() + size.height() > parent->height())
        place = anchorPointIn(m_anchor, parent, QPoint(0, -size.height() - 4));
    move(place);
    clampIntoParent(size);
    raise();
}

void SpeedLoopNotchPopup::ensureFullyVisibleInParent()
{
    if (!isVisible())
        return;
    if (m_anchor) {
        repositionNearAnchor();
        return;
    }
    if (!parentWidget())
        return;
    clampIntoParent(sizeWithinParent());
    raise();
}

void SpeedLoopNotchPopup::showNear(QWidget* anchor)
{
    if (!parentWidget() || !anchor)
        return;
    m_anchor = anchor;
    refreshFromCache();
    show();
    raise();
    repositionNearAnchor();
}

void SpeedLoopNotchPopup::hidePopup()
{
    m_centerReader->stopPolling();
    m_anchor.clear();
    if (QWidget* focus = m_host ? static_cast<QWidget*>(m_host) : parentWidget())
        focus->setFocus(Qt::OtherFocusReason);
    hide();
}

void SpeedLoopNotchPopup::onHideClicked()
{
    hidePopup();
}

void SpeedLoopNotchPopup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateNotch2CenterPolling();
}

void SpeedLoopNotchPopup::hideEvent(QHideEvent* event)
{
    m_centerReader->stopPolling();
    QWidget::hideEvent(event);
}

bool SpeedLoopNotchPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        && isVisible())
        ensureFullyVisibleInParent();
    return QWidget::eventFilter(watched, event);
}

} // namespace ZELStudio
