#include "validationExpressions.h"

#include <QRegularExpressionValidator>

namespace ZELStudio {

// Defined in this order in one translation unit: later ones are composed from
// earlier ones.
const QString validNameReg = QStringLiteral(R"(([A-Za-z]|(_([A-Za-z]|[0-9])))((_?([A-Za-z]|[0-9]))*))");
const QString ARRAYRangeReg = QStringLiteral(R"((.*)\.\.(.*))");
const QString ARRAYDECLReg = QStringLiteral(R"(ARRAY\[(%1\,)*%1]OF%2)").arg(ARRAYRangeReg).arg(validNameReg);
const QString ARRAYIndexReg = QStringLiteral(R"((\[.*\]))");
const QString normalNameReg = QStringLiteral(R"(%1(\s*%2)?)").arg(validNameReg).arg(ARRAYIndexReg);
const QString CompositeReg = QStringLiteral(R"(%1(\s*\.\s*%1)*)").arg(normalNameReg);

const QRegularExpression reValidVarName(QStringLiteral("(^%1$)").arg(validNameReg));
const QRegularExpression reInvalidStr(QStringLiteral(u"[。？！，、；：“”‘’（）《》【】~一-龥]+"));
const QRegularExpression reVarAddress(QStringLiteral(R"(%([IQM]|(SM))[XBWDL]?[0-9]+(\.[0-7])?)"),
                                      QRegularExpression::CaseInsensitiveOption);
const QRegularExpression reValidProjectPath(QStringLiteral(u"^[A-Za-z0-9一-龥_\\.\\!！,，@￥ -]+$"));
const QRegularExpression reValidFolderName(QStringLiteral(u"^[一-龥_a-zA-Z0-9]+$"));
const QRegularExpression reValidNumberName(QStringLiteral("[0-9]+$"));
const QRegularExpression reDate(QStringLiteral(
    R"(^(DATE|D)#((([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]{1}|[0-9]{1}[1-9][0-9]{2}|[1-9][0-9]{3})-((((0?[13578]\b)|1[02])-((0?[1-9]\b)|[12][0-9]|3[01]))|(((0?[469]\b)|11)-((0?[1-9]\b)|[12][0-9]|30))|(0?2-((0?[1-9]\b)|[1][0-9]|2[0-8]))))|((([0-9]{2})(0[48]|[2468][048]|[13579][26])|(((0?[48]\b)|[2468][048]|[3579][26])00))-0?2-29))$)"));
const QRegularExpression reDateTime(QStringLiteral(
    R"(^(DATE_AND_TIME|DT)#((([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]{1}|[0-9]{1}[1-9][0-9]{2}|[1-9][0-9]{3})-(((0?[13578]\b|1[02])-(0?[1-9]\b|[12][0-9]|3[01]))|((0?[469]\b|11)-(0?[1-9]\b|[12][0-9]|30))|(0?2-(0?[1-9]\b|[1][0-9]|2[0-8]))))|((([0-9]{2})(0[48]|[2468][048]|[13579][26])|((0?[48]\b|[2468][048]|[3579][26])00))-0?2-29))-([0-1]?[0-9]\b|2[0-3]):([0-5]?[0-9]\b):([0-5]?[0-9]\b)$)"));
const QRegularExpression reTOD(QStringLiteral(
    R"(^(TIME_OF_DAY|TOD)#(([0-1]?[0-9]\b|2[0-3]):([0-5]?[0-9]\b):([0-5]?[0-9]\b)(\.([0-9]{1,3}))?)$)"));
const QRegularExpression reTIME(QStringLiteral(R"(^(TIME|T)#((\d+D)?(\d+H)?(\d+M)?(\d+S)?(\d+MS)?)$)"));
const QRegularExpression reLTIME(
    QStringLiteral(R"(^LTIME#((\d+D)?(\d+H)?(\d+M)?(\d+S)?(\d+MS)?(\d+US)?(\d+NS)?)$)"));
const QRegularExpression reNumber(QStringLiteral(R"(^(\+|-)?\d+(\.\d+)?$)"));
const QRegularExpression reByteNumber(QStringLiteral("^[A-F][A-F0-9]+$"));
const QRegularExpression reHexNumber(QStringLiteral("^16#[A-Fa-f0-9]+$"));
const QRegularExpression reOctNumber(QStringLiteral("^8#[0-7]+$"));
const QRegularExpression reBinNumber(QStringLiteral("^2#[0-1]+$"));
const QString normalNameEx = QStringLiteral(R"([a-zA-Z_][a-zA-Z0-9_]*(\[\d+(,\d+)*\])*)");
const QRegularExpression reREFTO(QStringLiteral(R"((^REF\(%1\)$))").arg(CompositeReg));
const QRegularExpression reBoolean(QStringLiteral("^(TRUE|FALSE)$"), QRegularExpression::CaseInsensitiveOption);
const QList<QRegularExpression> reConstantList = {reDate,      reDateTime,  reTOD,       reTIME,
                                                  reLTIME,     reNumber,    reHexNumber, reOctNumber,
                                                  reBinNumber, reBoolean};

const QRegularExpression reDay(QStringLiteral(R"(\d+D(\d|\Z))"));
const QRegularExpression reHour(QStringLiteral(R"(\d+H(\d|\Z))"));
const QRegularExpression reMin(QStringLiteral(R"(\d+M(\d|\Z))"));
const QRegularExpression reSec(QStringLiteral(R"(\d+S(\d|\Z))"));
const QRegularExpression reMs(QStringLiteral(R"(\d+MS(\d|\Z))"));
const QRegularExpression reUs(QStringLiteral(R"(\d+US(\d|\Z))"));
const QRegularExpression reNs(QStringLiteral(R"(\d+NS(\d|\Z))"));

const QRegularExpression regexProPath(QStringLiteral(R"([!@#$%^&*+\=,?])"));
const QRegularExpression regexExportLibCompanyName(QStringLiteral("^[a-zA-Z0-9_ ]+$"));
const QRegularExpression regexVersion(QStringLiteral(R"(^\d+\.\d+\.\d+\.\d+$)"));
const QRegularExpression regexExportLibCategory(QStringLiteral(u"^[一-龥A-Za-z0-9_ ]+$"));

bool isValidWord(QString text)
{
    QRegularExpressionValidator validator(reValidVarName);
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

} // namespace ZELStudio
