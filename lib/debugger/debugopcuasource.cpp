#include "debugopcuasource.h"

#include "debugmanager.h"
#include "debugsolution.h"
#include "parser/opcuadebugsource.h"

#include "base/qsingleton.h"

namespace ZELStudio {

namespace {

class SolutionView : public OpcUaDebugSolution
{
public:
    explicit SolutionView(std::shared_ptr<DebugSolution> solution)
        : m_solution(std::move(solution))
    {
    }
    void buildFindMap() override { m_solution->buildFindMap(); }
    bool getOneVarInfo(const QString& path, OpcUaVariableLocation& location) const override
    {
        const VariableInfo* variable = m_solution->getOneVarInfo(path.toStdString());
        if (!variable)
            return false;
        location.area = VarFlag(variable->areaCode);
        location.address = quint32(variable->address);
        location.bitOffset = variable->bitShift;
        return true;
    }

private:
    std::shared_ptr<DebugSolution> m_solution;
};

class ManagerSource : public OpcUaDebugSource
{
public:
    QString getCurDeviceName() const override
    {
        return QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    }
    std::shared_ptr<OpcUaDebugSolution> getDebugSolution(const QString& device) const override
    {
        auto solution = QSingleton<DebugManager>::getInstance()->getDebugSolution(device.toStdString());
        return solution ? std::make_shared<SolutionView>(solution) : nullptr;
    }
};

} // namespace

void installDebugOpcUaSource()
{
    OpcUaDebugSource::install(std::make_shared<ManagerSource>());
}

} // namespace ZELStudio
