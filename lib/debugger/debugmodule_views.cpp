// The registry of edit views and their debug copies, one set per device.

#include "debugmodule.h"

namespace ZELDebugger {

namespace {

// The first entry whose key cut before "(" equals key (compared as given,
// or in upper case); key becomes its full key.
template <typename View>
View* findByCutKey(const QMap<QString, View*>& views, QString& key, bool upper)
{
    if (View* exact = views.value(key))
        return exact;
    const QString wanted = upper ? key.toUpper() : key;
    for (auto it = views.cbegin(); it != views.cend(); ++it) {
        const QString cut = it.key().left(it.key().indexOf(QLatin1Char('(')));
        if ((upper ? cut.toUpper() : cut) == wanted) {
            key = it.key();
            return it.value();
        }
    }
    return nullptr;
}

} // namespace

void DebugModule::insertToBaseViewerMap(const QString& deviceName, const QString& key, ZELEditor::BaseViewer* viewer)
{
    m_instToBaseView[deviceName].insert(key, viewer);
}

void DebugModule::insertToGVLViewerMap(const QString& deviceName, const QString& name, ZELEditor::GlobalVarView* viewer)
{
    m_instToGVLView[deviceName].insert(name, viewer);
}

void DebugModule::insertToDebugGVLViewerMap(const QString& deviceName, const QString& name,
                                            ZELEditor::GlobalVarView* viewer)
{
    m_instToGVLDebugView[deviceName].insert(name, viewer);
}

void DebugModule::removeFromBaseViewMap(const QString& deviceName)
{
    m_instToBaseView.remove(deviceName);
    m_instToGVLView.remove(deviceName);
    m_functionBlockUses.remove(deviceName.toUpper());
}

void DebugModule::clearBaseViewMap()
{
    m_instToBaseView.clear();
    m_instToGVLView.clear();
    m_functionBlockUses.clear();
}

void DebugModule::removeFromDebugViewMap(const QString& deviceName)
{
    const auto copies = m_instToDebugView.take(deviceName);
    if (m_viewHooks.destroy) {
        for (ZELEditor::BaseViewer* copy : copies)
            m_viewHooks.destroy(copy);
    }
    m_instToGVLDebugView.remove(deviceName);
}

void DebugModule::clearDebugViewMap()
{
    const QStringList devices = m_instToDebugView.keys() + m_instToGVLDebugView.keys();
    for (const QString& device : devices)
        removeFromDebugViewMap(device);
}

void DebugModule::deleteGVLDebugViewer(const QString& deviceName, const QString& name)
{
    auto found = m_instToGVLDebugView.find(deviceName);
    if (found != m_instToGVLDebugView.end())
        found->remove(name);
}

void DebugModule::renameGVLDebugViewer(const QString& deviceName, const QString& oldName, const QString& newName)
{
    auto found = m_instToGVLDebugView.find(deviceName);
    if (found != m_instToGVLDebugView.end() && found->contains(oldName))
        found->insert(newName, found->take(oldName));
}

void DebugModule::createDebugView()
{
    const QString device = currentDevice();
    if (!m_instToDebugView.value(device).isEmpty() || !m_viewHooks.create)
        return;
    const auto views = m_instToBaseView.value(device);
    for (auto it = views.cbegin(); it != views.cend(); ++it) {
        const int open = it.key().indexOf(QLatin1Char('('));
        const int close = it.key().indexOf(QLatin1Char(')'));
        if (open < 0 || close < 0 || close < open)
            continue;
        const QString instance = it.key().mid(open + 1, close - open - 1).toUpper();
        if (ZELEditor::BaseViewer* copy = m_viewHooks.create(it.value(), instance))
            m_instToDebugView[device].insert(it.key(), copy);
    }
}

ZELEditor::BaseViewer* DebugModule::getBaseViewer(const QString& key) const
{
    return getBaseViewer(currentDevice(), key);
}

ZELEditor::BaseViewer* DebugModule::getBaseViewer(const QString& deviceName, const QString& key) const
{
    return m_instToBaseView.value(deviceName).value(key);
}

QMap<QString, ZELEditor::BaseViewer*> DebugModule::getBaseViewerMap(const QString& deviceName) const
{
    return m_instToBaseView.value(deviceName);
}

ZELEditor::GlobalVarView* DebugModule::getGVLViewer(const QString& name) const
{
    return getGVLViewer(currentDevice(), name);
}

ZELEditor::GlobalVarView* DebugModule::getGVLViewer(const QString& deviceName, const QString& name) const
{
    return m_instToGVLView.value(deviceName).value(name);
}

QMap<QString, ZELEditor::BaseViewer*> DebugModule::getInstToBaseView() const
{
    return m_instToBaseView.value(currentDevice());
}

QMap<QString, ZELEditor::BaseViewer*> DebugModule::getInstToDebugView() const
{
    return m_instToDebugView.value(currentDevice());
}

QMap<QString, ZELEditor::GlobalVarView*> DebugModule::getInstToGVLView() const
{
    return m_instToGVLView.value(currentDevice());
}

QMap<QString, ZELEditor::GlobalVarView*> DebugModule::getInstToGVLDebugView() const
{
    return m_instToGVLDebugView.value(currentDevice());
}

ZELEditor::BaseViewer* DebugModule::getDebugViewer(QString& key) const
{
    return findByCutKey(m_instToDebugView.value(currentDevice()), key, false);
}

ZELEditor::GlobalVarView* DebugModule::getGVLDebugViewer(QString& name) const
{
    return findByCutKey(m_instToGVLDebugView.value(currentDevice()), name, true);
}

void DebugModule::debugViewToInstPouName(QWidget* view)
{
    if (!m_viewHooks.widget)
        return;
    const auto copies = m_instToDebugView.value(currentDevice());
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        if (m_viewHooks.widget(it.value()) == view) {
            emit projectViewClick(it.key());
            return;
        }
    }
}

} // namespace ZELDebugger
