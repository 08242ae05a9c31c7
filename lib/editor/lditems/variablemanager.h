#pragma once

// STAND-IN of the POU's variable manager: only the online look-ups the
// LD/FBD items make, answered from values its owner sets. The declarations
// issue replaces this class under the same name with the real manager.

#include <QHash>
#include <QString>

namespace ZELEditor {

class VariableManager
{
public:
    virtual ~VariableManager() = default;

    // The current online value of a variable of an instance (both given in
    // upper case by the items); empty when none is held.
    virtual QString getCurrentVarValue(const QString& instance, const QString& name) const;
    // The value prepared for a variable; a key that starts with "CONFIG__"
    // is a variable of the global scope "CONFIG".
    virtual QString getVarPreparedValue(const QString& instance, const QString& key) const;

    void setCurrentVarValue(const QString& instance, const QString& name, const QString& value);
    void setVarPreparedValue(const QString& instance, const QString& name, const QString& value, int kind = 0,
                             bool force = false);

private:
    static QString valueKey(const QString& instance, const QString& name);

    QHash<QString, QString> m_current;
    QHash<QString, QString> m_prepared;
};

} // namespace ZELEditor
