// Qt keys to the kit's key codes.
#include "kit/detail/kit_canvas.h"

#include <QKeyEvent>

// Returns the kit's code for a key press, or 0 when the press has no code. Named keys map to fixed
// codes above 255, or to their control characters for Escape, Return, Backspace and Tab.
int KitKeyCode(const QKeyEvent* event)
{
    // Combinations with Ctrl or Alt belong to menu shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // The keypad flag separates the keypad's minus and plus (290 and 292) from the main
    // keyboard's, which give the character itself.
    bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        return 258;
    case Qt::Key_Down:
        return 259;
    case Qt::Key_Right:
        return 260;
    case Qt::Key_Left:
        return 261;
    case Qt::Key_PageUp:
        return 262;
    case Qt::Key_PageDown:
        return 263;
    case Qt::Key_End:
        return 271;
    case Qt::Key_Minus:
        return keypad ? 290 : '-';
    case Qt::Key_Plus:
        return keypad ? 292 : '+';
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    // Any other key gives its text when that is one printable character below 256. Control
    // characters, DEL (127), characters outside Latin-1 and empty or longer texts all give 0.
    QString text = event->text();
    if (text.size() == 1) {
        ushort c = text.at(0).unicode();
        if (c >= 32 && c < 256 && c != 127)
            return c;
    }
    return 0;
}
