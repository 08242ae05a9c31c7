#pragma once

// Binds the editable nodes of a parameter diagram to the parameters of one
// section: editors show cached values, finished edits go to the cache and,
// online, to the drive; read-only values are polled in the background; the
// whole diagram is read or written as a sequence with the error dialog.
// Every access goes through the diagram page the controller is bound to.

#include "idiagramparamview.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class DiagramNodeItem;
class InputLineEdit;
class QComboBox;

namespace ZELStudio {

class BaseDiagramStepPageView;
class DeviceFunctionAsyncParameterReader;

class DiagramParameterController : public QObject
{
    Q_OBJECT
public:
    // One bound node. The items and editors belong to the view, whose
    // scene may be rebuilt at any time: a binding whose item or editor is
    // gone reads as null and is skipped.
    struct SParamBinding {
        QString nodeId;
        QString identifier;
        QString title;
        bool readOnly = false;
        QPointer<DiagramNodeItem> nodeItem;
        QPointer<InputLineEdit> lineEdit;
        QPointer<QComboBox> comboBox;
    };

    explicit DiagramParameterController(QObject* parent = nullptr);
    ~DiagramParameterController() override;

    void bind(IDiagramParamView* view, BaseDiagramStepPageView* page, const QString& sectionName);
    bool isBound() const;
    QString parameterName() const { return m_section; }
    BaseDiagramStepPageView* pageView() const { return m_page; }
    IDiagramParamView* diagramView() const { return m_view; }
    const QList<SParamBinding>& bindings() const { return m_bindings; }
    // Rebuilds the bindings from the view's current node items, fills
    // the line edits from the cache and hands the read-only identifiers to
    // the poller.
    void refreshBindings();

    virtual void loadFromCache();
    void refreshVisibilityFromWatches();

    void startReadOnlyPolling(int intervalMs);
    void stopReadOnlyPolling();
    bool isPolling() const;
    int pollingInterval() const;

    bool uploadAll(bool interactive, bool includeReadOnly);
    bool downloadWritable(bool interactive);

    const SParamBinding* findBindingByLineEdit(InputLineEdit* edit) const;
    const SParamBinding* findBindingByComboBox(QComboBox* box) const;
    const SParamBinding* findBindingByIdentifier(const QString& identifier) const;
    const SParamBinding* findReadOnlyBindingByIdentifier(const QString& identifier) const;
    static bool isBindingNodeVisible(const SParamBinding& binding);

    void updateLineEditFromCache(const SParamBinding& binding);
    void updateComboBoxFromCache(const SParamBinding& binding);
    void updateBindingFromCache(const SParamBinding& binding);

    // "Value range:\n<title> [min~max]" from the edit's own range.
    static QString formatValueRangeTip(InputLineEdit* edit, const QString& title);

protected:
    virtual void onBind() {}
    virtual void onAfterDownloadWritableSuccess(const QSet<QString>& upperIdentifiers);
    virtual void onReadOnlyIdentifierUpdated(const QString& identifier) { Q_UNUSED(identifier); }
    virtual void onAfterIdentifierWriteSuccess(const QString& identifier, double value);

private slots:
    void onReadOnlyIdentifierRead(QString parameterName, QString identifier);
    void onLineEditEditingFinished();
    void onLineEditReturnPressed();
    void onComboBoxActivated(int index);

private:
    const SParamBinding* findBinding(const std::function<bool(const SParamBinding&)>& matches) const;
    QSet<QString> readOnlyIdentifiers() const;
    void releaseFocus();
    void releaseFocusWithEditsBlocked(bool includeReadOnly);
    QString cachedValue(const QString& identifier) const;
    void storeValue(const QString& identifier, const QString& value);
    void writeLineEdit(const SParamBinding& binding, InputLineEdit* edit);

    IDiagramParamView* m_view = nullptr;
    QPointer<BaseDiagramStepPageView> m_page;
    QString m_section;
    QList<SParamBinding> m_bindings;
    DeviceFunctionAsyncParameterReader* m_reader = nullptr;
    bool m_writeInProgress = false;
};

} // namespace ZELStudio
