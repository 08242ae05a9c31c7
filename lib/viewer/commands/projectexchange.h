#pragma once

// The PLCopen exchange calls of the project command object. They are being
// added to ZELStudioManager; until a form is there, its call reports false
// (and says so in the log), so that the command-line modes fail visibly
// instead of reporting success.

#include <QString>

#include <memory>
#include <type_traits>
#include <utility>

namespace ZELStudio {

class PLCOPENProject;

namespace ProjectExchange {

template <typename M, typename = void>
struct HasExportToFolder : std::false_type {};
template <typename M>
struct HasExportToFolder<M, std::void_t<decltype(std::declval<M&>().exportPLCOpen(std::declval<const QString&>()))>>
    : std::true_type {};

template <typename M, typename = void>
struct HasExportByDialog : std::false_type {};
template <typename M>
struct HasExportByDialog<M, std::void_t<decltype(std::declval<M&>().exportPLCOpen())>> : std::true_type {};

template <typename M, typename = void>
struct HasExportOpcUa : std::false_type {};
template <typename M>
struct HasExportOpcUa<M, std::void_t<decltype(std::declval<M&>().exportOPCUA())>> : std::true_type {};

template <typename M, typename = void>
struct HasImportByPath : std::false_type {};
template <typename M>
struct HasImportByPath<M, std::void_t<decltype(std::declval<M&>().importPLCOpen(
                              std::declval<const QString&>(), std::declval<const QString&>(),
                              std::declval<std::shared_ptr<PLCOPENProject>&>()))>> : std::true_type {};

template <typename M, typename = void>
struct HasImportByDialog : std::false_type {};
template <typename M>
struct HasImportByDialog<M, std::void_t<decltype(std::declval<M&>().importPLCOpen(
                                std::declval<std::shared_ptr<PLCOPENProject>&>()))>> : std::true_type {};

void reportMissing(const char* operation);

// A result that is not a bool (a void form) counts as done.
template <typename F>
bool asResult(F&& call)
{
    if constexpr (std::is_same<decltype(call()), bool>::value) {
        return call();
    } else {
        call();
        return true;
    }
}

template <typename M>
bool exportToFolder(M& manager, const QString& folder)
{
    if constexpr (HasExportToFolder<M>::value)
        return asResult([&] { return manager.exportPLCOpen(folder); });
    reportMissing("PLCopen XML export");
    return false;
}

template <typename M>
bool exportByDialog(M& manager)
{
    if constexpr (HasExportByDialog<M>::value)
        return asResult([&] { return manager.exportPLCOpen(); });
    reportMissing("PLCopen XML export");
    return false;
}

template <typename M>
bool exportOpcUa(M& manager)
{
    if constexpr (HasExportOpcUa<M>::value)
        return asResult([&] { return manager.exportOPCUA(); });
    reportMissing("OPC UA export");
    return false;
}

template <typename M>
bool importByPath(M& manager, const QString& xmlPath, const QString& projectPath,
                  std::shared_ptr<PLCOPENProject>& project)
{
    if constexpr (HasImportByPath<M>::value)
        return asResult([&] { return manager.importPLCOpen(xmlPath, projectPath, project); });
    reportMissing("PLCopen XML import");
    return false;
}

template <typename M>
bool importByDialog(M& manager, std::shared_ptr<PLCOPENProject>& project)
{
    if constexpr (HasImportByDialog<M>::value)
        return asResult([&] { return manager.importPLCOpen(project); });
    reportMissing("PLCopen XML import");
    return false;
}

} // namespace ProjectExchange
} // namespace ZELStudio
