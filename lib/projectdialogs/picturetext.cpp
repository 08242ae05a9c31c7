#include "picturetext.h"

#include <QByteArray>

namespace ZELStudio {

QPixmap pictureFromBase64(const QString& text)
{
    QPixmap picture;
    picture.loadFromData(QByteArray::fromBase64(text.toLocal8Bit()));
    return picture;
}

} // namespace ZELStudio
