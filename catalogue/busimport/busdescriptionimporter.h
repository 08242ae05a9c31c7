#pragma once

// Imports a fieldbus description file into the device library: an EtherCAT
// ESI file becomes one description per slave and per module of the file,
// a CANopen EDS file one CANopen slave description. Each description is
// written to <library root>/<type code>/<id>/<version>/device.xml with a
// copy of the imported file beside it, so the catalogue's scan finds both
// again after a restart.
//
// The library root is the per-user device library by default (the
// installed one may be read-only).
//
// Before anything is written the whole file is checked: every id part must
// be hexadecimal digits, a decimal identity text must be a number that the
// id can hold, and a folder that already holds a description of another
// identity is never overwritten; any of these refuses the file with
// "File parse failed" or "File import failed" and writes nothing. Both
// files of a description are replaced atomically; other files in its
// folder stay.
//
// GUI thread; the import runs synchronously.

#include "hardwareconfiguration.h"

#include <QString>
#include <QVector>

#include <memory>

namespace ESIParser {
class EtherCATInfo;
}
class DeviceDescription;

namespace ZELStudio {

class BusDescriptionImporter
{
public:
    using Descriptions = QVector<std::shared_ptr<HardwareConfiguration>>;

    // libraryRoot: the "devices" folder written to; empty for the default.
    explicit BusDescriptionImporter(const QString& libraryRoot = QString());

    // The per-user device library: the last of DeviceLibraryRoots::roots().
    static QString defaultLibraryRoot();
    QString libraryRoot() const { return m_libraryRoot; }

    // Imports an ESI file; returns the slave descriptions written (modules
    // are written too, see modules()). Empty with errorText() set on a
    // failure of the message table; empty with no error text when the file
    // holds no device (nothing is written then).
    Descriptions importEsiFile(const QString& esiFilePath);
    // Imports an EDS (or DCF) file as one CANopen slave description.
    Descriptions importEdsFile(const QString& edsFilePath);

    // "File open failed", "File parse failed", "File import failed" or
    // "Device description file generation failed" (translated); empty when
    // the last import did not fail.
    QString errorText() const { return m_errorText; }
    // Every description written by the last import, slaves first, in the
    // order written, each with its devicePath set; after a failure those
    // written before it.
    Descriptions writtenDescriptions() const { return m_written; }
    Descriptions modules() const { return m_modules; }
    // The read file of the last import (null until one was read).
    std::shared_ptr<ESIParser::EtherCATInfo> esiInfo() const { return m_esiInfo; }
    std::shared_ptr<DeviceDescription> edsDescription() const { return m_edsDescription; }

    // The folder a description is written to; empty when its type code, id
    // or version cannot name a folder below the library root.
    QString descriptionFolder(const HardwareConfiguration& description) const;
    // Whether an identity text maps faithfully onto an id part: empty, a
    // "0x"/"#x" hexadecimal text whose digits are hexadecimal only, or a
    // non-negative decimal number that fits 32 bits signed.
    static bool isImportableIdentityText(const QString& text);
    // The bus file a description names (its first additional file) when it
    // lies in the description's own folder; empty otherwise.
    static QString busFileInDescriptionFolder(const HardwareConfiguration& description);

private:
    bool liesInLibrary(const QString& path) const;
    bool folderStaysInLibrary(const QString& folder);
    bool checkBeforeWriting(const Descriptions& all, const QStringList& identityTexts, const QString& copyName);
    bool writeAll(const Descriptions& all, const QString& sourcePath, const QString& copyName);
    static bool copyAtomically(const QString& sourcePath, const QString& targetPath);
    void fail(const char* message);

    QString m_libraryRoot;
    QString m_errorText;
    Descriptions m_written;
    Descriptions m_modules;
    std::shared_ptr<ESIParser::EtherCATInfo> m_esiInfo;
    std::shared_ptr<DeviceDescription> m_edsDescription;
};

} // namespace ZELStudio
