#include "linecolors.h"

namespace TarselMonitor {

const QVector<QColor> line_colors = {
    QColor("#fb4934"), QColor("#FD6BFD"), QColor("#fabd2f"), QColor("#458588"), QColor("#d3869b"),
    QColor("#6585f8"), QColor("#fe8019"), QColor("#cc241d"), QColor("#98971a"), QColor("#d79921"),
    QColor("#83a598"), QColor("#b16286"), QColor("#b8bb26"), QColor("#d65d0e"), QColor("#d8f021"),
    QColor("#8ec07c"), QColor("#b1f286"), QColor("#f89d6a"), QColor("#e65d0e"), QColor("#d65dee"),
    QColor("#d1f021"), QColor("#6285f8"), QColor("#b3f286"), QColor("#f49d6a"), QColor("#e55d0e"),
    QColor("#d66dee"), QColor("#d7f021"), QColor("#6885f8"), QColor("#b9f286"), QColor("#fa9d6a"),
    QColor("#eb5d0e"), QColor("#dc5dee"), QColor("#ddf021"), QColor("#6e85f8"),
};

QColor lineColorForId(int id)
{
    const int count = line_colors.size();
    int index = (id - 1) % count;
    if (index < 0)
        index += count;
    return line_colors.at(index);
}

} // namespace TarselMonitor
