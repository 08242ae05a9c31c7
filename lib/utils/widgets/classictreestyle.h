#pragma once

class QStyle;
class QWidget;

// The plain "windows" look that the trees and lists take instead of the
// application style.
//
// One style object serves every widget and belongs to the application. A
// widget's style must outlive the widget and everything under it: a style
// kept as the widget's own child goes with its first children, while pages
// and boxes parented later still ask it (a hidden page's graphics view, a
// dialog hiding itself) as they are destroyed.
class ClassicTreeStyle
{
public:
    // The shared style; null when Qt offers no "windows" style or before the
    // application exists.
    static QStyle* instance();
    // Gives the widget the shared style (the widget keeps its own style when
    // there is none).
    static void apply(QWidget* widget);
};
