#pragma once

#include <QColor>
#include <QString>

namespace ZELEditor {

// The theme colour of a key for the LD/FBD items. A key the theme does not
// know (or a colour text that is not a colour) gives black, so an item is
// never drawn in an undefined colour.
QColor themeColor(const QString& key);

} // namespace ZELEditor
