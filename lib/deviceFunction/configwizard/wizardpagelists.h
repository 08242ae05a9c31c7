#pragma once

// The page lists of the two servo drive families the configuration wizard
// serves: each turns the page keys of the wizard's description into the
// ordered steps, with a translated title and a new page for every key the
// family serves (letter case ignored) and an empty entry for every other.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ZELStudio {

class BaseInstallWizardView;

struct WizardPageView {
    QString key;
    QString title;
    BaseInstallWizardView* view = nullptr;
};

class IWizardDevice
{
public:
    virtual ~IWizardDevice();
    virtual void buildWizardView(const QList<QString>& keys, int version) = 0;
    const QList<std::shared_ptr<WizardPageView>>& pages() const { return m_pages; }

protected:
    // One row of a family's table: a key, its untranslated title and the
    // page it builds.
    struct PageKind {
        const char* key;
        const char* title;
        std::function<BaseInstallWizardView*()> create;
    };
    void buildFromTable(const QList<QString>& keys, const std::vector<PageKind>& table);

    QList<std::shared_ptr<WizardPageView>> m_pages;
};

// Pulse-input family (RX7T-MQ).
class ServoRX7TMQ : public IWizardDevice
{
public:
    void buildWizardView(const QList<QString>& keys, int version) override;
};

// EtherCAT family (RX7T-LC).
class ServoRX7TLC : public IWizardDevice
{
public:
    void buildWizardView(const QList<QString>& keys, int version) override;
};

class InstallWizardFactory
{
public:
    // Null unless the project device is a servo drive of type 51103.
    static std::shared_ptr<IWizardDevice> createDeviceWizard(const QString& deviceName);
};

} // namespace ZELStudio
