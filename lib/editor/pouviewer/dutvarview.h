#pragma once

// STAND-IN of the data type editor: its type's IEC text from a given line,
// with the maps from generated lines back to its rows.

#include "crossreferenceinfo.h"
#include "debugsolution.h"

#include <QWidget>

namespace ZELEditor {

class DUTVarView : public QWidget
{
    Q_OBJECT
public:
    explicit DUTVarView(const QString& fileName = QString(), QWidget* parent = nullptr)
        : QWidget(parent)
        , m_fileName(fileName)
    {
    }

    QString fileName() const { return m_fileName; }
    // Empty for a type without members.
    virtual QString generateIECCode(quint32) { return QString(); }
    const ZELStudio::IecToPouVarMap& getMapIecToPouVar() const { return m_mapIecToPouVar; }
    const ZELStudio::IecToPouVarMap& getMapIecToPouVarEditor() const { return m_mapIecToPouVarEditor; }
    virtual void showErrorVar(unsigned long long, bool) {}
    virtual void locateOnCross(const CrossReferenceInfo&) {}

protected:
    QString m_fileName;
    ZELStudio::IecToPouVarMap m_mapIecToPouVar;
    ZELStudio::IecToPouVarMap m_mapIecToPouVarEditor;
};

} // namespace ZELEditor
