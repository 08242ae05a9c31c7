#pragma once

// Where the description tool finds the bus master configuration for a
// dropped interface: the project tree's getBusMasterConfiguration(bus key,
// name) with both keys compared in lower case. Until the project tree
// carries that look-up, the catalogue form below fills the same map from
// the installed device catalogue, as the network configuration tree does.

#include <QMap>
#include <QString>

#include <memory>
#include <type_traits>
#include <utility>

namespace ZELStudio {
class HardwareConfiguration;
class DeviceListManager;
}

namespace ZELCONFIG {

class BusMasterSource
{
public:
    virtual ~BusMasterSource();
    // Empty when the bus has no configuration of that name.
    virtual std::shared_ptr<ZELStudio::HardwareConfiguration> getBusMasterConfiguration(const QString& busKey,
                                                                                       const QString& name) = 0;
};

// Fixed map (bus key -> name -> configuration); keys lower case.
class MapBusMasterSource : public BusMasterSource
{
public:
    using Map = QMap<QString, QMap<QString, std::shared_ptr<ZELStudio::HardwareConfiguration>>>;

    void insert(const QString& busKey, const QString& name,
                std::shared_ptr<ZELStudio::HardwareConfiguration> configuration);
    std::shared_ptr<ZELStudio::HardwareConfiguration> getBusMasterConfiguration(const QString& busKey,
                                                                               const QString& name) override;
    const Map& map() const { return m_map; }

private:
    Map m_map;
};

// The map filled from the installed catalogue on first use: per bus and
// role the installed model whose name sorts last.
class CatalogueBusMasterSource : public MapBusMasterSource
{
public:
    // Null: the process-wide catalogue.
    explicit CatalogueBusMasterSource(ZELStudio::DeviceListManager* catalogue = nullptr);
    std::shared_ptr<ZELStudio::HardwareConfiguration> getBusMasterConfiguration(const QString& busKey,
                                                                               const QString& name) override;

private:
    void load();

    ZELStudio::DeviceListManager* m_catalogue = nullptr;
    bool m_loaded = false;
};

// Forwards to any tree type that offers getBusMasterConfiguration(QString,
// QString); used by the launcher once the project tree has it.
template <typename Tree>
class TreeBusMasterSource : public BusMasterSource
{
public:
    explicit TreeBusMasterSource(Tree* tree) : m_tree(tree) {}
    std::shared_ptr<ZELStudio::HardwareConfiguration> getBusMasterConfiguration(const QString& busKey,
                                                                               const QString& name) override
    {
        return m_tree ? m_tree->getBusMasterConfiguration(busKey, name) : nullptr;
    }

private:
    Tree* m_tree;
};

template <typename Tree, typename = void>
struct HasBusMasterLookup : std::false_type {};
template <typename Tree>
struct HasBusMasterLookup<Tree, std::void_t<decltype(std::declval<Tree&>().getBusMasterConfiguration(
                                    std::declval<QString>(), std::declval<QString>()))>> : std::true_type {};

// The tree's own look-up when it has one, else the catalogue.
template <typename Tree>
std::shared_ptr<BusMasterSource> busMasterSourceFor(Tree* tree)
{
    if constexpr (HasBusMasterLookup<Tree>::value) {
        if (tree)
            return std::make_shared<TreeBusMasterSource<Tree>>(tree);
    }
    return std::make_shared<CatalogueBusMasterSource>();
}

} // namespace ZELCONFIG
