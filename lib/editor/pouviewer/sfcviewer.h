#pragma once

// STAND-IN of the SFC chart editor: a POU editor that also owns the editors
// of its actions and transitions, by name.

#include "baseviewer.h"
#include "extraviewer.h"

#include <QMap>

namespace ZELEditor {

class SFCViewer : public BaseViewer
{
    Q_OBJECT
public:
    using BaseViewer::BaseViewer;

    int getLanType() const override { return 4; }
    void insertInToActionAll(const QString& name, ExtraViewer* view) { m_actions.insert(name, view); }
    void insertInToTransAll(const QString& name, ExtraViewer* view) { m_transitions.insert(name, view); }
    const QMap<QString, ExtraViewer*>& getActionsAll() const { return m_actions; }
    const QMap<QString, ExtraViewer*>& getTransAll() const { return m_transitions; }

protected:
    QMap<QString, ExtraViewer*> m_actions;
    QMap<QString, ExtraViewer*> m_transitions;
};

} // namespace ZELEditor
