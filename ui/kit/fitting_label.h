#pragma once
// A one-line label that draws a text too wide for it in a smaller font instead of cutting it
// off. The window's layout has fixed widths; a verdict such as "Not in 'W' Dictionary!" in a
// large bold font would otherwise lose both ends. text() and font() stay as set.
#include <QLabel>

class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
