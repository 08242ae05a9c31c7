#pragma once

// What the IEC code generation produces per device of the open project:
// the generated structured text, stored enciphered in
// <project>/<device>/build/project.st, the list of devices generated in
// the current run, and three per-device problem tables that the build
// reads (variable address conflicts, library conflicts and configuration
// I/O address overruns; keys are upper-cased device names, rows are opaque
// lists of texts).
//
// Device names become folder names: an empty name, dots only, or a name
// with "/" or "\" names no folder and is refused.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ZELStudio {

class IecFile
{
public:
    QString deviceName;
    QString deviceType; // the identification Type of the main description
    QString stFilePath;
    QString buildPath;
    QVector<QString> resources;
    // Why the code of this run could not be stored; empty when it was. A
    // device whose code was not stored has no code file, so its build
    // fails visibly instead of compiling older code.
    QString saveError;
};

class IECCodeManager
{
public:
    IECCodeManager();

    QString getDevicePath(const QString& device) const;
    QString getBuildPath(const QString& device) const;

    // Stores the code enciphered (replacing the file whole) and records the
    // device. False when it could not be stored: the reason is logged, any
    // older code file of the device is removed and the device is recorded
    // with the reason (saveError), so its build fails. A name that is no
    // folder name stores and records nothing.
    bool saveIECCode(const QString& device, const QString& code, const QVector<QString>& resources);
    // The deciphered code, or "(* No IEC code generated! *)" (translated)
    // when the device has none.
    QString getIECCode(const QString& device) const;
    static QString noCodePlaceholder();

    void addIecFile(const QString& device, const QVector<QString>& resources);
    QVector<IecFile> getIecFile() const;
    void clearData();
    void renameIecFile(const QString& oldName, const QString& newName);
    void deleteIecFile(const QString& device);
    // Removes the folder with all its content; false when it does not exist.
    bool removeDir(const QString& path);

    void insertVarConflictInfo(const QString& device, const QStringList& row);
    void insertLibConflictInfo(const QString& device, const QStringList& row);
    void insertConfigurationIOAddressCxceedInfo(const QString& device, const QStringList& row);
    QList<QStringList> getVarConflictInfo(const QString& device) const;
    QList<QStringList> getLibConflictInfo(const QString& device) const;
    QList<QStringList> getConfigurationIOAddressCxceedInfo(const QString& device) const;
    void clearVarConflictInfo(const QString& device);
    void clearLibConflictInfo(const QString& device);
    void clearConfigurationIOAddressCxceedInfo(const QString& device);
    void clearVarConflictInfo();
    void clearLibConflictInfo();

private:
    void recordFile(const QString& device, const QVector<QString>& resources, const QString& saveError);

    QVector<IecFile> m_iecFiles;
    QMap<QString, QList<QStringList>> m_varConflictInfo;
    QMap<QString, QList<QStringList>> m_libConflictInfo;
    QMap<QString, QList<QStringList>> m_configurationIOAddressCxceedInfo;
};

} // namespace ZELStudio
