/*
 * Keeps a button's held state, stored before the callback hears of it.
 */
#include "ui/UIButtonPressed.h"

void UIButtonPressed::OnPress(bool pressed) {
    pressedState = pressed;
    if (_OnPress) _OnPress(pressed);
}
