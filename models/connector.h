#pragma once

// One attachment point of a device: the module kind behind it, the
// interface through which it meets other connectors and in which role
// ("parent" offers the interface, "child" plugs into it), its parameter
// set and its slot record. Streamed as a key-tagged record.

#include "parameterset.h"
#include "slotstructure.h"

#include <QDataStream>
#include <QMap>
#include <QString>

#include <memory>

namespace ZELStudio {

class Connector
{
public:
    Connector();
    // Deep: new parameter sections and parameters, a new slot record and a
    // field map of its own.
    Connector(const Connector& other);
    // Member by member: parameter sections, parameters and the slot record
    // are shared afterwards.
    Connector& operator=(const Connector& other);

    void clearHostParameterSet();

    QString moduleType;
    QString connectorInterface;
    QString role;
    QString strexplicit;
    QString name;
    HostParameterSet hostParameterSet;
    QString interfaceName;
    std::shared_ptr<SlotStructure> slotData; // never null
    QMap<QString, QString> fieldTypes;
};

QDataStream& operator<<(QDataStream& stream, const Connector& connector);
QDataStream& operator>>(QDataStream& stream, Connector& connector);

} // namespace ZELStudio
