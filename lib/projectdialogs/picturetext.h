#pragma once

// The picture of a device description: its Base64 image text decoded and
// loaded in whatever format the data holds; null when it gives no picture.

#include <QPixmap>
#include <QString>

namespace ZELStudio {

QPixmap pictureFromBase64(const QString& text);

} // namespace ZELStudio
