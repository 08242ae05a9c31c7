#pragma once

// The panel of the speed loop's notch filters: one column per notch (mode,
// width, centre frequency, depth) and, when the drive has one, a column of
// the adaptive notch (enable, method, minimum effective frequency,
// vibration threshold coefficient). It floats over its page, inside it,
// next to the diagram element that opened it. Every edit is written to the
// drive at once through the page; the page's upload and download carry all
// of its values. While the adaptive notch is on it drives one notch (the
// linked notch), whose centre frequency is then read-only and read from the
// drive every 500 ms while the panel is visible.

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class InputLineEdit;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ZELStudio {

class BaseDiagramStepPageView;
struct DeviceFunctionSequentialParamOp;
class DeviceFunctionAsyncParameterReader;

struct NotchColumnWidgets {
    QFrame* column = nullptr;
    QLabel* titleLabel = nullptr;
    QComboBox* modeCombo = nullptr;
    QFrame* bwFrame = nullptr;
    QFrame* centerFrame = nullptr;
    QFrame* depthFrame = nullptr;
    InputLineEdit* bwEdit = nullptr;
    InputLineEdit* centerEdit = nullptr;
    InputLineEdit* depthEdit = nullptr;
    QString modeIdentifier;
    QString bwIdentifier;
    QString centerIdentifier;
    QString depthIdentifier;
};

struct AdaptiveColumnWidgets {
    QFrame* column = nullptr;
    QLabel* titleLabel = nullptr;
    QComboBox* enableCombo = nullptr;
    QFrame* methodFrame = nullptr;
    QComboBox* methodCombo = nullptr;
    QFrame* freqMinFrame = nullptr;
    QFrame* magThreshFrame = nullptr;
    InputLineEdit* freqMinEdit = nullptr;
    InputLineEdit* magThreshEdit = nullptr;
    QString enableIdentifier;
    QString methodIdentifier;
    QString freqMinIdentifier;
    QString magThreshIdentifier;
};

class SpeedLoopNotchPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxNotches = 8;
    static constexpr int CenterPollIntervalMs = 500;

    explicit SpeedLoopNotchPopup(QWidget* parent = nullptr);
    ~SpeedLoopNotchPopup() override;

    void setHost(BaseDiagramStepPageView* host, const QString& parameterName);
    void applyUiConfig(int notchCount, bool adaptiveSupported, int linkedNotchIndex);

    int notchCount() const { return m_notchCount; }
    int linkedNotchIndex() const { return m_linkedIndex; }
    bool adaptiveColumnShown() const { return m_adaptiveShown; }
    QString linkedModeIdentifier() const { return modeIdentifierForIndex(m_linkedIndex); }
    const QVector<NotchColumnWidgets>& columns() const { return m_columns; }
    const AdaptiveColumnWidgets& adaptiveColumn() const { return m_adaptive; }
    bool isCenterPolling() const;

    void refreshFromCache();
    void showNear(QWidget* anchor);
    void hidePopup();
    bool uploadFromDevice(bool showError);
    bool downloadToDevice(bool showError);

    static QString modeIdentifierForIndex(int index);
    static QString bwIdentifierForIndex(int index);
    static QString centerIdentifierForIndex(int index);
    static QString depthIdentifierForIndex(int index);
    static bool isModeEnabled(const QString& value) { return value == QLatin1String("1"); }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onHideClicked();
    void onModeActivated(int index);
    void onLineEditEditingFinished();
    void onNotch2CenterIdentifierRead(const QString& parameterName, const QString& identifier);

private:
    void rebuildUi();
    void clearUi();
    void appendAdaptiveColumn();
    QFrame* createParamFrame(const QString& title, const QString& unit, InputLineEdit** editOut, QWidget* parent,
                             int width);
    QFrame* createComboFrame(const QString& title, QComboBox** comboOut, QLabel** titleOut, QWidget* parent,
                             int width);
    QString columnTitleText(int index) const;
    QString paramDisplayName(int index, const QString& label) const;
    QString adaptiveEnableTitleText() const;
    QString adaptiveParamDisplayName(const QString& label) const;
    QString cached(const QString& identifier) const;
    QString columnModeValue(int index) const;
    bool isAdaptiveEnableSelected() const;
    int linkedColumn() const;
    QString notch2CenterIdentifier() const;
    void updateColumnParamVisibility(int index);
    void updateAdaptiveParamVisibility();
    void updateNotch2CenterEditable();
    void updateNotch2CenterPolling();
    void selectFromCache(QComboBox* combo, const QString& identifier);
    void loadEdit(InputLineEdit* edit, const QString& identifier);
    bool uploadIdentifier(const QString& identifier);
    bool transferPossible(bool showError);
    void appendTransfer(QVector<DeviceFunctionSequentialParamOp>& ops, const QString& identifier, const QString& name,
                        bool upload);
    bool runTransfers(const QVector<DeviceFunctionSequentialParamOp>& ops, bool showError);
    void syncEditorsToCache();
    void updatePopupSize();
    QSize sizeWithinParent();
    void repositionNearAnchor();
    void clampIntoParent(const QSize& size);
    void ensureFullyVisibleInParent();

    BaseDiagramStepPageView* m_host = nullptr;
    QString m_parameterName;
    int m_notchCount = 4;
    bool m_adaptiveShown = true;
    int m_linkedIndex = 1;
    QPushButton* m_hideButton = nullptr;
    QWidget* m_columnsHost = nullptr;
    QFrame* m_separator = nullptr;
    QVector<NotchColumnWidgets> m_columns;
    AdaptiveColumnWidgets m_adaptive;
    DeviceFunctionAsyncParameterReader* m_centerReader = nullptr;
    QString m_polledIdentifier;
    bool m_syncing = false;
    QPointer<QWidget> m_anchor;
};

} // namespace ZELStudio
