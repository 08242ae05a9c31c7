#include "symbolconfig.h"

#include "modelstream.h"

namespace ZELStudio {

void SymbolConfigStructure::addSymbol(std::shared_ptr<SymbolStructure> symbol)
{
    if (symbol)
        symbols.insert(symbolKey(symbol->name), std::move(symbol));
}

QDataStream& operator<<(QDataStream& s, const SymbolStructure& symbol)
{
    return s << symbol.name << symbol.accessPermission << symbol.selected;
}

QDataStream& operator>>(QDataStream& s, SymbolStructure& symbol)
{
    return s >> symbol.name >> symbol.accessPermission >> symbol.selected;
}

QDataStream& operator<<(QDataStream& s, const SymbolConfigStructure& c)
{
    s << c.name << c.reserved;
    ModelStream::writeCount(s, c.symbols.size());
    for (const auto& symbol : c.symbols)
        ModelStream::writeHeld(s, symbol);
    return s;
}

QDataStream& operator>>(QDataStream& s, SymbolConfigStructure& c)
{
    s >> c.name >> c.reserved;
    const int count = ModelStream::readCount(s, 3 * ModelStream::kMinElementBytes);
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        auto symbol = std::make_shared<SymbolStructure>();
        s >> *symbol;
        if (!ModelStream::isOk(s))
            break;
        c.addSymbol(symbol);
    }
    return s;
}

} // namespace ZELStudio
