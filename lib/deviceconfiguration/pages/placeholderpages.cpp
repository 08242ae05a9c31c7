// STAND-INS: see placeholderpages.h.

#include "placeholderpages.h"

namespace ZELStudio {

PlaceholderPage::PlaceholderPage(const QString& key, QWidget* parent) : BaseDeviceViewer(key, parent)
{
    setObjectName(key);
}

} // namespace ZELStudio
