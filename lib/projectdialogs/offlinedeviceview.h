#pragma once

// The "Offline" page of the new-project wizard: one picture tile for each
// servo drive description of the catalogue (its latest version). The page
// keeps only the tiles' keys and looks the chosen description up when
// asked, returning a copy the caller may change.

#include <QVector>
#include <QWidget>

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace ZELStudio {

class HardwareConfiguration;

class OfflineDeviceView : public QWidget
{
    Q_OBJECT

public:
    explicit OfflineDeviceView(QWidget* parent = nullptr);

    // A copy of the current tile's description named "device", or null.
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    QVector<std::shared_ptr<HardwareConfiguration>> getHardwareConfigurations() const;

    // The tile key: Type, Id and Version joined by "&###&".
    static QString deviceKey(const QString& type, const QString& id, const QString& version);
    QListWidget* tileList() const { return listWidget; }

signals:
    void doubleClickItemSignals();

private slots:
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);

private:
    void initView();

    QListWidget* listWidget = nullptr;
};

} // namespace ZELStudio
