#include "editorresources.h"

#include <QtGlobal>

#include <mutex>

static void registerTextEditorResources()
{
    Q_INIT_RESOURCE(texteditor);
}

namespace ZELEditor {

void ensureEditorResources()
{
    static std::once_flag once;
    std::call_once(once, registerTextEditorResources);
}

} // namespace ZELEditor
