#pragma once

// Building blocks of the loop pages' forms: the tab and step frame the page
// base walks, and labels and edits placed over a block-diagram picture.

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace LoopFormParts {

inline QLabel* diagramLabel(QFrame* frame, const char* name, int x, int y, int w, int h)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, h);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

inline QLineEdit* diagramEdit(QFrame* frame, const char* name, int x, int y, int w, int h)
{
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(x, y, w, h);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

// A fixed-size frame; its style sheet stretches the diagram picture over it
// and draws the edits without border, as numbers written into the blocks.
inline QFrame* diagramFrame(QWidget* parent, const char* name, const QString& styleSheet, int w, int h)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedSize(w, h);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(styleSheet);
    return frame;
}

inline QString designText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace LoopFormParts

namespace LoopFormParts {

// Gives a diagram label its final text. A label whose text grows keeps its
// centre over the block: it widens to the new text, its left edge moves
// left by half the growth, and it moves by (dx, dy). A label whose text
// does not grow keeps its place.
inline void resizePos(QLabel* label, const QString& text, int dx, int dy)
{
    const QFontMetrics metrics(label->font());
    const int oldWidth = metrics.horizontalAdvance(label->text());
    const int newWidth = metrics.horizontalAdvance(text);
    label->setText(text);
    if (newWidth <= oldWidth)
        return;
    const QRect r = label->geometry();
    label->setGeometry(r.x() + dx - (newWidth - oldWidth) / 2, r.y() + dy, newWidth, r.height());
}

} // namespace LoopFormParts
