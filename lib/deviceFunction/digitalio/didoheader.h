#pragma once

// The title row above a list of digital I/O rows: six column labels that
// line up with the rows' columns and follow the same row type rules.

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;

namespace ZELStudio {

class DIDOHeader : public QFrame
{
    Q_OBJECT
public:
    explicit DIDOHeader(QWidget* parent = nullptr);
    ~DIDOHeader() override;

    void initView();
    void setHeaderList(const QStringList& texts);
    void setHeaderItemVisible(int column, bool visible);
    void setType(int type);
    void setVirtualMode(const bool& virtualMode);

    QLabel* label(int column) const;

private:
    QList<QLabel*> m_labels;
    bool m_virtualMode = false;
};

} // namespace ZELStudio
