#pragma once

#include "qbrcustomplot.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// The controls of the oscilloscope plot widget: the plot with a slider
// layout to its right and one below it.
class Ui_OscilloscopeWidget
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout_Curv = nullptr;
    QGridLayout* gridLayout = nullptr;
    QbrCustomPlot* widgetCurve = nullptr;
    QVBoxLayout* vSliderLayout = nullptr;
    QHBoxLayout* hSliderLayout = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("OscilloscopeWidget"));
        widget->resize(1126, 580);
        widget->setWindowTitle(QStringLiteral("Form"));

        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        verticalLayout_Curv = new QVBoxLayout();
        verticalLayout_Curv->setObjectName(QStringLiteral("verticalLayout_Curv"));

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        int left = 0, top = 0, right = 0, bottom = 0;
        gridLayout->getContentsMargins(&left, &top, &right, &bottom);
        gridLayout->setContentsMargins(0, top, right, 0);
        widgetCurve = new QbrCustomPlot(widget);
        widgetCurve->setObjectName(QStringLiteral("widgetCurve"));
        gridLayout->addWidget(widgetCurve, 0, 0);
        vSliderLayout = new QVBoxLayout();
        vSliderLayout->setObjectName(QStringLiteral("vSliderLayout"));
        gridLayout->addLayout(vSliderLayout, 0, 1);
        hSliderLayout = new QHBoxLayout();
        hSliderLayout->setObjectName(QStringLiteral("hSliderLayout"));
        gridLayout->addLayout(hSliderLayout, 2, 0);
        gridLayout->setRowStretch(0, 1);
        gridLayout->setColumnStretch(0, 1);

        verticalLayout_Curv->addLayout(gridLayout);
        verticalLayout_Curv->setStretch(0, 2);
        horizontalLayout->addLayout(verticalLayout_Curv);
        horizontalLayout->setStretch(0, 1);
        verticalLayout->addLayout(horizontalLayout);
    }
};
