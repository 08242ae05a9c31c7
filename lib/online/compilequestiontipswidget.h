#pragma once

// Status-bar result of the last build: the error and warning counts of the
// compiler output, each beside its picture.

#include <QLabel>
#include <QWidget>

namespace ZELStudio {

class CompileQuestionTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CompileQuestionTipsWidget(QWidget* parent = nullptr);

    void updateCompileQuestionNumInfo(const QString& errorCount, const QString& warningCount);
    // The picture the counts select: critical, success or warning.
    static QString resultPicture(const QString& errorCount, const QString& warningCount);

    QString errorText() const { return m_errorNum->text(); }
    QString warningText() const { return m_warningNum->text(); }
    QString resultPicturePath() const { return m_picture; }

private:
    QLabel* m_errorNum = nullptr;
    QLabel* m_warningNum = nullptr;
    QLabel* m_preCompile = nullptr;
    QLabel* m_preCompileIcon = nullptr;
    QString m_picture;
};

} // namespace ZELStudio
