// The caption bar's buttons: where they sit, which picture each shows and which act under a Style.
#pragma once

#include <QRect>
#include <QString>

namespace skin {

enum class CaptionButton { None, Close, Maximise, Minimise, OnTop };

/// How a button looks at the moment.
enum class ButtonLook { Normal, Pressed, PointerOver };

/// The bar's settings that decide its buttons. Style 0: close only; 1 and 2: all buttons;
/// 3: the maximise button does nothing; 4: the close button does nothing.
struct CaptionOptions {
    int style = 1;
    bool controlBox = true;
    bool showOnTop = false;
};

/// The skin's numbers and the sizes of the pictures the buttons show now.
struct CaptionMetrics {
    int fromRight = 0; ///< gap between the close button and the bar's right edge
    int fromTop = 0;   ///< top of the buttons
    int iconSpace = 0; ///< gap between neighbouring buttons
    QSize close;
    QSize maximise; ///< the maximise or restore picture; empty while the window is minimised
    QSize minimise;
    QSize onTop;
};

bool ButtonShown(CaptionButton button, const CaptionOptions& options);
/// Whether the pointer over the button shows its pointer-over picture.
bool ButtonHighlights(CaptionButton button, int style);
/// Whether a click on the button does its job.
bool ButtonActs(CaptionButton button, int style);
/// Whether a double click on the bar outside the buttons maximises or restores.
bool DoubleClickMaximises(int style);

/// The button's rectangle on a bar barWidth wide, from the right: close, maximise, minimise,
/// on-top (which sits left of the close button when the others are not shown). Empty when the
/// button is not shown.
QRect ButtonRect(CaptionButton button, const CaptionOptions& options, const CaptionMetrics& metrics,
                 int barWidth);

/// The shown button at point; None outside them and outside the band strictly between the
/// buttons' top and the close picture's bottom.
CaptionButton ButtonAt(QPoint point, const CaptionOptions& options, const CaptionMetrics& metrics,
                       int barWidth);

/// The skin picture a button shows: restore pictures while the bar keeps the window maximised,
/// the on-top picture by the window's layer whatever the look.
QString ButtonPicture(CaptionButton button, ButtonLook look, bool maximised, bool onTop);

} // namespace skin
