#include "docklayouthelpers.h"

#include <qtadvanceddocking/DockAreaWidget.h>
#include <qtadvanceddocking/DockSplitter.h>

#include <QDebug>

namespace ZELStudio {
namespace DockLayout {

namespace {

ads::CDockSplitter* nextSplitter(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* splitter = qobject_cast<ads::CDockSplitter*>(w))
            return splitter;
    }
    return nullptr;
}

bool isOrContains(QWidget* child, QWidget* widget)
{
    return child && widget && (child == widget || child->isAncestorOf(widget));
}

int measure(QWidget* w, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? w->width() : w->height();
}

} // namespace

ads::CDockSplitter* findSplitterByOrientation(QWidget* widget, Qt::Orientation orientation)
{
    for (ads::CDockSplitter* splitter = nextSplitter(widget); splitter; splitter = nextSplitter(splitter)) {
        qDebug() << "splitter orient : " << splitter->orientation() << "   count : " << splitter->count();
        if (splitter->orientation() == orientation && splitter->count() == 2)
            return splitter;
    }
    return nullptr;
}

int effectiveSplitterSpan(ads::CDockSplitter* splitter, QWidget* dockManager)
{
    if (!splitter)
        return 0;
    const Qt::Orientation orientation = splitter->orientation();
    int span = measure(splitter, orientation);
    if (span > 4)
        return span;
    for (QWidget* w = splitter->parentWidget(); w; w = w->parentWidget()) {
        span = measure(w, orientation);
        if (span > 4)
            return span;
    }
    if (!dockManager)
        return 0;
    span = measure(dockManager, orientation);
    return span < 5 ? 0 : span;
}

QList<int> projectTreeSplit(ads::CDockSplitter* splitter, QWidget* area, int span)
{
    if (!splitter || splitter->count() != 2 || span <= 259)
        return {};
    if (isOrContains(splitter->widget(0), area))
        return {255, span - 255};
    if (isOrContains(splitter->widget(1), area))
        return {span - 255, 255};
    return {};
}

bool areAreasSplitBy(ads::CDockAreaWidget* a, ads::CDockAreaWidget* b, Qt::Orientation orientation, int order)
{
    if (!a || !b)
        return false;
    ads::CDockAreaWidget* before = order == 0 ? a : b;
    ads::CDockAreaWidget* after = order == 0 ? b : a;
    for (ads::CDockSplitter* splitter = nextSplitter(a); splitter; splitter = nextSplitter(splitter)) {
        if (splitter->orientation() != orientation || splitter->count() < 2)
            continue;
        // Two children: one on each side. The lower panes' dock may add a
        // third child below the centre's column; the two areas then still
        // count as split when they are neighbours in that order.
        for (int i = 0; i + 1 < splitter->count(); ++i) {
            if (isOrContains(splitter->widget(i), before) && isOrContains(splitter->widget(i + 1), after))
                return true;
        }
    }
    return false;
}

bool lockAdjacentPair(QWidget* first, QWidget* second, int a, int b)
{
    if (a <= 0 || b <= 0 || !first || !second)
        return false;
    auto* splitter = qobject_cast<ads::CDockSplitter*>(second->parentWidget());
    if (!splitter || splitter->count() <= 2)
        return false;
    const int index = splitter->indexOf(second);
    if (index < 1)
        return false;
    QWidget* before = splitter->widget(index - 1);
    if (before != first && !before->isAncestorOf(first))
        return false;
    QList<int> sizes = splitter->sizes();
    const int span = sizes.at(index - 1) + sizes.at(index);
    if (span <= 0)
        return false;
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(index - 1, a);
    splitter->setStretchFactor(index, b);
    sizes[index - 1] = a * span / (a + b);
    sizes[index] = span - sizes.at(index - 1);
    splitter->setSizes(sizes);
    return true;
}

void lockDockSplitterStretch(ads::CDockSplitter* splitter, int a, int b, QWidget* dockManager)
{
    if (a <= 0 || b <= 0 || !splitter || splitter->count() != 2)
        return;
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, a);
    splitter->setStretchFactor(1, b);
    const int span = effectiveSplitterSpan(splitter, dockManager);
    if (span > 0) {
        const int first = a * span / (a + b);
        splitter->setSizes({first, span - first});
    }
}

} // namespace DockLayout
} // namespace ZELStudio
