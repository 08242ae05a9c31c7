#pragma once

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

// The widgets of the progress dialog: the bar and its close button sit in
// the middle of whatever area the dialog covers. Object names are fixed for
// style sheets and for the slot bound by name to the close button.
class Ui_CustomProgressDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QProgressBar* progressBar = nullptr;
    QToolButton* tbtClose = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("CustomProgressDialog"));
        dialog->resize(741, 213);
        dialog->setMouseTracking(false);
        dialog->setFocusPolicy(Qt::NoFocus);
        dialog->setWindowOpacity(1.0);
        dialog->setWindowTitle(QStringLiteral("Dialog"));

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);

        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);

        progressBar = new QProgressBar(frame);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setValue(0);
        progressBar->setAlignment(Qt::AlignCenter);
        progressBar->setMinimumHeight(20);
        progressBar->setMaximumWidth(300);
        gridLayout->addWidget(progressBar, 1, 1);

        tbtClose = new QToolButton(frame);
        tbtClose->setObjectName(QStringLiteral("tbtClose"));
        tbtClose->setIcon(QIcon(QStringLiteral(":/resource/images/close.png")));
        tbtClose->setText(QStringLiteral("..."));
        gridLayout->addWidget(tbtClose, 1, 2);

        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

        verticalLayout->addWidget(frame);
        QMetaObject::connectSlotsByName(dialog);
    }
};
