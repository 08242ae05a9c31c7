#include "themecolor.h"

#include "base/haldenuimanager.h"

namespace ZELEditor {

QColor themeColor(const QString& key)
{
    QColor color;
    const QString name = HaldenUIManager::instance()->getColorValue(key);
    if (!name.isEmpty())
        color.setNamedColor(name);
    return color.isValid() ? color : QColor(Qt::black);
}

} // namespace ZELEditor
