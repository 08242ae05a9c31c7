#pragma once

// The widgets the fault forms are built from, each named for the
// by-name slot binding.

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace FaultForm {

inline QFrame* frame(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& text, int minWidth, int minHeight)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(minWidth, minHeight);
    return b;
}

// The 30 x 25 "<<" and ">>" buttons of the reason pages.
inline QPushButton* pageButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(30, 25);
    return b;
}

inline QTableView* table(QWidget* parent, const char* name)
{
    auto* t = new QTableView(parent);
    t->setObjectName(QLatin1String(name));
    return t;
}

inline QPlainTextEdit* text(QWidget* parent, const char* name, int minHeight)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setMinimumHeight(minHeight);
    t->setReadOnly(true);
    return t;
}

} // namespace FaultForm
