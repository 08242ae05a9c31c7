#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// Dotted IPv4 address field: four edits for the numbers 0 to 255 with fixed
// dots between them. The focus jumps on after a full three-digit number, on
// Right, Space or a typed dot, and back on Left or Backspace at the start of
// a number. Every change emits textChangedSignals with the whole address.
class IPAddress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ getIP WRITE setIP)

public:
    explicit IPAddress(QWidget* parent = nullptr);

    QString getIP() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLineEdit* numberEdit(int index) const;

public slots:
    void setIP(const QString& ip);
    void clear();
    void setBgColor(const QString& bgColor);
    void setBorderColor(const QString& borderColor);
    void setBorderRadius(int borderRadius);

signals:
    void textChangedSignals(QString ip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void textChanged(const QString& text);

private:
    void applyStyleSheet();

    QLabel* labDot1 = nullptr;
    QLabel* labDot2 = nullptr;
    QLabel* labDot3 = nullptr;
    QLineEdit* txtIP1 = nullptr;
    QLineEdit* txtIP2 = nullptr;
    QLineEdit* txtIP3 = nullptr;
    QLineEdit* txtIP4 = nullptr;
    QString ip;
    QString bgColor;
    QString borderColor;
    int borderRadius = 2;
    class QFrame* frame = nullptr;
};
