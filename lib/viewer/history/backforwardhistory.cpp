#include "backforwardhistory.h"

namespace ZELStudio {

void BackForwardHistory::checkHistory()
{
    while (m_back.size() + m_forward.size() > kLimit) {
        if (m_back.size() >= m_forward.size())
            m_back.removeFirst();
        else
            m_forward.removeFirst();
    }
}

void BackForwardHistory::append(const BackForwardInfo& entry)
{
    checkHistory();
    m_back.append(entry);
}

void BackForwardHistory::clear()
{
    m_back.clear();
    m_forward.clear();
}

bool BackForwardHistory::goBack(BackForwardInfo* shown)
{
    while (!m_back.isEmpty()) {
        m_forward.append(m_back.takeLast());
        if (m_back.isEmpty())
            return false;
        if (m_back.last().isShowable()) {
            if (shown)
                *shown = m_back.last();
            return true;
        }
    }
    return false;
}

bool BackForwardHistory::goForward(BackForwardInfo* shown)
{
    while (!m_forward.isEmpty()) {
        m_back.append(m_forward.takeLast());
        if (m_back.last().isShowable()) {
            if (shown)
                *shown = m_back.last();
            return true;
        }
    }
    return false;
}

void BackForwardHistory::setWidgetAvailable(QWidget* widget, bool available)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (e.widget == widget)
            e.available = available;
    });
}

void BackForwardHistory::setDeviceAvailable(const QString& deviceName, bool available)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (e.deviceName == deviceName)
            e.available = available;
    });
}

void BackForwardHistory::renameDevice(const QString& oldName, const QString& newName)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (e.deviceName == oldName)
            e.deviceName = newName;
    });
}

void BackForwardHistory::renameNode(QWidget* widget, const QString& newName)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (e.widget == widget)
            e.nodeName = newName;
    });
}

void BackForwardHistory::shiftPositions(const QList<QWidget*>& widgets, int position, int added, BackType type)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (!e.available || e.type != type || !widgets.contains(e.widget.data()))
            return;
        if (added < 0) {
            const int end = position - added;
            if (e.position > position && e.position <= end)
                e.available = false;
            else if (e.position > end)
                e.position += added;
        } else if (e.position > position) {
            e.position += added;
        }
    });
}

void BackForwardHistory::setPositionsAvailable(QWidget* widget, const QSet<int>& positions, bool available,
                                               BackType type)
{
    forEachEntry([&](BackForwardInfo& e) {
        if (e.widget == widget && e.type == type && positions.contains(e.position))
            e.available = available;
    });
}

} // namespace ZELStudio
