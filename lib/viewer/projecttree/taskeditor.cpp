#include "taskeditor.h"

namespace ZELStudio {

const QMap<QString, int>& TaskEditor::getSystemVar()
{
    static const QMap<QString, int> events = [] {
        QMap<QString, int> table;
        for (int i = 0; i < 8; ++i) {
            table.insert(QStringLiteral("I0.%1InterruptEvent").arg(i), i);
            table.insert(QStringLiteral("Counter%1CmpEvent").arg(i), 8 + i);
        }
        return table;
    }();
    return events;
}

} // namespace ZELStudio
