#include "nodecontentwidget.h"

#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "diagramtheme.h"
#include "inputLineEdit.h"

#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Editors take at most this many places; the model keeps the file's value.
int editorDecimals(int decimals)
{
    return qBound(0, decimals, 15);
}

// A double bound as a 64-bit integer, truncated toward zero; bounds outside
// the 64-bit range are clamped first so that the conversion is defined.
qlonglong truncatedBound(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qlonglong>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qlonglong>::min();
    return qlonglong(value);
}

QWidget* createLineEdit(const DiagramNodeDef& def, QWidget* parent)
{
    auto* edit = new InputLineEdit(parent);
    edit->setText(def.value);
    edit->setAlignment(Qt::AlignCenter);
    if (def.valueBinding.isEmpty()) {
        if (def.decimals < 1) {
            edit->setValueRange(truncatedBound(def.minimum), truncatedBound(def.maximum));
        } else {
            edit->setDecimalPoint(editorDecimals(def.decimals));
            edit->setValueRange(def.minimum, def.maximum);
        }
    }
    edit->setValidValue(edit->text());
    const QString border = diagramLineEditBorderColor();
    const QString font = diagramFontStyleSnippet();
    const QString pattern = QStringLiteral("background-color: %1; border: 1px solid %2; color: %3; "
                                           "selection-background-color: %4; selection-color: %5;%6 "
                                           "padding: 1px 2px; border-radius: 0px;");
    const QString text = diagramThemeColor(QStringLiteral("QLINE_EDIT_FONT_BKGROUND_NORMAL"), QStringLiteral("#212B36"));
    const QString selection = diagramThemeColor(QStringLiteral("QLINE_EDIT_SELECTION_BKGROUND"), QStringLiteral("#11826C"));
    const QString selectionText =
        diagramThemeColor(QStringLiteral("QLINE_EDIT_FONT_SELECTION_BKGROUND"), QStringLiteral("white"));
    const QString normal = pattern.arg(diagramThemeColor(QStringLiteral("QLINE_EDIT_BKGROUND"), QStringLiteral("white")),
                                       border, text, selection, selectionText, font);
    const QString focused =
        pattern.arg(diagramThemeColor(QStringLiteral("QCOMBOBOX_ON_BKGROUND"), QStringLiteral("#C9E7E2")), border,
                    text, selection, selectionText, font);
    const QString disabled =
        QStringLiteral("background-color: %1; border: 1px solid %2; color: %3;%4 padding: 1px 2px; border-radius: 0px;")
            .arg(diagramThemeColor(QStringLiteral("QLINE_EDIT_BORDER_BKGROUND"), QStringLiteral("#C4CDD5")), border,
                 diagramThemeColor(QStringLiteral("QLINE_EDIT_FONT_BKGROUND_DISABLED"), QStringLiteral("#787878")),
                 font);
    edit->setFocusInStyle(focused);
    edit->setAttribute(Qt::WA_StyledBackground, true);
    if (def.readOnly) {
        edit->setDisabledStyle(disabled);
        edit->setEnabled(false);
    } else {
        edit->setFocusOutStyle(normal);
    }
    // Return keeps the focus in the edit: the parameter binding decides.
    QObject::disconnect(edit, &QLineEdit::returnPressed, edit, &InputLineEdit::onReturnPressed);
    return edit;
}

} // namespace

QWidget* NodeContentWidget::createEditorWidget(const DiagramNodeDef& def, QWidget* parent)
{
    const QString type = def.editorType.toLower();
    if (type == QLatin1String("combobox")) {
        auto* box = new DiagramComboBox(parent);
        if (!def.options.isEmpty()) {
            box->addItems(def.options);
            // The stored value must match an option exactly; otherwise the
            // first option stands.
            const int index = def.value.isEmpty() ? -1 : def.options.indexOf(def.value);
            box->setCurrentIndex(qMax(index, 0));
        }
        box->setEnabled(!def.readOnly);
        applyEditorWidgetStyle(box, def.readOnly, "QComboBox");
        return box;
    }
    if (type == QLatin1String("spinbox")) {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setDecimals(editorDecimals(def.decimals));
        spin->setRange(def.minimum, def.maximum);
        spin->setSingleStep(def.step);
        spin->setAlignment(Qt::AlignCenter);
        spin->setValue(def.value.toDouble());
        spin->setReadOnly(def.readOnly);
        spin->setButtonSymbols(def.showSpinButtons && !def.readOnly ? QAbstractSpinBox::UpDownArrows
                                                                     : QAbstractSpinBox::NoButtons);
        applyEditorWidgetStyle(spin, def.readOnly, "QDoubleSpinBox");
        return spin;
    }
    if (type == QLatin1String("button")) {
        QString caption = def.buttonText;
        if (caption.isEmpty())
            caption = def.value;
        if (caption.isEmpty())
            caption = QStringLiteral("Button");
        auto* button = new QPushButton(caption, parent);
        button->setEnabled(!def.readOnly);
        button->setMinimumHeight(25);
        applyEditorWidgetStyle(button, def.readOnly, "QPushButton");
        return button;
    }
    return createLineEdit(def, parent);
}

NodeContentWidget::NodeContentWidget(const DiagramNodeDef& def, int width, QWidget* parent)
    : QWidget(parent)
    , m_def(def)
{
    setFixedSize(width, int(DiagramNodeItem::NODE_HEIGHT));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    const QString frame = diagramMainFrameColorValue();
    const QString text = diagramThemeColor(QStringLiteral("COMMON_FONT_COLOR_NORMAL"), QStringLiteral("#212B36"));
    const QString font = diagramFontStyleSnippet();

    auto* title = new QLabel(def.title, this);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(DiagramNodeItem::TITLE_HEIGHT);
    title->setFont(titleFont());
    title->setAttribute(Qt::WA_StyledBackground, true);
    title->setStyleSheet(QStringLiteral("QLabel { background: white; border: none; border-bottom: 1px solid %1; "
                                        "color: %2;%3 padding-left: 10px; padding-right: 10px; }")
                             .arg(frame, text, font));

    auto* row = new QWidget(this);
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setAutoFillBackground(true);
    row->setStyleSheet(QStringLiteral("QWidget { background: white; border: none; }"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(DiagramNodeItem::VALUE_ROW_H_MARGIN, 4, DiagramNodeItem::VALUE_ROW_H_MARGIN, 4);
    rowLayout->setSpacing(DiagramNodeItem::VALUE_ROW_SPACING);
    rowLayout->setAlignment(Qt::AlignVCenter);

    m_editor = createEditorWidget(def, row);
    if (m_editor) {
        m_editor->setFixedHeight(DiagramNodeItem::VALUE_EDIT_HEIGHT);
        m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rowLayout->addWidget(m_editor, 1, Qt::AlignVCenter);
    }
    if (def.showUnit && !def.unit.isEmpty()) {
        auto* unit = new QLabel(def.unit, row);
        unit->setFont(titleFont());
        unit->setAttribute(Qt::WA_StyledBackground, true);
        unit->setFixedWidth(DiagramNodeItem::calcUnitWidth(def.unit));
        unit->setStyleSheet(QStringLiteral("QLabel { background: white; border: none; color: %1;%2 }").arg(text, font));
        rowLayout->addWidget(unit, 0, Qt::AlignVCenter);
    }
    layout->addWidget(title, 0);
    layout->addWidget(row, 1);
}

void NodeContentWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(diagramMainFrameColorValue()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
