#include "compilequestiontipswidget.h"

#include "haldenuimanager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>

namespace ZELStudio {

namespace {
QLabel* addLabel(QHBoxLayout* layout, QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}
} // namespace

CompileQuestionTipsWidget::CompileQuestionTipsWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CompileQuestionTipsWidget"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString colon = QString(QChar(0xFF1A));
    addLabel(layout, this, "compileTextLable", tr("Compile information") + colon);
    addLabel(layout, this, "label_errornum", tr("Error"));
    addLabel(layout, this, "errorIconLable")->setPixmap(QPixmap(QStringLiteral(":/resource/images/critical.png")));
    m_errorNum = addLabel(layout, this, "errorNumLable", QStringLiteral("0"));
    addLabel(layout, this, "label_warnningnum", tr("Warning"));
    addLabel(layout, this, "warningIconLable")->setPixmap(QPixmap(QStringLiteral(":/resource/images/warning.png")));
    m_warningNum = addLabel(layout, this, "warningNumLable", QStringLiteral("0"));
    layout->addStretch();
    m_preCompile = addLabel(layout, this, "PreCompileLabel", tr("PreCompile") + colon);
    m_preCompileIcon = addLabel(layout, this, "PreCompileIconLable");
    m_preCompile->hide();
    m_preCompileIcon->hide();
}

QString CompileQuestionTipsWidget::resultPicture(const QString& errorCount, const QString& warningCount)
{
    if (errorCount.toInt() >= 1)
        return QStringLiteral(":/resource/images/critical.png");
    if (warningCount.toInt() < 1)
        return QStringLiteral(":/resource/images/success.png");
    return QStringLiteral(":/resource/images/warning.png");
}

void CompileQuestionTipsWidget::updateCompileQuestionNumInfo(const QString& errorCount, const QString& warningCount)
{
    m_errorNum->setText(errorCount);
    m_warningNum->setText(warningCount);
    m_picture = resultPicture(errorCount, warningCount);
    m_preCompileIcon->setPixmap(QPixmap::fromImage(QImage(m_picture)));
}

} // namespace ZELStudio
