#pragma once

// The frame of every wizard page: a scrolling area that receives the
// page's tab widget, and the step buttons below it.

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

class Ui_BaseWizardViewer
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayoutPage = nullptr;
    QFrame* frame1 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushBtnPrevious = nullptr;
    QPushButton* pushBtnNext = nullptr;
    QPushButton* pushBtnUse = nullptr;
    QPushButton* pushBtnCancel = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("BaseWizardViewer"));
        form->resize(572, 450);
        form->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(form);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        verticalLayoutPage = new QVBoxLayout();
        verticalLayoutPage->setObjectName(QStringLiteral("verticalLayoutPage"));
        verticalLayoutPage->setSpacing(0);
        verticalLayout_2->addLayout(verticalLayoutPage);
        frame1 = new QFrame(scrollAreaWidgetContents);
        frame1->setObjectName(QStringLiteral("frame1"));
        frame1->setFrameShape(QFrame::StyledPanel);
        frame1->setFrameShadow(QFrame::Raised);
        frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout = new QHBoxLayout(frame1);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushBtnPrevious = button(frame1, QStringLiteral("pushBtnPrevious"));
        pushBtnNext = button(frame1, QStringLiteral("pushBtnNext"));
        pushBtnUse = button(frame1, QStringLiteral("pushBtnUse"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        pushBtnCancel = button(frame1, QStringLiteral("pushBtnCancel"));
        verticalLayout_2->addWidget(frame1);
        scrollArea->setWidget(scrollAreaWidgetContents);
        verticalLayout->addWidget(scrollArea);
    }

private:
    QPushButton* button(QFrame* frame, const QString& name)
    {
        auto* pushButton = new QPushButton(frame);
        pushButton->setObjectName(name);
        pushButton->setMinimumSize(QSize(75, 23));
        horizontalLayout->addWidget(pushButton);
        return pushButton;
    }
};
