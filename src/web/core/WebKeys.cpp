/*
 * Reads the shifted top-row symbols back as their digit keys and keypad Enter as Return, so
 * Ctrl+Shift+2 gives Key_2 whatever the layout; any other key comes back unchanged.
 */
#include "WebKeys.h"

#include <Qt>

int webKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Exclam: return Qt::Key_1;
    case Qt::Key_At: return Qt::Key_2;
    case Qt::Key_NumberSign: return Qt::Key_3;
    case Qt::Key_Dollar: return Qt::Key_4;
    case Qt::Key_Percent: return Qt::Key_5;
    case Qt::Key_AsciiCircum: return Qt::Key_6;
    case Qt::Key_Ampersand: return Qt::Key_7;
    case Qt::Key_Asterisk: return Qt::Key_8;
    case Qt::Key_ParenLeft: return Qt::Key_9;
    case Qt::Key_ParenRight: return Qt::Key_0;
    case Qt::Key_Enter: return Qt::Key_Return;
    default: return qtKey;
    }
}
