#pragma once

// The creator table: for a device class and a page key, the page's title
// (untranslated, context "QObject") and how to make the page. A creator
// may give no page (an axis key its variant does not use). The areas that
// replace a placeholder page change nothing here: the table makes the
// class by its name.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ZELStudio {

class BaseDeviceViewer;

struct PageCreator
{
    QStringList deviceClasses; // empty: a common key of every class
    const char* key;
    const char* title;
    // The page for the key (as the list gave it) and the device's type code.
    std::function<BaseDeviceViewer*(const QString& key, int typeCode)> create;
    // The page hands out or records I/O addresses (calcuIoAddress,
    // calByteOffset): an address pass needs it even while its window has
    // not built its pages. A creator put in for such an entry keeps the
    // entry's word.
    bool addressing = false;
};

// The table itself: a page area may also register its page here at start
// (replace an entry's creator), and tests put probe pages in.
std::vector<PageCreator>& pageCreators();

} // namespace ZELStudio
