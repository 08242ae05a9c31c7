#pragma once

#include "base/backtype.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

namespace ZELStudio {

// One place of the back/forward history.
struct BackForwardInfo
{
    QString deviceName;
    QString nodeName;
    // Not owned; a deleted editor leaves the entry with no widget, which
    // navigation treats as unavailable.
    QPointer<QWidget> widget;
    bool available = true;
    BackType type = BackNone;
    int position = 0;

    bool isShowable() const { return available && widget; }
};

// The navigation history behind "Previous step" and "Next step": the last
// entry of the back list is the current place. Both lists together never
// hold more than 61 entries.
class BackForwardHistory
{
public:
    static constexpr int kLimit = 60;

    // Drops the oldest entry of the longer list (the back list when equal)
    // while both lists together hold more than kLimit entries.
    void checkHistory();
    // checkHistory, then appends to the back list.
    void append(const BackForwardInfo& entry);
    void clear();

    bool canGoBack() const { return m_back.size() > 1; }
    bool canGoForward() const { return !m_forward.isEmpty(); }

    // Moves the current entry to the forward list until an available entry
    // is current; true with that entry when one was found.
    bool goBack(BackForwardInfo* shown);
    // Moves forward entries back until an available one was moved; true
    // with that entry when one was found.
    bool goForward(BackForwardInfo* shown);

    // Keeping entries valid when editors change.
    void setWidgetAvailable(QWidget* widget, bool available);
    void setDeviceAvailable(const QString& deviceName, bool available);
    void renameDevice(const QString& oldName, const QString& newName);
    void renameNode(QWidget* widget, const QString& newName);
    // Lines or rows inserted (added >= 0) after position, or removed
    // (added < 0) from position + 1 to position - added, in any of widgets.
    void shiftPositions(const QList<QWidget*>& widgets, int position, int added, BackType type);
    void setPositionsAvailable(QWidget* widget, const QSet<int>& positions, bool available, BackType type);

    const QList<BackForwardInfo>& backList() const { return m_back; }
    const QList<BackForwardInfo>& forwardList() const { return m_forward; }

private:
    template <typename F>
    void forEachEntry(F f)
    {
        for (BackForwardInfo& entry : m_back)
            f(entry);
        for (BackForwardInfo& entry : m_forward)
            f(entry);
    }

    QList<BackForwardInfo> m_back;
    QList<BackForwardInfo> m_forward;
};

} // namespace ZELStudio
