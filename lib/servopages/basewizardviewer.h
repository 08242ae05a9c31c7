#pragma once

// The base of every K720T wizard page and of the stand-alone loop pages: a
// frame that walks the steps of the page's tab with Previous, Next, Use and
// Cancel, typed access to the page's parameter section of the device
// description, and the hand-over of a parameter to the parameter channel.

#include "base/parameteriteminfo.h"
#include "customdatadesc.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QStackedWidget;
class QTabWidget;
class Ui_BaseWizardViewer;

namespace ZELStudio {

class CommunicationManage;
class HardwareConfiguration;
class Parameter;
class ParameterSection;

// One value element of a page and the edit that shows it.
struct LoopField {
    const char* element;
    QLineEdit* edit;
};

class BaseWizardViewer : public QWidget
{
    Q_OBJECT
public:
    explicit BaseWizardViewer(QWidget* parent = nullptr);
    ~BaseWizardViewer() override;

    virtual bool loadData(std::shared_ptr<HardwareConfiguration> configuration) = 0;
    virtual bool saveData() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void initText() = 0;

    void addTabWidget(QTabWidget* tabWidget);
    void updateTabPage(int index);
    void updateStackedWidget(QStackedWidget* stack);
    void changePage(int index);
    void updateBtnState();
    void initPage() { pageNumber = 1; }
    int currentPage() const { return pageNumber - 1; }
    int nextPage();
    int previousPage();
    void hideBtnRegion();
    void setUseEnabled(bool enabled);
    void setName(const QString& name);
    QString getName() const { return pageName; }
    void setDeviceName(const QString& name);
    QString getDeviceName() const { return deviceName; }
    void setCommunicationManage(CommunicationManage* channel) { communicationManage = channel; }
    CommunicationManage* getCommunicationManage() const { return communicationManage; }
    int getPageCount() const { return pageCount; }

    // A loop page for the project tree's nodes; null when the device, its
    // model or the page name has none. The caller owns the page.
    static BaseWizardViewer* getViewer(const QString& deviceName, const QString& pageName);

    bool getParameterSection(std::shared_ptr<HardwareConfiguration> configuration, const QString& section);
    bool getParameterSection(std::shared_ptr<HardwareConfiguration> configuration, const QString& section,
                             const QString& child);
    std::shared_ptr<Parameter> getParameter(const QString& name) const;
    std::shared_ptr<Parameter> getParameter(const QString& child, const QString& name) const;
    QString queryValue(const QString& element) const;
    QString queryValue(const QString& child, const QString& element) const;
    QString queryType(const QString& element) const;
    QString queryType(const QString& child, const QString& element) const;
    bool modifyValue(const QString& element, const QString& value);
    bool modifyValue(const QString& child, const QString& element, const QString& value);
    QMap<int, QString> getParamterOption(const QString& element,
                                         std::shared_ptr<HardwareConfiguration> configuration) const;
    QString getDataBaseType(QString type) const;
    int getDataTypeByteSize(QString type) const;
    CustomDataDesc getParamterItemCustomData(std::shared_ptr<Parameter> parameter, const QString& element) const;
    void insertParameterItem(std::shared_ptr<Parameter> parameter, const QString& element, const QString& child);
    QMap<QString, TarselMonitor::ParameterItemInfo> items() const { return itemInfoMap; }
    bool dowloadData(std::shared_ptr<Parameter> parameter);
    bool upLoadData(std::shared_ptr<Parameter> parameter);
    bool uploadConsecutiveAddressData(std::shared_ptr<Parameter>) { return true; }
    bool uploadDiscontinuousAddressData(std::shared_ptr<Parameter>) { return true; }
    bool dowloadConsecutiveAddressData(std::shared_ptr<Parameter>) { return true; }
    bool dowloadDiscontinuousAddressData(std::shared_ptr<Parameter>) { return true; }

signals:
    void jumpHomePage();
    void switchControlModeSignals(int mode);
    void clickUseSignals(QString pageName);
    void setEnableItem(QString name, bool enable);

protected:
    // The project holds unsaved edits once a page wrote into its description.
    static void markProjectChanged();
    static bool isLoopPageName(const QString& name);

private slots:
    void on_pushButtonPrevious_clicked();
    void on_pushButtonNext_clicked();
    void on_pushButtonUse_clicked();
    void on_pushButtonCancel_clicked();
    void switchControlModeSlots(int mode);

private:
    void showFirstStep();

    Ui_BaseWizardViewer* ui = nullptr;
    QStackedWidget* pageStack = nullptr;
    QTabWidget* tabWidget = nullptr;
    int pageNumber = 1;
    int pageCount = 0;
    std::shared_ptr<ParameterSection> parameterSection;
    QString pageName;
    QString deviceName;
    QMap<QString, TarselMonitor::ParameterItemInfo> itemInfoMap;
    CommunicationManage* communicationManage = nullptr;
};

} // namespace ZELStudio
