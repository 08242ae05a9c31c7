#pragma once

// The drive status strip: fold button for the project dock, keypad button,
// a hidden save button, and a warning and a fault button that show the
// frequency converter's current warning and fault codes in a bubble, with
// the code's description as tool tip. Once started it polls the status
// register every 10 s while the device is silent and every second while
// it answers; one request is in flight at a time.

#include "groupunpackbase.h"

#include <QColor>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace ZELStudio {

class PolyButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PolyButton(QWidget* parent = nullptr);
    void setCustomSheetStyle();
};

class BubbleButton : public PolyButton
{
    Q_OBJECT
public:
    explicit BubbleButton(QWidget* parent = nullptr);
    void setBubbleTip(const QString& text);
    void setTipColor(const QColor& colour) { m_tipColour = colour; }
    QString bubbleTip() const { return m_bubble; }
    QColor tipColor() const { return m_tipColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tipColour = Qt::black;
    QString m_bubble;
};

class ControlButtonWidget : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    static constexpr int kSilentIntervalMs = 10000;
    static constexpr int kAnsweringIntervalMs = 1000;
    enum DeviceKind { Vfd = 0, Servo = 1, Plc = 2, Motion = 3, Other = 4 };

    explicit ControlButtonWidget(QWidget* parent = nullptr);
    ~ControlButtonWidget() override;

    void setDeviceNameProvider(std::function<QString()> provider) { m_deviceProvider = std::move(provider); }

    void startHeartCommand();
    void stopHeartCommand();
    DeviceKind getDeviceType() const;
    static QString setupWEIndexStr(const QString& prefix, int code);
    static QMap<QString, QString> getDesInfoFromFile(const QString& path);
    void initDesMap(const QString& deviceName);
    QByteArray packUserData(int kind) const;
    void analysisVFDUserData(int kind, const QByteArray& data);

    BubbleButton* warnButton() const { return m_warn; }
    BubbleButton* errorButton() const { return m_error; }
    PolyButton* foldButton() const { return m_fold; }
    int pollInterval() const;
    bool isPolling() const;

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

signals:
    void onShowProjectDock(bool show);

private slots:
    void updateStatusCodeValue();

private:
    void initView();
    void setInterval(int ms);

    PolyButton* m_fold = nullptr;
    PolyButton* m_keypad = nullptr;
    PolyButton* m_save = nullptr;
    BubbleButton* m_warn = nullptr;
    BubbleButton* m_error = nullptr;
    QTimer* m_timer = nullptr;
    QString m_device;
    QMap<QString, QString> m_faultEn, m_faultCh, m_warnEn, m_warnCh;
    bool m_stopped = false;
    qint64 m_inFlight = -1;
    std::function<QString()> m_deviceProvider;
};

} // namespace ZELStudio
