#pragma once

#include <QList>
#include <Qt>

class QWidget;

namespace ads {
class CDockAreaWidget;
class CDockSplitter;
}

namespace ZELStudio {
namespace DockLayout {

// The first enclosing dock splitter (walking up from widget) with the
// orientation and exactly two children; null when there is none.
ads::CDockSplitter* findSplitterByOrientation(QWidget* widget, Qt::Orientation orientation);
// Width (horizontal) or height (vertical) of the splitter, or of the
// nearest ancestor where it exceeds 4 pixels, else of the dock manager
// (0 when below 5).
int effectiveSplitterSpan(ads::CDockSplitter* splitter, QWidget* dockManager);
// The sizes giving the side of `area` 255 pixels of span; empty when the
// span is 259 or less or the area is in neither child.
QList<int> projectTreeSplit(ads::CDockSplitter* splitter, QWidget* area, int span);
// Whether some enclosing splitter of a with that orientation has a and b in
// neighbouring children (order 0: a first). In a two-child splitter that is
// one on each side; a third child is the lower panes' dock below the centre.
bool areAreasSplitBy(ads::CDockAreaWidget* a, ads::CDockAreaWidget* b, Qt::Orientation orientation, int order);
// When `second` is the child of a splitter with more than two children and
// the child before it is `first` (or holds it), fixes those two at a : b of
// their joint span and leaves the others as they are; false otherwise.
bool lockAdjacentPair(QWidget* first, QWidget* second, int a, int b);
// Fixes the two children's stretch at a : b and sizes them so.
void lockDockSplitterStretch(ads::CDockSplitter* splitter, int a, int b, QWidget* dockManager);

} // namespace DockLayout
} // namespace ZELStudio
