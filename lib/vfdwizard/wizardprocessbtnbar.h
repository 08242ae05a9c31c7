#pragma once

// The three buttons at the foot of every wizard page: Back, Next and
// Cancel/Complete, shown as the step's place in the wizard asks.

#include <QWidget>

class QPushButton;

class WizardProcessBtnBar : public QWidget
{
    Q_OBJECT
public:
    explicit WizardProcessBtnBar(QWidget* parent = nullptr);

    void setWizardStartState();
    void setWizardProcessingState();
    void setWizardEndState();
    void setGroupEndState();
    void setNextBtnState(bool enabled);
    void setBackBtnState(bool enabled);

    // The wizard's button look: text and background colours, the accent
    // border, the hover, pressed and disabled colours.
    static QString buttonStyle(const char* text, const char* background);

    QPushButton* backButton() const { return m_btnBack; }
    QPushButton* nextButton() const { return m_btnNext; }
    QPushButton* completeButton() const { return m_btnComplete; }

signals:
    void onBackClicked();
    void onNextClicked();
    void onCompleteClicked();

private:
    // Disables the button while the page handles the click and for a
    // second after, against double clicks.
    void click(QPushButton* button, void (WizardProcessBtnBar::*signal)());

    QPushButton* m_btnBack = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnComplete = nullptr;
    // Bumped whenever a page sets a button's state itself: the pending
    // re-enable of an earlier click then leaves the button alone.
    int m_backSerial = 0;
    int m_nextSerial = 0;
    int m_completeSerial = 0;
};
