// The firmware header check of a picked file, told in the dialog's log.

#include "downloadbindlg.h"

#include "firmwareimagecheck.h"

bool DownloadBinDlg::checkFile(const QString& path, TarselMonitor::ProgramType type,
                               TarselMonitor::FileHeaderInfo& info)
{
    emit log(tr("Checking file") + QLatin1Char(':') + path, 0);
    switch (FirmwareImageCheck::checkFile(path, type, info)) {
    case FirmwareImageCheck::Verdict::Passed:
        emit log(tr("File version") + QLatin1Char(':') + FirmwareImageCheck::versionText(info), 0);
        return true;
    case FirmwareImageCheck::Verdict::OpenFailed:
        emit log(tr("File open failed") + QLatin1Char('!'), -3);
        return false;
    case FirmwareImageCheck::Verdict::LengthError:
        emit log(tr("File length error") + QLatin1Char('!'), -3);
        return false;
    case FirmwareImageCheck::Verdict::TypeError:
        emit log(tr("File type error") + QLatin1Char('!'), -3);
        return false;
    case FirmwareImageCheck::Verdict::RawLengthError:
        emit log(tr("File corrupted") + QStringLiteral(", ") + tr("Raw data length error") + QLatin1Char('!'), -3);
        return false;
    case FirmwareImageCheck::Verdict::Md5Error:
        emit log(tr("File corrupted") + QStringLiteral(", ") + tr("MD5 error") + QLatin1Char('!'), -3);
        return false;
    }
    return false;
}
