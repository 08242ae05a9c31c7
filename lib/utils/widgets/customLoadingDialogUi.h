#pragma once

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// The widgets of the busy dialog; object names are fixed for style sheets.
class Ui_CustomLoadingDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* frameGif = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* labelGif = nullptr;
    QLabel* labelTips = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("CustomLoadingDialog"));
        dialog->resize(861, 648);

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);

        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(0);
        gridLayout->setVerticalSpacing(10);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);

        frameGif = new QFrame(frame);
        frameGif->setObjectName(QStringLiteral("frameGif"));
        frameGif->setFrameShape(QFrame::StyledPanel);
        frameGif->setFrameShadow(QFrame::Raised);
        gridLayout_2 = new QGridLayout(frameGif);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        labelGif = new QLabel(frameGif);
        labelGif->setObjectName(QStringLiteral("labelGif"));
        labelGif->setMinimumSize(130, 130);
        labelGif->setMaximumSize(130, 130);
        labelGif->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(labelGif, 0, 0);
        gridLayout->addWidget(frameGif, 1, 2);

        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);

        labelTips = new QLabel(frame);
        labelTips->setObjectName(QStringLiteral("labelTips"));
        labelTips->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(labelTips, 2, 2);

        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 2);

        verticalLayout->addWidget(frame);
    }
};
