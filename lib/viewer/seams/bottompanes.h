#pragma once

// STAND-INS of the lower panes (system
// messages) and of their manager, with the
// operations the main window calls. The lower dock manager and the build
// area replace them under the same names.

#include <QMainWindow>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include "projecttreenodeinfo.h"
// The compile output pane and the problems list are the build area's.
#include "questionviewer.h"
#include "zelcompileinfoviewer.h"
// The search pane is the online area's (find and replace over the project).
#include "searchviewwidget.h"
// The cross-reference pane is the editor assistance's.
#include "crossreferenceviewer.h"

class QDockWidget;

namespace ZELStudio {

class ZELProjectTreeViewer;

// The five lower panes as dock widgets of a main window of their own.
class SystemDockManagerViewer : public QMainWindow
{
    Q_OBJECT
public:
    enum DockType { CompileOutput = 0, ProblemList = 1, SystemMessages = 2, Search = 3, CrossReference = 4 };

    explicit SystemDockManagerViewer(QWidget* parent = nullptr);

    // Gives a pane its content (the main window makes the pane widgets).
    void setPane(DockType type, QWidget* content, const QString& title);
    void setToggleView(int type, bool show);
    bool isClosed(int type) const;

public slots:
    // A slot: the cross-reference pane raises itself through it.
    void setDockRaise(int type);

private:
    QMap<int, QPointer<QDockWidget>> m_docks;
};

class ZELSystemInfoViewer : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ZELSystemInfoViewer(QWidget* parent = nullptr);
    void clearMsg() { clear(); }

public slots:
    void printInfoSlots(const QString& text) { appendPlainText(text); }
};



} // namespace ZELStudio
