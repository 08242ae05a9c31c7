#pragma once

#include "blackboxchannalcatalogue.h"

#include <QFrame>

#include <utility>
#include <vector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class Ui_BlackboxSettingFrame;

namespace ZELStudio {

class DeviceFunctionBase;

// The black box settings beside the page's plot: chosen channels, trigger,
// sampling and recorder modes, and the recorder's state. It converts
// between its widgets and the byte blocks the page exchanges with the
// drive; the page does all communication.
class BlackboxSettingFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kChannalWidthLimit = 32;

    BlackboxSettingFrame(QWidget* parent, DeviceFunctionBase* function);
    ~BlackboxSettingFrame() override;

    void setDeviceName(const QString& name);
    void initDeviceFromDescribe();
    void setChannalNumLimit(const quint16& limit) { m_channalNumLimit = limit; }
    quint16 getChannalNumLimit() const { return m_channalNumLimit; }

    void setConfigValue(const QByteArray& block);
    QByteArray getConfigValue() const;
    void setChannalValue(const QByteArray& list);
    QByteArray getConfigChannalValue() const;
    int getConfigChannalCount() const;
    QList<ChannalItemStruct> getConfChannalList() const;
    int getChannalDataWidth() const;
    void setStateValue(const QByteArray& block);
    void cleanRecord();

    int getFrequency() const { return m_frequency; }
    int getBlackboxMode() const;
    bool isCondTrigger() const { return getBlackboxMode() == 3; }
    bool isValidTriggerParam() const;
    int getTriggerParam() const;
    void updateChannelListItem();
    void updateTriggerParamItem();

    const BlackboxChannalCatalogue& channalCatalogue() const { return m_catalogue; }
    QString minCycleTime() const { return m_minCycleTime; }

signals:
    void sendToastMsg(bool ret, const QString& msg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_treeWidgetChannelList_itemClicked(QTreeWidgetItem* item, int column);
    void on_btnAddChannel_clicked();
    void on_btnDeleteChannel_clicked();
    void on_cbbTriggerObject_currentIndexChanged(int index);
    void on_blackBoxModeChange();
    void on_cbbTriggerMode_currentIndexChanged(int index);
    void on_cbbBlackBoxMode_currentIndexChanged(int index);
    void on_spinBoxSimplingFreq_valueChanged(int value);
    void on_lineEditTriggerLevel_editingFinished();
    void updateSampleMinCycleTimeSlot(const QString& deviceName, const QString& sampleMinCycleTime);

private:
    void initView();
    void initChannalInfo();
    void insertAllChannalToListWidget();
    void initTriggerObject();
    void appendChosen(const ChannalItemStruct& channal);
    bool traverseAllTreeWidgetItems(QTreeWidget* tree, const ChannalItemStruct& channal) const;
    QList<ChannalItemStruct> getChannalFromByteArray(const QByteArray& list) const;
    static QString getComboxBindData(QComboBox* box);
    void setTriggerLevelRowVisible(bool visible);
    bool isLevelAcceptable(const QString& text) const;
    const ChannalItemStruct* currentTriggerObject() const;
    // Takes a new minimum cycle time when it is a positive number.
    void applyMinCycleTime(const QString& text);
    void updateFrequency();

    Ui_BlackboxSettingFrame* ui;
    DeviceFunctionBase* m_function;
    QString m_deviceName;
    BlackboxChannalCatalogue m_catalogue;
    QTreeWidgetItem* m_clickedItem = nullptr;
    quint16 m_channalNumLimit = 16;
    QList<QWidget*> m_configWidgets;
    QList<ChannalItemStruct> m_triggerObjects;
    QString m_minCycleTime = QStringLiteral("41.66");
    int m_frequency = 0;
    QString m_lastValidLevel = QStringLiteral("0");
};

} // namespace ZELStudio
