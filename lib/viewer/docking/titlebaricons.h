#pragma once

#include <QColor>
#include <QIcon>

namespace ZELStudio {

// The glyphs of the dock area title-bar buttons (tab list, detach, close),
// drawn in one colour. The toolkit's own title-bar pictures are grey boxes
// that vanish on the accent-coloured title bars once the dock style sheet is
// applied; every style's title bar is dark, so the glyphs are light.
class TitleBarIcons
{
public:
    enum Glyph { TabsMenu, Detach, Close };

    static QIcon icon(Glyph glyph, const QColor& colour);
    // Registers the glyphs with the docking library; title bars and tabs
    // made afterwards use them. The tabs' close cross takes the tab label
    // colour of the current style (the tabs are light in one style, dark in
    // the others).
    static void install(const QColor& titleBarColour, const QColor& tabColour);
    // install() with white on the title bars and the current style's tab
    // label colour.
    static void installForCurrentStyle();
};

} // namespace ZELStudio
