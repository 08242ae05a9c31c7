#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// The one set of rules with which every editor and dialog checks names,
// direct addresses, constant literals, durations, paths and version numbers.
// Built once before main; read-only afterwards.
namespace ZELStudio {

// Pattern texts, building blocks of the expressions below and of the editors'
// own expressions.
extern const QString validNameReg;   // IEC identifier
extern const QString ARRAYRangeReg;  // low..high
extern const QString ARRAYDECLReg;   // ARRAY[..,..]OFtype without blanks
extern const QString ARRAYIndexReg;  // [index]
extern const QString normalNameReg;  // name with optional index
extern const QString CompositeReg;   // a.b[1].c

extern const QRegularExpression reValidVarName;
extern const QRegularExpression reInvalidStr;
extern const QRegularExpression reVarAddress; // unanchored; case-insensitive
extern const QRegularExpression reValidProjectPath;
extern const QRegularExpression reValidFolderName;
extern const QRegularExpression reValidNumberName;
extern const QRegularExpression reDate;
extern const QRegularExpression reDateTime;
extern const QRegularExpression reTOD;
extern const QRegularExpression reTIME;
extern const QRegularExpression reLTIME;
extern const QRegularExpression reNumber;
extern const QRegularExpression reByteNumber;
extern const QRegularExpression reHexNumber;
extern const QRegularExpression reOctNumber;
extern const QRegularExpression reBinNumber;
extern const QString normalNameEx;
extern const QRegularExpression reREFTO;
extern const QRegularExpression reBoolean; // case-insensitive
extern const QList<QRegularExpression> reConstantList;

// Parts of a TIME/LTIME text; each unit must be followed by a digit or the end.
extern const QRegularExpression reDay;
extern const QRegularExpression reHour;
extern const QRegularExpression reMin;
extern const QRegularExpression reSec;
extern const QRegularExpression reMs;
extern const QRegularExpression reUs;
extern const QRegularExpression reNs;

extern const QRegularExpression regexProPath; // a match makes a path invalid
extern const QRegularExpression regexExportLibCompanyName;
extern const QRegularExpression regexVersion;
extern const QRegularExpression regexExportLibCategory;

// True only when the whole text is an IEC identifier.
bool isValidWord(QString text);

} // namespace ZELStudio
