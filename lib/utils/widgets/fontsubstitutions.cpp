#include "fontsubstitutions.h"

#include <QFont>
#include <QString>

namespace FontSubstitutions {

void install()
{
    // WenQuanYi Micro Hei (fonts-wqy-microhei) covers CJK like YaHei;
    // Liberation Sans (fonts-liberation2) has the metrics of Arial.
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace FontSubstitutions
